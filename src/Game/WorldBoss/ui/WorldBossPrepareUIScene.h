#pragma once
// The world boss's prepare scene: one boss of the ladder at a time, with its figure, name and level, its
// description and rewards, and the battles left today; the arrows and a swipe step along the ladder. A boss
// whose campaign stage is not cleared stands grey and still and names that stage. Fight starts a battle with the
// main lineup after the day's allowance and the armour bag are checked.
//
//   WorldBossPrepareUIScene::Open();   // on the highest unlocked boss, the first while none is

#include <array>
#include <map>
#include <string>

#include "WorldBossPrepareUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

class SpineHero;
class UIThingClickTips;

class WorldBossPrepareUIScene : public UICodeGenerate::WorldBossPrepareUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "WorldBoss/WorldBossPrepareUIScene";
    static constexpr int kFaqId = 70070;
    static constexpr int kRewardSlots = 6;
    static constexpr float kTitleDelay = 0.05f;

    // Loads the scene, points it at the boss to show and pushes it.
    static void Open();
    // The boss the scene opens on: the highest unlocked one, else the first of the ladder.
    static int32_t bossToOpen();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void RefreshIndex(int32_t boss_id);
    void RefreshShowNum(const engine::Any& = {});
    void CheckButtonShow();
    void TitleShow();

    int32_t shownBoss() const { return now_boss_id; }
    // Whether the boss's figure stands still in grey (its stage is not cleared).
    bool figureFrozen() const;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;
    void _OnClickButton_fight() override;
    void _OnClickButton_change_team() override;
    void _OnClickButton_pre() override;
    void _OnClickButton_next() override;

  private:
    void _DoStartBossFight();
    void monthCardChanged() { RefreshShowNum(); }

    int32_t now_boss_id = 0;
    std::map<std::string, engine::Ref<SpineHero>> spindic;
    std::array<engine::Ref<UIThingClickTips>, kRewardSlots> m_things;
    engine::Ref<SpineHero> m_now_spine;
};
