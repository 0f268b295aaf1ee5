/*
 * Reads both tables' rows and holds the single explicit instantiation of each singleton that the
 * header declares extern.
 */
#include "Game/Summon/LuckyCatConfig.h"

#include <algorithm>

void LuckyCatStepConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, cost, desc); }

LuckyCatStepConfigManager& LuckyCatStepConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

engine::Ptr<LuckyCatStepConfig> LuckyCatStepConfig::Find(int id) { return Manager().GetConfig(id); }

// Taking the maximum makes the result independent of load order: keys 3, 1, 2 leave 3.
void LuckyCatStepConfigManager::OnConfigLoaded(const int& key, LuckyCatStepConfig&) { max_id = std::max(max_id, key); }

void LuckyCatWeightConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, idx, step, weight, low, high); }

template class Tavrel::ConfigSingleton<LuckyCatStepConfigManager>;
template class Tavrel::ConfigSingleton<LuckyCatWeightConfigManager>;
