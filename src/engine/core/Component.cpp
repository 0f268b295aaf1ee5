#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      wantsUpdate_(other.wantsUpdate_),
      wantsLateUpdate_(other.wantsLateUpdate_) {}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->activeInHierarchy()) return;
    if (enabled) {
        runAwake();
        runEnable();
    } else {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && live_ && node_ && node_->activeInHierarchy(); }

void Component::destroy() {
    if (destroying_) return;
    World::instance().scheduleDestroy(this);
}

void Component::wantUpdate(bool on) {
    if (wantsUpdate_ == on) return;
    wantsUpdate_ = on;
    if (!live_) return;
    if (on)
        World::instance().updates_.add(this, updateSlot_);
    else
        World::instance().updates_.remove(updateSlot_);
}

void Component::wantLateUpdate(bool on) {
    if (wantsLateUpdate_ == on) return;
    wantsLateUpdate_ = on;
    if (!live_) return;
    if (on)
        World::instance().lateUpdates_.add(this, lateSlot_);
    else
        World::instance().lateUpdates_.remove(lateSlot_);
}

void Component::runAwake() {
    if (awoken_) return;
    awoken_ = true;
    guarded(typeName(typeid(*this)) + ".awake", [this] { awake(); });
}

void Component::runEnable() {
    if (live_ || destroying_) return;
    live_ = true;
    World::instance().componentLive(this, true);
    guarded(typeName(typeid(*this)) + ".onEnable", [this] { onEnable(); });
}

void Component::runDisable() {
    if (!live_) return;
    live_ = false;
    World::instance().componentLive(this, false);
    guarded(typeName(typeid(*this)) + ".onDisable", [this] { onDisable(); });
}

void Component::runDestroy() {
    runDisable();
    if (!awoken_) return;
    awoken_ = false;
    guarded(typeName(typeid(*this)) + ".onDestroy", [this] { onDestroy(); });
}

}  // namespace engine
