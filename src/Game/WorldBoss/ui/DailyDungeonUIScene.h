#pragma once
// The daily challenge hub: one entry per daily mode (adventure, the sky tower, the trial, the world boss and the
// abyss), each with its lock while the player's level is below the mode's gate, the level that opens it and the
// red dot its mode keeps. A tap on an open entry opens the mode's own scene; the hub keeps no state of its own.
//
//   DailyDungeonUIScene::Open();

#include <string>

#include "DailyDungeonItemUITplGen.h"
#include "DailyDungeonUISceneGen.h"
#include "Game/Common/LevelOpenConfig.h"
#include "engine/core/Any.h"

// One entry of the hub. The hub sets its type before it first shows it; each show reads the gate again.
class DailyDungeonItemUITpl : public UICodeGenerate::DailyDungeonItemUITplGen {
  public:
    enum class DailyType { ADVENTURE = 0, SKY = 1, Trial = 2, WORLD_BOSS = 3, ABYSS = 4 };

    DailyType type = DailyType::ADVENTURE;

    // The level row in front of a mode.
    static ServerShared::LevelOpenID levelTypeOf(DailyType type);

    bool unlocked() const { return _unlocked; }
    void OnShow() override;
    void Refresh();

  protected:
    void _OnClickButton_enter() override;

  private:
    void Enter();

    bool _unlocked = false;
    ServerShared::LevelOpenID _leveltype = ServerShared::LevelOpenID::ADVENTURE;
};

class DailyDungeonUIScene : public UICodeGenerate::DailyDungeonUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Daily/DailyDungeonUIScene";

    static void Open();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;

    // The entry of a mode; null before the hub has woken.
    DailyDungeonItemUITpl* entry(DailyDungeonItemUITpl::DailyType type) const;

  protected:
    void _OnClickButton_return() override;
};
