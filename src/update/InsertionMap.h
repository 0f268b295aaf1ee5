#pragma once
// A small map that keeps first-insertion order: the record files are written in the order names were first seen.

#include <string>
#include <utility>
#include <vector>

namespace Tavrel {

template <class K, class V>
class InsertionMap {
  public:
    V* find(const K& key) {
        for (auto& [k, v] : items_)
            if (k == key) return &v;
        return nullptr;
    }
    const V* find(const K& key) const { return const_cast<InsertionMap*>(this)->find(key); }
    // Replaces the value of a known key in place, else appends.
    void set(const K& key, V value) {
        if (auto* v = find(key)) {
            *v = std::move(value);
            return;
        }
        items_.emplace_back(key, std::move(value));
    }
    bool erase(const K& key) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->first != key) continue;
            items_.erase(it);
            return true;
        }
        return false;
    }
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<std::pair<K, V>> items_;
};

}  // namespace Tavrel
