#pragma once
// Conversions between enumeration values and their names or descriptions, for enumerations that have a name
// table (`engine::EnumNames`).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Any.h"
#include "engine/core/Errors.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"
#include "engine/util/Number.h"

namespace Tavrel::EnumUtils {

enum class Comparison { Ordinal, OrdinalIgnoreCase };

namespace detail {
inline bool sameText(std::string_view a, std::string_view b, Comparison how) {
    if (how == Comparison::Ordinal) return a == b;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace detail

// The member's description when it has one, else its name (digits for a value without a member).
template <class E>
std::string GetString(E value) {
    return engine::enumDescription(value);
}

// The first member in table order whose `GetString` matches; an unknown text is an argument error.
template <class E>
E GetEnum(std::string_view text, Comparison how = Comparison::Ordinal) {
    for (const auto& entry : engine::enumTable<E>()) {
        const std::string_view shown = entry.description.empty() ? entry.name : entry.description;
        if (detail::sameText(shown, text, how)) return entry.value;
    }
    throw std::invalid_argument(
        engine::format("EnumUtils.GetEnum() - {0} has no matching value in enum {1}", text, engine::typeName<E>()));
}

template <class E>
bool TryGetEnum(std::string_view text, E& out, Comparison how = Comparison::Ordinal) {
    try {
        out = GetEnum<E>(text, how);
        return true;
    } catch (const std::invalid_argument&) {
        out = E{};
        return false;
    }
}

// A member name or a number text; anything else is an error.
template <class E>
E Parse(std::string_view text) {
    if (auto named = engine::enumFromName<E>(engine::trimBlanks(text))) return *named;
    if (auto number = engine::tryParseNumber<std::underlying_type_t<E>>(text)) return static_cast<E>(*number);
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

template <class E>
E SafeParse(std::string_view text) {
    try {
        return Parse<E>(text);
    } catch (const std::invalid_argument&) {
        return E{};
    }
}

// The value as an E: true when it holds an E (or a number of E's underlying type) or nothing at all; false with
// the default value otherwise.
template <class E>
bool TryCast(const engine::Any& in, E& out) {
    out = E{};
    if (in.empty()) return true;
    if (const E* value = in.tryGet<E>()) {
        out = *value;
        return true;
    }
    if (const auto* number = in.tryGet<std::underlying_type_t<E>>()) {
        out = static_cast<E>(*number);
        return true;
    }
    return false;
}

template <class E>
constexpr std::size_t Length() {
    return engine::enumCount<E>();
}

}  // namespace Tavrel::EnumUtils
