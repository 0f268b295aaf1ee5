#pragma once
// Three maps with a twist, all in insertion order:
// - `SafeKeyDictionary`: reading a missing key adds it with the empty value instead of failing.
// - `MultiKeyDictionary`: a map of maps addressed by two keys; reading the first key creates its inner map.
// - `SerializableDictionary`: a map mirrored into a key list and a value list for saving with a template.

#include <vector>

#include "engine/util/OrderedMap.h"

namespace Tavrel {

template <class K, class V>
class SafeKeyDictionary {
  public:
    V& operator[](const K& key) { return dic_[key]; }
    void Add(const K& key, V value) { dic_.set(key, std::move(value)); }
    bool ContainsKey(const K& key) const { return dic_.contains(key); }
    std::size_t Count() const { return dic_.size(); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& [key, value] : dic_) keys.push_back(key);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& [key, value] : dic_) values.push_back(value);
        return values;
    }

    // Keeps every key and empties every value.
    void Clear() {
        for (auto& entry : dic_) entry.second = V{};
    }

    auto begin() { return dic_.begin(); }
    auto end() { return dic_.end(); }
    auto begin() const { return dic_.begin(); }
    auto end() const { return dic_.end(); }

  private:
    engine::OrderedMap<K, V> dic_;
};

template <class K1, class K2, class V>
class MultiKeyDictionary : public engine::OrderedMap<K1, engine::OrderedMap<K2, V>> {
  public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto* inner = this->find(key1);
        return inner && inner->contains(key2);
    }
};

template <class K, class V>
class SerializableDictionary : public engine::OrderedMap<K, V> {
  public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) this->set(keys[i], values[i]);
        keys.clear();
        values.clear();
    }
};

}  // namespace Tavrel
