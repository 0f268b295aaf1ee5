/*
 * Reads the task tables by column position and merges them into one map by task id. Feature tables
 * register a source of rows during start-up; the first use of TaskConfigManager closes
 * registration, adds the four tables of this file and pulls the rows from each source in TaskTable
 * order. Successor links are made last, once every row is in the map. The map points at rows the
 * tables own, while rows made at run time come in through UpdateTask and are shared.
 */
#include "Game/Task/TaskConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"
#include "protocol/ServerShared.h"

using ServerShared::TaskNewbieSubtype;
using ServerShared::TaskType;

namespace {
// Set for good once the manager is constructed, until a start-over clears it; registerTable
// refuses new tables while it is set.
bool& mapBuilt() {
    static bool built = false;
    // Starting over makes the map afresh on its next use, from the tables the process started with.
    static const bool named = engine::onStartOver([] { built = false; });
    (void)named;
    return built;
}

// A function-local static, so tables registered from other files' static initialisers find it
// ready in whatever order those run. Being a std::map keyed by TaskTable, it also fixes the merge
// order.
std::map<TaskTable, TaskConfigManager::RowSource>& sources() {
    static std::map<TaskTable, TaskConfigManager::RowSource> all;
    static const bool named = engine::backToItsStart(all);
    (void)named;
    return all;
}

template <class Row>
std::vector<ITaskConfig*> tableRows() {
    std::vector<ITaskConfig*> rows;
    for (auto& [id, row] : Row::ConfigMap()) rows.push_back(row.get());
    return rows;
}

// try_emplace leaves a source already registered under one of these slots in place.
void addOwnTables() {
    auto& all = sources();
    all.try_emplace(TaskTable::Main, &tableRows<TaskMainConfig>);
    all.try_emplace(TaskTable::Daily, &tableRows<TaskDailyConfig>);
    all.try_emplace(TaskTable::Achievement, &tableRows<TaskAchievementConfig>);
    all.try_emplace(TaskTable::GrowUp, &tableRows<TaskGrowUpConfig>);
}

// Rows of the tables live for the process; the merged map shares them without owning them.
TaskConfigPtr unowned(ITaskConfig* row) { return TaskConfigPtr(TaskConfigPtr{}, row); }

constexpr char kDungeonEntrySeparator = '#';
constexpr char kDungeonFieldSeparator = '*';
constexpr std::size_t kDungeonFields = 3;

}  // namespace

// Columns 0 to 8 fill the nine members in this order, column 9 is the name's key and the rest
// follow from 10. Changing the order here means changing the table.
void TaskChainRow::FromRow(const Tavrel::DataRow& row) {
    row.read(0, task_id, task_type, level_min_need, task_group, task_index, task_id_before, task_condition, task_value,
             reward);
    setNameKey(row.getString(9));
    row.read(10, content, content_param, link);
}

void TaskDailyRow::FromRow(const Tavrel::DataRow& row) {
    row.read(0, task_id, task_type);
    // Not a column: it makes TaskProxy judge the row by today's count instead of the total.
    is_daily = true;
    row.read(2, task_condition, task_value, reward, active_value);
    setNameKey(row.getString(6));
    row.read(7, content, content_param, link);
}

void TaskDailyActiveConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, active_value, reward, bounty_society_goods_count, reward_dungeon);
}

// With "1*10*A#11*20*B", stage 12 fails the first range (12 > 10) and returns B from the second.
// Stage 25 fits no range and gets the plain reward. Both ends of a range are included, and the
// first match wins.
std::string TaskDailyActiveConfig::rewardFor(int dungeon_id) const {
    if (reward_dungeon.empty()) return reward;
    for (const auto& entry : Tavrel::splitText(reward_dungeon, kDungeonEntrySeparator)) {
        auto fields = Tavrel::splitText(entry, kDungeonFieldSeparator);
        // An entry short of three fields is passed over, which also keeps the indexing below in
        // bounds.
        if (fields.size() < kDungeonFields) continue;
        int low = std::atoi(fields[0].c_str());
        int high = std::atoi(fields[1].c_str());
        if (low <= dungeon_id && dungeon_id <= high) return fields[2];
    }
    return reward;
}

void TaskDailyActiveConfigManager::OnConfigLoaded(const int&, TaskDailyActiveConfig& row) {
    // A running maximum, so the rows may load in any order.
    active_max = std::max(active_max, row.active_value);
}

TaskConfigManager& TaskConfigManager::getInstance() {
    return engine::instanceUntilStartOver<TaskConfigManager>([] { return new TaskConfigManager; });
}

