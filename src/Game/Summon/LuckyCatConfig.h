#pragma once
// The lucky cat's tables: the steps with their gold cost and the description shown as it stands, and the award
// weights per step (defined for the server's data, read by nothing in the client).

#include <string>

#include "framework/assets/GameConfigManager.h"

struct LuckyCatStepConfigManager;
struct LuckyCatStepConfig : Tavrel::ConfigRow<LuckyCatStepConfig, LuckyCatStepConfigManager, int> {
    int id = 0;
    int cost = 0;
    std::string desc;
    void FromRow(const Tavrel::DataRow& row) override;
    static LuckyCatStepConfigManager& Manager();
    // The row of a step, loading the table first; null when there is none.
    static engine::Ptr<LuckyCatStepConfig> Find(int id);
};

struct LuckyCatStepConfigManager : Tavrel::GameConfigManager<int, LuckyCatStepConfig> {
    LuckyCatStepConfigManager() : GameConfigManager("cfg/lucky_cat/cfg_lucky_cat_step") {}
    // The largest step id loaded.
    int max_id = 0;

  protected:
    void OnConfigLoaded(const int& key, LuckyCatStepConfig& config) override;
};

struct LuckyCatWeightConfigManager;
struct LuckyCatWeightConfig : Tavrel::ConfigRow<LuckyCatWeightConfig, LuckyCatWeightConfigManager, int> {
    int idx = 0, step = 0, weight = 0, low = 0, high = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct LuckyCatWeightConfigManager : Tavrel::GameConfigManager<int, LuckyCatWeightConfig> {
    LuckyCatWeightConfigManager() : GameConfigManager("cfg/lucky_cat/cfg_lucky_cat_weight") {}
};

extern template class Tavrel::ConfigSingleton<LuckyCatStepConfigManager>;
extern template class Tavrel::ConfigSingleton<LuckyCatWeightConfigManager>;
