#pragma once
// A map that keeps its keys in the order they were first inserted, for rows and settings whose order is part of
// what they mean (table rows in file order, form fields in the order a request lists them).
//
// Look-ups go through a hash index; iteration walks the insertion order. Erasing keeps the order of the rest.
// Values live in a deque, so their addresses stay stable for the life of the map unless the entry is erased.

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
  public:
    using value_type = std::pair<const K, V>;

  private:
    struct Slot {
        value_type entry;
        bool alive = true;
    };
    std::deque<Slot> slots_;
    std::unordered_map<K, std::size_t, Hash> index_;

    template <class Base, class Value>
    class Iter {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = Value&;
        using pointer = Value*;

        Iter() = default;
        Iter(Base* slots, std::size_t at) : slots_(slots), at_(at) { skip(); }
        reference operator*() const { return (*slots_)[at_].entry; }
        pointer operator->() const { return &(*slots_)[at_].entry; }
        Iter& operator++() {
            ++at_;
            skip();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iter& other) const { return at_ == other.at_; }

      private:
        void skip() {
            while (slots_ && at_ < slots_->size() && !(*slots_)[at_].alive) ++at_;
        }
        Base* slots_ = nullptr;
        std::size_t at_ = 0;
    };

  public:
    using iterator = Iter<std::deque<Slot>, value_type>;
    using const_iterator = Iter<const std::deque<Slot>, const value_type>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    // Inserts when the key is new; an existing key keeps its value and its place.
    std::pair<iterator, bool> insert(K key, V value) {
        if (auto found = index_.find(key); found != index_.end()) return {iterator(&slots_, found->second), false};
        index_.emplace(key, slots_.size());
        slots_.push_back(Slot{value_type(std::move(key), std::move(value))});
        return {iterator(&slots_, slots_.size() - 1), true};
    }

    // Sets the value; a new key goes to the end, an existing one keeps its place.
    V& set(K key, V value) {
        auto [it, fresh] = insert(std::move(key), V{});
        it->second = std::move(value);
        return it->second;
    }

    V& operator[](const K& key) { return insert(key, V{}).first->second; }

    V* find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second].entry.second;
    }
    const V* find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second].entry.second;
    }

    V& at(const K& key) {
        if (V* value = find(key)) return *value;
        throw std::out_of_range("OrderedMap: missing key");
    }
    const V& at(const K& key) const {
        if (const V* value = find(key)) return *value;
        throw std::out_of_range("OrderedMap: missing key");
    }

    bool erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        slots_[found->second].alive = false;
        index_.erase(found);
        return true;
    }

    void clear() {
        slots_.clear();
        index_.clear();
    }
};

}  // namespace engine
