#pragma once
// Names of enumeration members, for enumerations whose member names are data: text keys, table cells, log lines.
//
// An enumeration gets its names by specialising `EnumNames` next to its declaration:
//
//     template <> struct engine::EnumNames<LevelOpenID> {
//         static constexpr EnumName<LevelOpenID> table[] = {{LevelOpenID::NONE, "NONE"}, ...};
//     };
//
// The table lists members in declaration order. Two names may share a value (the first is that value's name).
// An entry may carry a description, which `enumDescription` prefers over the name.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
    std::string_view description = {};
};

template <class E>
struct EnumNames;  // specialised per enumeration with a `table`

template <class E>
constexpr std::span<const EnumName<E>> enumTable() {
    return std::span<const EnumName<E>>(EnumNames<E>::table);
}

// The member's name, or empty for a value without a member.
template <class E>
constexpr std::string_view enumName(E value) {
    for (const auto& entry : enumTable<E>())
        if (entry.value == value) return entry.name;
    return {};
}

// The text key of a value: its member name, or its decimal digits when no member has it.
template <class E>
std::string enumKey(E value) {
    if (auto name = enumName(value); !name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The description when the member has one, else its key.
template <class E>
std::string enumDescription(E value) {
    for (const auto& entry : enumTable<E>())
        if (entry.value == value) return std::string(entry.description.empty() ? entry.name : entry.description);
    return enumKey(value);
}

template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (const auto& entry : enumTable<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Number of members, names sharing a value counted apart.
template <class E>
constexpr std::size_t enumCount() {
    return enumTable<E>().size();
}

template <class E>
constexpr bool enumHasValue(E value) {
    return std::ranges::any_of(enumTable<E>(), [value](const EnumName<E>& entry) { return entry.value == value; });
}

}  // namespace engine
