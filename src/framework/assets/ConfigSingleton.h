#pragma once
// The single instance of a config table class, made and loaded on first use under a lock.
//
// The table is loaded after construction, so the concrete class's FromRow and hooks run, and its own members
// exist before the load fills them. A load that throws stores nothing: the caller gets the error and the next
// use tries again. The lock is re-entrant, so a hook may load other tables.
//
// A table lives as long as the process, or until the process starts over (engine/core/StartOver.h): then the
// next use loads it again. The rows read before stay valid for whoever still holds them.
//
// Making and loading a table is compiled once, in the table's own source: its header declares
//   extern template class Tavrel::ConfigSingleton<VipConfigManager>;
// after the class, and its source holds the one definition
//   template class Tavrel::ConfigSingleton<VipConfigManager>;
// so that a source that only looks a row up compiles the quick path of Instance and nothing of the load. The
// definition also lists the table for the column check (TableColumnCheck.h) when the program starts. A table
// without the two lines still works: each source that reaches it compiles its load again, as a template does.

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
        if (T* made = instance_.load(std::memory_order_acquire)) return *made;
        return make();
    }
    static bool made() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // The next use loads the table again; this one is kept for the rows handed out from it.
    static void forget() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (T* made = instance_.exchange(nullptr, std::memory_order_acq_rel)) forgotten_.emplace_back(made);
    }

  private:
    static T& make();

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::vector<std::unique_ptr<T>> forgotten_;
    static inline std::recursive_mutex mutex_;
    static const bool listed_;
};

template <class T>
T& ConfigSingleton<T>::make() {
    (void)listed_;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (T* made = instance_.load(std::memory_order_relaxed)) return *made;
    auto fresh = std::make_unique<T>();
    fresh->Load(false);
    static const bool named = engine::onStartOver([] { forget(); });
    (void)named;
    instance_.store(fresh.release(), std::memory_order_release);
    return *instance_.load(std::memory_order_relaxed);
}

template <class T>
const bool ConfigSingleton<T>::listed_ = listTableRowReader<T>();

}  // namespace Tavrel
