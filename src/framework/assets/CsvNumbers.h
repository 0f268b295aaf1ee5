#pragma once
// Number texts of the config tables, in the invariant format. An integer is optional spaces, an optional sign,
// decimal digits and optional spaces; a float may add a fraction, an exponent and commas grouping its integer
// digits. Anything else, or a value outside the type, does not convert.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavrel::CsvNumbers {

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> parseFloat(std::string_view text);

}  // namespace Tavrel::CsvNumbers
