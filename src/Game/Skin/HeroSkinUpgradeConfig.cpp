/*
 * Indexes the upgrade rows by skin or by quality and adds up the attributes a skin has at a given
 * level. Loading files each row under one of the two keys and tracks the highest level per key.
 * Lookups load the table first and prefer the skin's own rows over those of its quality. Totals
 * start from the base bonus text and then take the gain of each level reached.
 */
#include "Game/Skin/HeroSkinUpgradeConfig.h"

#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

namespace {
// One column holds both kinds of key: 6 is filed as a quality, 7 as a skin id.
constexpr int32_t kHighestQuality = 6;
}  // namespace

void HeroSkinUpgradeConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, quality_or_skin_cid, level, cosume_goods, attr_type_type, attr_type, attr_value);
}

void HeroSkinUpgradeConfigManager::OnConfigLoaded(const int32_t&, HeroSkinUpgradeConfig& row) {
    const int32_t k = row.quality_or_skin_cid;
    const bool per_skin = k > kHighestQuality;
    auto& levels = per_skin ? _dic_skincid__dic_level_config : _dic_quality__dic_level_config;
    auto& max = per_skin ? _dic_skincid__max_level : _dic_quality__max_level;
    // Stores a pointer to the table's row; a second row with the same key and level replaces the
    // first.
    levels[k][row.level] = &row;
    auto it = max.find(k);
    // The first row of a key sets the maximum whatever its level, and later ones only raise it:
    // levels 1, 3, 2 give 3.
    if (it == max.end() || row.level > it->second) max[k] = row.level;
}

const HeroSkinUpgradeConfigManager::Levels* HeroSkinUpgradeConfigManager::DicUpgradeConfig(int32_t skin_cid,
                                                                                           int32_t quality) {
    ConfigMap();
    // The two sets are not merged: a skin with a row for level 1 only gets nothing from its
    // quality at level 2.
    if (auto it = _dic_skincid__dic_level_config.find(skin_cid); it != _dic_skincid__dic_level_config.end())
        return &it->second;
    if (auto it = _dic_quality__dic_level_config.find(quality); it != _dic_quality__dic_level_config.end())
        return &it->second;
    return nullptr;
}

// Picks skin before quality just as DicUpgradeConfig does, so the maximum belongs to the same set
// of levels. 0 means that neither has rows.
int32_t HeroSkinUpgradeConfigManager::UpgrageMaxLevel(int32_t skin_cid, int32_t quality) {
    ConfigMap();
    if (auto it = _dic_skincid__max_level.find(skin_cid); it != _dic_skincid__max_level.end()) return it->second;
    if (auto it = _dic_quality__max_level.find(quality); it != _dic_quality__max_level.end()) return it->second;
    return 0;
}

void HeroSkinUpgradeConfigManager::AddAttribute(int32_t type_type, int32_t type, int32_t value, SkinAttrMap& map) {
    map[type_type][type] += value;
}

SkinAttrMap& HeroSkinUpgradeConfigManager::CalculAttr(int32_t skin_cid, int32_t quality, int32_t cur_level,
                                                      SkinAttrMap& map) {
    const Levels* levels = DicUpgradeConfig(skin_cid, quality);
    if (!levels) return map;
    // A level without a row is skipped, and a cur_level below 1 adds nothing. Gains of 5, 5 and 10
    // on one attribute give 10 at level 2.
    for (int32_t level = 1; level <= cur_level; ++level) {
        auto it = levels->find(level);
        if (it == levels->end()) continue;
        AddAttribute(it->second->attr_type_type, it->second->attr_type, it->second->attr_value, map);
    }
    return map;
}

SkinAttrMap HeroSkinUpgradeConfigManager::SkinAttributes(int32_t skin_cid, int32_t quality, const std::string& base,
                                                         int32_t level) {
    SkinAttrMap map;
    if (!base.empty())
        for (std::string_view entry : Tavrel::splitViews(base, '|')) {
            const auto fields = Tavrel::splitViews(entry, ':');
            // An entry with fewer than three fields is dropped, while an unreadable number counts
            // as 0. "1:2:30|1:2:20" adds up to 50 for type-type 1, type 2.
            if (fields.size() < 3) continue;
            AddAttribute(engine::tryParseNumber<int32_t>(fields[0]).value_or(0),
                         engine::tryParseNumber<int32_t>(fields[1]).value_or(0),
                         engine::tryParseNumber<int32_t>(fields[2]).value_or(0), map);
        }
    // Runs after the base bonus, so the base attributes come first in the map's order.
    if (level >= 1) CalculAttr(skin_cid, quality, level, map);
    return map;
}

template class Tavrel::ConfigSingleton<HeroSkinUpgradeConfigManager>;
template class Tavrel::ConfigSingleton<HeroSkinCostConfigManager>;
