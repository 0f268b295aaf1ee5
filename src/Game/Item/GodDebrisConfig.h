#pragma once
// The god-shard table, keyed by god-shard id (the config id of the god hero it belongs to). It shares the goods
// tables' common columns (read by the same reader); name and description hold text keys, localised on first
// read. max_count is read and used nowhere.

#include "Game/Item/GoodsConfig.h"
#include "framework/assets/GameConfigManager.h"

struct GodDebrisConfigManager;
struct GodDebrisConfig : Tavrel::ConfigRow<GodDebrisConfig, GodDebrisConfigManager, int>, GoodsCommonFields {
    // God shards the advance takes.
    int position_count = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct GodDebrisConfigManager : Tavrel::GameConfigManager<int, GodDebrisConfig> {
    GodDebrisConfigManager() : GameConfigManager("cfg/god_awake/cfg_god_debris") {}
    static GodDebrisConfigManager& getInstance() { return GodDebrisConfig::getManager(); }
    static GodDebrisConfigManager& Instance() { return getInstance(); }
};

extern template class Tavrel::ConfigSingleton<GodDebrisConfigManager>;
