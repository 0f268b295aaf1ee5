#pragma once
// The friend table ("cfg/cfg_friend"): one row, the most friends a player may have. No row leaves the cap at 0.

#include <cstdint>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/SingletonGameConfigBase.h"

struct FriendConfig : Tavrel::SingletonGameConfigBase {
    int32_t friend_max_count = 0;

    FriendConfig() : SingletonGameConfigBase("cfg/cfg_friend") {}
    static FriendConfig& Instance() { return Tavrel::ConfigSingleton<FriendConfig>::Instance(); }

  protected:
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, friend_max_count); }
};

extern template class Tavrel::ConfigSingleton<FriendConfig>;
