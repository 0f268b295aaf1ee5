#include "Game/TreviFountain/TreviFountainConfigs.h"

#include "framework/assets/ConfigSingleton.h"

namespace {
const bool kTaskRows = TaskConfigManager::registerTable(TaskTable::TreviFountain, [] {
    auto& manager = ActivityTreviFountainTaskConfig::getManager();
    manager.Load();
    std::vector<ITaskConfig*> rows;
    for (const auto& [id, row] : manager.ConfigMap()) rows.push_back(row.get());
    return rows;
});
}  // namespace

void TreviFountainTaskConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, reward_id, wish_times, reward); }

TreviFountainTaskConfigManager& TreviFountainTaskConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

void ActivityTreviFountainTaskConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_condition, task_value, reward,
             selling_price, name_key, content, content_param, link);
    setNameKey(std::move(name_key));
    is_daily = true;
}

ActivityCommonConfig& ActivityCommonConfig::Instance() {
    return Tavrel::ConfigSingleton<ActivityCommonConfig>::Instance();
}
