#pragma once
// Operations on maps whose values are collections: counts, sets, lists, maps and maps of sets. Each creates the
// inner collection it writes to when it is missing; `remove`, `find` and `update` change nothing when it is.
// Works with std::map and std::unordered_map shapes.

#include <algorithm>
#include <concepts>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Tavrel::DictionaryUtil {

template <class C>
concept SetLike = requires(C c, typename C::key_type k) {
    typename C::key_type;
    requires std::same_as<typename C::key_type, typename C::value_type>;
    c.insert(k);
};

template <class C>
concept ListLike = requires(C c, typename C::value_type v) {
    c.push_back(v);
    c.erase(c.begin());
};

template <class C>
concept MapLike = requires(C c, typename C::key_type k) {
    typename C::mapped_type;
    c.find(k);
};

template <class M, class K>
requires std::integral<typename M::mapped_type>
void count(M& dic, const K& key, typename M::mapped_type n) { dic[key] += n; }

template <class M, class K, class V>
requires SetLike<typename M::mapped_type>
void add(M& dic, const K& key, V&& value) { dic[key].insert(std::forward<V>(value)); }

template <class M, class K, class V>
requires ListLike<typename M::mapped_type> && std::convertible_to<V, typename M::mapped_type::value_type>
void add(M& dic, const K& key, V&& value) { dic[key].push_back(std::forward<V>(value)); }

// Appends every element of a sequence, in order.
template <class M, class K, std::ranges::input_range R>
requires ListLike<typename M::mapped_type> &&
    (!std::convertible_to<R, typename M::mapped_type::value_type>)void add(M& dic, const K& key, const R& values) {
    auto& list = dic[key];
    for (const auto& value : values) list.push_back(value);
}

// Sets the inner value, replacing an earlier one.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type> &&
    (!SetLike<typename M::mapped_type::mapped_type>)void add(M& dic, const K1& key1, const K2& key2, V&& value) {
    dic[key1][key2] = std::forward<V>(value);
}

// With `assignment` the same as above; without it an existing inner key is an error.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type>
void add(M& dic, const K1& key1, const K2& key2, V&& value, bool assignment) {
    auto& inner = dic[key1];
    if (assignment) {
        inner[key2] = std::forward<V>(value);
        return;
    }
    if (!inner.emplace(key2, std::forward<V>(value)).second)
        throw std::invalid_argument("An item with the same key has already been added.");
}

// Adds to the set under both keys; true when the value was new.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type> && SetLike<typename M::mapped_type::mapped_type>
bool add(M& dic, const K1& key1, const K2& key2, V&& value) {
    return dic[key1][key2].insert(std::forward<V>(value)).second;
}

template <class M, class K, class V>
requires SetLike<typename M::mapped_type>
void remove(M& dic, const K& key, const V& value) {
    if (auto found = dic.find(key); found != dic.end()) found->second.erase(value);
}

template <class M, class K, class V>
requires ListLike<typename M::mapped_type>
void remove(M& dic, const K& key, const V& value) {
    auto found = dic.find(key);
    if (found == dic.end()) return;
    auto& list = found->second;
    if (auto at = std::find(list.begin(), list.end(), value); at != list.end()) list.erase(at);
}

// Removes the inner key; true when it was there.
template <class M, class K1, class K2>
requires MapLike<typename M::mapped_type>
bool remove(M& dic, const K1& key1, const K2& key2) {
    auto found = dic.find(key1);
    return found != dic.end() && found->second.erase(key2) > 0;
}

// Removes the inner key; the value is not consulted.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type> &&
    (!SetLike<typename M::mapped_type::mapped_type>)void remove(M& dic, const K1& key1, const K2& key2, const V&) {
    remove(dic, key1, key2);
}

// Removes the value from the set under both keys; with the flag, then drops an emptied set and an emptied inner
// map, whether or not the value was found. True when the value was removed.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type> && SetLike<typename M::mapped_type::mapped_type>
bool remove(M& dic, const K1& key1, const K2& key2, const V& value, bool removeKeyWhenSetEmpty = false) {
    auto outer = dic.find(key1);
    if (outer == dic.end()) return false;
    auto inner = outer->second.find(key2);
    if (inner == outer->second.end()) return false;
    const bool removed = inner->second.erase(value) > 0;
    if (removeKeyWhenSetEmpty) {
        if (inner->second.empty()) outer->second.erase(inner);
        if (outer->second.empty()) dic.erase(outer);
    }
    return removed;
}

// The inner value, or the empty value when either key is missing.
template <class M, class K1, class K2>
requires MapLike<typename M::mapped_type>
typename M::mapped_type::mapped_type find(const M& dic, const K1& key1, const K2& key2) {
    auto outer = dic.find(key1);
    if (outer == dic.end()) return {};
    auto inner = outer->second.find(key2);
    return inner == outer->second.end() ? typename M::mapped_type::mapped_type{} : inner->second;
}

// Replaces the inner value only when both keys exist.
template <class M, class K1, class K2, class V>
requires MapLike<typename M::mapped_type>
bool update(M& dic, const K1& key1, const K2& key2, V&& value) {
    auto outer = dic.find(key1);
    if (outer == dic.end()) return false;
    auto inner = outer->second.find(key2);
    if (inner == outer->second.end()) return false;
    inner->second = std::forward<V>(value);
    return true;
}

// Every key-value pair in the map's order, and every element of a sequence in order. The visit must not change
// what it visits.
template <class Map, class Visit>
void ForEach(const Map& map, Visit&& visit) requires requires(const Map& m) {
    m.begin()->second;
}
{
    for (const auto& [key, value] : map) visit(key, value);
}
template <class Sequence, class Visit>
void ForEach(const Sequence& sequence, Visit&& visit) {
    for (const auto& item : sequence) visit(item);
}

}  // namespace Tavrel::DictionaryUtil
