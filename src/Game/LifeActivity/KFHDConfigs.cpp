/*
 * Fills the rows of the server-opening event's tables and puts its five task tables into the task
 * map. The registration runs during static initialisation and hands over a function for each
 * table, so the rows are only listed when that function is called. Each FromRow takes consecutive
 * cells, so the order of the arguments in a read call is the column order of the table and the two
 * must change together.
 */
#include "Game/LifeActivity/KFHDConfigs.h"

#include <algorithm>

namespace {
// The pointers are borrowed: the config map's entries keep ownership, so the list is good only
// while the map holds those rows.
template <class Row>
std::vector<ITaskConfig*> rowsOf() {
    std::vector<ITaskConfig*> rows;
    for (const auto& [id, row] : Row::ConfigMap()) rows.push_back(row.get());
    return rows;
}

// The && chain stops at the first registration that returns false, and the tables after it are
// then not registered.
const bool kRows = TaskConfigManager::registerTable(TaskTable::Qmkh, &rowsOf<ActivityQmkhTaskConfig>) &&
                   TaskConfigManager::registerTable(TaskTable::Tshj, &rowsOf<ActivityTshjTaskConfig>) &&
                   TaskConfigManager::registerTable(TaskTable::Kfcz, &rowsOf<ActivityKfczTaskConfig>) &&
                   TaskConfigManager::registerTable(TaskTable::Kflxcz, &rowsOf<ActivityKflxczTaskConfig>) &&
                   TaskConfigManager::registerTable(TaskTable::Kfxf, &rowsOf<ActivityKfxfTaskConfig>);
}  // namespace

void ActivityQmkhTaskConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    // The name key has no field to read into here, so it lands in a local and goes through
    // setNameKey once the read has filled it.
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_subtype, task_condition, task_value,
             reward, qmkh_active_value, name_key, content, content_param);
    setNameKey(std::move(name_key));
}

void ActivityQmkhTaskLockConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, task_group, task_condition, task_value, content, content_param);
}

void ActivityTshjTaskConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_subtype, task_condition, task_value,
             reward, name_key, content, content_param);
    setNameKey(std::move(name_key));
}

void ActivityTshjRankRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, rank_min, rank_max, reward);
}

// Unlike the QMKH and race tables, this layout has no subtype column and ends with a link.
void KFHDMoneyTaskRow::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_condition, task_value, reward,
             name_key, content, content_param, link);
    setNameKey(std::move(name_key));
}

// Cells 0 to 4 are read first, cell 5 is taken as text to work out is_daily, and reading goes on
// at cell 6. A new column before any of these shifts both start numbers.
void ActivityKflxczTaskConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, task_id, task_type, task_group, task_index, task_id_before);
    // Any cell other than "0" is a daily task.
    is_daily = row.getString(5) != "0";
    row.read(6, task_condition, task_value, reward);
}

template class Tavrel::ConfigSingleton<ActivityQmkhTaskLockConfigManager>;
template class Tavrel::ConfigSingleton<ActivityTshjRankRewardConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKfczTaskConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKflxczTaskConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKfxfTaskConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityQmkhTaskConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityTshjTaskConfig>>;
template class Tavrel::ConfigSingleton<PointsChestTable<ActivityQmkhTaskActiveConfig>>;