bool TaskConfigManager::registerTable(TaskTable table, RowSource source) {
    if (mapBuilt()) {
        engine::log::error("task table {} registered after the task map was built", static_cast<int>(table));
        return false;
    }
    sources()[table] = std::move(source);
    return true;
}

TaskConfigManager::TaskConfigManager() {
    // Set before the sources are read, so a table registered from here on is refused instead of
    // silently missed.
    mapBuilt() = true;
    addOwnTables();
    for (auto& [table, source] : sources())
        for (ITaskConfig* row : source())
            if (row) add(table, row);
    // A second pass, because a row may come before its predecessor in the merge. If row 102 has
    // task_id_before 101, row 101 gets task_id_after 102. A predecessor that is in no table is
    // ignored.
    for (auto& [id, row] : _map) {
        if (row->task_id_before < 1) continue;
        if (auto* before = _map.find(row->task_id_before)) (*before)->task_id_after = row->task_id;
    }
}

void TaskConfigManager::add(TaskTable table, ITaskConfig* row) {
    // Task infos and counters of progress are looked up by task id alone, so one id in two tables
    // cannot be told apart and stops the merge.
    if (_map.contains(row->task_id)) {
        engine::log::error("task id {} is in two task tables", row->task_id);
        throw Tavrel::DuplicateKeyError("task id " + std::to_string(row->task_id) + " is in two task tables");
    }
    row->content_show = TaskConfigEx::contentShow(*row);
    // The pointer has no control block, so dropping its last copy never deletes the row.
    TaskConfigPtr shared = unowned(row);
    _map.insert(row->task_id, shared);
    // The day maxima are gathered during the merge, each from the one table that has that column.
    if (table == TaskTable::NewbieTrial) _newbie_day_max = std::max(_newbie_day_max, row->newbie_day);
    if (table == TaskTable::Kflxcz) kflxcz_day_max = std::max(kflxcz_day_max, static_cast<int>(row->task_value));
    if (table == TaskTable::UserBackTrial) {
        _dic_user_back__day__lst_config[row->activity_day].push_back(shared);
        _user_back_activity_day_max = std::max(_user_back_activity_day_max, row->activity_day);
    }
}

TaskConfigPtr TaskConfigManager::getConfig(int task_id) const {
    const auto* found = _map.find(task_id);
    return found ? *found : nullptr;
}

// The returned list belongs to the manager; callers must not keep it past a start-over.
const std::vector<TaskConfigPtr>* TaskConfigManager::GetUserBackActivityTrialConfigByDay(int day) const {
    auto found = _dic_user_back__day__lst_config.find(day);
    return found == _dic_user_back__day__lst_config.end() ? nullptr : &found->second;
}

// Only the merged map changes. The day maxima and the returning-player day lists stay as the
// constructor made them.
void TaskConfigManager::UpdateTask(const std::vector<TaskConfigPtr>& rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        row->content_show = TaskConfigEx::contentShow(*row);
        _map.set(row->task_id, row);
    }
}

namespace TaskConfigEx {

bool isSellingTask(const ITaskConfig& task) {
    auto type = static_cast<TaskType>(task.task_type);
    if (type == TaskType::NEWBIE_TRIAL) return task.task_subtype == static_cast<int>(TaskNewbieSubtype::SALES);
    if (type == TaskType::NEWBIE_BUNDLE) return true;
    if (type == TaskType::TREVI_FOUNTAIN) return !task.selling_price.empty();
    return false;
}

std::optional<SellingCosts> sellingCosts(const ITaskConfig& task) {
    // The price must split at '|' into at least two costs; further parts are ignored. The second
    // cost's own money type is not read.
    const std::vector<std::string> parts =
        task.selling_price.empty() ? std::vector<std::string>{} : Tavrel::splitText(task.selling_price, '|');
    if (parts.size() < 2) return std::nullopt;
    const auto price = ServerShared::GameUtils::parseCost(&parts[0]);
    const auto full = ServerShared::GameUtils::parseCost(&parts[1]);
    return SellingCosts{std::to_string(price.money_num), std::to_string(full.money_num), price.money_type};
}

std::string contentShow(const ITaskConfig& task) {
    // Without a parameter the text is fetched as it is and not run through the formatter.
    if (task.content_param.empty()) return Lang::get(task.content);
    return Lang::format(task.content, Lang::get(task.content_param));
}

}  // namespace TaskConfigEx

// These match the extern template declarations in the header: each singleton is instantiated here
// once, and other files link to it.
template class Tavrel::ConfigSingleton<TaskDailyActiveConfigManager>;
template class Tavrel::ConfigSingleton<TaskTableManager<TaskMainConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<TaskAchievementConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<TaskGrowUpConfig>>;
template class Tavrel::ConfigSingleton<TaskTableManager<TaskDailyConfig>>;
