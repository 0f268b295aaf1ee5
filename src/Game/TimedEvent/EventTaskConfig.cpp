/*
 * Hands registerTable one loader for each event task table during static initialisation, and
 * defines how a row is read. Calling a loader loads the table through its manager and returns the
 * rows as ITaskConfig pointers.
 */
#include "Game/TimedEvent/EventTaskConfig.h"

namespace {
template <class Row>
std::vector<ITaskConfig*> rowsOf() {
    auto& manager = Row::getManager();
    manager.Load();
    std::vector<ITaskConfig*> rows;
    // The pointers stay owned by the manager's map, so they are valid no longer than its rows are.
    for (const auto& [id, row] : manager.ConfigMap()) rows.push_back(row.get());
    return rows;
}

const bool kGodRows =
    TaskConfigManager::registerTable(TaskTable::EventGod, [] { return rowsOf<EventGodTaskConfig>(); });
const bool kLuckyPlaceRows =
    TaskConfigManager::registerTable(TaskTable::EventLuckyPlace, [] { return rowsOf<EventLuckyPlaceTaskConfig>(); });
}  // namespace

void EventTaskTableRow::FromRow(const Tavrel::DataRow& row) {
    std::string name_key;
    // Fields are filled by position from column 0, so their order must match the table's columns.
    row.read(0, task_id, task_type, task_condition, task_value, reward, name_key, content, content_param, link);
    setNameKey(std::move(name_key));
    // The event tasks count today's progress.
    is_daily = true;
}

void EventLuckyPlaceWheelGiftConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, condition, reward_str); }

template class Tavrel::ConfigSingleton<EventLuckyPlaceWheelGiftConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<EventGodTaskConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<EventLuckyPlaceTaskConfig>>;
