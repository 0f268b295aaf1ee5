#pragma once
// The lineup bonuses: per lineup kind and per number of heroes alive in a team, flat and permille bonuses to
// hero attributes. The client only shows them; the server applies them in battle.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"

struct BattleArrayConfigManager;

struct BattleArrayConfig : Tavrel::ConfigRow<BattleArrayConfig, BattleArrayConfigManager, int32_t> {
    // Attribute group (base, fight, special) -> attribute -> value, in the order first written in the cell.
    using Bonuses = engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, int32_t>>;

    int32_t id = 0;
    int32_t type = 0;
    int32_t team_alive_count = 0;
    std::string attribute_change_value;
    std::string attribute_change_permillage;
    Bonuses dic_attribute_change_value;
    Bonuses dic_attribute_change_permillage;

    void FromRow(const Tavrel::DataRow& row) override;
    // Fills the bonus maps from the two cells: "group:attribute:value" entries joined by "|"; an entry of fewer
    // than three parts is skipped.
    void Initialize();
    static Bonuses parseBonuses(const std::string& cell);
};

struct BattleArrayConfigManager : Tavrel::GameConfigManager<int32_t, BattleArrayConfig> {
    BattleArrayConfigManager() : GameConfigManager("cfg/cfg_battle_array") {}
    static BattleArrayConfigManager& getInstance() { return BattleArrayConfig::getManager(); }

    // The rows of a kind in table order; null when the kind has none.
    const std::vector<BattleArrayConfig*>* GetConfigs(int32_t type) const;
    BattleArrayConfig* GetConfig(int32_t type, int32_t team_alive_count) const;

  protected:
    void OnConfigLoaded(const int32_t& key, BattleArrayConfig& row) override;
    void OnConfigAllLoaded() override;

  private:
    std::map<int32_t, std::vector<BattleArrayConfig*>> _lst_by_type;
    std::map<int32_t, std::map<int32_t, BattleArrayConfig*>> _dic___type___team_alive_count__config;
};

extern template class Tavrel::ConfigSingleton<BattleArrayConfigManager>;
