/*
 * Sums favorability bonuses from the level, per-hero and vow tables. Each sum walks its rows from
 * 1 upward and skips missing ones, and the hero sums add the hero's extra amount for the same
 * level where such a row exists. Totals are gathered through add, which merges equal attribute
 * keys.
 */
#include "Game/HeroArchive/FavorabilityBonus.h"

#include <algorithm>

#include "Game/Hero/AttrTextUtils.h"

namespace FavorabilityBonus {

namespace {
constexpr bool kMergeAttack = true;
}

// The linear search keeps the entries in first-seen order: adding key A 10, key B 5, then A 3
// gives A 13, B 5.
void add(Totals& totals, int32_t key, int64_t value) {
    auto found = std::find_if(totals.begin(), totals.end(), [key](const auto& entry) { return entry.first == key; });
    if (found == totals.end())
        totals.emplace_back(key, value);
    else
        found->second += value;
}

// Only the family and attribute of `target` are compared; its amount plays no part. With 10 in the
// row and 5 extra, a matching slot adds 15, and both slots of one row may match.
int64_t sumToward(int32_t hero_cid, int32_t level, const FavorAttrSlot& target) {
    int64_t sum = 0;
    for (int32_t l = 1; l <= level; ++l) {
        engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(l);
        if (!row) continue;
        engine::Ptr<HeroFavorabilityAttrConfig> extra =
            HeroFavorabilityAttrConfigManager::getInstance().GetConfig(hero_cid, l);
        if (row->slot1().sameAttr(target)) sum += row->attr_fixd_value + (extra ? extra->attr_fixd_value : 0);
        if (row->slot2().sameAttr(target)) sum += row->attr_fixd_value2 + (extra ? extra->attr_fixd_value2 : 0);
    }
    return sum;
}

Totals heroTotals(int32_t hero_cid, int32_t level) {
    Totals totals;
    for (int32_t l = 1; l <= level; ++l) {
        engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(l);
        if (!row) continue;
        engine::Ptr<HeroFavorabilityAttrConfig> extra =
            HeroFavorabilityAttrConfigManager::getInstance().GetConfig(hero_cid, l);
        const FavorAttrSlot first = row->slot1(), second = row->slot2();
        // carries() looks at the level row's own amount, so a slot with amount 0 is left out
        // whatever the hero's extra amount is.
        if (first.carries())
            add(totals, attrKey(first.family, first.attr), first.value + (extra ? extra->attr_fixd_value : 0));
        if (second.carries())
            add(totals, attrKey(second.family, second.attr), second.value + (extra ? extra->attr_fixd_value2 : 0));
    }
    return totals;
}

std::pair<int32_t, int32_t> levelFinals(int32_t hero_cid, const FavorabilityLevelConfig& row) {
    engine::Ptr<HeroFavorabilityAttrConfig> extra =
        HeroFavorabilityAttrConfigManager::getInstance().GetConfig(hero_cid, row.level);
    return {row.attr_fixd_value + (extra ? extra->attr_fixd_value : 0),
            row.attr_fixd_value2 + (extra ? extra->attr_fixd_value2 : 0)};
}

Totals mainHeroTotals(int32_t vows) {
    Totals totals;
    for (int32_t index = 1; index <= vows; ++index) {
        engine::Ptr<MainHeroFavorabilityAttrConfig> row = MainHeroFavorabilityAttrConfig::Get(index);
        if (!row) continue;
        add(totals, attrKey(row->attr_fixd_type_type1, row->attr_fixd_type1), row->attr_fixd_value1);
        add(totals, attrKey(row->attr_fixd_type_type2, row->attr_fixd_type2), row->attr_fixd_value2);
    }
    return totals;
}

std::string name(int32_t family, int32_t attr) { return Utils::getStrAttrType(family, attr, kMergeAttack); }

std::string value(int32_t family, int32_t attr, int64_t amount) {
    // The formatter gets a 32-bit amount, so a total passed here must fit in int32_t.
    return Utils::GetStrAttrValueShow(family, attr, static_cast<int32_t>(amount), kMergeAttack);
}

}  // namespace FavorabilityBonus
