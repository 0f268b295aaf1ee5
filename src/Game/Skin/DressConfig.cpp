/*
 * Maps the columns of the three dress tables onto their row structs and works out level previews.
 * It also ties dresses into the generic item code through two constants, a row source and a tip
 * text, whose lambdas look up DressConfig only when called.
 */
#include "Game/Skin/DressConfig.h"

#include "Game/Hero/AttrTextUtils.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"

namespace {
// Outfit items read their name, icon, quality and description from the outfit table.
const bool kDressThingRows = [] {
    ThingRows::set(ThingType::Dress, [](int id) -> std::optional<ThingRow> {
        auto row = DressConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon_path, .quality = row->quality, .description = row->desc()};
    });
    return true;
}();

// A dress's tip lists its bonuses, the second when it has one.
const ThingTipText kDressTip{
    ThingType::Dress, +[](int id) {
        std::string content;
        if (auto row = DressConfig::Get(id)) {
            content = Utils::GetStrAttrShow(row->attr_type_type, row->attr_type, row->attr_value, true);
            if (row->attr_type_type2 >= 1)
                content += "\n" + Utils::GetStrAttrShow(row->attr_type_type2, row->attr_type2, row->attr_value2, true);
        }
        return content;
    }};
}  // namespace

void DressConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, group, part, quality, exp_base, attr_type_type, attr_type, attr_value, attr_type_type2, attr_type2,
             attr_value2, _name, icon_path, _desc);
}

void DressGroupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, index, group, count, attr_type_type, attr_type, attr_value);
}

void DressLevelConfig::FromRow(const Tavrel::DataRow& row) {
    // Columns are read in this order: the level, then the totals for qualities 2 to 5.
    row.read(0, level, exp_need[2], exp_need[3], exp_need[4], exp_need[5]);
}

namespace DressLevels {
// `next` stays one above the level reached, hence the final subtraction. From level 3, with totals
// of 100, 250 and 500 for levels 4, 5 and 6, an exp of 300 passes 4 and 5, stops at 6 and returns
// 5. An exp of exactly 250 also reaches 5.
int32_t Preview(int32_t quality, int32_t level, int32_t exp, bool* at_max) {
    bool max = false;
    int32_t next = level + 1;
    while (auto row = DressLevelConfig::Get(next)) {
        if (exp < row->expNeed(quality)) break;
        ++next;
        if (!DressLevelConfig::Get(next)) max = true;
    }
    if (at_max) *at_max = max;
    return next - 1;
}
}  // namespace DressLevels

template class Tavrel::ConfigSingleton<DressConfigManager>;
template class Tavrel::ConfigSingleton<DressGroupConfigManager>;
template class Tavrel::ConfigSingleton<DressLevelConfigManager>;
