#pragma once
// One stage of the campaign screen's row of nodes: "map-stage" label, the line to the next node, the target
// highlight and the lock, which plays its unlock animation when the player moves on to the stage.

#include "DungeonNodeUITplGen.h"

class DungeonNodeUITpl : public UICodeGenerate::DungeonNodeUITplGen {
  public:
    static constexpr const char* kTemplatePath = "Battle/DungeonNodeUITpl";
    static constexpr float kUnlockStep = 0.5f;

    // index_in_map counts from 1; moved says the scene has just moved to a new stage.
    void UpdatePosition(int map_id, int dungeon_id, bool on, int index_in_map, int map_last_dungeon_id, bool moved);
    // With play: the lock and its effect restart and the completion runs 1 s later; without: at once.
    void ShowUnlockAnimation(bool play, engine::Callback<void()> completion);

    void OnDeactivated() override;
};
