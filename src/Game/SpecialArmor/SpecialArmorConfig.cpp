/*
 * Reads the special-armor tables and works out attribute values, star rises and devour worth from
 * them. The star rules fetch rows by star and take a missing row as the end of the table, so a gap
 * in the stars would cut them short.
 */
#include "Game/SpecialArmor/SpecialArmorConfig.h"

#include "protocol/GameUtils.h"

// The argument order is the column order of the table, from column 0 on.
void ArmorSpecialConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, type, _name, icon_path, attr_special_type, attr_special_value, attr_upgrade_value, attr_special_type2,
             attr_special_value2, attr_upgrade_value2, _desc);
}

int32_t ArmorSpecialConfig::value1At(int32_t star) const {
    return ServerShared::GameUtils::calculateArmorSpecialStarValue(attr_special_value, star, attr_upgrade_value);
}

int32_t ArmorSpecialConfig::value2At(int32_t star) const {
    return ServerShared::GameUtils::calculateArmorSpecialStarValue(attr_special_value2, star, attr_upgrade_value2);
}

void ArmorSpecialExpConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, star, exp); }

void ArmorSpecialExpOldConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, star, exp); }

namespace SpecialArmorStars {

// With rows of 100, 200 and 400 for stars 1 to 3, rise(1, 350) pays 100 and 200 and ends at star 3
// with 50 left.
Rise rise(int32_t star, int64_t exp) {
    while (auto row = ArmorSpecialExpConfig::Get(star)) {
        if (exp < row->exp) break;
        exp -= row->exp;
        ++star;
    }
    return {star, exp};
}

bool isHighest(int32_t star) { return !ArmorSpecialExpConfig::Get(star + 1); }

int64_t devourWorth(int32_t star, int32_t exp) {
    int64_t worth = static_cast<int64_t>(exp) + 1;
    // Counts down until a row is missing; at star 1 without a row 0 nothing is added.
    for (int32_t s = star - 1; auto row = ArmorSpecialExpConfig::Get(s); --s) worth += row->exp;
    return worth;
}

bool isOneBelowHighest(int32_t star) {
    return static_cast<int64_t>(ArmorSpecialExpConfig::ConfigMap().size()) == static_cast<int64_t>(star) + 1;
}

}  // namespace SpecialArmorStars

template class Tavrel::ConfigSingleton<ArmorSpecialConfigManager>;
template class Tavrel::ConfigSingleton<ArmorSpecialExpConfigManager>;
template class Tavrel::ConfigSingleton<ArmorSpecialExpOldConfigManager>;
