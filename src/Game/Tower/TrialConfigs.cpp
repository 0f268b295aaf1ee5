/*
 * Loads the trial stage table and builds two indexes as the rows come in: difficulty to stage to
 * row, and difficulty to highest stage. Both lookups load the table first, so they never search
 * indexes that are still unfilled.
 */
#include "Game/Tower/TrialConfigs.h"

#include <stdexcept>

void TrialStageInfoConfig::FromRow(const Tavrel::DataRow& row) {
    // Cells are matched to fields by position from column 0, so this order must follow the table's
    // columns.
    row.read(0, stage_id, difficulty, stage, type, reward, monster_npc_id_list, _desc);
}

TrialStageInfoConfigManager& TrialStageInfoConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

void TrialStageInfoConfigManager::OnConfigLoaded(const int32_t&, TrialStageInfoConfig& row) {
    auto& stages = _dic___diff___stage__cfg[row.difficulty];
    // The index keeps plain pointers, so the rows must outlive it. A repeated stage within a
    // difficulty stops the load.
    if (!stages.emplace(row.stage, &row).second)
        throw std::runtime_error("cfg_trial_stage_info: difficulty " + std::to_string(row.difficulty) + " has stage " +
                                 std::to_string(row.stage) + " twice");
    // Rows may come in any order: stages 3, 1, 5 leave the maximum at 3, 3, then 5.
    auto [top, added] = _dic__diff__stage_max.emplace(row.difficulty, row.stage);
    if (!added && row.stage > top->second) top->second = row.stage;
}

engine::Ptr<TrialStageInfoConfig> TrialStageInfoConfigManager::getConfig(int32_t difficulty, int32_t stage) {
    Load();
    auto stages = _dic___diff___stage__cfg.find(difficulty);
    if (stages == _dic___diff___stage__cfg.end()) return nullptr;
    auto row = stages->second.find(stage);
    return row == stages->second.end() ? nullptr : engine::Ptr<TrialStageInfoConfig>(row->second);
}

int32_t TrialStageInfoConfigManager::getStageMax(int32_t difficulty) {
    Load();
    auto found = _dic__diff__stage_max.find(difficulty);
    return found == _dic__diff__stage_max.end() ? 0 : found->second;
}

template class Tavrel::ConfigSingleton<TrialStageInfoConfigManager>;
