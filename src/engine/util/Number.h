#pragma once
// Reading and writing numbers in text, independent of the device's locale.
//
// Strict reading accepts a whole text: optional blanks around one decimal number with an optional sign, in the
// range of the type. Anything else is an error (`NumberFormatError`, naming the text). Lenient reading is the same
// test, but a text that fails gives the fallback value instead. Floating reads accept the usual decimal and
// exponent forms; "inf" and "nan" are refused.

#include <charconv>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class NumberFormatError : public std::invalid_argument {
  public:
    explicit NumberFormatError(std::string_view text)
        : std::invalid_argument("not a number: \"" + std::string(text) + "\""), text_(text) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

std::string_view trimBlanks(std::string_view text);

template <class T>
requires std::integral<T> || std::floating_point<T> std::optional<T> tryParseNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    if constexpr (std::same_as<T, bool>) {
        return std::nullopt;
    } else {
        T value{};
        const char* end = text.data() + text.size();
        std::from_chars_result result;
        if constexpr (std::floating_point<T>) {
            if (text.find_first_of("iInN") != std::string_view::npos) return std::nullopt;
            result = std::from_chars(text.data(), end, value, std::chars_format::general);
        } else {
            result = std::from_chars(text.data(), end, value, 10);
        }
        if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
        return value;
    }
}

template <class T>
T parseStrict(std::string_view text) {
    if (auto value = tryParseNumber<T>(text)) return *value;
    throw NumberFormatError(text);
}

template <class T>
T parseLenient(std::string_view text, T fallback = T{}) {
    return tryParseNumber<T>(text).value_or(fallback);
}

// The shortest text that reads back as the same value ("0.1", "1E+20" style is not used: "1e+20").
std::string numberText(double value);
std::string numberText(float value);

// Rounded to at most `decimals` places, trailing zeros and a bare point dropped: 12.34 with 1 gives "12.3",
// 10.0 gives "10". Rounding is half away from zero on the decimal value shown.
std::string numberTextUpTo(double value, int decimals);

// Digits in groups of three with the separator: 1234567 gives "1,234,567".
std::string groupedDigits(long long value, char separator = ',');

}  // namespace engine
