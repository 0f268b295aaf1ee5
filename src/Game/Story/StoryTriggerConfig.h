#pragma once
// The story dialogues that belong to a newly cleared campaign stage: one to begin with, one to end with.

#include "framework/assets/GameConfigManager.h"

struct StoryTriggerConfigManager;
struct StoryTriggerConfig : Tavrel::ConfigRow<StoryTriggerConfig, StoryTriggerConfigManager, int> {
    int dungeon_id = 0;
    int begin_shot_id = 0;
    int end_shot_id = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, dungeon_id, begin_shot_id, end_shot_id); }
};
struct StoryTriggerConfigManager : Tavrel::GameConfigManager<int, StoryTriggerConfig> {
    StoryTriggerConfigManager() : GameConfigManager("cfg/guide/cfg_story_trigger") {}
    static StoryTriggerConfigManager& getInstance() { return StoryTriggerConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<StoryTriggerConfigManager>;
