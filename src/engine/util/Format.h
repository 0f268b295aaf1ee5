#pragma once
// The "{0}" formatter of texts that translators write: "{0} of {1}" with numbered places.
//
// A place may repeat or come in any order. "{{" and "}}" write single braces. A place whose number has no
// argument, or that is not a number, is left in the text as written, so a wrong text shows its mistake instead of
// failing. Numbers are written without locale: integers in decimal, floats in their shortest form.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Number.h"

namespace engine {

std::string formatPlaces(std::string_view pattern, const std::vector<std::string>& args);

inline std::string toText(std::string_view text) { return std::string(text); }
inline std::string toText(const char* text) { return text ? std::string(text) : std::string(); }
inline std::string toText(const std::string& text) { return text; }
inline std::string toText(bool value) { return value ? "True" : "False"; }
inline std::string toText(char value) { return std::string(1, value); }
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string toText(T value) { return std::to_string(value); }
inline std::string toText(float value) { return numberText(value); }
inline std::string toText(double value) { return numberText(value); }

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatPlaces(pattern, std::vector<std::string>{toText(args)...});
}

}  // namespace engine
