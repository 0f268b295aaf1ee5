/*
 * Turns weights into a 1000-entry table that is drawn from by plain indexing, rounds doubles into
 * the range of `int`, and formats digests. Every draw here goes through `random`, so seeding the
 * shared source fixes the picks too.
 */
#include "framework/core/MathUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/util/Codec.h"

namespace Tavrel::MathUtil {
namespace {

// Converting NaN or an out-of-range double to `int` is undefined in C++, so these cases are
// settled before the cast: NaN gives 0 and 3e9 gives 2147483647.
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int random(int min, int max) { return engine::Random::global().range(min, max); }

int ceil(double value) { return clampToInt(std::ceil(value)); }
int floor(double value) { return clampToInt(std::floor(value)); }

// Weights {300, 700} give 300 zeros followed by 700 ones. A zero or negative weight adds no entry.
std::vector<int> getRandomWeightIndex(const std::vector<int>& weights) {
    std::vector<int> table;
    table.reserve(kWeightTableSize);
    for (std::size_t i = 0; i < weights.size(); ++i)
        for (int n = 0; n < weights[i] && table.size() < std::size_t(kWeightTableSize); ++n)
            table.push_back(static_cast<int>(i));
    if (table.size() < std::size_t(kWeightTableSize)) throw std::invalid_argument("百分比分配不足1000");
    return table;
}

int randomWeight(const std::vector<int>& table) {
    if (table.empty()) return 0;
    // The upper bound is excluded, so the size itself is never drawn as an index.
    return table[static_cast<std::size_t>(random(0, static_cast<int>(table.size())))];
}

std::string MD5(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("encrypt_string is null.");
    std::string digest = engine::codec::md5Hex(text);
    for (char& c : digest)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return digest;
}

}  // namespace Tavrel::MathUtil
