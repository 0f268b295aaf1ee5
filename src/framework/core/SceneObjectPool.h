#pragma once
// Reusable copies of one small view for lists and grids: the pool clones a template node, hands out its
// component T, takes copies back, parks unused ones under the hidden layer and can tear everything down.
//
//   SceneObjectPool<ItemCell> cells;
//   cells.SetTemplateObjectTemplate(templateNode);        // kept inactive, never handed out
//   ItemCell* cell = cells.Spawn(listContent, tabIndex);  // reused or cloned, local scale one
//   cells.DespawnToHideLayer(tabIndex);                   // every copy placed for that tab
//
// Spawned copies are recorded in groups (any integer the caller picks). Copies destroyed by someone else are
// skipped. T must be clonable (derive through engine::Cloneable). Main thread only.

#include <list>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/util/Format.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/SceneObjectEx.h"

namespace Tavrel {

// What every pool does, whatever its T: the lists, groups and copies are kept and walked here, compiled once, and
// SceneObjectPool<T> only casts. (Typed, each T compiled its own lists and maps in every source that used a pool
// of it, some 0.2 s a T in a screen with several.)
class SceneObjectPoolBase {
  public:
    virtual ~SceneObjectPoolBase();

    void ClearTemplate() { template_.reset(); }
    bool HasActive() const;
    void Preheat(int size);
    void Despawn(int groupId, engine::Node* despawnToThisParent = nullptr);
    void DespawnToHideLayer(int groupId);
    // Everything back under the hidden layer; the inactive layer hides the copies without deactivating each.
    void DespawnAllToHideLayer();
    // Destroys the inactive copies.
    virtual void UnloadUnusedAsset();
    // Destroys every copy, spawned ones too (without the despawn hook).
    virtual void UnloadAllAsset();
    std::size_t inactiveCount() const { return deactive_.size(); }

  protected:
    enum class Stage { Instance, Spawn, Despawn };

    explicit SceneObjectPoolBase(const std::type_info& type) : type_(&type) {}

    // The template copies are made from (the typed pool's GetTemplateSceneObject), and T's component on a copy.
    virtual engine::Component* templateSource() = 0;
    virtual engine::Component* componentOf(engine::Node* copy) const = 0;
    virtual void run(Stage stage, engine::Component* component) = 0;

    engine::Component* heldTemplate() const { return template_.get(); }
    // Refused with a warning while another template lives; component is T's on the node, or null when missing.
    void takeTemplate(engine::Node* templateNode, engine::Component* component);
    std::vector<engine::Component*> active(int groupId) const;
    engine::Component* spawn(engine::Node* spawnToThisParent, int groupId);
    void despawn(engine::Component* component, engine::Node* despawnToThisParent);
    engine::Component* createInstance(bool active);
    std::string typeLabel() const;

  private:
    std::string describe(engine::Component* component) const;
    void forgetGroup(engine::Component* instance);

    const std::type_info* type_;
    engine::Ref<engine::Component> template_;
    std::list<engine::Ref<engine::Component>> actived_;
    std::list<engine::Ref<engine::Component>> deactive_;
    std::map<engine::ObjectId, int> groupOf_;
    std::map<int, std::map<engine::ObjectId, engine::Ref<engine::Component>>> groups_;
};

template <class T>
class SceneObjectPool : public SceneObjectPoolBase {
  public:
    using Hook = engine::Callback<void(T*)>;

    explicit SceneObjectPool(Hook onInstance = {}, Hook onSpawn = {}, Hook onDespawn = {})
        : SceneObjectPoolBase(typeid(T)),
          onInstance_(std::move(onInstance)),
          onSpawn_(std::move(onSpawn)),
          onDespawn_(std::move(onDespawn)) {}

    // Takes T from the node (adding it when missing) as the template and deactivates the node. A second template
    // while the first lives is refused with a warning.
    void SetTemplateObjectTemplate(engine::Node* templateNode) {
        if (heldTemplate() || !templateNode) {
            takeTemplate(templateNode, nullptr);
            return;
        }
        takeTemplate(templateNode, SceneObjectEx::AddComponentIfNeeded<T>(templateNode));
    }

    virtual T* GetTemplateSceneObject() { return cast(heldTemplate()); }

    std::vector<T*> GetActive(int groupId) const {
        std::vector<T*> out;
        for (engine::Component* c : active(groupId)) out.push_back(cast(c));
        return out;
    }

    T* Spawn(engine::Node* spawnToThisParent = nullptr, int groupId = 0) {
        return cast(spawn(spawnToThisParent, groupId));
    }

    void Despawn(T* component, engine::Node* despawnToThisParent = nullptr) { despawn(component, despawnToThisParent); }
    using SceneObjectPoolBase::Despawn;

    void DespawnToHideLayer(T* component) { despawn(component, HiddenLayer::root()); }
    using SceneObjectPoolBase::DespawnToHideLayer;

  protected:
    T* createInstance(bool active) { return cast(SceneObjectPoolBase::createInstance(active)); }

  private:
    static T* cast(engine::Component* c) { return static_cast<T*>(c); }
    engine::Component* templateSource() override { return GetTemplateSceneObject(); }
    engine::Component* componentOf(engine::Node* copy) const override { return copy->getComponent<T>().get(); }
    void run(Stage stage, engine::Component* component) override {
        const Hook& call = stage == Stage::Instance ? onInstance_ : stage == Stage::Spawn ? onSpawn_ : onDespawn_;
        call(cast(component));
    }

    Hook onInstance_, onSpawn_, onDespawn_;
};

// A pool whose template is a screen template that the UI layer loads on first need and takes back when the pool
// unloads. The UI layer's loader and release are passed in, so the pool needs no UI header.
template <class T>
class SceneObjectPoolAutoSetTemplate : public SceneObjectPool<T> {
  public:
    using Load = std::function<engine::Node*()>;
    using Unload = std::function<void()>;

    SceneObjectPoolAutoSetTemplate(Load load, Unload unload, typename SceneObjectPool<T>::Hook onInstance = {},
                                   typename SceneObjectPool<T>::Hook onSpawn = {},
                                   typename SceneObjectPool<T>::Hook onDespawn = {})
        : SceneObjectPool<T>(std::move(onInstance), std::move(onSpawn), std::move(onDespawn)),
          load_(std::move(load)),
          unload_(std::move(unload)) {}

    T* GetTemplateSceneObject() override {
        if (T* held = SceneObjectPool<T>::GetTemplateSceneObject()) return held;
        engine::Node* loaded = load_ ? load_() : nullptr;
        if (!loaded) return nullptr;
        this->SetTemplateObjectTemplate(loaded);
        loadedTemplate_ = true;
        return SceneObjectPool<T>::GetTemplateSceneObject();
    }

    void UnloadUnusedAsset() override {
        SceneObjectPool<T>::UnloadUnusedAsset();
        if (!this->HasActive()) unloadTemplate();
    }

    void UnloadAllAsset() override {
        SceneObjectPool<T>::UnloadAllAsset();
        unloadTemplate();
    }

  private:
    void unloadTemplate() {
        if (!loadedTemplate_) return;
        loadedTemplate_ = false;
        this->ClearTemplate();
        if (unload_) unload_();
    }

    Load load_;
    Unload unload_;
    bool loadedTemplate_ = false;
};

}  // namespace Tavrel
