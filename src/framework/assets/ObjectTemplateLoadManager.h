#pragma once
// Turns object templates (effects, frames, figures, preloaded screens) into live instances, one reference per
// live instance. Every instance carries an ObjectTemplateAutoDestory component that reports its destruction and
// its clones, so destroying or cloning an instance by any route moves the count; when the last instance is gone
// the template goes back to the asset front. There is no release call: destroy the instance.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

class ObjectTemplateAutoDestory : public engine::Cloneable<ObjectTemplateAutoDestory> {
  public:
    using Notice = std::function<void(const std::string& asset_name, engine::ObjectId instance_id)>;
    static inline Notice on_awake;
    static inline Notice on_destroy;
    std::string asset_name;

  protected:
    void awake() override;
    void onDestroy() override;
};

class ObjectTemplateLoadManager {
  public:
    static ObjectTemplateLoadManager& Instance();
    using ObjectTemplateLoadCallback = engine::Callback<void(const std::string&, engine::Node*)>;

    bool log = false;

    // A new instance under tf_parent (a scene root when null), or null when the template is missing.
    engine::Node* LoadSync(const std::string& asset_name, engine::Node* tf_parent = nullptr);
    // The instance reaches the callback at once when the template is loaded, else when its load completes.
    // Every request waits on its own, even two with equal callbacks, so each gets its instance.
    void LoadAsync(const std::string& asset_name, ObjectTemplateLoadCallback callback,
                   engine::Node* tf_parent = nullptr);

    void OnObjectTemplateClone(const std::string& asset_name, engine::ObjectId instance_id);
    void OnObjectTemplateDestory(const std::string& asset_name, engine::ObjectId instance_id);

    int refCount(const std::string& asset_name) const;  // -1 when unknown
    engine::Node* defaultParent();

  private:
    ObjectTemplateLoadManager();
    struct ObjectTemplateObject {
        std::shared_ptr<engine::TemplateAsset> asset;
        std::string asset_name;
        std::vector<std::pair<ObjectTemplateLoadCallback, engine::Ref<engine::Node>>> callback_list;
        int ref_count = 0;
        bool loaded = false;
    };
    using Record = std::shared_ptr<ObjectTemplateObject>;

    void _AddRef(const Record& rec);
    void _OnObjectTemplateLoaded(const Record& rec);
    engine::Node* _InstanceAsset(const Record& rec, engine::Node* parent);
    static std::shared_ptr<engine::TemplateAsset> asTemplate(const engine::AssetPtr& asset);

    std::unordered_map<std::string, Record> _loaded_list, _loading_list;
    std::unordered_map<engine::ObjectId, Record> _go_instance_id_list;
    engine::Ref<engine::Node> _default_transfrom_parent;
};

}  // namespace Tavrel
