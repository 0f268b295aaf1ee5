#pragma once
// The shop tables: the fixed stock of the gold, star-stone, abyss, guild-apple, hidden and summon shops, the
// price of each manual mystical refresh by its number, the coin exchange by the number of the exchange, and
// the summon shop's shard prices. Rows keep file order; the range lookups scan in that order and the first
// row that covers the number wins.

#include <cstdint>
#include <string>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/ui/text/LocalisedText.h"

// A fixed-stock row priced in one currency with a buy limit (less than 1: none) and a campaign stage to pass.
template <class Self, class Manager>
struct ShopLimitedRow : Tavrel::ConfigRow<Self, Manager, int32_t> {
    int32_t cfg_id = 0;
    std::string thing_des;
    int32_t cost_score = 0;
    int32_t limit_count = 0;
    int32_t need_dungeon_id = 0;
    const std::string& lang_tips() { return _lang_tips.get(); }
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, cfg_id, thing_des, cost_score, limit_count, need_dungeon_id, _lang_tips);
    }

  private:
    Tavrel::LocalisedText _lang_tips;
};

// A row sold for any currency without limit.
template <class Self, class Manager>
struct ShopPricedRow : Tavrel::ConfigRow<Self, Manager, int32_t> {
    int32_t id = 0;
    std::string goods;
    int32_t money_type = 0;
    int32_t price = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, goods, money_type, price); }
};

template <class Row>
struct ShopTable : Tavrel::GameConfigManager<int32_t, Row> {
    using Tavrel::GameConfigManager<int32_t, Row>::GameConfigManager;
};

struct ShopGoldConfigManager;
struct ShopGoldConfig : ShopLimitedRow<ShopGoldConfig, ShopGoldConfigManager> {};
struct ShopGoldConfigManager : ShopTable<ShopGoldConfig> {
    ShopGoldConfigManager() : ShopTable("cfg/shop/cfg_shop_gold") {}
};

struct ShopStarStoneConfigManager;
struct ShopStarStoneConfig : ShopLimitedRow<ShopStarStoneConfig, ShopStarStoneConfigManager> {};
struct ShopStarStoneConfigManager : ShopTable<ShopStarStoneConfig> {
    ShopStarStoneConfigManager() : ShopTable("cfg/shop/cfg_shop_star_stone") {}
};

struct ShopAbyssConfigManager;
struct ShopAbyssConfig : ShopPricedRow<ShopAbyssConfig, ShopAbyssConfigManager> {};
struct ShopAbyssConfigManager : ShopTable<ShopAbyssConfig> {
    ShopAbyssConfigManager() : ShopTable("cfg/shop/cfg_shop_abyss") {}
};

struct ShopGuildAppleConfigManager;
struct ShopGuildAppleConfig : ShopPricedRow<ShopGuildAppleConfig, ShopGuildAppleConfigManager> {};
struct ShopGuildAppleConfigManager : ShopTable<ShopGuildAppleConfig> {
    ShopGuildAppleConfigManager() : ShopTable("cfg/shop/cfg_shop_guild_apple") {}
};

struct ShopHideConfigManager;
struct ShopHideConfig : Tavrel::ConfigRow<ShopHideConfig, ShopHideConfigManager, int32_t> {
    int32_t goods_id = 0;
    int32_t gold_cost = 0;
    int32_t max_buy_count_once = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, goods_id, gold_cost, max_buy_count_once); }
};
struct ShopHideConfigManager : ShopTable<ShopHideConfig> {
    ShopHideConfigManager() : ShopTable("cfg/shop/cfg_shop_hide") {}
};

struct ShopSummonConfigManager;
struct ShopSummonConfig : Tavrel::ConfigRow<ShopSummonConfig, ShopSummonConfigManager, int32_t> {
    int32_t cfg_id = 0;
    std::string thing_des;
    int32_t cost_score = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, cfg_id, thing_des, cost_score); }
};
struct ShopSummonConfigManager : ShopTable<ShopSummonConfig> {
    ShopSummonConfigManager() : ShopTable("cfg/shop/cfg_shop_summon") {}
};

// The price of a manual refresh by its number; a `time_max` of 0 leaves the range open upwards.
struct ShopMysticalRefreshConfigManager;
struct ShopMysticalRefreshConfig
    : Tavrel::ConfigRow<ShopMysticalRefreshConfig, ShopMysticalRefreshConfigManager, int32_t> {
    int32_t index = 0;
    int32_t time_min = 0;
    int32_t time_max = 0;
    int32_t price = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, index, time_min, time_max, price); }
};
struct ShopMysticalRefreshConfigManager : ShopTable<ShopMysticalRefreshConfig> {
    ShopMysticalRefreshConfigManager() : ShopTable("cfg/shop/cfg_shop_mystical_refresh") {}
    static ShopMysticalRefreshConfigManager& getInstance() { return ShopMysticalRefreshConfig::getManager(); }
    // The price of the refresh numbered `count`; false (and 0) when no row covers it.
    bool getPriceByCount(int32_t count, int32_t& price);
};

// The coin exchange by the number of the exchange; here a `time_max` of 0 is no open end.
struct ShopCoinTimeConfigManager;
struct ShopCoinTimeConfig : Tavrel::ConfigRow<ShopCoinTimeConfig, ShopCoinTimeConfigManager, int32_t> {
    int32_t index = 0;
    int32_t time_min = 0;
    int32_t time_max = 0;
    int32_t gold = 0;
    int32_t coin = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, index, time_min, time_max, gold, coin); }
};
struct ShopCoinTimeConfigManager : ShopTable<ShopCoinTimeConfig> {
    ShopCoinTimeConfigManager() : ShopTable("cfg/shop/cfg_shop_coin_time") {}
    static ShopCoinTimeConfigManager& getInstance() { return ShopCoinTimeConfig::getManager(); }
    engine::Ptr<ShopCoinTimeConfig> getConfigByTime(int32_t time);
    bool checkTimeLeft(int32_t time);
    // The largest `time_max` of the table; 0 for an empty one.
    int32_t time_max();

  protected:
    void OnConfigLoaded(const int32_t& key, ShopCoinTimeConfig& row) override;

  private:
    int32_t _time_max = 0;
};

// The summon shop's shard prices: the first data row only.
class ShopGlobalConfig : public Tavrel::SingletonGameConfigBase {
  public:
    ShopGlobalConfig() : SingletonGameConfigBase("cfg/shop/cfg_shop_global") {}
    static ShopGlobalConfig& Instance() { return Tavrel::ConfigSingleton<ShopGlobalConfig>::Instance(); }
    int32_t summon_debris_money = 0;   // a shard of quality 5
    int32_t summon_debris_money2 = 0;  // a shard of any other quality

  protected:
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, summon_debris_money, summon_debris_money2); }
};

extern template class Tavrel::ConfigSingleton<ShopGlobalConfig>;
extern template class Tavrel::ConfigSingleton<ShopGoldConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopStarStoneConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopAbyssConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopGuildAppleConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopHideConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopSummonConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopMysticalRefreshConfigManager>;
extern template class Tavrel::ConfigSingleton<ShopCoinTimeConfigManager>;
