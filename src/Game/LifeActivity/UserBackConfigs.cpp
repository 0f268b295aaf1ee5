/*
 * Fills the returning-player rows from their table columns and plugs the trial into the task
 * system. During static initialisation the trial's rows are registered as a task table, and its
 * chests and activity state are handed to TaskProxy as callbacks.
 */
#include "Game/LifeActivity/UserBackConfigs.h"

#include <algorithm>

#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Task/TaskProxy.h"
#include "protocol/ServerShared.h"

namespace {
const bool kTrialRows = TaskConfigManager::registerTable(TaskTable::UserBackTrial, [] {
    std::vector<ITaskConfig*> rows;
    // These pointers are borrowed: the config map's entries own the rows, so the list must not
    // outlive them.
    for (const auto& [id, row] : ActivityUserBackTrialConfig::ConfigMap()) rows.push_back(row.get());
    return rows;
});

const bool kTrialState = [] {
    TaskProxy::setChestSource(ServerShared::TaskType::USER_BACK, [] {
        std::vector<TaskProxy::Chest> chests;
        for (const auto& [id, row] : ActivityUserBackTrialActiveConfig::ConfigMap())
            chests.push_back({row->cfg_id, row->active_value, 0});
        return chests;
    });
    // The proxy is looked up on each call, so the answers follow later info replies.
    TaskProxy::setUserBackActivity([] { return UserBackProxy::getInstance().IfActivityOpen(); },
                                   [] { return UserBackProxy::getInstance().day_cur; });
    return true;
}();
}  // namespace

void ActivityUserBackLoginConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, login_day, reward); }

void ActivityUserBackGiftConfig::FromRow(const Tavrel::DataRow& row) {
    // The arguments follow the table's columns, not the order the fields are declared in: _name
    // comes second.
    row.read(0, gift_id, _name, buy_count, charge_cfg_id, old_price, reward);
}

void ActivityUserBackTrialConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, activity_day, task_condition, task_value,
             reward, user_back_active_value, content, content_param);
}

// The header declares these instantiations extern, so code using them could fail to link without
// the definitions here.
template class Tavrel::ConfigSingleton<ActivityUserBackLoginConfigManager>;
template class Tavrel::ConfigSingleton<ActivityUserBackGiftConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<ActivityUserBackTrialConfig>>;
template class Tavrel::ConfigSingleton<PointsChestTable<ActivityUserBackTrialActiveConfig>>;
