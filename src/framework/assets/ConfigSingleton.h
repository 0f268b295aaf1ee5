#pragma once
// The single instance of a config table class, made and loaded on first use under a lock.
//
// The table is loaded after construction, so the concrete class's FromRow and hooks run, and its own members
// exist before the load fills them. A load that throws stores nothing: the caller gets the error and the next
// use tries again. The lock is re-entrant, so a hook may load other tables.
//
// A table lives as long as the process, or until the process starts over (engine/core/StartOver.h): then the
// next use loads it again. The rows read before stay valid for whoever
// still holds them.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/StartOver.h"
#include "framework/assets/TableColumnCheck.h"

namespace Tavrel {

template <class T>
class ConfigSingleton {
  public:
    static T& Instance() {
        (void)listed_;
        if (T* made = instance_.load(std::memory_order_acquire)) return *made;
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (T* made = instance_.load(std::memory_order_relaxed)) return *made;
        auto fresh = std::make_unique<T>();
        fresh->Load(false);
        static const bool named = engine::onStartOver([] { forget(); });
        (void)named;
        instance_.store(fresh.release(), std::memory_order_release);
        return *instance_.load(std::memory_order_relaxed);
    }
    static bool made() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // The next use loads the table again; this one is kept for the rows handed out from it.
    static void forget() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (T* made = instance_.exchange(nullptr, std::memory_order_acq_rel)) forgotten_.emplace_back(made);
    }

  private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::vector<std::unique_ptr<T>> forgotten_;
    static inline std::recursive_mutex mutex_;
    static inline const bool listed_ = listTableRowReader<T>();
};

}  // namespace Tavrel
