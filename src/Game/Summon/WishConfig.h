#pragma once
// The wish tables: each wish place (its quality, name, icon and the figure shown while it is current) and the
// weighted items each place can give, with every item's chance written as a percentage once the table is loaded.
//
//   auto place = WishConfig::Get(3);                       // null when the table has no such place
//   for (auto* row : WishWeightConfigManager::getInstance().rowsOf(3)) ...

#include <map>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct WishConfigManager;
struct WishConfig : Tavrel::ConfigRow<WishConfig, WishConfigManager, int> {
    int wish_place_id = 0;
    int quality_level = 0;
    int up_rate = 0;
    std::string icon;
    std::string spine;

    // The localised place name.
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct WishConfigManager : Tavrel::GameConfigManager<int, WishConfig> {
    WishConfigManager() : GameConfigManager("cfg/wish/cfg_wish") {}
};

struct WishWeightConfigManager;
struct WishWeightConfig : Tavrel::ConfigRow<WishWeightConfig, WishWeightConfigManager, int> {
    int cfg_id = 0;
    int place = 0;
    std::string thing;
    int weight = 0;
    // The row's chance within its place, such as "33.333%".
    std::string str_rate;

    void FromRow(const Tavrel::DataRow& row) override;
};

struct WishWeightConfigManager : Tavrel::GameConfigManager<int, WishWeightConfig> {
    WishWeightConfigManager() : GameConfigManager("cfg/wish/cfg_wish_weight") {}
    // The manager with its table loaded.
    static WishWeightConfigManager& getInstance();

    // Wish place id to its rows in table order, places in order of their first row.
    std::vector<std::pair<int, std::vector<WishWeightConfig*>>> dic__place_id__lst_config;
    std::map<int, int> _dic__place_id__weight_all;

    const std::vector<WishWeightConfig*>& rowsOf(int place_id) const;

  protected:
    void OnConfigLoaded(const int& key, WishWeightConfig& config) override;
    void OnConfigAllLoaded() override;
};

// A weight's share of its place's total as a percentage with three decimals, "0.000%" for an empty total.
std::string wishRateText(int weight, int weight_all);

extern template class Tavrel::ConfigSingleton<WishConfigManager>;
extern template class Tavrel::ConfigSingleton<WishWeightConfigManager>;
