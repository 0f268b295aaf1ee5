/*
 * Fills the armor table rows from their columns and builds the indexes behind lookups that do not
 * go by the row's own key. Each FromRow reads its columns from column 0 on, and the OnConfigLoaded
 * overrides file the row under its level, part or dress count. The find, ForEach and
 * GetDressCountMin methods read only those indexes, so they come back empty-handed until the rows
 * have been loaded. Static initialization also registers how armor and illusion-stone items get
 * their display data from these rows.
 */
#include "Game/Armor/ArmorConfig.h"

#include <algorithm>
#include <limits>

#include "Game/Item/Thing.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "protocol/ServerShared.h"

using ServerShared::AttributeFight;

namespace {

// Armor and illusion-stone items read their names, icons and levels from these tables.
const bool kArmorThingRows = [] {
    ThingRows::set(ThingType::Armor, [](int id) -> std::optional<ThingRow> {
        auto row = ArmorConfig::Get(id);
        if (!row) return std::nullopt;
        auto attrs = std::make_shared<std::map<int, int>>();
        // Copying into a std::map sorts the attributes by ascending type, so the order of the
        // table text is not kept here.
        for (const auto& [type, value] : row->main_attr) (*attrs)[type] = value;
        return ThingRow{.name = row->name(), .icon = row->icon_path, .level = row->level, .main_attr = attrs};
    });
    // Stones fill in quality and description but leave level and main_attr at their defaults, the
    // reverse of armor above.
    ThingRows::set(ThingType::ARMOR_ILLUSION_STONE, [](int id) -> std::optional<ThingRow> {
        auto row = ArmorIllusionStoneConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon, .quality = row->quality, .description = row->description()};
    });
    // The value carries no information; initializing the constant is what runs the two
    // registrations.
    return true;
}();

}  // namespace

void ArmorConfig::FromRow(const Tavrel::DataRow& row) {
    // The argument order is the column order, so moving or inserting an argument shifts every
    // column after it. InitMainAttr has to follow, because it parses the main_attr_str read here.
    row.read(0, cfg_id, _name, icon_path, job_need, armor_part, level, main_attr_str, secondary_attr, sell_price);
    InitMainAttr();
}

// Parses text of the form type:value|type:value and derives score_base from the result. For
// example, a MAX_HP entry of 100 and a DEFEND entry of 20 score 100 * 1 + 20 * 5 = 200. Both
// results are reset first, so reading a row again does not add to the old ones, and empty text
// leaves no attributes and a score of 0.
void ArmorConfig::InitMainAttr() {
    main_attr.clear();
    score_base = 0;
    if (main_attr_str.empty()) return;
    for (std::string_view entry : Tavrel::splitViews(main_attr_str, '|')) {
        auto pair = Tavrel::splitViews(entry, ':');
        // A malformed entry is dropped on its own: one that does not split into exactly two parts,
        // or whose parts are not both numbers, leaves the other entries in force.
        if (pair.size() != 2) continue;
        auto type = engine::tryParseNumber<int32_t>(pair[0]);
        auto value = engine::tryParseNumber<int32_t>(pair[1]);
        if (!type || !value) continue;
        main_attr.set(*type, *value);
    }
    // Summing over the finished map rather than while parsing makes a type that is listed twice
    // count once.
    for (const auto& [type, value] : main_attr) score_base += value * scoreRate(type);
}

// Types without a case weigh 0: they stay in main_attr but add nothing to the score.
int32_t ArmorConfig::scoreRate(int32_t attr_type) {
    switch (static_cast<AttributeFight>(attr_type)) {
        case AttributeFight::MAX_HP:
            return 1;
        case AttributeFight::MAX_MP:
            return 3;
        case AttributeFight::DEHIT:
            return 2;
        case AttributeFight::MAX_ATTACK:
        case AttributeFight::DEFEND:
        case AttributeFight::PHYSC_DEF:
        case AttributeFight::MAGIC_DEF:
        case AttributeFight::CRIT:
            return 5;
        default:
            return 0;
    }
}

std::vector<engine::Ptr<ArmorConfig>> ArmorConfigManager::GetLstArmorByLevel(int32_t level) {
    const auto* rows = _dic__level__lst_config.find(level);
    // The list is returned by value, so a caller may sort or trim it without disturbing the index.
    return rows ? *rows : std::vector<engine::Ptr<ArmorConfig>>{};
}

void ArmorConfigManager::OnConfigLoaded(const int32_t&, ArmorConfig& row) {
    // The first row of a level creates its list, and appending keeps the rows in load order.
    _dic__level__lst_config[row.level].push_back(engine::Ptr<ArmorConfig>(&row));
}

void ArmorDressPartConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, dress_part, name, strengthen_index, special_attr_type1, special_attr_value_base1, special_attr_type2,
             special_attr_value_base2);
}

void ArmorQualityConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, quality, probability, value, secondary_attr);
}

void ArmorStrengthenConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, level, coin, essence); }

// The part comes first here, while the stone table's two-argument Get takes the level first. Both
// are int32_t, so swapped arguments compile and look up the wrong row.
engine::Ptr<ArmorIllusionConfig> ArmorIllusionConfig::Get(int32_t armor_part, int32_t illusion_level) {
    return getManager().find(armor_part, illusion_level);
}

void ArmorIllusionConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, armor_part, illusion_level, attr_permillage, _name, icon);
}

