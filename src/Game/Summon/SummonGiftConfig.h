#pragma once
// The gift chain of each hero summon place, "cfg/activity/cfg_summon_gift": a place's current step is the row
// place id x 1000 + the step number its state names; the gift is claimable once the place's progress reaches
// the row's condition. A place whose current step has no row has no gift.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"

struct SummonGiftConfigManager;
struct SummonGiftConfig : Tavrel::ConfigRow<SummonGiftConfig, SummonGiftConfigManager, int32_t> {
    static constexpr int32_t kPlaceStride = 1000;
    static constexpr int32_t IdOf(int32_t place_id, int32_t num_id) { return place_id * kPlaceStride + num_id; }

    int32_t id = 0;
    int32_t place_id = 0;
    int32_t num_id = 0;
    int32_t condition = 0;
    std::string reward_str;  // one item string
    void FromRow(const Tavrel::DataRow& row) override;
};

struct SummonGiftConfigManager : Tavrel::GameConfigManager<int32_t, SummonGiftConfig> {
    SummonGiftConfigManager() : GameConfigManager("cfg/activity/cfg_summon_gift") {}
    static SummonGiftConfigManager& getInstance() { return SummonGiftConfig::getManager(); }
    static SummonGiftConfigManager& Instance() { return getInstance(); }
};

extern template class Tavrel::ConfigSingleton<SummonGiftConfigManager>;
