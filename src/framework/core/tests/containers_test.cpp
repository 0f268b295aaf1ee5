/*
 * Pins the rules of the containers where they differ from the standard ones: reads from empty
 * containers give default values, missing keys may be created, and released objects are handed out
 * again. Each case builds its own containers, except for the static `ListPool` and `ObjectPool`,
 * whose contents outlast a case.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Deque.h"
#include "framework/core/Dictionaries.h"
#include "framework/core/DictionaryUtil.h"
#include "framework/core/MaxHeap.h"
#include "framework/core/ObjectPool.h"

using namespace Tavrel;

TEST(Deque, BothEndsAndEmptyReads) {
    Deque<int> deque;
    deque.push(1);
    deque.push(2);
    // The order is now 0, 1, 2: `shift` takes from this front end and `pop` from the back.
    deque.unshift(0);
    EXPECT_EQ(deque.shift(), 0);
    EXPECT_EQ(deque.pop(), 2);
    EXPECT_EQ(deque.pop(), 1);
    // Empty by now: the read gives the default value, 0 here and "" for strings.
    EXPECT_EQ(deque.shift(), 0);
    EXPECT_EQ(Deque<std::string>().pop(), "");
}

TEST(MaxHeap, PopsLargestFirstAndKeepsTiesInPlace) {
    MaxHeap<int> heap;
    EXPECT_EQ(heap.Max(), 0);
    // Popping an empty heap does nothing.
    heap.Pop();
    for (int v : {3, 1, 4, 1, 5}) heap.Add(v);
    std::vector<int> order;
    while (!heap.empty()) order.push_back(heap.Max()), heap.Pop();
    EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 1, 1}));

    struct Item {
        int rank;
        char tag;
    };
    // Compares ranks alone, so the tags tell equal items apart.
    auto less = [](const Item& a, const Item& b) { return a.rank < b.rank; };
    MaxHeap<Item, decltype(less)> ties(less);
    ties.Add({2, 'a'});
    ties.Add({2, 'b'});
    ties.Add({1, 'c'});
    // `b` has the same rank but does not rise above the earlier `a`.
    EXPECT_EQ(ties.Max().tag, 'a');
}

TEST(Dictionaries, SafeMultiAndSerializable) {
    SafeKeyDictionary<int, std::string> safe;
    // Reading a missing key stores a default value under it, which is why the key is found next.
    EXPECT_EQ(safe[3], "");
    EXPECT_TRUE(safe.ContainsKey(3));
    safe.Add(3, "x");
    safe.Add(3, "y");  // replaces, no error
    safe.Add(1, "z");
    // `Clear` resets the values and keeps the keys, still in the order they were first added: 3,
    // then 1.
    safe.Clear();
    EXPECT_EQ(safe.Count(), 2u);
    EXPECT_EQ(safe[1], "");
    EXPECT_EQ(safe.Keys(), (std::vector<int>{3, 1}));

    MultiKeyDictionary<int, std::string, int> multi;
    // Asking for a key creates nothing, so the size stays 0.
    EXPECT_FALSE(multi.ContainsKey(1, "a"));
    EXPECT_EQ(multi.size(), 0u);
    multi[1].set("a", 5);
    EXPECT_TRUE(multi.ContainsKey(1, "a"));

    SerializableDictionary<std::string, int> saved;
    saved.set("b", 2);
    saved.set("a", 1);
    // Copies the entries into `keys` and `values` in insertion order. `clear` leaves those lists
    // alone, so `OnAfterDeserialize` can rebuild the entries from them and then empty them.
    saved.OnBeforeSerialize();
    EXPECT_EQ(saved.keys, (std::vector<std::string>{"b", "a"}));
    saved.clear();
    saved.OnAfterDeserialize();
    EXPECT_EQ(saved.at("b"), 2);
    EXPECT_EQ(saved.begin()->first, "b");
    EXPECT_TRUE(saved.keys.empty() && saved.values.empty());
}

TEST(DictionaryUtil, CollectionsUnderKeys) {
    std::map<int, int> counts;
    DictionaryUtil::count(counts, 1, 3);
    DictionaryUtil::count(counts, 1, 2);
    EXPECT_EQ(counts[1], 5);

    std::unordered_map<int, std::vector<int>> lists;
    DictionaryUtil::add(lists, 1, 7);
    DictionaryUtil::add(lists, 1, std::vector<int>{8, 7});
    // Removes the first match: 7, 8, 7 becomes 8, 7.
    DictionaryUtil::remove(lists, 1, 7);
    EXPECT_EQ(lists[1], (std::vector<int>{8, 7}));

    std::map<int, std::set<int>> sets;
    DictionaryUtil::add(sets, 1, 4);
    DictionaryUtil::remove(sets, 1, 4);
    DictionaryUtil::remove(sets, 9, 4);  // missing key: nothing made
    EXPECT_TRUE(sets[1].empty());
    // `count` is used because `sets[9]` would create the key.
    EXPECT_EQ(sets.count(9), 0u);

    std::map<int, std::map<int, float>> maps;
    DictionaryUtil::add(maps, 1, 2, 0.5f);
    DictionaryUtil::add(maps, 1, 2, 0.25f);
    // A second value replaces the first by default; `false` turns the duplicate into an exception.
    EXPECT_THROW(DictionaryUtil::add(maps, 1, 2, 1.0f, false), std::invalid_argument);
    EXPECT_EQ(DictionaryUtil::find(maps, 1, 2), 0.25f);
    EXPECT_EQ(DictionaryUtil::find(maps, 5, 2), 0.0f);
    // `update` needs an existing entry: inner key 3 is absent, so it reports false.
    EXPECT_FALSE(DictionaryUtil::update(maps, 1, 3, 9.0f));
    EXPECT_TRUE(DictionaryUtil::update(maps, 1, 2, 9.0f));
    EXPECT_TRUE(DictionaryUtil::remove(maps, 1, 2));
    EXPECT_FALSE(DictionaryUtil::remove(maps, 1, 2));

    std::map<int, std::map<int, std::set<int>>> nested;
    EXPECT_TRUE(DictionaryUtil::add(nested, 1, 2, 3));
    EXPECT_FALSE(DictionaryUtil::add(nested, 1, 2, 3));
    // The last `true` also drops emptied containers: without 3 the set goes, then the inner map,
    // then key 1.
    EXPECT_TRUE(DictionaryUtil::remove(nested, 1, 2, 3, true));
    EXPECT_EQ(nested.count(1), 0u);
}

TEST(ObjectPool, ReusesLastReleasedAndCatchesDoubleRelease) {
    std::vector<std::string> hooks;
    ObjectPoolImpl<int> pool([&](int&) { hooks.push_back("get"); }, [&](int&) { hooks.push_back("release"); },
                             [&](int&) { hooks.push_back("new"); });
    auto first = pool.Get();
    // The pool was empty, so the object is made first and then goes through the same "get" hook as
    // a reused one.
    EXPECT_EQ(hooks, (std::vector<std::string>{"new", "get"}));
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    pool.Release(first);
    pool.Release(first);  // logged, ignored
    // Counting the second release would let two callers receive the same object.
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), first);
    // The one free object has just been taken, so a second is made.
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 2);

    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    ListPool<int>::Release(list);
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    // The same vector comes back without its three numbers.
    EXPECT_TRUE(again->empty());

    // A null release must not enter the pool, or the next `Get` could return it.
    ObjectPool<std::string>::Release(std::shared_ptr<std::string>());
    EXPECT_NE(ObjectPool<std::string>::Get(), nullptr);
}
