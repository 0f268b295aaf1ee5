/*
 * Declares the row types that tie each table's path to the code that parses it. Task rows derive
 * from ITaskConfig, so the task code can handle them through one base pointer, and from
 * TaskTableRow for their own type, so each table keeps a separate map. The lock and rank rows are
 * plain config rows with a manager of their own. The extern templates at the end rely on the
 * matching definitions in the source file.
 */
#pragma once
// The server-opening event's tables: the QMKH tasks (type 20), their group locks and points rewards; the race
// tasks (type 21) and rank bands; the opening charge (22), charge-streak (23) and spend (24) tasks. The task
// tables join the task map; the tabs read their tasks through the task store.

#include <cstdint>
#include <string>

#include "Game/LifeActivity/PointsChestTable.h"
#include "Game/Task/TaskConfig.h"
#include "framework/assets/GameConfigManager.h"

struct ActivityQmkhTaskConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityQmkhTaskConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_qmkh_task";
    // Of the task tables here only this one has the column; FromRow expects it between the reward
    // and the name key.
    int qmkh_active_value = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

// The row's base takes the manager as a template argument and the manager's base takes the row, so
// one of the two has to be declared ahead.
struct ActivityQmkhTaskLockConfigManager;
// Carries a condition and a value as a task does, but is not an ITaskConfig, so it does not join
// the task map.
struct ActivityQmkhTaskLockConfig
    : Tavrel::ConfigRow<ActivityQmkhTaskLockConfig, ActivityQmkhTaskLockConfigManager, int32_t> {
    int32_t task_group = 0;
    int32_t task_condition = 0;
    int64_t task_value = 0;
    std::string content;
    std::string content_param;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct ActivityQmkhTaskLockConfigManager : Tavrel::GameConfigManager<int32_t, ActivityQmkhTaskLockConfig> {
    ActivityQmkhTaskLockConfigManager() : GameConfigManager("cfg/activity/cfg_activity_qmkh_task_lock") {}
};

// Adds only the path; the columns and their parsing come from the shared points-chest row.
struct ActivityQmkhTaskActiveConfig : PointsChestRow<ActivityQmkhTaskActiveConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_qmkh_task_active";
};
using ActivityQmkhTaskActiveConfigManager = PointsChestTable<ActivityQmkhTaskActiveConfig>;

struct ActivityTshjTaskConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityTshjTaskConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_tshj_task";
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ActivityTshjRankRewardConfigManager;
// One reward for a band of ranks, bounded by rank_min and rank_max.
struct ActivityTshjRankRewardConfig
    : Tavrel::ConfigRow<ActivityTshjRankRewardConfig, ActivityTshjRankRewardConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t rank_min = 0;
    int32_t rank_max = 0;
    std::string reward;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct ActivityTshjRankRewardConfigManager : Tavrel::GameConfigManager<int32_t, ActivityTshjRankRewardConfig> {
    ActivityTshjRankRewardConfigManager() : GameConfigManager("cfg/activity/cfg_activity_tshj_rank_reward") {}
};

// The charge and spend tables share one layout.
struct KFHDMoneyTaskRow : ITaskConfig, Tavrel::IGameConfig {
    // One parser serves both tables, so a column added to one must be added to the other as well.
    // The task_subtype field is not filled, as neither table has it.
    void FromRow(const Tavrel::DataRow& row) override;
};
// A type of its own although the layout is shared: the separate TaskTableRow base keeps charge
// rows and spend rows in different maps.
struct ActivityKfczTaskConfig : KFHDMoneyTaskRow, TaskTableRow<ActivityKfczTaskConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_kfcz_task";
};
struct ActivityKfxfTaskConfig : KFHDMoneyTaskRow, TaskTableRow<ActivityKfxfTaskConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_kfxf_task";
};
// A streak milestone in days of charging; value 0 is the daily free box.
struct ActivityKflxczTaskConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityKflxczTaskConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_kflxcz_task";
    // Has its own parser because is_daily is worked out from a cell's text and the table has no
    // name, content or link columns.
    void FromRow(const Tavrel::DataRow& row) override;
};

// These stop each including file from instantiating the singletons itself. A new table needs both
// a line here and its definition in the source file, or the link fails.
extern template class Tavrel::ConfigSingleton<ActivityQmkhTaskLockConfigManager>;
extern template class Tavrel::ConfigSingleton<ActivityTshjRankRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKfczTaskConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKflxczTaskConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityKfxfTaskConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityQmkhTaskConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityTshjTaskConfig>>;
extern template class Tavrel::ConfigSingleton<PointsChestTable<ActivityQmkhTaskActiveConfig>>;
