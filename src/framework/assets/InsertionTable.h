#pragma once
// A small table keyed by text that remembers insertion order, for the loaders' waiting and loading lists.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavrel {

template <class V>
class InsertionTable {
  public:
    V* find(const std::string& key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    bool contains(const std::string& key) const { return map_.count(key) > 0; }
    void insert(const std::string& key, V value) {
        if (map_.insert_or_assign(key, std::move(value)).second) order_.push_back(key);
    }
    bool erase(const std::string& key) {
        if (map_.erase(key) == 0) return false;
        order_.erase(std::find(order_.begin(), order_.end(), key));
        return true;
    }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    // A copy of the values in insertion order, safe to walk while the table changes.
    std::vector<V> snapshot() const {
        std::vector<V> out;
        out.reserve(order_.size());
        for (const auto& key : order_) out.push_back(map_.at(key));
        return out;
    }

  private:
    std::unordered_map<std::string, V> map_;
    std::vector<std::string> order_;
};

}  // namespace Tavrel
