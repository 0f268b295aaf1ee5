#pragma once
// The VIP table: one row per VIP level with the experience that reaches it and the allowances the level grants
// to other features (fast fights, coin exchanges, mystical advanced slots, training types, adventures, skips,
// sky stones, trial refreshes, daily-dungeon purchases per dungeon, guild-dungeon battles, world-boss challenges
// and warcraft-city summons). Lookups by experience walk the rows in ascending order of their threshold.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/assets/GameConfigManager.h"

struct VipConfigManager;

struct VipConfig : Tavrel::ConfigRow<VipConfig, VipConfigManager, int32_t> {
    int32_t level = 0;
    int32_t vip_exp = 0;               // total VIP experience at which the level is reached
    int32_t fast_fight_buy_count = 0;  // the day's fast-fight limit
    int32_t boss_fight_buy_count = 0;
    int32_t gold_coin_buy_count = 0;  // coin exchanges a day
    int32_t shop_mys_adv_item_count = 0;
    int32_t hero_train_type_open = 0;  // the highest training tier the level opens
    int32_t hero_adventure_count = 0;
    int32_t skip_battle = 0;
    int32_t world_guild_boss_auto_join = 0;
    int32_t sky_stone_buy_count = 0;
    int32_t trial_count = 0;
    std::vector<int32_t> daily_dungeon_buy_count_arr;  // by daily dungeon id - 1
    int32_t guild_dungeon_battle_count = 0;
    int32_t world_boss_count = 0;
    int32_t warcraft_city_num = 0;

    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, level, vip_exp, fast_fight_buy_count, boss_fight_buy_count, gold_coin_buy_count,
                 shop_mys_adv_item_count, hero_train_type_open, hero_adventure_count, skip_battle,
                 world_guild_boss_auto_join, sky_stone_buy_count, trial_count, daily_dungeon_buy_count_arr,
                 guild_dungeon_battle_count, world_boss_count, warcraft_city_num);
    }
};

struct VipConfigManager : Tavrel::GameConfigManager<int32_t, VipConfig> {
    VipConfigManager() : GameConfigManager("cfg/cfg_vip") {}
    static VipConfigManager& getInstance() { return VipConfig::getManager(); }

    // The last row, in ascending threshold order, whose threshold is at most `exp`; none when the first is
    // already above it.
    engine::Ptr<VipConfig> getConfigByExp(int64_t exp) {
        Load();
        VipConfig* found = nullptr;
        for (VipConfig* row : _lst_config) {
            if (row->vip_exp > exp) break;
            found = row;
        }
        return found;
    }
    // The row at position `level` + 1 of the ascending list (a position, not a key); none past its end.
    engine::Ptr<VipConfig> getNextLevelConfig(int32_t level) {
        Load();
        if (level + 1 < 0 || static_cast<std::size_t>(level + 1) >= _lst_config.size()) return nullptr;
        return _lst_config[static_cast<std::size_t>(level + 1)];
    }
    // The level of the first row, in ascending order, that opens the training tier; -1 when none does.
    int32_t getHeroTrainOpenLevel(int32_t train_type) {
        Load();
        for (VipConfig* row : _lst_config)
            if (row->hero_train_type_open >= train_type) return row->level;
        return -1;
    }
    // The highest VIP level of the table; 0 for an empty table.
    int32_t level_max() {
        Load();
        return _level_max;
    }

  protected:
    void OnConfigLoaded(const int32_t& key, VipConfig& row) override {
        GameConfigManager::OnConfigLoaded(key, row);
        _level_max = std::max(_level_max, row.level);
    }
    void OnConfigAllLoaded() override {
        GameConfigManager::OnConfigAllLoaded();
        std::vector<VipConfig*> rows;
        for (const auto& [level, row] : ConfigMap()) rows.push_back(row.get());
        std::stable_sort(rows.begin(), rows.end(),
                         [](const VipConfig* a, const VipConfig* b) { return a->vip_exp < b->vip_exp; });
        _lst_config = std::move(rows);
    }

  private:
    std::vector<VipConfig*> _lst_config;
    int32_t _level_max = 0;
};

extern template class Tavrel::ConfigSingleton<VipConfigManager>;
