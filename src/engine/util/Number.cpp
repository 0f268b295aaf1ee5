/*
 * Turns numbers into text through std::to_chars and std::to_string, and supplies the blank
 * trimming that the parsing templates start with.
 */
#include "engine/util/Number.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

template <class F>
std::string shortest(F value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

// The result is a view into the caller's text, so it must not outlive it.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string numberText(double value) { return shortest(value); }
std::string numberText(float value) { return shortest(value); }

std::string numberTextUpTo(double value, int decimals) {
    if (!std::isfinite(value)) return shortest(value);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // Without a point the zeros are significant: 10 with no decimals must not become "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // Small negatives can round to negative zero: -0.04 with one place becomes "-0.0", then "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string groupedDigits(long long value, char separator) {
    std::string digits = std::to_string(value);
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string body = negative ? digits.substr(1) : digits;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: for 1234567, before
        // positions 1 and 4. The sign is kept out of the count, so -123 gets none.
        if (i > 0 && (body.size() - i) % 3 == 0) out += separator;
        out += body[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace engine
