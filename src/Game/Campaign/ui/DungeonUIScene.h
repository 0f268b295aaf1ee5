#pragma once
// The campaign screen, the first thing the player sees after login. The lineup fights an endless series of small
// waves against monsters of the current stage, made up on the client and replayed by the campaign play control;
// coins and experience fly from each beaten wave into the chest. The screen also shows the stages of the current
// map as a row of nodes, the chest whose look tells how long rewards have been gathering, and the buttons for
// the boss challenge (or, on an old map, the way to the next map), the fast fight, the lineup and the world map.
//
// Wave cycle: a wave starts, "Enemy_Spotted" shows for 1 s, the replay runs, 1 s after its end the waiting look
// returns with a countdown of 6 per-second ticks (counted only while the scene is on top), then the next wave.
// Leaving the top drops the running wave. A wave needs a hero in the lineup; without one it is skipped and the
// countdown starts again.

#include <memory>
#include <string>
#include <vector>

#include "BattleUISceneGen.h"
#include "Game/Campaign/DungeonBattlePlayControl.h"
#include "Game/Campaign/ui/DungeonBossFightUIScene.h"
#include "framework/assets/SpineManager.h"

class DungeonNodeUITpl;
namespace ProtoMessage {
class MsgDungeonOfflineAwardInfo;
class MsgLobbyBattleReport;
class MsgLobbyStartBossFightResult;
}  // namespace ProtoMessage

class DungeonUIScene : public UICodeGenerate::BattleUISceneGen, public Tavrel::IGuideUI {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/BattleUIScene";
    static constexpr int kNodePreload = 10;
    static constexpr int kCountdownTicks = 6;
    static constexpr float kEnemySpottedTime = 1.0f;
    static constexpr float kWaitingLookDelay = 1.0f;
    static constexpr int kCommentStage = 21;
    // What the boss-fight scene shows of the server's answer to the boss challenge of the current stage.
    static DungeonBossFightUIScene::BossFightShowParam bossFightOf(
        const ProtoMessage::MsgLobbyStartBossFightResult& result);
    // Chest looks by seconds of gathered reward.
    static constexpr int kChestFirstLook = 300;
    static constexpr int kChestSecondLook = 1800;
    static constexpr int kChestThirdLook = 7200;
    // Boss fights can be skipped at once beyond this stage, or above this VIP level, or after this round.
    static constexpr int kSkipFreeStage = 40;
    static constexpr int kSkipFreeVipLevel = 1;
    static constexpr int kSkipFreeRound = 3;
    static constexpr int kGuideBossStep = 5000;
    static constexpr int kGuideWorldStep = 6000;
    static constexpr const char* kExpIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/exp.png";

    // The loaded scene, or null.
    static DungeonUIScene* Instance();
    // The lobby calls these before it pushes the scene and when it is popped.
    static void Initialize();
    static void Uninitialize();
    // Brings the campaign to the top of the scene stack; the parameter is not used.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnTop() override;
    void OnLeaveTop() override;

    // The claim animation after the offline reward was collected.
    void ShowAward(const ProtoMessage::MsgDungeonOfflineAwardInfo& info);
    void updateDungeonName(int dungeon_id);
    void EnterGuideMode(int step, int sub_step) override;
    void ExitGuideMode(int step, int sub_step) override;

    // The stage the waves, background and highlight use.
    static int targetDungeonId();
    // Whether a boss replay may be skipped at the given round.
    static bool canSkipBossFight(int round);
    // The scroll position of the target among the map's stages; 0 for a map of one stage.
    static float nodeScrollPosition(int first, int last, int target);
    // Chest claim flight: batches and pieces per batch by the seconds claimed.
    static std::pair<int, int> awardBatches(int seconds);

    DungeonBattlePlayControl& playControl() { return _battle_play_control; }
    bool fightFinished() const { return _fight_finish; }
    int countdownLeft() const { return _cd_left_time; }
    void StartDungeon();
    // The waiting look a left page brings back a second after it left the top, brought back now (and not again a
    // second later): the page so comes back on top as it would after that second.
    void ShowWaitingLookNow();

  protected:
    void _OnClickButton_bosschallenge() override;
    void _OnClickButton_next_map() override;
    void _OnClickButton_quicklybattle() override;
    void _OnClickButton_team() override;
    void _OnClickbutton_reward() override;
    void _OnClickbutton_world() override;

  private:
    void _Initialize();
    void _Uninitialize();
    void _UpdateDungeonInfo();
    void _rebuildNodes(int map_id, int target, bool moved);
    void _showRateTexts();
    void _SwitchUI(bool fight);
    void _startReplay(std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> report);
    void _OnFightFinish();
    void _ShowWaitingLook();
    void _onWaveEnd(bool);
    void _OnDungeonCDCountDown();
    void _ShowFightReward();
    void _flyDrop(engine::Shared<engine::Sprite> icon);
    void _ShowBaoXiangState();
    void _OnFastFightCountChange(const engine::Any&);
    void _OnStartBossFightResult(const engine::Any& reply);
    void _OnUserLevelChange(const engine::Any&);
    void _onLineupChanged();
    void _onHeroSync();
    void _refreshTeamRedDot();
    void _PlayBgm(const engine::Any&);
    void _OnClickNextMap();
    void _DoFastFight();
    bool _CheckCanMonthVipFast() const;
    void _startBossFight();
    void _freezeBackground(bool frozen);
    void _onRewardInfo(const ProtoMessage::MsgDungeonOfflineAwardInfo& info);

    DungeonBattlePlayControl _battle_play_control;
    bool _first_start_fight = false;
    std::vector<engine::Ref<DungeonNodeUITpl>> _node_pool;
    Tavrel::AnimatorList* _bg_animator_list = nullptr;
    engine::Ref<Tavrel::AnimatorList> _bg_animators;
    int _last_target_dungeon_id = 0;
    int _cd_left_time = 0;
    // Counts the waiting looks brought back at once: those due until then are dropped.
    int _waiting_looks_now = 0;
    bool _fight_finish = true;
    bool _guide_mode = false;
    bool _on_top = false;
};
