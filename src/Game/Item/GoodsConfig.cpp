#include "Game/Item/GoodsConfig.h"

#include <stdexcept>

#include "Game/Item/LocalisedText.h"
#include "Game/Item/Thing.h"

namespace {
constexpr int kNoColumn = -1;

}  // namespace

const std::string& GoodsRowBase::name() { return localisedOnce(_name, _name_lang); }
const std::string& GoodsRowBase::description() { return localisedOnce(_description, _description_lang); }

std::string GoodsRowBase::icon_path() const {
    return std::string(kThingIconFolder) + (iconInGoodsFolder() ? "Goods/" : "") + _icon;
}

void GoodsRowBase::readCommon(const Tavrel::DataRow& row, const GoodsColumns& columns) {
    _cfg_id = row.getInt32(0);
    _max_count = row.getInt32(columns.max_count);
    _quality = row.getInt32(columns.quality);
    _restore = row.getInt32(columns.restore);
    _name = row.getString(columns.name);
    _show_in_bag = columns.show_in_bag == kNoColumn || row.getString(columns.show_in_bag) != "0";
    _icon = row.getString(columns.icon);
    _description = row.getString(columns.description);
}

void GoodsFunctionalConfig::FromRow(const Tavrel::DataRow& row) {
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
    skin_cid = row.getInt32(5);
    duration_time = row.getInt32(6);
    give_goods_id = row.getInt32(7);
    give_goods_count = row.getInt32(8);
}

void GoodsCustomBoxConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {2, 3, 4, 7, kNoColumn, 8, 9});
    optional_id = row.getString(1);
}

void GoodsHeroGiftConfig::FromRow(const Tavrel::DataRow& row) {
    readCommon(row, {1, 2, 3, 4, 5, 6, 7});
    Sort = row.getInt32(8);
    favor_hero = row.getString(9);
    common_increase = row.getInt32(10);
    favor_increase = row.getInt32(11);
}

void GoodsDiscountRateConfig::FromRow(const Tavrel::DataRow& row) {
    goods_id = row.getInt32(0);
    type = row.getInt32(1);
    rate = row.getInt32(2);
    scale = row.getInt32(3);
}

void GoodsTreasureBoxRewardConfig::FromRow(const Tavrel::DataRow& row) {
    cfg_id = row.getInt32(0);
    treasure_box_id = row.getInt32(1);
    reward_str = row.getString(2);
    weight = row.getInt32(3);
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
        if (!_map.insert(key, row.get()).second)
            throw Tavrel::DuplicateKeyError("goods id " + std::to_string(key) + " is in two goods tables");
    }
}

engine::Ptr<IGoodsConfig> GoodsConfigManager::getConfig(int id) const {
    auto* found = _map.find(id);
    return found ? engine::Ptr<IGoodsConfig>(*found) : nullptr;
}
