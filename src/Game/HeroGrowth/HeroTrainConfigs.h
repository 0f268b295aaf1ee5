#pragma once
// The two training tables: the tiers (each with the cap of every attribute and its training item) and the
// per-tier value ranges and rates, which only the server reads.
//
// A hero's tier follows from its values alone: the first tier whose cap lies above its lowest value, or the tier
// whose cap all four values equal (then it is full); past the last cap, the last tier.

#include <cstdint>

#include "framework/assets/GameConfigManager.h"

struct HeroTrainTypeConfigManager;
struct HeroTrainTypeConfig : Tavrel::ConfigRow<HeroTrainTypeConfig, HeroTrainTypeConfigManager, int32_t> {
    int32_t type = 0;
    int32_t train_max = 0;
    int32_t goods_cost = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, type, train_max, goods_cost); }
};
struct HeroTrainTypeConfigManager : Tavrel::GameConfigManager<int32_t, HeroTrainTypeConfig> {
    HeroTrainTypeConfigManager() : GameConfigManager("cfg/hero/cfg_hero_train_type") {}
    static HeroTrainTypeConfigManager& getInstance() { return HeroTrainTypeConfig::getManager(); }
    static HeroTrainTypeConfigManager& Instance() { return getInstance(); }

    int32_t type_max = 0;
    int32_t train_value_max = 0;
    // The tier of a hero whose lowest and highest values these are; null for an empty table.
    engine::Ptr<HeroTrainTypeConfig> GetTrainConfig(int32_t lowest, int32_t highest);

  protected:
    void OnConfigLoaded(const int32_t& key, HeroTrainTypeConfig& row) override;
};

struct HeroTrainConfigManager;
struct HeroTrainConfig : Tavrel::ConfigRow<HeroTrainConfig, HeroTrainConfigManager, int32_t> {
    int32_t index = 0, train_type = 0, value_min = 0, value_max = 0, minus_rate = 0, small_add_rate = 0,
            big_add_rate = 0;
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, index, train_type, value_min, value_max, minus_rate, small_add_rate, big_add_rate);
    }
};
struct HeroTrainConfigManager : Tavrel::GameConfigManager<int32_t, HeroTrainConfig> {
    HeroTrainConfigManager() : GameConfigManager("cfg/hero/cfg_hero_train") {}
};

extern template class Tavrel::ConfigSingleton<HeroTrainTypeConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroTrainConfigManager>;
