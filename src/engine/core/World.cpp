/*
 * Owns the scene's root nodes and drives them one frame at a time. frame() runs hooks, queued
 * calls, starts, updates and tasks in a fixed order, then frees what was scheduled for destruction
 * just before drawing. Components enter and leave the update and start lists through
 * componentLive(), and leaving blanks a slot instead of shifting the list, so a list can change
 * while it is being walked. Destruction has two steps: scheduleDestroy() flags and queues,
 * runDestroys() frees.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/StartOver.h"
#include "engine/core/Task.h"
#include "engine/core/Versions.h"

namespace engine {

namespace {
// The world once made: asked for thousands of times a frame, so the common case is one load, not two guards of
// function statics behind a frame of saved registers.
std::atomic<World*> made{nullptr};
}  // namespace

World& World::instance() {
    if (World* world = made.load(std::memory_order_acquire)) [[likely]]
        return *world;
    // Apart, so that the common case saves no registers.
    const auto make = []() __attribute__((noinline)) {
        static World* world = new World;  // lives for the process; scene objects may outlive static destructors
        // Starting over leaves what lives as long as the process: the persistent roots, which their holders take
        // back when they start over themselves, and the hooks.
        static const bool named = onStartOver([] {
            // The queue of calls is emptied after the destroys, so calls that dying objects queue
            // are dropped too.
            world->clearScene();
            world->runDestroys();
            world->nextFrameCalls_.clear();
            world->paused_ = false;
            world->quit_ = false;
        });
        (void)named;
        // The release store pairs with the acquire load above, so a thread that sees the pointer
        // also sees the finished World.
        made.store(world, std::memory_order_release);
        return world;
    };
    return *make();
}

World::World() = default;

// The slot is the component's index in items, or -1 while it is not listed, which makes a second
// add or remove do nothing.
void World::UpdateList::add(Component* c, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items.size());
    items.push_back(c);
}

void World::UpdateList::remove(int& slot) {
    if (slot < 0) return;
    items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    dirty = true;
}

// The length is taken once, so a component added during the pass is first called in the next one.
// Each item is read when its turn comes, so one removed earlier in the pass is skipped.
template <class F>
void World::UpdateList::run(F&& f) {
    std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = items[i]) f(c);
}

void World::UpdateList::compact(int Component::*slot) {
    if (!dirty) return;
    std::erase(items, nullptr);
    // Items A, null, C with C at slot 2 become A, C with C at slot 1. The member passed must be
    // the one this list was filled through.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->*slot = static_cast<int>(i);
    dirty = false;
}

void World::componentLive(Component* c, bool live) {
    if (live) {
        if (c->wantsUpdate_) updates_.add(c, c->updateSlot_);
        if (c->wantsLateUpdate_) lateUpdates_.add(c, c->lateSlot_);
        if (!c->started_ && c->startSlot_ < 0) {
            c->startSlot_ = static_cast<int>(pendingStart_.size());
            pendingStart_.push_back(c);
        }
    } else {
        updates_.remove(c->updateSlot_);
        lateUpdates_.remove(c->lateSlot_);
        dropPendingStart(c);
    }
}

void World::dropPendingStart(Component* c) {
    if (c->startSlot_ < 0) return;
    pendingStart_[static_cast<std::size_t>(c->startSlot_)] = nullptr;
    c->startSlot_ = -1;
    // Counted so that pendingStartCount() can leave the holes out: five slots with two holes are
    // three waiting components.
    ++pendingStartHoles_;
}

void World::frame() {
    memory::frameBegins();
    Clock::instance().beginFrame();
    runHooks(Phase::Begin);
    runHooks(Phase::Input);
    // Taken out first, so a call that queues another leaves it for the next frame.
    auto calls = std::move(nextFrameCalls_);
    nextFrameCalls_.clear();
    for (auto& call : calls) guarded("next-frame call", [&] { call(); });
    // After the calls, so a component they enable can have its start() and first update() in this
    // same frame.
    runStarts();
    updates_.run([](Component* c) {
        if (!c->node_->destroying_) c->runGuarded("update", [c] { c->update(); });
    });
    runHooks(Phase::Update);
    detail::tickTasks(false);
    lateUpdates_.run([](Component* c) {
        if (!c->node_->destroying_) c->runGuarded("lateUpdate", [c] { c->lateUpdate(); });
    });
    runHooks(Phase::LateUpdate);
    detail::tickTasks(true);
    runDestroys();
    // After the destroys, so the holes they leave are closed in the same frame, and outside both
    // passes, so no walk loses its place.
    updates_.compact(&Component::updateSlot_);
    lateUpdates_.compact(&Component::lateSlot_);
    runHooks(Phase::Draw);
}

void World::runStarts() {
    // Everything in the list is live, so it starts now, in the order it was enabled. A start() may enable more
    // components, which start in the same pass, or disable one still waiting, which then waits for its next
    // onEnable.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        pendingStart_[i] = nullptr;
        c->startSlot_ = -1;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set first: a start() that throws is not tried again, and one that disables and enables
        // its own component is not queued twice.
        c->started_ = true;
        c->runGuarded("start", [c] { c->start(); });
    }
    pendingStart_.clear();
    pendingStartHoles_ = 0;
}

void World::runHooks(Phase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // the hook may remove itself
        guarded(hooks_[i].origin, fn);
    }
}

int World::addHook(Phase phase, std::string origin, std::function<void()> hook) {
    // Hooks and both kinds of listener share one counter, so an id passed to the wrong remove call
    // matches nothing.
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(origin), std::move(hook)});
    return id;
}

void World::removeHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

int World::addDestroyListener(std::function<void(Node*)> listener) {
    int id = nextHookId_++;
    destroyListeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::removeDestroyListener(int id) {
    std::erase_if(destroyListeners_, [id](auto& p) { return p.first == id; });
}

int World::addPauseListener(std::function<void(bool paused)> listener) {
    int id = nextHookId_++;
    pauseListeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::removePauseListener(int id) {
    std::erase_if(pauseListeners_, [id](auto& p) { return p.first == id; });
}

void World::setApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // A copy: a listener may add or remove listeners.
    auto listeners = pauseListeners_;
    for (auto& [id, listener] : listeners) guarded("application pause", [&] { listener(paused); });
}

void World::nextFrame(Callback<void()> call) { nextFrameCalls_.push_back(std::move(call)); }

void World::adoptRoot(std::unique_ptr<Node> node) {
    node->parent_ = nullptr;
    roots_.push_back(std::move(node));
}

// Ownership passes to the caller, so dropping the result frees the node. Null when the node is not
// a root.
std::unique_ptr<Node> World::releaseRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [node](auto& r) { return r.get() == node; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::scheduleDestroy(Node* node) {
    node->destroying_ = true;
    node->markChanged();
    // Held as a Ref, since the node may be freed before its turn; runDestroys() skips an entry
    // that has gone null.
    pendingDestroyNodes_.emplace_back(node);
}

void World::scheduleDestroy(Component* component) {
    component->destroying_ = true;
    versions::ancestryChanged();  // look-ups skip it from now on
    component->markChanged();
    component->runDisable();
    pendingDestroyComponents_.emplace_back(component);
}

void World::notifyDestroy(Node* node) {
    // Nobody to tell, here or below: most screens close without a single before-destroy callback or listener.
    if (beforeDestroyHolders_ == 0 && destroyListeners_.empty()) return;
    if (!node->beforeDestroy_.empty()) {
        for (auto& cb : node->beforeDestroy_) guarded("before-destroy of " + node->name_, [&] { cb(); });
        // Cleared so that they run once; the holder count has to follow, or the early return above
        // would no longer be taken.
        node->beforeDestroy_.clear();
        --beforeDestroyHolders_;
    }
    if (!destroyListeners_.empty()) {
        auto listeners = destroyListeners_;  // a listener may remove itself
        for (auto& [id, fn] : listeners) guarded("destroy listener", [&] { fn(node); });
    }
    for (auto& child : node->children_) notifyDestroy(child.get());
}

void World::runDestroys() {
    // Destroying may schedule more, which joins a later round of this same call; the loop ends
    // when a round adds nothing.
    while (!pendingDestroyNodes_.empty() || !pendingDestroyComponents_.empty()) {
        // Components go before nodes, so one queued along with its node still has that node when
        // runDestroy() is called.
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            c->runDestroy();
            c->node_->removeComponent(c);
        }
        auto nodes = std::move(pendingDestroyNodes_);
        pendingDestroyNodes_.clear();
        for (auto& ref : nodes)
            if (Node* n = ref.get()) n->destroyImmediate();
    }
}

Node* World::find(std::string_view name, bool includeInactive) const {
    for (auto& r : roots_) {
        if (r->destroying_ || (!includeInactive && !r->activeSelf_)) continue;
        if (r->name_ == name) return r.get();
        // The search finishes one root before the next: a match deep under the first root wins
        // over a second root of that name.
        if (Node* n = r->findDeep(name, includeInactive)) return n;
    }
    return nullptr;
}

// For "ui/menu/ok" this takes a root named ui and looks for menu/ok below it; if that fails, a
// later root also named ui is tried. Inactive roots count too, unlike in find() by default.
Node* World::findPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name_ != first || r->destroying_) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

void World::clearScene() {
    // Collected first, so that destroy() is free to change roots_.
    std::vector<Node*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (Node* n : doomed) n->destroy();
}

}  // namespace engine
