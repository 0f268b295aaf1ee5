#pragma once
// The goddess's and the lucky place's task tables (task types 14 and 15), which the task system merges with its
// own, and the lucky wheel's spin-gift table. The tasks count today's progress and carry a jump link for their
// go button. The wheel takes its spin gifts from the server's rows; the table is the client's copy of them.

#include "Game/Task/TaskConfig.h"
#include "framework/assets/ConfigSingleton.h"

// Columns: task_id, task_type, task_condition, task_value, reward, name, content, content_param, link.
struct EventTaskTableRow : ITaskConfig, Tavrel::IGameConfig {
    void FromRow(const Tavrel::DataRow& row) override;
};

struct EventGodTaskConfig : EventTaskTableRow, TaskTableRow<EventGodTaskConfig> {
    static constexpr const char* kPath = "cfg/event/cfg_event_god_task";
};
using EventGodTaskConfigManager = TaskTableManager<EventGodTaskConfig>;

struct EventLuckyPlaceTaskConfig : EventTaskTableRow, TaskTableRow<EventLuckyPlaceTaskConfig> {
    static constexpr const char* kPath = "cfg/event/cfg_event_lucky_place_task";
};
using EventLuckyPlaceTaskConfigManager = TaskTableManager<EventLuckyPlaceTaskConfig>;

struct EventLuckyPlaceWheelGiftConfigManager;
struct EventLuckyPlaceWheelGiftConfig
    : Tavrel::ConfigRow<EventLuckyPlaceWheelGiftConfig, EventLuckyPlaceWheelGiftConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t condition = 0;
    std::string reward_str;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct EventLuckyPlaceWheelGiftConfigManager : Tavrel::GameConfigManager<int32_t, EventLuckyPlaceWheelGiftConfig> {
    EventLuckyPlaceWheelGiftConfigManager() : GameConfigManager("cfg/event/cfg_event_lucky_place_wheel_gift") {}
};

extern template class Tavrel::ConfigSingleton<EventLuckyPlaceWheelGiftConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<EventGodTaskConfig>>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<EventLuckyPlaceTaskConfig>>;
