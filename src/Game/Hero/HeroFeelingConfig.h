#pragma once
// The feeling table "cfg/hero/cfg_hero_feeling": the feeling points a hero needs for each star.

#include <cstdint>

#include "framework/assets/GameConfigManager.h"

struct HeroFeelingConfigManager;

struct HeroFeelingConfig : Tavrel::ConfigRow<HeroFeelingConfig, HeroFeelingConfigManager, int32_t> {
    int32_t star = 0;
    int32_t feeling = 0;  // threshold of this star
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, star, feeling); }
};

struct HeroFeelingConfigManager : Tavrel::GameConfigManager<int32_t, HeroFeelingConfig> {
    HeroFeelingConfigManager() : GameConfigManager("cfg/hero/cfg_hero_feeling") {}
    // The largest star of the table.
    int32_t star_max = 0;

  protected:
    void OnConfigLoaded(const int32_t& key, HeroFeelingConfig& row) override {
        if (row.star > star_max) star_max = row.star;
    }
};

extern template class Tavrel::ConfigSingleton<HeroFeelingConfigManager>;
