#include "Game/Task/TaskConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/ui/text/Lang.h"
#include "protocol/ServerShared.h"

using ServerShared::TaskNewbieSubtype;
using ServerShared::TaskType;

namespace {
bool& mapBuilt() {
    static bool built = false;
    return built;
}

std::map<TaskTable, TaskConfigManager::RowSource>& sources() {
    static std::map<TaskTable, TaskConfigManager::RowSource> all;
    return all;
}

template <class Row>
std::vector<ITaskConfig*> tableRows() {
    std::vector<ITaskConfig*> rows;
    for (auto& [id, row] : Row::ConfigMap()) rows.push_back(row.get());
    return rows;
}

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

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto at = text.find(by, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
}  // namespace

const std::string& ITaskConfig::name() {
    if (!_name_lang) {
        _name = Lang::get(_name);
        _name_lang = true;
    }
    return _name;
}

void TaskChainRow::FromRow(const Tavrel::DataRow& row) {
    task_id = row.getInt32(0);
    task_type = row.getInt32(1);
    level_min_need = row.getInt32(2);
    task_group = row.getInt32(3);
    task_index = row.getInt32(4);
    task_id_before = row.getInt32(5);
    task_condition = row.getInt32(6);
    task_value = row.getInt64(7);
    reward = row.getString(8);
    setNameKey(row.getString(9));
    content = row.getString(10);
    content_param = row.getString(11);
    link = row.getString(12);
}

void TaskDailyRow::FromRow(const Tavrel::DataRow& row) {
    task_id = row.getInt32(0);
    task_type = row.getInt32(1);
    is_daily = true;
    task_condition = row.getInt32(2);
    task_value = row.getInt64(3);
    reward = row.getString(4);
    active_value = row.getInt32(5);
    setNameKey(row.getString(6));
    content = row.getString(7);
    content_param = row.getString(8);
    link = row.getString(9);
}

void TaskDailyActiveConfig::FromRow(const Tavrel::DataRow& row) {
    cfg_id = row.getInt32(0);
    active_value = row.getInt32(1);
    reward = row.getString(2);
    bounty_society_goods_count = row.getInt32(3);
    reward_dungeon = row.getString(4);
}

std::string TaskDailyActiveConfig::rewardFor(int dungeon_id) const {
    if (reward_dungeon.empty()) return reward;
    for (const auto& entry : split(reward_dungeon, kDungeonEntrySeparator)) {
        auto fields = split(entry, kDungeonFieldSeparator);
        if (fields.size() < kDungeonFields) continue;
        int low = std::atoi(fields[0].c_str());
        int high = std::atoi(fields[1].c_str());
        if (low <= dungeon_id && dungeon_id <= high) return fields[2];
    }
    return reward;
}

void TaskDailyActiveConfigManager::OnConfigLoaded(const int&, TaskDailyActiveConfig& row) {
    active_max = std::max(active_max, row.active_value);
}

TaskConfigManager& TaskConfigManager::getInstance() {
    static TaskConfigManager manager;
    return manager;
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
    mapBuilt() = true;
    addOwnTables();
    for (auto& [table, source] : sources())
        for (ITaskConfig* row : source())
            if (row) add(table, row);
    for (auto& [id, row] : _map) {
        if (row->task_id_before < 1) continue;
        if (auto* before = _map.find(row->task_id_before)) (*before)->task_id_after = row->task_id;
    }
}

void TaskConfigManager::add(TaskTable table, ITaskConfig* row) {
    if (_map.contains(row->task_id)) {
        engine::log::error("task id {} is in two task tables", row->task_id);
        throw Tavrel::DuplicateKeyError("task id " + std::to_string(row->task_id) + " is in two task tables");
    }
    row->content_show = TaskConfigEx::contentShow(*row);
    TaskConfigPtr shared = unowned(row);
    _map.insert(row->task_id, shared);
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

const std::vector<TaskConfigPtr>* TaskConfigManager::GetUserBackActivityTrialConfigByDay(int day) const {
    auto found = _dic_user_back__day__lst_config.find(day);
    return found == _dic_user_back__day__lst_config.end() ? nullptr : &found->second;
}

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

std::string contentShow(const ITaskConfig& task) {
    if (task.content_param.empty()) return Lang::get(task.content);
    return Lang::format(task.content, Lang::get(task.content_param));
}

}  // namespace TaskConfigEx
