#pragma once
// The money table and the hero-shard table. A shard kind has the config id of the hero it composes.

#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct MoneyConfigManager;
struct MoneyConfig : Tavrel::ConfigRow<MoneyConfig, MoneyConfigManager, int> {
    int money_type = 0;
    int quality = 0;
    const std::string& desc() { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _desc;
};
struct MoneyConfigManager : Tavrel::GameConfigManager<int, MoneyConfig> {
    MoneyConfigManager() : GameConfigManager("cfg/cfg_money") {}
};

struct DebrisConfigManager;
struct DebrisConfig : Tavrel::ConfigRow<DebrisConfig, DebrisConfigManager, int> {
    int cfg_id = 0;
    // Shards that compose the hero.
    int position_count = 0;
    int max_count = 0;
    int quality = 0;
    // Sell-back value of one shard, in star stones.
    int restore = 0;
    std::string icon;
    const std::string& name() { return _name.get(); }
    const std::string& description() { return _description.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _description;
};
struct DebrisConfigManager : Tavrel::GameConfigManager<int, DebrisConfig> {
    DebrisConfigManager() : GameConfigManager("cfg/cfg_debris") {}
};

extern template class Tavrel::ConfigSingleton<MoneyConfigManager>;
extern template class Tavrel::ConfigSingleton<DebrisConfigManager>;
