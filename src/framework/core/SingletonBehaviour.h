#pragma once
// A component that exists once and lives on a scene node of its own that survives scene changes: the frame
// pump, the audio manager, the game-scene manager and the like.
//
//   struct Global : Tavrel::SingletonBehaviour<Global> { void Initialize() override; };
//   Global* pump = Global::Instance();
//
// `Instance` returns the component already in use, else the first active one placed in the scene (used as it
// is: its own name, not persistent, no `Initialize`), else a new one on a new persistent root named
// "(singleton) " and the type's full name; the new component is stored before its `Initialize` runs, so
// `Initialize` may reach `Instance`. Once any instance of T is destroyed the type is closed: `Instance` returns
// null for the rest of the process, so late calls during shutdown create nothing. Main thread only for creation.
// Starting over (engine/core/StartOver.h) takes down the node the instance made for itself, with what hangs on it,
// (and one placed in the scene, with the scene's root it is under, unless that root persists) and opens the type
// again, so that the next `Instance` makes it afresh; an instance made before the process first started over is
// how it started, and stays.

#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"

namespace Tavrel {

// "Tavrel.Global" for Tavrel::Global, the class name alone for a type without a namespace.
std::string dottedTypeName(const std::string& cppName);

template <class T>
class SingletonBehaviour : public engine::Component {
  public:
    static T* Instance() { return getInstance(); }

    static T* getInstance() {
        static const bool named = engine::onStartOver(&startOver);
        (void)named;
        if (closed()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(lock());
        if (T* ready = instance().get(); ready && !ready->destroying()) return ready;
        instance() = engine::World::instance().findComponent<T>().get();
        if (T* found = instance().get()) return found;
        engine::Node* node = engine::Node::create("(singleton) " + dottedTypeName(engine::typeName<T>()));
        node->setPersistent(true);
        T* made = node->addComponent<T>();
        instance() = made;
        ownNode() = node;
        fromTheStart() = !engine::startedOver();
        made->InitInstance();
        return made;
    }

    // True once an instance of T was destroyed.
    static bool applicationIsQuitting() { return closed(); }

    void InitInstance() { Initialize(); }
    virtual void Initialize() {}

  protected:
    // Subclasses that override onDestroy call this one too.
    void onDestroy() override { closed() = true; }

  private:
    static void startOver() {
        std::lock_guard<std::recursive_mutex> guard(lock());
        if (fromTheStart()) return;
        if (engine::Node* node = ownNode().get()) {
            node->destroyImmediate();  // a destroy already due is skipped
        } else if (T* placed = instance().get()) {
            // One placed in the scene goes with the scene; it goes now, so that its going does not close the type
            // opened again below.
            if (engine::Node* root = placed->node()->root(); !root->persistent()) root->destroyImmediate();
        }
        ownNode() = nullptr;
        instance() = nullptr;
        closed() = false;
    }
    static engine::Ref<engine::Node>& ownNode() {
        static engine::Ref<engine::Node> ref;
        return ref;
    }
    static bool& fromTheStart() {
        static bool value = false;
        return value;
    }
    static engine::Ref<T>& instance() {
        static engine::Ref<T> ref;
        return ref;
    }
    static bool& closed() {
        static bool value = false;
        return value;
    }
    static std::recursive_mutex& lock() {
        static std::recursive_mutex mutex;
        return mutex;
    }
};

}  // namespace Tavrel
