#pragma once
// The scene and its frame pump. One frame runs, in this order:
//   Input hooks, start() of newly enabled components, update(), Update hooks, frame tasks, lateUpdate(),
//   LateUpdate hooks, end-of-frame tasks, destruction of what was destroyed this frame, Draw hooks.
// Engine services (input, HTTP polling, drawing) plug in as hooks; game code uses components and frame tasks.
// Everything the pump calls is guarded: an exception is logged with its origin and the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Node.h"

namespace engine {

// A frame's hooks run in this order. Begin hooks run before anything else of the frame (its input, its calls and
// updates): what another thread hands over by then belongs to the frame, whatever its first part sets going.
enum class Phase { Begin, Input, Update, LateUpdate, Draw };

class World {
  public:
    static World& instance();

    // Runs one frame.
    void frame();

    // Roots of the scene, in creation order.
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // The first node of that name anywhere in the scene (active ones only unless asked).
    Node* find(std::string_view name, bool includeInactive = false) const;
    // A '/'-separated path of names from a root.
    Node* findPath(std::string_view path) const;
    template <class T>
    Ptr<T> findComponent() const {
        for (auto& r : roots_)
            if (auto t = r->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    // Destroys every root that is not persistent (a scene change).
    void clearScene();

    // Engine hooks. Returns an id for removeHook.
    int addHook(Phase phase, std::string origin, std::function<void()> hook);
    void removeHook(int id);

    // Told about every node just before it is destroyed (asset counts, caches).
    int addDestroyListener(std::function<void(Node*)> listener);
    void removeDestroyListener(int id);

    // A call on the next frame, before updates.
    void nextFrame(Callback<void()> call);

    // The application going to the background (true) or coming back (false): the window reports it, listeners
    // hear each change once. Returns an id for removePauseListener.
    int addPauseListener(std::function<void(bool paused)> listener);
    void removePauseListener(int id);
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    // Set by the app to stop the main loop.
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    std::size_t nodeCount() const { return nodeCount_; }
    // Components enabled on an active node whose start() has yet to run: only those that can start this frame.
    std::size_t pendingStartCount() const { return pendingStart_.size() - pendingStartHoles_; }

  private:
    friend class Node;
    friend class Component;
    World();

    struct Hook {
        int id;
        Phase phase;
        std::string origin;
        std::function<void()> fn;
    };
    struct UpdateList {
        std::vector<Component*> items;
        bool dirty = false;
        void add(Component* c, int& slot);
        void remove(int& slot);
        template <class F>
        void run(F&& f);
        void compact(int Component::*slot);
    };

    void runHooks(Phase phase);
    void runStarts();
    void runDestroys();
    void adoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> releaseRoot(Node* node);
    void scheduleDestroy(Node* node);
    void scheduleDestroy(Component* component);
    void notifyDestroy(Node* node);
    void componentLive(Component* c, bool live);
    void dropPendingStart(Component* c);

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Hook> hooks_;
    std::vector<std::pair<int, std::function<void(Node*)>>> destroyListeners_;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
    bool paused_ = false;
    std::vector<Callback<void()>> nextFrameCalls_;
    // In the order they were enabled; a component that stops being live before its start() leaves its slot empty
    // (and comes back at the end when it is live again), so hidden and cached nodes cost no frame anything. Every
    // one is live, and a component stops being live before it is freed, so the list holds them bare, as the update
    // lists do, without a life token for each.
    std::vector<Component*> pendingStart_;
    std::size_t pendingStartHoles_ = 0;
    std::vector<Ref<Node>> pendingDestroyNodes_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    UpdateList updates_;
    UpdateList lateUpdates_;
    int nextHookId_ = 1;
    bool quit_ = false;
    std::size_t nodeCount_ = 0;
    std::size_t beforeDestroyHolders_ = 0;  // nodes with a before-destroy callback waiting
};

}  // namespace engine
