/*
 * Gives the summon shop's entries their id, goods text and price. Ordinary entries read all three
 * from their config row, while shards build the text from their id and take one of two global
 * prices by quality.
 */
#include "Game/Shop/ShopSummonData.h"

#include "Game/Item/ItemConfigs.h"
#include "Game/Shop/ShopConfig.h"

namespace {
constexpr int kDebrisThingType = 7;
constexpr int kTopQuality = 5;
}  // namespace

int32_t ItemShopSummonConfigData::cfg_id() const { return _config.cfg_id; }
int32_t ItemShopSummonConfigData::cost_score() const { return _config.cost_score; }
std::string ItemShopSummonConfigData::thing_des() const { return _config.thing_des; }

int32_t ItemShopSummonDebrisConfigData::cfg_id() const { return _config.cfg_id; }

// Builds type, id and a count of 1 joined by colons, so id 301 gives "7:301:1".
std::string ItemShopSummonDebrisConfigData::thing_des() const {
    return std::to_string(kDebrisThingType) + ":" + std::to_string(cfg_id()) + ":1";
}

int32_t ItemShopSummonDebrisConfigData::GetDebrisCostMoney(int32_t cfg_id) {
    auto row = DebrisConfig::Get(cfg_id);
    // A shard without a row counts as quality 0 and so gets the price of the lower qualities.
    int quality = row ? row->quality : 0;
    const auto& global = ShopGlobalConfig::Instance();
    return quality == kTopQuality ? global.summon_debris_money : global.summon_debris_money2;
}