engine::Ptr<ArmorIllusionConfig> ArmorIllusionConfigManager::find(int32_t armor_part, int32_t illusion_level) const {
    const auto* levels = _dic__part__level_config.find(armor_part);
    if (!levels) return nullptr;
    // The map stores row pointers, so its find yields a pointer to a pointer: null means no such
    // level, and otherwise one dereference gives the row.
    auto* const* row = levels->find(illusion_level);
    return row ? engine::Ptr<ArmorIllusionConfig>(*row) : nullptr;
}

void ArmorIllusionConfigManager::OnConfigLoaded(const int32_t&, ArmorIllusionConfig& row) {
    // The index holds a plain pointer to the row, so it is valid only while that row stays alive.
    // Rows with the same part and level share one slot.
    _dic__part__level_config[row.armor_part].set(row.illusion_level, &row);
    // The linear search keeps the list free of duplicates while preserving first-occurrence order.
    if (std::find(hash_set_illusion_level.begin(), hash_set_illusion_level.end(), row.illusion_level) ==
        hash_set_illusion_level.end())
        hash_set_illusion_level.push_back(row.illusion_level);
}

void ArmorIllusionGroupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, illusion_level, dress_count, attr_type_type, attr_type, attr_value, _name);
}

int32_t ArmorIllusionGroupConfigManager::GetDressCountMin(int32_t illusion_level) const {
    const auto* least = _dic_level_count_min.find(illusion_level);
    return least ? *least : std::numeric_limits<int32_t>::max();
}

void ArmorIllusionGroupConfigManager::ForEach(int32_t illusion_level,
                                              const std::function<void(ArmorIllusionGroupConfig&)>& action) const {
    const auto* rows = _dic__level__count_config.find(illusion_level);
    if (!rows) return;
    for (const auto& [count, row] : *rows) action(*row);
}

void ArmorIllusionGroupConfigManager::ForEach(int32_t illusion_level, int32_t dress_count,
                                              const std::function<void(ArmorIllusionGroupConfig&)>& action) const {
    // Reached sets add up rather than replace each other: with sets at 2, 4 and 6 pieces and 5
    // worn, the action runs for the 2 and the 4.
    ForEach(illusion_level, [&](ArmorIllusionGroupConfig& row) {
        if (row.dress_count <= dress_count) action(row);
    });
}

void ArmorIllusionGroupConfigManager::OnConfigLoaded(const int32_t&, ArmorIllusionGroupConfig& row) {
    _dic__level__count_config[row.illusion_level].set(row.dress_count, &row);
    // Keeps a running minimum per level, independent of row order: dress counts loaded as 4, 2, 6
    // leave 4, then 2, then 2.
    auto* least = _dic_level_count_min.find(row.illusion_level);
    if (!least)
        _dic_level_count_min.set(row.illusion_level, row.dress_count);
    else
        *least = std::min(*least, row.dress_count);
}

// Takes the level before the part, the opposite of ArmorIllusionConfig::Get.
engine::Ptr<ArmorIllusionStoneConfig> ArmorIllusionStoneConfig::Get(int32_t illusion_level, int32_t armor_part) {
    return getManager().find(illusion_level, armor_part);
}

void ArmorIllusionStoneConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, illusion_level, armor_part, quality, _name, icon, _description);
}

engine::Ptr<ArmorIllusionStoneConfig> ArmorIllusionStoneConfigManager::find(int32_t illusion_level,
                                                                            int32_t armor_part) const {
    const auto* parts = _dic__level__part_config.find(illusion_level);
    if (!parts) return nullptr;
    auto* const* row = parts->find(armor_part);
    return row ? engine::Ptr<ArmorIllusionStoneConfig>(*row) : nullptr;
}

void ArmorIllusionStoneConfigManager::OnConfigLoaded(const int32_t&, ArmorIllusionStoneConfig& row) {
    _dic__level__part_config[row.illusion_level].set(row.armor_part, &row);
}

void ArmorSpecialMakeConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, level, exp, star); }

// Walks the rows and remembers the last one reached. With rows needing 0, 100 and 300 experience,
// 150 passes the first two, stops at the third and returns the second.
engine::Ptr<ArmorSpecialMakeConfig> ArmorSpecialMakeConfigManager::GetMakeConfigByExp(int32_t make_exp) const {
    engine::Ptr<ArmorSpecialMakeConfig> reached;
    for (const auto& [level, row] : GetAllConfig()) {
        if (!row) continue;
        // Stopping at the first unreached row relies on experience rising in table order; a
        // cheaper row placed after it would not be considered.
        if (make_exp < row->exp) break;
        reached = row.get();
    }
    return reached;
}

int32_t ArmorSpecialMakeConfigManager::GetMakeStarByExp(int32_t make_exp) const {
    auto row = GetMakeConfigByExp(make_exp);
    return row ? row->star : 1;
}

// These definitions match the extern template declarations in the header, which stop other units
// from instantiating the singletons themselves. A new manager declared that way needs its line
// here too.
template class Tavrel::ConfigSingleton<ArmorConfigManager>;
template class Tavrel::ConfigSingleton<ArmorDressPartConfigManager>;
template class Tavrel::ConfigSingleton<ArmorQualityConfigManager>;
template class Tavrel::ConfigSingleton<ArmorStrengthenConfigManager>;
template class Tavrel::ConfigSingleton<ArmorIllusionConfigManager>;
template class Tavrel::ConfigSingleton<ArmorIllusionGroupConfigManager>;
template class Tavrel::ConfigSingleton<ArmorIllusionStoneConfigManager>;
template class Tavrel::ConfigSingleton<ArmorSpecialMakeConfigManager>;
