#pragma once
// The god-shard table, keyed by god-shard id (the config id of the hero it belongs to). Name and description
// cells hold text keys, localised on first read.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct GodDebrisConfigManager;
struct GodDebrisConfig : Tavrel::ConfigRow<GodDebrisConfig, GodDebrisConfigManager, int> {
    int cfg_id = 0;
    // God shards a god awakening step takes.
    int position_count = 0;
    int quality = 0;
    // Sell-back value of one god shard, in star stones.
    int restore = 0;
    // File name in the face icon folder.
    std::string icon;
    const std::string& name();
    const std::string& description();
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    std::string _name, _description;
    bool _name_lang = false, _description_lang = false;
};
struct GodDebrisConfigManager : Tavrel::GameConfigManager<int, GodDebrisConfig> {
    GodDebrisConfigManager() : GameConfigManager("cfg/god_awake/cfg_god_debris") {}
};
