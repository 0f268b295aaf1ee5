/*
 * Turns typed text into a count, holds a count within its bounds and adds up the cost of pieces
 * along a rising price list, without any shared state.
 */
#include "Game/Item/widgets/CountSelect.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace CountSelect {

int clampCount(int value, int min, int max) { return value > max ? std::max(max, min) : std::max(value, min); }

std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) {
        // A run of digits too long for an int still means "as many as allowed".
        if (error == std::errc::result_out_of_range && ptr == end)
            return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        return std::nullopt;
    }
    return value;
}

std::int64_t risingTotal(std::span<const std::int32_t> prices, int bought, int count) {
    if (count <= 0 || prices.empty()) return 0;
    const std::int64_t last = static_cast<std::int64_t>(prices.size()) - 1;
    std::int64_t total = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        // `bought` is widened before the addition so the sum cannot overflow, and a negative
        // position is charged at the first price.
        std::int64_t index = std::clamp<std::int64_t>(std::int64_t{bought} + k, 0, last);
        total += prices[static_cast<std::size_t>(index)];
        // The remaining pieces all cost the last price, so they are multiplied, not looped: prices
        // 10, 20, 30 with bought 1 and count 4 give 20 + 30 + 2 * 30 = 110.
        if (index == last) return total + (count - 1 - k) * std::int64_t{prices.back()};
    }
    return total;
}

}  // namespace CountSelect
