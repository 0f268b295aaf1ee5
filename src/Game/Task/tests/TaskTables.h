#pragma once
// Writes small task tables into a loose content folder and points the asset loader at it.

#include <string>

#include "framework/assets/tests/LooseTables.h"

struct TaskTables : testcontent::LooseTables {
    TaskTables() : LooseTables("task") {}

    static constexpr const char* kChainHeader =
        "task_id,task_type,level_min_need,task_group,task_index,task_id_before,task_condition,task_value,reward,name,"
        "content,content_param,link\n";
    static constexpr const char* kDailyHeader =
        "task_id,task_type,task_condition,task_value,reward,active_value,name,content,content_param,link\n";
    static constexpr const char* kChestHeader =
        "cfg_id,active_value,reward,bounty_society_goods_count,reward_dungeon\n";

    // Every table present, so a test writes only the ones it cares about.
    void empty() {
        table("cfg/task/cfg_task_main", kChainHeader);
        table("cfg/task/cfg_task_achievement", kChainHeader);
        table("cfg/task/cfg_task_grow_up", kChainHeader);
        table("cfg/task/cfg_task_daily", kDailyHeader);
        table("cfg/task/cfg_task_daily_active", kChestHeader);
    }
};
