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
    int32_t hero_train_type_open = 0;  // the highest training tier the level opens

    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, level, vip_exp, fast_fight_buy_count);
        hero_train_type_open = row.getInt32(kHeroTrainTypeOpen);
    }

  private:
    static constexpr int kHeroTrainTypeOpen = 6;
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
    // The level of the first row, in table order, that opens the training tier; -1 when none does.
    int32_t getHeroTrainOpenLevel(int32_t train_type) {
        Load();
        for (const auto& [level, row] : ConfigMap())
            if (row->hero_train_type_open >= train_type) return row->level;
        return -1;
    }
    // The highest VIP level of the table; 0 for an empty table.
    int32_t level_max() {
        Load();
        int32_t highest = 0;
        for (const auto& [level, row] : ConfigMap()) highest = std::max(highest, row->level);
        return highest;
    }
};
