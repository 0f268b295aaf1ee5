/*
 * Reads the rows of the goods tables and merges the seven goods types into one map by id. Each
 * FromRow hands its column positions to the shared reader and then reads the columns only its own
 * table has. The merged map holds plain pointers to rows that the table managers own, so those
 * rows must outlive it.
 */
#include "Game/Item/GoodsConfig.h"

#include <stdexcept>

#include "Game/Item/Thing.h"
#include "Game/Login/LoginHooks.h"

namespace {
constexpr int kNoColumn = -1;

// The row is looked up when a name is asked for, not at registration, so the tables need not be
// loaded during static initialisation. An unknown id gives an empty name.
const GoodsNames kGoodsNames{+[](int goods_id) -> std::string {
    auto row = GoodsConfigManager::getInstance().getConfig(goods_id);
    return row ? row->name() : std::string{};
}};

}  // namespace

void GoodsCommonFields::readCommon(const Tavrel::DataRow& row, const GoodsColumns& columns) {
    cfg_id = row.getInt32(0);
    max_count = row.getInt32(columns.max_count);
    quality = row.getInt32(columns.quality);
    restore = row.getInt32(columns.restore);
    row.read(columns.name, _name);
    // The missing-column test comes first, so -1 is never used as an index. Only the exact text
    // "0" hides the goods; an empty cell shows them.
    show_in_bag = columns.show_in_bag == kNoColumn || row.getString(columns.show_in_bag) != "0";
    icon = row.getString(columns.icon);
    row.read(columns.description, _description);
}

std::string GoodsRowBase::icon_path() const {
    return std::string(kThingIconFolder) + (iconInGoodsFolder() ? "Goods/" : "") + _common.icon;
}

void GoodsFunctionalConfig::FromRow(const Tavrel::DataRow& row) {
    // The positions are max_count, quality, restore, name, show_in_bag, icon and description, in
    // that order. A swapped pair still compiles and fills the wrong fields.
    readCommon(row, {1, 2, 3, 8, 9, 10, 11});
    function_type = row.getInt32(4);
    function_param = row.getString(7);
}

void GoodsTreasureBoxConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {2, 3, 4, 7, kNoColumn, 8, 9});
    cost_cfg_id = row.getInt32(1);
}

void GoodsSkinConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {1, 2, 3, 10, 11, 12, 13});
    row.read(5, skin_cid, duration_time, give_goods_id, give_goods_count);
}

void GoodsCustomBoxConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {2, 3, 4, 7, kNoColumn, 8, 9});
    optional_id = row.getString(1);
}

void GoodsHeroGiftConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {1, 2, 3, 4, 5, 6, 7});
    row.read(8, Sort, favor_hero, common_increase, favor_increase);
}

void GoodsDiscountRateConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, goods_id, type, rate, scale); }

void GoodsTreasureBoxRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, treasure_box_id, reward_str, weight);
}

GoodsConfigManager::GoodsConfigManager() {
    addTable<GoodsCostConfig>();
    addTable<GoodsGiftConfig>();
    addTable<GoodsFunctionalConfig>();
    addTable<GoodsTreasureBoxConfig>();
    addTable<GoodsSkinConfig>();
    addTable<GoodsCustomBoxConfig>();
    addTable<GoodsHeroGiftConfig>();
}

template <class Row>
void GoodsConfigManager::addTable() {
    for (const auto& [key, row] : Row::ConfigMap()) {
        // The insert refuses an id that is already present. Throwing reports the clash; otherwise
        // the later row would be silently missing from getConfig.
        if (!_map.insert(key, row.get()).second)
            throw Tavrel::DuplicateKeyError("goods id " + std::to_string(key) + " is in two goods tables");
    }
}

engine::Ptr<IGoodsConfig> GoodsConfigManager::getConfig(int id) const {
    auto* found = _map.find(id);
    // The map's find returns a pointer to the stored pointer, hence the dereference.
    return found ? engine::Ptr<IGoodsConfig>(*found) : nullptr;
}

// These match the extern template declarations in the header, so other source files use the
// instantiations made here. A new table needs a line in both places.
template class Tavrel::ConfigSingleton<GoodsDiscountRateConfigManager>;
template class Tavrel::ConfigSingleton<GoodsTreasureBoxRewardConfigManager>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsCostConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsCustomBoxConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsFunctionalConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsGiftConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsHeroGiftConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsSkinConfig>>;
template class Tavrel::ConfigSingleton<GoodsTableManager<GoodsTreasureBoxConfig>>;
