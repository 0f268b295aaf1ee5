#pragma once
// Numbers as players read them: plain, with thousands separators, or abbreviated with "k" and "M".

#include <cstdint>
#include <string>

namespace Tavrel {

enum class NumberFormatType { DEFUALT = 1, UNIT = 2, SPILT = 3 };

namespace Num2StrUtil {

// UNIT: below 10000 plain; up to 99,999,999 thousands with "k"; above, millions with "M". The quotient is
// worked in single precision and shown with at most one decimal ("12.3k", "10k"). A type outside the three
// gives the empty text.
std::string fromNumber(std::int64_t number, NumberFormatType type);

}  // namespace Num2StrUtil
}  // namespace Tavrel
