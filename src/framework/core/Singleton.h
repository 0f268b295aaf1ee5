#pragma once
// One lazily created instance of a plain class, for state holders, managers and config tables.
//
//   Singleton<MailProxy>::Instance().refresh();
//
// T needs a public constructor without arguments; it need not derive from Singleton<T> (a table manager can be
// reached this way too). A class that derives from Singleton<T> also gets `ReleaseInstance`: the next `Instance`
// makes a fresh object, while the released one stays alive for whoever still holds it (it is kept until the
// process ends). Creation takes a per-type lock with a second test inside; once created, `Instance` is one read.
// A constructor may reach other singletons. What the constructor throws reaches the caller and nothing is stored.
// Starting over (engine/core/StartOver.h) releases every type's instance, as Release does, and ends the life of
// the one released when it is an engine::Object (engine/core/StartOverInstance.h), except that of a type first
// made before the process first started over (by a static initialiser, which registered with it).

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/StartOverInstance.h"

template <class T>
class Singleton {
  public:
    static T& Instance() { return getInstance(); }

    static T& getInstance() {
        if (T* ready = state().instance.load(std::memory_order_acquire)) return *ready;
        std::lock_guard<std::recursive_mutex> guard(state().lock);
        if (T* ready = state().instance.load(std::memory_order_relaxed)) return *ready;
        auto made = std::make_shared<T>();
        // One made by a static initialiser is how the process started, and stays.
        static const bool named = !engine::startedOver() || engine::onStartOver([] {
            if (T* left = state().instance.load(std::memory_order_acquire)) engine::endLifeLeftBehind(*left);
            Release();
        });
        (void)named;
        state().list.push_back(made);
        state().kept.push_back(made);
        state().instance.store(made.get(), std::memory_order_release);
        return *made;
    }

    // Whether an instance exists now.
    static bool HasInstance() { return state().instance.load(std::memory_order_acquire) != nullptr; }

    // The instances created and not released since, in creation order.
    static std::vector<T*> InstanceList() {
        std::lock_guard<std::recursive_mutex> guard(state().lock);
        std::vector<T*> out;
        for (auto& entry : state().list) out.push_back(entry.get());
        return out;
    }

    // Releases the type's current instance, whatever object this is called on.
    virtual void ReleaseInstance() { Release(); }

    static void Release() {
        std::lock_guard<std::recursive_mutex> guard(state().lock);
        T* current = state().instance.load(std::memory_order_relaxed);
        if (!current) return;
        auto& list = state().list;
        auto found = std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry.get() == current; });
        if (found != list.end()) list.erase(found);
        state().instance.store(nullptr, std::memory_order_release);
    }

    static void ClearAllInstance() {
        std::vector<T*> copy = InstanceList();
        for (T* instance : copy) instance->ReleaseInstance();
    }

  protected:
    Singleton() = default;
    virtual ~Singleton() = default;

  private:
    struct State {
        std::atomic<T*> instance{nullptr};
        std::recursive_mutex lock;
        std::vector<std::shared_ptr<T>> list;
        std::vector<std::shared_ptr<T>> kept;  // released instances stay valid for their holders
    };
    static State& state() {
        static State s;
        return s;
    }
};
