/*
 * Fills the fountain's config rows from table data and gives access to their managers. The
 * accessors call Load before they hand out a manager or a row, so callers need no loading step of
 * their own. The fountain tasks are also registered with TaskConfigManager, through a function
 * that lists their rows.
 */
#include "Game/TreviFountain/TreviFountainConfigs.h"

#include "framework/assets/ConfigSingleton.h"

namespace {
const bool kTaskRows = TaskConfigManager::registerTable(TaskTable::TreviFountain, [] {
    auto& manager = ActivityTreviFountainTaskConfig::getManager();
    manager.Load();
    std::vector<ITaskConfig*> rows;
    // The list holds plain pointers while the manager keeps the rows, so it is valid only as long
    // as the manager's map keeps them.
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
    // The name key is read into a local because it is stored through setNameKey; it must stay
    // between selling_price and content, since the cells are read in column order.
    std::string name_key;
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_condition, task_value, reward,
             selling_price, name_key, content, content_param, link);
    setNameKey(std::move(name_key));
    // No column is read for this, so every fountain task is marked daily here.
    is_daily = true;
}

void TreviFountainIllusionStoneChangeConfig::FromRow(const Tavrel::DataRow& row) {
    // Any flag cell other than "0" is true.
    stone_id = row.getInt32(0);
    // The flags are read as text, one cell at a time, which splits the row into fixed groups:
    // column 0 is the id, 1 to 4 are the first exchange and 5 to 8 the second. A column added in
    // the middle shifts each index after it.
    can_hecheng = row.getString(1) != "0";
    row.read(2, hecheng_stone_cost, hecheng_score_cost, hecheng_stone_id);
    can_zhihuan = row.getString(5) != "0";
    row.read(6, zhihuan_stone_cost, zhihuan_score_cost, zhihuan_stone_id);
}

engine::Ptr<TreviFountainIllusionStoneChangeConfig> TreviFountainIllusionStoneChangeConfig::Get(int32_t stone_id) {
    auto& manager = getManager();
    manager.Load();
    return manager.GetConfig(stone_id);
}

ActivityCommonConfig& ActivityCommonConfig::Instance() {
    return Tavrel::ConfigSingleton<ActivityCommonConfig>::Instance();
}

// These definitions pair with the extern template lines in the header, which stop other sources
// from instantiating the singletons themselves; a line missing here can leave their uses
// unresolved at link time.
template class Tavrel::ConfigSingleton<TreviFountainTaskConfigManager>;
template class Tavrel::ConfigSingleton<ActivityCommonConfig>;
template class Tavrel::ConfigSingleton<TreviFountainIllusionStoneChangeConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityTreviFountainTaskConfig>>;
