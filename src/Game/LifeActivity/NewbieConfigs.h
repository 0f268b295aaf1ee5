#pragma once
// The newbie activity's tables: the trial tasks by newbie day, the login-day rewards and the weekly bundles (all
// three join the task map, their tasks live in the task store), and the activity-point chests of the trial.

#include <cstdint>
#include <string>

#include "Game/Task/TaskConfig.h"
#include "framework/assets/GameConfigManager.h"

struct ActivityNewbieTrialConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityNewbieTrialConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_newbie_trial";
    void FromRow(const Tavrel::DataRow& row) override;
};

// A login reward; its task value is the login day it pays out on, which is also its newbie day.
struct ActivityNewbieLoginConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityNewbieLoginConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_newbie_login";
    void FromRow(const Tavrel::DataRow& row) override;
};

// A bundle sold in the store; its task value is the week it is offered in (1 or 2).
struct ActivityNewbieBundleConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityNewbieBundleConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_newbie_bundle";
    int charge_cfg_id = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

// A chest or hero reward on the trial's points bar. Chest 0 is drawn but never lights a red dot.
struct ActivityNewbieTrialActiveConfigManager;
struct ActivityNewbieTrialActiveConfig
    : Tavrel::ConfigRow<ActivityNewbieTrialActiveConfig, ActivityNewbieTrialActiveConfigManager, int> {
    enum Appearance { HERO = 1, CHEST = 2, CHEST_COUNT = 3 };
    int cfg_id = 0;
    int active_value = 0;
    std::string reward;
    int group = 0;
    // The place on the bar as a share of its length.
    float prograss_position = 0;
    int appearance_type = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct ActivityNewbieTrialActiveConfigManager : Tavrel::GameConfigManager<int, ActivityNewbieTrialActiveConfig> {
    ActivityNewbieTrialActiveConfigManager() : GameConfigManager("cfg/activity/cfg_activity_newbie_trial_active") {}
};

// The newbie calendar: day 1 is the day the account was made, counted by server midnights; week 1 holds days 1
// to 7, week 2 everything after.
namespace NewbieCalendar {
int today();
int week();
int firstDayOfWeek();
}  // namespace NewbieCalendar

extern template class Tavrel::ConfigSingleton<ActivityNewbieTrialActiveConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieBundleConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieLoginConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityNewbieTrialConfig>>;
