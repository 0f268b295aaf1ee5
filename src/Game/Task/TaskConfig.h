#pragma once
// Task rows. Every task of every feature is one ITaskConfig row; the task dialog's four tables and the daily
// activity chests live here, and TaskConfigManager merges the rows of all task tables into one map by task id,
// links each task to its successor and fills its display text. Tables of other features join the merge by
// registering their rows under their slot before the manager is first used:
//
//   const bool kRows = TaskConfigManager::registerTable(TaskTable::NewbieTrial, [] { return newbieTrialRows(); });
//
// Rows are shared: the hot activity replaces rows at run time (UpdateTask) and task infos keep the row they had.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// One task row; a table without a column for a member leaves it at its default.
struct ITaskConfig {
    virtual ~ITaskConfig() = default;

    int task_id = 0;
    int task_type = 0;
    bool is_daily = false;
    int task_condition = 0;
    std::int64_t task_value = 0;
    std::string reward;
    int level_min_need = 0;
    int task_id_before = 0;
    int task_id_after = 0;
    int task_group = 0;
    int task_index = 0;
    int active_value = 0;
    int task_subtype = 0;
    int newbie_active_value = 0;
    std::string selling_price;
    int newbie_day = 0;
    std::string content;
    std::string content_param;
    std::string content_show;
    std::string link;
    int activity_day = 0;
    int user_back_active_value = 0;

    // The localised name; the key is looked up on first read and the text kept.
    const std::string& name() { return _name.get(); }
    void setNameKey(std::string key) { _name.setKey(std::move(key)); }

  private:
    Tavrel::LocalisedText _name;
};
using TaskConfigPtr = std::shared_ptr<ITaskConfig>;

// The main, achievement and growth tables share one column layout.
struct TaskChainRow : ITaskConfig, Tavrel::IGameConfig {
    void FromRow(const Tavrel::DataRow& row) override;
};

struct TaskDailyRow : ITaskConfig, Tavrel::IGameConfig {
    void FromRow(const Tavrel::DataRow& row) override;
};

template <class Row>
struct TaskTableManager : Tavrel::GameConfigManager<int, Row> {
    TaskTableManager() : Tavrel::GameConfigManager<int, Row>(Row::kPath) {}
};

template <class Self>
struct TaskTableRow {
    using Manager = TaskTableManager<Self>;
    static Manager& getManager() { return Tavrel::ConfigSingleton<Manager>::Instance(); }
    static const auto& ConfigMap() { return getManager().ConfigMap(); }
    static engine::Ptr<Self> Get(int id) { return getManager().GetConfig(id); }
};

struct TaskMainConfig : TaskChainRow, TaskTableRow<TaskMainConfig> {
    static constexpr const char* kPath = "cfg/task/cfg_task_main";
};
struct TaskAchievementConfig : TaskChainRow, TaskTableRow<TaskAchievementConfig> {
    static constexpr const char* kPath = "cfg/task/cfg_task_achievement";
};
struct TaskGrowUpConfig : TaskChainRow, TaskTableRow<TaskGrowUpConfig> {
    static constexpr const char* kPath = "cfg/task/cfg_task_grow_up";
};
struct TaskDailyConfig : TaskDailyRow, TaskTableRow<TaskDailyConfig> {
    static constexpr const char* kPath = "cfg/task/cfg_task_daily";
};
using TaskMainConfigManager = TaskTableManager<TaskMainConfig>;
using TaskAchievementConfigManager = TaskTableManager<TaskAchievementConfig>;
using TaskGrowUpConfigManager = TaskTableManager<TaskGrowUpConfig>;
using TaskDailyConfigManager = TaskTableManager<TaskDailyConfig>;

// A daily activity chest, opened at a number of the day's activity points.
struct TaskDailyActiveConfigManager;
struct TaskDailyActiveConfig : Tavrel::ConfigRow<TaskDailyActiveConfig, TaskDailyActiveConfigManager, int> {
    int cfg_id = 0;
    int active_value = 0;
    std::string reward;
    int bounty_society_goods_count = 0;
    // "min*max*items" entries joined by '#': the reward while the day's campaign stage lies in [min, max].
    std::string reward_dungeon;

    // The items the chest gives on the day whose campaign stage is dungeon_id.
    std::string rewardFor(int dungeon_id) const;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct TaskDailyActiveConfigManager : Tavrel::GameConfigManager<int, TaskDailyActiveConfig> {
    TaskDailyActiveConfigManager() : GameConfigManager("cfg/task/cfg_task_daily_active") {}
    // The highest threshold of all chests: the length of the daily activity bar.
    int active_max = 0;

  protected:
    void OnConfigLoaded(const int&, TaskDailyActiveConfig& row) override;
};

// The task tables in the order they are merged.
enum class TaskTable {
    Main = 1,
    Daily,
    Achievement,
    GrowUp,
    NewbieTrial,
    NewbieLogin,
    NewbieBundle,
    EventGod,
    EventLuckyPlace,
    Qmkh,
    Tshj,
    Kfcz,
    TreviFountain,
    Kflxcz,
    UserBackTrial,
    Kfxf,
};

class TaskConfigManager {
  public:
    // The rows of one table, in table order; they must stay alive for the process.
    using RowSource = std::function<std::vector<ITaskConfig*>()>;
    using Map = engine::OrderedMap<int, TaskConfigPtr>;

    static TaskConfigManager& getInstance();
    // False (and an error logged) once the merged map has been built.
    static bool registerTable(TaskTable table, RowSource source);

    TaskConfigPtr getConfig(int task_id) const;
    const Map& ConfigMap() const { return _map; }
    // The returning-player trial rows of one activity day; null when the day has none.
    const std::vector<TaskConfigPtr>* GetUserBackActivityTrialConfigByDay(int day) const;
    // Merges rows made at run time: each replaces any row of its id. No successor links are made.
    void UpdateTask(const std::vector<TaskConfigPtr>& rows);

    int newbie_day_max() const { return _newbie_day_max; }
    int user_back_activity_day_max() const { return _user_back_activity_day_max; }
    int kflxcz_day_max = 0;

  private:
    TaskConfigManager();
    void add(TaskTable table, ITaskConfig* row);

    Map _map;
    std::map<int, std::vector<TaskConfigPtr>> _dic_user_back__day__lst_config;
    int _newbie_day_max = 0;
    int _user_back_activity_day_max = 0;
};

namespace TaskConfigEx {
// A paid bundle: a newbie trial sale, any newbie bundle, or a wishing-fountain task with a price.
bool isSellingTask(const ITaskConfig& task);
// The row's description: its content text, with its parameter's text as argument 0 when it has one.
std::string contentShow(const ITaskConfig& task);

// A selling task priced in game money, as its selling price gives two costs: the price to pay (the first cost)
// and the struck-out full price (the second), both shown in the money of the first.
struct SellingCosts {
    std::string price, full;
    int money_type = 0;
};
// None when the selling price is not two costs.
std::optional<SellingCosts> sellingCosts(const ITaskConfig& task);
}  // namespace TaskConfigEx

extern template class Tavrel::ConfigSingleton<TaskDailyActiveConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<TaskMainConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<TaskAchievementConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<TaskGrowUpConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<TaskDailyConfig>>;
