#pragma once
// Shared random draws and weighted picks. Draws come from the engine's shared random source, which tests seed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::MathUtil {

// A whole number from min (included) to max (excluded).
int random(int min, int max);

inline int max(int a, int b) { return a > b ? a : b; }
inline int min(int a, int b) { return a < b ? a : b; }
inline std::int64_t max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
inline std::int64_t min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
int ceil(double value);
int floor(double value);

inline constexpr int kWeightTableSize = 1000;

// The pick table of weights in parts per thousand: entry i repeated weight i times. Weights that add up to less
// than 1000 are an error ("百分比分配不足1000"); weights beyond 1000 are cut off at the table's end.
std::vector<int> getRandomWeightIndex(const std::vector<int>& weights);

// An entry of the table drawn uniformly.
int randomWeight(const std::vector<int>& table);

// The MD5 digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits; an empty text is an error
// ("encrypt_string is null.").
std::string MD5(std::string_view text);

}  // namespace Tavrel::MathUtil
