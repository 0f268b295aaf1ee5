#pragma once
// The abyss tables: the fight difficulties and steps with their enemy fight power factors (the step rows that
// close a layer carry its award), the enemy rows by level in a boss and a common series, the halidoms, and the
// goods of the shop branches.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Tower/TowerConfigs.h"
#include "engine/core/Ref.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

template <class Row>
typename Row::ManagerType& loadedAbyssTable() {
    auto& manager = Row::getManager();
    manager.Load();
    return manager;
}

struct AbyssDifficultyConfigManager;
struct AbyssDifficultyConfig : Tavrel::ConfigRow<AbyssDifficultyConfig, AbyssDifficultyConfigManager, int32_t> {
    using ManagerType = AbyssDifficultyConfigManager;
    int32_t step = 0;  // the fight difficulty
    float enemy_fight_power_addition = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, step, enemy_fight_power_addition); }
    static engine::Ptr<AbyssDifficultyConfig> Get(int32_t difficulty);
};
struct AbyssDifficultyConfigManager : Tavrel::GameConfigManager<int32_t, AbyssDifficultyConfig> {
    AbyssDifficultyConfigManager() : GameConfigManager("cfg/abyss/cfg_abyss_difficulty") {}
};

struct AbyssStepConfigManager;
struct AbyssStepConfig : Tavrel::ConfigRow<AbyssStepConfig, AbyssStepConfigManager, int32_t> {
    using ManagerType = AbyssStepConfigManager;
    int32_t step = 0;
    float enemy_fight_power_addition = 0;
    std::string award;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, step, enemy_fight_power_addition, award); }
    static engine::Ptr<AbyssStepConfig> Get(int32_t step);
};
struct AbyssStepConfigManager : Tavrel::GameConfigManager<int32_t, AbyssStepConfig> {
    AbyssStepConfigManager() : GameConfigManager("cfg/abyss/cfg_abyss_step") {}
};

struct AbyssNpcConfigManager;
struct AbyssNpcConfig : Tavrel::ConfigRow<AbyssNpcConfig, AbyssNpcConfigManager, int32_t> {
    using ManagerType = AbyssNpcConfigManager;
    int32_t id = 0;
    bool boss = false;
    int32_t level = 0;
    int32_t awake = 0;
    NpcAttributes attr;
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, boss, level, awake);
        attr.read(row, 4);
    }
};
struct AbyssNpcConfigManager : Tavrel::GameConfigManager<int32_t, AbyssNpcConfig> {
    AbyssNpcConfigManager() : GameConfigManager("cfg/abyss/cfg_abyss_npc") {}
    static AbyssNpcConfigManager& getInstance() { return loadedAbyssTable<AbyssNpcConfig>(); }
    // The row of an enemy level in the boss or the common series; past the series' levels, its last row.
    engine::Ptr<AbyssNpcConfig> GetConfig(bool boss, int32_t level);

  protected:
    void OnConfigLoaded(const int32_t& key, AbyssNpcConfig& row) override;

  private:
    std::map<int32_t, AbyssNpcConfig*> _series[2];
    AbyssNpcConfig* _last[2] = {nullptr, nullptr};
};

struct AbyssHalidomsConfigManager;
struct AbyssHalidomsConfig : Tavrel::ConfigRow<AbyssHalidomsConfig, AbyssHalidomsConfigManager, int32_t> {
    using ManagerType = AbyssHalidomsConfigManager;
    int32_t id = 0;
    int32_t attr = 0;
    bool is_special_attr = false;
    std::vector<int32_t> value;
    int32_t job_limit = 0;
    const std::string& desc() { return _desc.get(); }
    // The description at a level, its value put in place of "[n]".
    std::string FormatDesc(int32_t level);
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, _desc, attr, is_special_attr, value, job_limit);
    }
    static engine::Ptr<AbyssHalidomsConfig> Get(int32_t id);

  private:
    Tavrel::LocalisedText _desc;
};
struct AbyssHalidomsConfigManager : Tavrel::GameConfigManager<int32_t, AbyssHalidomsConfig> {
    AbyssHalidomsConfigManager() : GameConfigManager("cfg/abyss/cfg_abyss_halidoms") {}
};

struct AbyssShopForBranchConfigManager;
struct AbyssShopForBranchConfig
    : Tavrel::ConfigRow<AbyssShopForBranchConfig, AbyssShopForBranchConfigManager, int32_t> {
    using ManagerType = AbyssShopForBranchConfigManager;
    int32_t id = 0;
    std::string goods;
    int32_t money_type = 0;
    int32_t price = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, goods, money_type, price); }
    static engine::Ptr<AbyssShopForBranchConfig> Get(int32_t id);
};
struct AbyssShopForBranchConfigManager : Tavrel::GameConfigManager<int32_t, AbyssShopForBranchConfig> {
    AbyssShopForBranchConfigManager() : GameConfigManager("cfg/abyss/cfg_abyss_shop_for_branch") {}
};

// The enemy fight power a fight branch shows: the difficulty factor times the base power (as a 32-bit float)
// times the step factor, in 32-bit floating point, cut toward zero to 64 bits and held at the 64-bit limits.
int64_t AbyssShownFightPower(float difficulty_factor, int64_t base_power, float step_factor);

extern template class Tavrel::ConfigSingleton<AbyssDifficultyConfigManager>;
extern template class Tavrel::ConfigSingleton<AbyssStepConfigManager>;
extern template class Tavrel::ConfigSingleton<AbyssNpcConfigManager>;
extern template class Tavrel::ConfigSingleton<AbyssHalidomsConfigManager>;
extern template class Tavrel::ConfigSingleton<AbyssShopForBranchConfigManager>;
