/*
 * Moves copies between a spawned list and a queue of inactive ones, with two maps that record each
 * spawned copy's group in both directions. Spawning reuses a queued copy or clones the template,
 * then records it, and despawning undoes this. The list, the queue and the group maps must change
 * together. The derived pool supplies the template, the cast and the hooks through virtual calls.
 */
#include "framework/core/SceneObjectPool.h"

#include <stdexcept>

namespace Tavrel {

SceneObjectPoolBase::~SceneObjectPoolBase() = default;

std::string SceneObjectPoolBase::typeLabel() const { return engine::typeName(*type_); }

std::string SceneObjectPoolBase::describe(engine::Component* component) const {
    return component->node()->name() + " (" + typeLabel() + ")";
}

void SceneObjectPoolBase::takeTemplate(engine::Node* templateNode, engine::Component* component) {
    // This test must come first: the typed pool passes a null component when a template is already
    // held, and that case should warn, not throw.
    if (template_) {
        engine::log::warn("template already set! {}", typeLabel());
        return;
    }
    if (!templateNode) return;
    if (!component) throw std::logic_error("cannt find target component! " + typeLabel());
    template_ = component;
    templateNode->setActive(false);
}

bool SceneObjectPoolBase::HasActive() const {
    // Copies destroyed elsewhere leave empty references in the list, so a list with entries does
    // not prove that a copy is live.
    for (const auto& ref : actived_)
        if (ref) return true;
    return false;
}

std::vector<engine::Component*> SceneObjectPoolBase::active(int groupId) const {
    std::vector<engine::Component*> out;
    auto group = groups_.find(groupId);
    if (group == groups_.end()) return out;
    for (const auto& [id, ref] : group->second)
        if (ref) out.push_back(ref.get());
    return out;
}

void SceneObjectPoolBase::Preheat(int size) {
    for (int i = 0; i < size; ++i) {
        engine::Component* instance = createInstance(false);
        if (!instance) return;
        deactive_.push_back(instance);
        HiddenLayer::park(instance->node());
    }
}

engine::Component* SceneObjectPoolBase::spawn(engine::Node* spawnToThisParent, int groupId) {
    engine::Component* instance = nullptr;
    // Takes the copy that has waited longest and drops dead or dying entries on the way.
    while (!deactive_.empty() && !instance) {
        engine::Ref<engine::Component> front = deactive_.front();
        deactive_.pop_front();
        if (front && !front->node()->destroying()) instance = front.get();
    }
    if (instance) {
        instance->node()->setActive(true);
    } else {
        instance = createInstance(true);
        if (!instance) return nullptr;
        // The Instance stage runs only for a copy cloned here; a reused one gets just the Spawn
        // stage.
        run(Stage::Instance, instance);
    }
    // Removes any earlier record first, so that a copy belongs to one group at most.
    forgetGroup(instance);
    groupOf_[instance->id()] = groupId;
    groups_[groupId][instance->id()] = instance;
    actived_.push_back(instance);
    // The spawn hook runs before the copy is moved and scaled, so a root scale set in the hook is
    // replaced by one.
    run(Stage::Spawn, instance);
    if (spawnToThisParent) instance->node()->setParent(spawnToThisParent, false);
    instance->node()->setLocalScale(1.0f);
    return instance;
}

void SceneObjectPoolBase::despawn(engine::Component* component, engine::Node* despawnToThisParent) {
    if (!component) return;
    run(Stage::Despawn, component);
    component->node()->setActive(false);
    // Empty references are swept out in the same pass.
    actived_.remove_if([&](const engine::Ref<engine::Component>& ref) { return ref.get() == component || !ref; });
    bool listed = false;
    // A second entry for the same copy would let two spawns hand it out at once.
    for (const auto& ref : deactive_) listed = listed || ref.get() == component;
    if (!listed) deactive_.push_back(component);
    if (despawnToThisParent) component->node()->setParent(despawnToThisParent, false);
    auto record = groupOf_.find(component->id());
    if (record == groupOf_.end()) {
        engine::log::error("SceneObjectPool Despawn Get GroupId Failed! component:{}", describe(component));
        return;
    }
    // The number is copied out because erasing the record ends the iterator's validity.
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

void SceneObjectPoolBase::Despawn(int groupId, engine::Node* despawnToThisParent) {
    auto group = groups_.find(groupId);
    if (group == groups_.end()) return;
    // Works on a copy of the group, since each despawn erases its entry from the original during
    // the walk.
    const auto copy = group->second;
    for (const auto& [id, ref] : copy)
        if (ref) despawn(ref.get(), despawnToThisParent);
}

void SceneObjectPoolBase::DespawnToHideLayer(int groupId) { Despawn(groupId, HiddenLayer::root()); }

void SceneObjectPoolBase::DespawnAllToHideLayer() {
    for (const auto& ref : actived_) {
        if (!ref) continue;
        run(Stage::Despawn, ref.get());
        HiddenLayer::park(ref->node());
        deactive_.push_back(ref);
    }
    // The records are dropped in one go after the walk, which also discards references to copies
    // destroyed elsewhere.
    actived_.clear();
    groupOf_.clear();
    groups_.clear();
}

void SceneObjectPoolBase::UnloadUnusedAsset() {
    for (const auto& ref : deactive_)
        if (ref) SceneObjectEx::DestroyIfNeed(ref->node());
    // The nodes may last until the end of the frame, but with the queue emptied now no spawn can
    // pick one up.
    deactive_.clear();
}

void SceneObjectPoolBase::UnloadAllAsset() {
    for (const auto& ref : actived_)
        if (ref) SceneObjectEx::DestroyIfNeed(ref->node());
    actived_.clear();
    groupOf_.clear();
    groups_.clear();
    // This is a virtual call, so a pool that loads its own template also releases it here. That
    // override first checks for active copies, which is why the spawned list is cleared
    // beforehand.
    UnloadUnusedAsset();
}

void SceneObjectPoolBase::forgetGroup(engine::Component* instance) {
    auto record = groupOf_.find(instance->id());
    if (record == groupOf_.end()) return;
    if (auto group = groups_.find(record->second); group != groups_.end()) group->second.erase(instance->id());
    groupOf_.erase(record);
}

engine::Component* SceneObjectPoolBase::createInstance(bool active) {
    // Asking for the template may load it, in a pool that fetches it on first need.
    engine::Component* source = templateSource();
    if (!source) return nullptr;
    engine::Node* copy = source->node()->clone(nullptr);
    // The template itself is kept inactive, so the copy's state is set explicitly.
    copy->setActive(active);
    return componentOf(copy);
}

}  // namespace Tavrel
