#pragma once
// The player level table: the cumulative experience threshold of each level, from which the experience
// span of a level is the difference to the next row.

#include <cstdint>

#include "framework/assets/GameConfigManager.h"

struct UserLevelConfigManager;

struct UserLevelConfig : Tavrel::ConfigRow<UserLevelConfig, UserLevelConfigManager, int32_t> {
    int32_t level = 0;
    int64_t max_exp = 0;

    static UserLevelConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, level, max_exp); }
};

struct UserLevelConfigManager : Tavrel::GameConfigManager<int32_t, UserLevelConfig> {
    UserLevelConfigManager() : GameConfigManager("cfg/cfg_user_level") {}
};

extern template class Tavrel::ConfigSingleton<UserLevelConfigManager>;
