#pragma once
// The VIP table: one row per VIP level with the experience that reaches it. Only the columns read so far
// are taken.

#include <algorithm>
#include <cstdint>

#include "framework/assets/GameConfigManager.h"

struct VipConfigManager;

struct VipConfig : Tavrel::ConfigRow<VipConfig, VipConfigManager, int32_t> {
    int32_t level = 0;
    int32_t vip_exp = 0;               // total VIP experience at which the level is reached
    int32_t fast_fight_buy_count = 0;  // the day's fast-fight limit

    void FromRow(const Tavrel::DataRow& row) override { row.read(0, level, vip_exp, fast_fight_buy_count); }
};

struct VipConfigManager : Tavrel::GameConfigManager<int32_t, VipConfig> {
    VipConfigManager() : GameConfigManager("cfg/cfg_vip") {}
    static VipConfigManager& getInstance() { return VipConfig::getManager(); }

    // The last row, in table order, whose threshold is at most `exp`; none when the first is already above.
    engine::Ptr<VipConfig> getConfigByExp(int64_t exp) {
        Load();
        VipConfig* found = nullptr;
        for (const auto& [level, row] : ConfigMap()) {
            if (row->vip_exp > exp) break;
            found = row.get();
        }
        return found;
    }
    // The highest VIP level of the table; 0 for an empty table.
    int32_t level_max() {
        Load();
        int32_t highest = 0;
        for (const auto& [level, row] : ConfigMap()) highest = std::max(highest, row->level);
        return highest;
    }
};
