#pragma once
// The one instance of a class made on first use, and made afresh on the first use after starting over
// (engine/core/StartOver.h). An instance made before stays in memory, for whoever still holds it, as long as the
// process, and its destructor never runs; when it is an engine::Object its life ends, so that what it registered
// with a bus, the scheduler or a push handler under its own name is skipped from then on. An instance made before the
// process first started over (by a static initialiser, which registers something with it) is kept: it is how the
// process started.
//
//   AssetsLoadManager& AssetsLoadManager::Instance() {
//       return engine::instanceUntilStartOver<AssetsLoadManager>([] { return new AssetsLoadManager; });
//   }
//
// `make` runs under a re-entrant lock, so the constructor may reach the instance of another class, or its own.

#include <atomic>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StartOver.h"

namespace engine {

namespace detail {
// Reaches Object::endLife, which only an object's own class may call.
struct LifeEnder : Object {
    static void end(Object& object) { (object.*(&LifeEnder::endLife))(); }
};
}  // namespace detail

// Ends the life of an instance that starting over leaves behind, when it is an engine::Object.
template <class T>
void endLifeLeftBehind(T& instance) {
    if constexpr (std::is_base_of_v<Object, T>) detail::LifeEnder::end(instance);
}

template <class T, class Make>
T& instanceUntilStartOver(Make make) {
    struct Slot {
        std::recursive_mutex lock;
        std::atomic<T*> current{nullptr};
        std::vector<T*> made;  // every instance, so that none is lost
        bool fromTheStart = false;
    };
    static Slot* slot = new Slot;
    if (T* now = slot->current.load(std::memory_order_acquire)) return *now;
    std::lock_guard guard(slot->lock);
    if (T* now = slot->current.load(std::memory_order_relaxed)) return *now;
    if (slot->made.empty()) {
        slot->fromTheStart = !startedOver();
        onStartOver([] {
            if (slot->fromTheStart) return;
            if (T* left = slot->current.exchange(nullptr, std::memory_order_acq_rel)) endLifeLeftBehind(*left);
        });
    }
    T* now = make();
    slot->made.push_back(now);
    slot->current.store(now, std::memory_order_release);
    return *now;
}

}  // namespace engine
