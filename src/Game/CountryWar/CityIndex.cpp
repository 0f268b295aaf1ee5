/*
 * Registers the component under its type name and reads the city id from a layout attribute or a
 * template field, both through one parser.
 */
#include "Game/CountryWar/CityIndex.h"

#include <charconv>

#include "engine/core/Factory.h"

namespace {
const engine::Registered<engine::Component, CityIndex> kCityIndex{"CityIndex"};
}

bool CityIndex::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name != "index") return false;
    int32_t parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be a number: "101" is taken, "101a" or "" keeps the old id.
    if (error != std::errc() || end != value.data() + value.size()) return false;
    _index = parsed;
    return true;
}

void CityIndex::readFields(const engine::TemplateComponent& stored) {
    if (const std::string* value = stored.field("index")) setLayoutAttribute("index", *value);
}
