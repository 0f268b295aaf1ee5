#pragma once
// The trial's stages: one row per stage of each difficulty, a fight against enemies of the trial NPC table or a
// reward to collect, indexed by difficulty and stage as it loads.
//
//   if (auto row = TrialStageInfoConfigManager::getInstance().getConfig(difficulty, stage)) ...

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

namespace ServerShared {
enum class TrialStageType : int32_t { FIGHT = 1, REWARD = 2 };
}

struct TrialStageInfoConfigManager;
struct TrialStageInfoConfig : Tavrel::ConfigRow<TrialStageInfoConfig, TrialStageInfoConfigManager, int32_t> {
    int32_t stage_id = 0;
    int32_t difficulty = 0;
    int32_t stage = 0;
    int32_t type = 0;
    std::string reward;
    std::vector<int32_t> monster_npc_id_list;

    const std::string& desc() { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    static TrialStageInfoConfigManager& Manager();

  private:
    Tavrel::LocalisedText _desc;
};

struct TrialStageInfoConfigManager : Tavrel::GameConfigManager<int32_t, TrialStageInfoConfig> {
    TrialStageInfoConfigManager() : GameConfigManager("cfg/trial/cfg_trial_stage_info") {}
    static TrialStageInfoConfigManager& getInstance() { return TrialStageInfoConfig::Manager(); }

    // The row of a stage of a difficulty, or null.
    engine::Ptr<TrialStageInfoConfig> getConfig(int32_t difficulty, int32_t stage);
    // The last stage of a difficulty; 0 when it has none.
    int32_t getStageMax(int32_t difficulty);

  protected:
    void OnConfigLoaded(const int32_t& key, TrialStageInfoConfig& row) override;

  private:
    std::map<int32_t, std::map<int32_t, TrialStageInfoConfig*>> _dic___diff___stage__cfg;
    std::map<int32_t, int32_t> _dic__diff__stage_max;
};

extern template class Tavrel::ConfigSingleton<TrialStageInfoConfigManager>;
