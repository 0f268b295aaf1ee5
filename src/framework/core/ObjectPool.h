#pragma once
// Pools that recycle plain objects instead of allocating them anew. Reuse is last in, first out. A release of
// the object that is already on top of the pool is logged and ignored; other misuse is not detected.
//
// - `ObjectPoolImpl<T>`: a pool with hooks run on creation, on each get and on each release, and counters.
// - `ListPool<T>`, `LinkedListPool<T>`, `DictionaryPool<K, V>`: process-wide pools of empty collections.
// - `ObjectPool<T>`: a process-wide pool of T without hooks.
// Objects are handed out as shared pointers; the pool keeps them alive while they wait. Main thread only.

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace Tavrel {

inline constexpr const char* kAlreadyReleased = "ObjectPool Release: element already release to pool";

template <class T>
class ObjectPoolImpl {
  public:
    using Ptr = std::shared_ptr<T>;
    using Action = std::function<void(T&)>;

    explicit ObjectPoolImpl(Action onGet = {}, Action onRelease = {}, Action onNew = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)), onNew_(std::move(onNew)) {}

    Ptr Get() {
        Ptr element;
        if (stack_.empty()) {
            element = std::make_shared<T>();
            if (onNew_) onNew_(*element);
            ++countAll_;
        } else {
            element = std::move(stack_.back());
            stack_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    void Release(const Ptr& element) {
        if (!element) return;
        if (!stack_.empty() && stack_.back() == element) {
            engine::log::write(engine::LogLevel::Error, kAlreadyReleased);
            return;
        }
        if (onRelease_) onRelease_(*element);
        stack_.push_back(element);
    }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll_ - countInactive(); }

  private:
    std::vector<Ptr> stack_;
    Action onGet_, onRelease_, onNew_;
    int countAll_ = 0;
};

namespace detail {
template <class C>
ObjectPoolImpl<C>& collectionPool() {
    static ObjectPoolImpl<C> pool({}, [](C& collection) { collection.clear(); });
    return pool;
}
}  // namespace detail

template <class T>
struct ListPool {
    static std::shared_ptr<std::vector<T>> Get() { return detail::collectionPool<std::vector<T>>().Get(); }
    static void Release(const std::shared_ptr<std::vector<T>>& list) {
        detail::collectionPool<std::vector<T>>().Release(list);
    }
};

template <class T>
struct LinkedListPool {
    static std::shared_ptr<std::list<T>> Get() { return detail::collectionPool<std::list<T>>().Get(); }
    static void Release(const std::shared_ptr<std::list<T>>& list) {
        detail::collectionPool<std::list<T>>().Release(list);
    }
};

template <class K, class V>
struct DictionaryPool {
    using Map = std::unordered_map<K, V>;
    static std::shared_ptr<Map> Get() { return detail::collectionPool<Map>().Get(); }
    static void Release(const std::shared_ptr<Map>& map) { detail::collectionPool<Map>().Release(map); }
};

template <class T>
struct ObjectPool {
    static std::shared_ptr<T> Get() { return pool().Get(); }
    static void Release(const std::shared_ptr<T>& element) { pool().Release(element); }
    static void Release(const std::vector<std::shared_ptr<T>>& elements) {
        for (const auto& element : elements) pool().Release(element);
    }

  private:
    static ObjectPoolImpl<T>& pool() {
        static ObjectPoolImpl<T> instance;
        return instance;
    }
};

}  // namespace Tavrel
