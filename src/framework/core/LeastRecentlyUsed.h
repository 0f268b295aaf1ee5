#pragma once
// A cache of views that their owners no longer show, by key, which destroys the least recently added view
// beyond its capacity. Cached views are parked under the hidden layer. An owner that takes a view back into use
// calls `Remove` first, or a later eviction destroys a view in use. Main thread only.

#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/util/Format.h"
#include "framework/core/HiddenLayer.h"

namespace Tavrel {

template <class K, class V>
class LeastRecentlyUsed {
  public:
    explicit LeastRecentlyUsed(int size) : size_(size), name_(engine::typeName<V>()) {}

    // A key already cached moves to the front and the view passed in is destroyed; the cached one stays.
    void AddToLru(const K& key, V* co) {
        if (!co) return;
        if (auto found = checker_.find(key); found != checker_.end()) {
            list_.splice(list_.begin(), list_, found->second);
            if (co != found->second->co.get()) co->node()->destroy();
            return;
        }
        HiddenLayer::park(co->node());
        list_.push_front(Info{co, key});
        checker_[key] = list_.begin();
        engine::log::info("{}", engine::format("[{0}]: {1} add into LRU list, cur size: {2}, max size:{3}", name_, key,
                                               list_.size(), size_));
        checkAndDestroy();
    }

    // Hands the view back to its owner without destroying it.
    void Remove(const K& key) {
        auto found = checker_.find(key);
        if (found == checker_.end()) return;
        list_.erase(found->second);
        checker_.erase(found);
    }

    bool Contains(const K& key) const { return checker_.count(key) != 0; }
    // The cached view, or null.
    V* Get(const K& key) const {
        auto found = checker_.find(key);
        return found == checker_.end() ? nullptr : found->second->co.get();
    }
    std::size_t Count() const { return list_.size(); }

  private:
    struct Info {
        engine::Ref<V> co;
        K key;
    };

    void checkAndDestroy() {
        while (list_.size() > static_cast<std::size_t>(size_ < 0 ? 0 : size_)) {
            Info last = list_.back();
            list_.pop_back();
            checker_.erase(last.key);
            engine::log::info("{}", engine::format("[{0}]: destory: {1}", name_, last.key));
            if (last.co && !last.co->node()->destroying()) last.co->node()->destroy();
        }
    }

    int size_;
    std::string name_;
    std::list<Info> list_;
    std::unordered_map<K, typename std::list<Info>::iterator> checker_;
};

}  // namespace Tavrel
