#include "Game/Summon/LuckyCatConfig.h"

#include <algorithm>

void LuckyCatStepConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, cost, desc); }

LuckyCatStepConfigManager& LuckyCatStepConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

engine::Ptr<LuckyCatStepConfig> LuckyCatStepConfig::Find(int id) { return Manager().GetConfig(id); }

void LuckyCatStepConfigManager::OnConfigLoaded(const int& key, LuckyCatStepConfig&) { max_id = std::max(max_id, key); }

void LuckyCatWeightConfig::FromRow(const Tavrel::DataRow& row) {
    idx = row.getInt32(0);
    step = row.getInt32(1);
    weight = row.getInt32(2);
    low = row.getInt32(3);
    high = row.getInt32(4);
}
