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
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/util/Format.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/SceneObjectEx.h"

namespace Tavrel {

template <class T>
class SceneObjectPool {
  public:
    using Hook = engine::Callback<void(T*)>;

    explicit SceneObjectPool(Hook onInstance = {}, Hook onSpawn = {}, Hook onDespawn = {})
        : onInstance_(std::move(onInstance)), onSpawn_(std::move(onSpawn)), onDespawn_(std::move(onDespawn)) {}
    virtual ~SceneObjectPool() = default;

    // Takes T from the node (adding it when missing) as the template and deactivates the node. A second template
    // while the first lives is refused with a warning.
    void SetTemplateObjectTemplate(engine::Node* templateNode) {
        if (template_) {
            engine::log::warn("template already set! {}", engine::typeName<T>());
            return;
        }
        if (!templateNode) return;
        T* component = SceneObjectEx::AddComponentIfNeeded<T>(templateNode);
        if (!component) throw std::logic_error("cannt find target component! " + engine::typeName<T>());
        template_ = component;
        templateNode->setActive(false);
    }
    void ClearTemplate() { template_.reset(); }

    virtual T* GetTemplateSceneObject() { return template_.get(); }

    bool HasActive() const {
        for (const auto& ref : actived_)
            if (ref) return true;
        return false;
    }

    std::vector<T*> GetActive(int groupId) const {
        std::vector<T*> out;
        auto group = groups_.find(groupId);
        if (group == groups_.end()) return out;
        for (const auto& [id, ref] : group->second)
            if (ref) out.push_back(ref.get());
        return out;
    }

    void Preheat(int size) {
        for (int i = 0; i < size; ++i) {
            T* instance = createInstance(false);
            if (!instance) return;
            deactive_.push_back(instance);
            HiddenLayer::park(instance->node());
        }
    }

    T* Spawn(engine::Node* spawnToThisParent = nullptr, int groupId = 0) {
        T* instance = nullptr;
        while (!deactive_.empty() && !instance) {
            engine::Ref<T> front = deactive_.front();
            deactive_.pop_front();
            if (front && !front->node()->destroying()) instance = front.get();
        }
        if (instance) {
            instance->node()->setActive(true);
        } else {
            instance = createInstance(true);
            if (!instance) return nullptr;
            onInstance_(instance);
        }
        forgetGroup(instance);
        groupOf_[instance->id()] = groupId;
        groups_[groupId][instance->id()] = instance;
        actived_.push_back(instance);
        onSpawn_(instance);
        if (spawnToThisParent) instance->node()->setParent(spawnToThisParent, false);
        instance->node()->setLocalScale(1.0f);
        return instance;
    }

    void Despawn(T* component, engine::Node* despawnToThisParent = nullptr) {
        if (!component) return;
        onDespawn_(component);
        component->node()->setActive(false);
        actived_.remove_if([&](const engine::Ref<T>& ref) { return ref.get() == component || !ref; });
        bool listed = false;
        for (const auto& ref : deactive_) listed = listed || ref.get() == component;
        if (!listed) deactive_.push_back(component);
        if (despawnToThisParent) component->node()->setParent(despawnToThisParent, false);
        auto record = groupOf_.find(component->id());
        if (record == groupOf_.end()) {
            engine::log::error("SceneObjectPool Despawn Get GroupId Failed! component:{}", describe(component));
            return;
        }
        const int groupId = record->second;
        groupOf_.erase(record);
        auto group = groups_.find(groupId);
        if (group == groups_.end()) {
            engine::log::error("{}", engine::format("SceneObjectPool Despawn Get HashSet By GroupId Failed! "
                                                    "group_id:L{0}, component:{1}",
                                                    groupId, describe(component)));
            return;
        }
        group->second.erase(component->id());
    }

    void Despawn(int groupId, engine::Node* despawnToThisParent = nullptr) {
        auto group = groups_.find(groupId);
        if (group == groups_.end()) return;
        const auto copy = group->second;
        for (const auto& [id, ref] : copy)
            if (ref) Despawn(ref.get(), despawnToThisParent);
    }

    void DespawnToHideLayer(T* component) { Despawn(component, HiddenLayer::root()); }
    void DespawnToHideLayer(int groupId) { Despawn(groupId, HiddenLayer::root()); }

    // Everything back under the hidden layer; the inactive layer hides the copies without deactivating each.
    void DespawnAllToHideLayer() {
        for (const auto& ref : actived_) {
            if (!ref) continue;
            onDespawn_(ref.get());
            HiddenLayer::park(ref->node());
            deactive_.push_back(ref);
        }
        actived_.clear();
        groupOf_.clear();
        groups_.clear();
    }

    // Destroys the inactive copies.
    virtual void UnloadUnusedAsset() {
        for (const auto& ref : deactive_)
            if (ref) SceneObjectEx::DestroyIfNeed(ref->node());
        deactive_.clear();
    }

    // Destroys every copy, spawned ones too (without the despawn hook).
    virtual void UnloadAllAsset() {
        for (const auto& ref : actived_)
            if (ref) SceneObjectEx::DestroyIfNeed(ref->node());
        actived_.clear();
        groupOf_.clear();
        groups_.clear();
        UnloadUnusedAsset();
    }

    std::size_t inactiveCount() const { return deactive_.size(); }

  protected:
    T* createInstance(bool active) {
        T* source = GetTemplateSceneObject();
        if (!source) return nullptr;
        engine::Node* copy = source->node()->clone(nullptr);
        copy->setActive(active);
        return copy->getComponent<T>().get();
    }

  private:
    static std::string describe(T* component) { return component->node()->name() + " (" + engine::typeName<T>() + ")"; }
    void forgetGroup(T* instance) {
        auto record = groupOf_.find(instance->id());
        if (record == groupOf_.end()) return;
        if (auto group = groups_.find(record->second); group != groups_.end()) group->second.erase(instance->id());
        groupOf_.erase(record);
    }

    engine::Ref<T> template_;
    std::list<engine::Ref<T>> actived_;
    std::list<engine::Ref<T>> deactive_;
    std::map<engine::ObjectId, int> groupOf_;
    std::map<int, std::map<engine::ObjectId, engine::Ref<T>>> groups_;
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
