/*
 * Pairs each row type with the manager that loads its table, keyed by an int32_t. The login and
 * gift managers pass their path to the base constructor, while the trial and chest rows carry it
 * as kPath for a shared manager template. UserBackProxy reads the login and gift rows; the trial
 * and chest rows reach TaskProxy through the callbacks set in the .cpp.
 */
#pragma once
// The returning-player tables: a reward per login day, the gift packs, the trial tasks (which join the task map
// as type 16) and the trial's points chests, of which chest 0 sits apart at the end of the bar.

#include <cstdint>
#include <string>

#include "Game/LifeActivity/PointsChestTable.h"
#include "Game/Task/TaskConfig.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// Declared ahead because row and manager name each other as template arguments.
struct ActivityUserBackLoginConfigManager;
struct ActivityUserBackLoginConfig
    : Tavrel::ConfigRow<ActivityUserBackLoginConfig, ActivityUserBackLoginConfigManager, int32_t> {
    int32_t login_day = 0;
    std::string reward;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct ActivityUserBackLoginConfigManager : Tavrel::GameConfigManager<int32_t, ActivityUserBackLoginConfig> {
    ActivityUserBackLoginConfigManager() : GameConfigManager("cfg/activity/cfg_activity_user_back_login") {}
};

struct ActivityUserBackGiftConfigManager;
struct ActivityUserBackGiftConfig
    : Tavrel::ConfigRow<ActivityUserBackGiftConfig, ActivityUserBackGiftConfigManager, int32_t> {
    int32_t gift_id = 0;
    // The purchase limit: with 2, CheckGiftCanBuy allows a buy at counts 0 and 1 and refuses at 2.
    int32_t buy_count = 0;
    int32_t charge_cfg_id = 0;
    std::string old_price;
    std::string reward;
    // Localised on first read and kept.
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    // Read through name(), which is not const, so a const row cannot give its name.
    Tavrel::LocalisedText _name;
};
struct ActivityUserBackGiftConfigManager : Tavrel::GameConfigManager<int32_t, ActivityUserBackGiftConfig> {
    ActivityUserBackGiftConfigManager() : GameConfigManager("cfg/activity/cfg_activity_user_back_gift") {}
};

// Adds no fields of its own: those FromRow fills are inherited.
struct ActivityUserBackTrialConfig : ITaskConfig, Tavrel::IGameConfig, TaskTableRow<ActivityUserBackTrialConfig> {
    static constexpr const char* kPath = "cfg/activity/cfg_activity_user_back_trial";
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ActivityUserBackTrialActiveConfig : PointsChestRow<ActivityUserBackTrialActiveConfig> {
    // PointsChestTable's constructor reads this as Row::kPath, so the name must stay.
    static constexpr const char* kPath = "cfg/activity/cfg_activity_user_back_trial_active";
    // This chest is still passed to TaskProxy with the others, and its points count towards
    // active_max.
    static constexpr int32_t SPECIAL_AWARD_CFG_ID = 0;
};
using ActivityUserBackTrialActiveConfigManager = PointsChestTable<ActivityUserBackTrialActiveConfig>;

// A new table needs its line both here and in the .cpp.
extern template class Tavrel::ConfigSingleton<ActivityUserBackLoginConfigManager>;
extern template class Tavrel::ConfigSingleton<ActivityUserBackGiftConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityUserBackTrialConfig>>;
extern template class Tavrel::ConfigSingleton<PointsChestTable<ActivityUserBackTrialActiveConfig>>;
