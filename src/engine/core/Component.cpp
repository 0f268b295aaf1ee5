/*
 * Runs a component's hooks in their order and tells the world when it becomes live or stops being
 * so. The flags awoken_ and live_ make a repeated call do nothing, and they change before the hook
 * runs, so a hook that re-enters meets the new state.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

// The node, the list slots and the awoken, started and live flags keep their defaults, so a copy
// belongs to no node and goes through its own awake and start.
Component::Component(const Component& other)
    : Object(other),
      kinds_(other.kinds_),
      enabled_(other.enabled_),
      wantsUpdate_(other.wantsUpdate_),
      wantsLateUpdate_(other.wantsLateUpdate_) {}

// A component stops being live before it is freed (its node's teardown runs its leaving hooks); should one be freed
// while live all the same, the world's lists, which hold it bare, let go of it.
Component::~Component() {
    if (live_) World::instance().componentLive(this, false);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    markChanged();
    // Without an active node only the flag changes and no hook runs.
    if (!node_ || !node_->activeInHierarchy()) return;
    if (enabled) {
        runAwake();
        runEnable();
    } else {
        runDisable();
    }
}

void Component::markChanged() {
    if (node_) node_->markChanged();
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

void Component::logCaught(const char* hook, const char* what) const noexcept {
    log::write(LogLevel::Error, fmt::format("caught in {}.{}: {}", typeName(typeid(*this)), hook, what));
}

void Component::runAttach() {
    runGuarded("onAttach", [this] { onAttach(); });
}

void Component::runAwake() {
    if (awoken_) return;
    awoken_ = true;
    runGuarded("awake", [this] { awake(); });
}

// Does not look at enabled_, so the caller must have checked it.
void Component::runEnable() {
    if (live_ || destroying_) return;
    live_ = true;
    World::instance().componentLive(this, true);
    runGuarded("onEnable", [this] { onEnable(); });
}

void Component::runDisable() {
    if (!live_) return;
    live_ = false;
    World::instance().componentLive(this, false);
    runGuarded("onDisable", [this] { onDisable(); });
}

void Component::runDestroy() {
    // Comes first so that onDestroy finds the component no longer live, with onDisable already
    // run.
    runDisable();
    if (!awoken_) return;
    awoken_ = false;
    runGuarded("onDestroy", [this] { onDestroy(); });
}

}  // namespace engine
