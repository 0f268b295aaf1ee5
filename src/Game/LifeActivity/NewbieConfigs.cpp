/*
 * Parses the newbie tables, registers the three task tables and the trial's chests with the task
 * code, and works out the newbie week. All registration happens during static initialisation
 * through functions that read the tables only when called. The calendar rests on the newbie day
 * kept by TaskProxy.
 */
#include "Game/LifeActivity/NewbieConfigs.h"

#include "Game/Task/TaskProxy.h"
#include "protocol/ServerShared.h"

namespace {
constexpr int kDaysPerWeek = 7;

template <class Row>
std::vector<ITaskConfig*> rowsOf() {
    std::vector<ITaskConfig*> rows;
    for (const auto& [id, row] : Row::ConfigMap()) rows.push_back(row.get());
    return rows;
}

const bool kTrialRows = TaskConfigManager::registerTable(TaskTable::NewbieTrial, &rowsOf<ActivityNewbieTrialConfig>);
const bool kLoginRows = TaskConfigManager::registerTable(TaskTable::NewbieLogin, &rowsOf<ActivityNewbieLoginConfig>);
const bool kBundleRows = TaskConfigManager::registerTable(TaskTable::NewbieBundle, &rowsOf<ActivityNewbieBundleConfig>);

// The lambda is called on the spot so that setChestSource runs as part of initialising the
// constant. The inner function builds a fresh chest list from the table on each call.
const bool kChests = [] {
    TaskProxy::setChestSource(ServerShared::TaskType::NEWBIE_TRIAL, [] {
        std::vector<TaskProxy::Chest> chests;
        for (const auto& [id, row] : ActivityNewbieTrialActiveConfig::ConfigMap())
            chests.push_back({row->cfg_id, row->active_value, row->group});
        return chests;
    });
    return true;
}();
}  // namespace

// Here the task group, index and predecessor stand at the end of the row, unlike in the
// server-opening tables.
void ActivityNewbieTrialConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_subtype, newbie_day, task_condition, task_value, reward, newbie_active_value,
             selling_price, name_key, content, content_param, task_group, task_index, task_id_before);
    setNameKey(std::move(name_key));
}

void ActivityNewbieLoginConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_condition, task_value, reward, name_key, content, content_param);
    setNameKey(std::move(name_key));
    // The table has no day column, so the day is copied from the task value after the read: a
    // value of 3 makes it day 3.
    newbie_day = static_cast<int>(task_value);
}

// The charge id and the price stand between the reward and the name key.
void ActivityNewbieBundleConfig::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    row.read(0, task_id, task_type, task_condition, task_value, reward, charge_cfg_id, selling_price, name_key, content,
             content_param);
    setNameKey(std::move(name_key));
}

void ActivityNewbieTrialActiveConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, active_value, reward, group, prograss_position, appearance_type);
}

namespace NewbieCalendar {
int today() { return TaskProxy::getInstance().newbie_day(); }
// Day 7 is still week 1 and day 8 starts week 2; day 20 is week 2 as well, as there is no third
// week.
int week() { return today() <= kDaysPerWeek ? 1 : 2; }
// Gives 1 in the first week and 8 from then on, so on day 20 it is still 8.
int firstDayOfWeek() { return week() == 1 ? 1 : kDaysPerWeek + 1; }
}  // namespace NewbieCalendar

// The definitions for the header's extern templates; each singleton is instantiated here.
template class Tavrel::ConfigSingleton<ActivityNewbieTrialActiveConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieBundleConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieLoginConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieTrialConfig>>;
