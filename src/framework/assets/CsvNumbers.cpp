/*
 * Converts cell text to numbers without throwing: a result comes back only if the whole text,
 * apart from white space at its ends, is a number that fits. Both parsers check the characters
 * themselves, and parseFloat then leaves the conversion to strtod.
 */
#include "framework/assets/CsvNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Tavrel::CsvNumbers {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimSpaces(std::string_view t) {
    while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isSpace(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

// Both limits are inclusive, and a lone sign or blank text gives no value.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    std::string_view t = trimSpaces(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    // Accumulate as a negative number so that the minimum of 64 bits fits.
    std::int64_t value = 0;
    for (char c : t) {
        if (!isDigit(c)) return std::nullopt;
        int digit = c - '0';
        // Checked before multiplying, since signed overflow is undefined. At -922337203685477580 a
        // next digit 8 passes and gives exactly the minimum, while 9 is refused.
        if (value < (INT64_MIN + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
        if (value == INT64_MIN) return std::nullopt;
        value = -value;
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

// Commas after the first digit are skipped wherever they stand before the point: "1,234.5" gives
// 1234.5, while ",5" gives nothing.
std::optional<double> parseFloat(std::string_view text) {
    std::string_view t = trimSpaces(text);
    // strtod needs a terminated string without commas, which the view does not provide.
    std::string plain;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain.push_back(t[i++]);
    bool digits = false;
    while (i < t.size() && (isDigit(t[i]) || (t[i] == ',' && digits))) {
        if (t[i] != ',') plain.push_back(t[i]), digits = true;
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        plain.push_back(t[i++]);
        while (i < t.size() && isDigit(t[i])) plain.push_back(t[i++]), digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain.push_back(t[i++]);
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain.push_back(t[i++]);
        bool expDigits = false;
        while (i < t.size() && isDigit(t[i])) plain.push_back(t[i++]), expDigits = true;
        if (!expDigits) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(plain.c_str(), &end);
    // Text such as 1e999 is well formed but too large for a double, and strtod returns infinity
    // for it.
    if (std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace Tavrel::CsvNumbers
