#pragma once
// Draws items from a list by integer weights (0 or more). An item offers its weight as `randomPickWeight()`
// (through `->` for pointers). Draws come from the engine's shared random source.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

namespace Tavrel::RandomPickUtil {

template <class T>
int weightOf(const T& item) {
    if constexpr (requires { item->randomPickWeight(); })
        return item->randomPickWeight();
    else
        return item.randomPickWeight();
}

// The index of one item drawn with probability weight / weightSum; a negative weightSum is the sum of the
// weights. When no weight is positive the first item is drawn. Empty for an empty list.
template <class T>
std::optional<std::size_t> pickIndex(const std::vector<T>& items, int weightSum = -1) {
    if (items.empty()) return std::nullopt;
    if (weightSum < 0) {
        weightSum = 0;
        for (const auto& item : items) weightSum += weightOf(item);
    }
    if (weightSum <= 0) return 0;
    int slot = engine::Random::global().range(0, weightSum);
    for (std::size_t i = 0; i < items.size(); ++i) {
        slot -= weightOf(items[i]);
        if (slot < 0) return i;
    }
    return std::nullopt;  // the given weightSum was larger than the weights
}

template <class T>
std::optional<T> pickOne(const std::vector<T>& items, int weightSum = -1) {
    if (auto at = pickIndex(items, weightSum)) return items[*at];
    return std::nullopt;
}

// pickCount distinct items, drawn one after another; empty when the list has fewer items than asked.
template <class T>
std::vector<T> pick(const std::vector<T>& items, std::size_t pickCount, int weightSum = -1) {
    std::vector<T> result;
    if (items.empty() || pickCount == 0 || items.size() < pickCount) return result;
    std::vector<T> rest = items;
    for (std::size_t n = 0; n < pickCount; ++n) {
        auto at = pickIndex(rest, weightSum);
        if (!at) break;
        if (weightSum >= 0) weightSum -= weightOf(rest[*at]);
        result.push_back(std::move(rest[*at]));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return result;
}

}  // namespace Tavrel::RandomPickUtil
