#pragma once
// Hero figures and animated backgrounds, made from object templates and parked in caches when released.
//
// A figure loads its review ("Teen"), low or high variant, else the fallback model, and is keyed "low_" + name
// when a low variant was asked for. The figure component belongs to the battle feature; here it is seen through
// ISpineHero. A background is shown per canvas, one at a time.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/core/LeastRecentlyUsed.h"

namespace Tavrel {

// Released figures and backgrounds wait here by key, each held by a component of its root.
using ParkedViews = LeastRecentlyUsed<std::string, engine::Component>;

enum class SpineMaterialType { NOMRAL = 1, GRAY = 2, UI_DEFAULT = 3 };

// What the figure manager needs of a hero figure component.
class ISpineHero {
  public:
    virtual ~ISpineHero() = default;
    virtual void setMaterial(SpineMaterialType type) = 0;
    virtual void playIdle() = 0;
    std::string spine_name;
    bool low_quality = false;
};

class SpineManager {
  public:
    static SpineManager& getInstance();
    static void Initialize(std::size_t lru_size);
    static ParkedViews* cache() { return _lru_list.get(); }

    static constexpr const char* kTeenFolder = "Assets/GameRes/SpineObjectTemplates@/Teen/";
    static constexpr const char* kLowFolder = "Assets/GameRes/SpineObjectTemplates@/Low/";
    static constexpr const char* kHighFolder = "Assets/GameRes/SpineObjectTemplates@/High/";
    static constexpr const char* kFallback = "Assets/GameRes/SpineObjectTemplates@/High/Spine_lxf0.objecttemplate";

    // The figure of that name under parent; a name without a model gives the default figure, an empty name none.
    ISpineHero* getSpine(const std::string& spine_name, engine::Node* parent, bool play_idle = true,
                         SpineMaterialType type = SpineMaterialType::NOMRAL, bool low_quality = false);
    // Releases the figure held in the caller's variable and clears it.
    static void destroySpine(ISpineHero*& spine);

    using LoadEnd = engine::Callback<void(const std::string&, ISpineHero*)>;
    ISpineHero* _OnLoadEnd(const LoadEnd& load_end, const std::string& spine_name, engine::Node* parent,
                           engine::Node* spine_tpl, bool play_idle, SpineMaterialType type, bool low_quality);

    static std::string cacheKey(const std::string& spine_name, bool low_quality);
    // The template file of a figure, in each variant's folder: "Spine_" + name + ".objecttemplate".
    static std::string figureFile(const std::string& spine_name);

  private:
    static inline std::unique_ptr<ParkedViews> _lru_list;
};

// The animators of a background: stop freezes them, resume sets them going again (the component's own start hook
// is the engine's, so the name differs). With no list given it takes every clip player below it when it wakes.
class AnimatorList : public engine::Cloneable<AnimatorList> {
  public:
    std::vector<engine::Ref<engine::ClipPlayer>> list;
    void stop();
    void resume();

  protected:
    void awake() override;
};

class DynamicBackgroundManager {
  public:
    static constexpr const char* kFolder = "Assets/GameRes/DungeonMap@/";
    static void Initialize(std::size_t lru_size);
    static ParkedViews* cache() { return _lru_list.get(); }
    // Shows the background on the canvas; false when the name is empty or nothing loads.
    static bool SetBg(const std::string& bg_name, engine::Node* cav, bool stop_anim, AnimatorList** anim_list);
    static void ClearBg(engine::Node* cav);
    static engine::Node* shown(engine::Node* cav);

  private:
    struct Info {
        std::string bg_name;
        engine::Ref<engine::Node> transfrom;
    };
    // The component by which a shown background is parked: the one every template instance carries.
    static engine::Component* parkingHandle(engine::Node* bg);
    static inline std::unique_ptr<ParkedViews> _lru_list;
    static inline std::unordered_map<engine::ObjectId, Info> _name;
};

}  // namespace Tavrel
