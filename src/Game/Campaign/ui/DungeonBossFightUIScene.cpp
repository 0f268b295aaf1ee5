/*
 * Plays back a finished fight from its report and then opens the result dialog. A BossFightScreen
 * is pushed as the scene's parameter, OnShowScene() keeps a copy of it and hands the report to the
 * play control, and both the replay's end and the return button lead to _OnFightFinish().
 * OnAwake() must have wired the widgets into the play control before that. What OnShowScene()
 * takes over from the rest of the interface, such as notices, level-up notices and the particle
 * layer, OnHideScene() gives back.
 */
#include "Game/Campaign/ui/DungeonBossFightUIScene.h"

#include "BattleProtocol.pb.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GuideSignals.h"

#include "Game/Battle/PlayerGroupSlots.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/Campaign/DungeonMap.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Lobby/LevelUpNotice.h"
#include "Game/Lobby/MainMenu.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace {

const Tavrel::ScreenClass<DungeonBossFightUIScene> kBossFight{DungeonBossFightUIScene::PREFAB_PATH};
// openScreen() with a BossFightScreen ends up here; the address travels inside an Any, and
// OnShowScene() gets it back by its type.
const Tavrel::ScreenEntry<BossFightScreen> kBossFightScreen{[](const BossFightScreen& s) {
    Tavrel::SceneManager::instance().pushScene<DungeonBossFightUIScene>(engine::Any(s));
}};

// The report shown; an address without one shows an empty report.
const ProtoMessage::MsgLobbyBattleReport& reportOf(const BossFightScreen& shown) {
    // Returns a reference in both cases: to the report that the address owns, valid while the
    // address keeps it, or to protobuf's static default message, which needs no owner.
    return shown.report ? *shown.report : ProtoMessage::MsgLobbyBattleReport::default_instance();
}

}  // namespace

DungeonBossFightUIScene* DungeonBossFightUIScene::Instance() {
    return Tavrel::UIManager::instance().GetUI<DungeonBossFightUIScene>();
}

// Runs the wiring once for the life of the scene. The play control's widget fields are filled
// before its init(), and a new field belongs above that call too.
void DungeonBossFightUIScene::OnAwake() {
    DungeonBossFightUISceneGen::OnAwake();
    _battle_play_control.text_round = c_text_round;
    _battle_play_control.psme = c_psm_extension.get();
    _battle_play_control.group_round = c_group_round->node();
    _battle_play_control.single_enemy_spine = c_entityspinebattleuitpl->node();
    _battle_play_control.playergroupuitpl = c_playergroupuitpl->node();
    _battle_play_control.imgae_effect_bg = c_image_effect->node();
    if (engine::Node* log = c_battlereportuitpl->node()) {
        _battle_report = Tavrel::SceneObjectEx::AddComponentIfNeeded<BattleReportUITpl>(log);
        // The log wakes now, though hidden, so that it keeps the lines of a replay before it is first opened.
        log->setActive(true);
        _battle_report->hide();
        _battle_play_control.battle_report = _battle_report.get();
    }
    DungeonMap::showOn(c_dungeon_map.get());
    _battle_play_control.init();
    PlayerGroupSlots::hideBeyondTeamSize(c_playergroupuitpl->node());
}

// Prepares the surroundings first and starts the replay near the end, when the play control is on
// top and the particle layer is set. Without a BossFightShowParam the scene still opens, with the
// main menu docked and the job button hidden, but sets no background and starts no replay.
void DungeonBossFightUIScene::OnShowScene(const engine::Any& param) {
    DungeonBossFightUISceneGen::OnShowScene(param);
    const auto* given = param.tryGet<BossFightShowParam>();
    // Made anew at every showing, and null when nothing was given, so the rewards, callbacks and
    // report of an earlier fight cannot reach this one.
    _param = given ? std::make_shared<BossFightShowParam>(*given) : nullptr;
    const bool main_menu = !_param || _param->main_menu;
    if (main_menu)
        MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    else
        MainMenu::hide();
    if (c_image_mainmenu_bg) c_image_mainmenu_bg->node()->setActive(main_menu);
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->hideNotice();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    // Level-up notices are held while the fight is on screen; OnHideScene() lets the waiting ones
    // out.
    LevelUpNotice::holdBack();

    const int job = _param ? _param->boss_job : 0;
    // Job 0 stands for no job and hides the button. Otherwise the number completes the picture's
    // name: job 3 loads ".../Icon/Job/img_job3.png".
    c_button_job->node()->setActive(job != 0);
    if (job != 0) c_image_job->setSprite(Utils::loadSprite(kJobIconFolder + std::to_string(job) + ".png", ownerKey()));
    if (auto* log = _battle_report.get()) log->hide();
    _battle_play_control.onTop();
    // The particle layer is shared with the other screens, so it is lent to this fight's skills
    // here and set back to 0 in OnHideScene().
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->setCurrentRenderLayer(_battle_play_control.getSkillLayer());
    Tavrel::AnimatorList* animators = nullptr;
    if (_param) Tavrel::DynamicBackgroundManager::SetBg(_param->bg_path, c_bg_cav->node(), true, &animators);
    if (_param) _battle_play_control.showBattle(reportOf(*_param), {this, &DungeonBossFightUIScene::_onReplayEnd});
    postSound("bgm_battle");
}

// Undoes OnShowScene(). A new global change made there needs its counterpart here, or it would
// stay in force on the next screen.
void DungeonBossFightUIScene::OnHideScene() {
    DungeonBossFightUISceneGen::OnHideScene();
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->showNotice();
    LevelUpNotice::showWaiting();
    if (auto* log = _battle_report.get()) log->hide();
    _battle_play_control.onLeaveTop();
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(0);
    Tavrel::DynamicBackgroundManager::ClearBg(c_bg_cav->node());
}

// Skips the rest of the replay. An unset can_return allows this at any round; when it is set and
// answers false, the replay simply goes on. For the campaign's boss that rule is
// canSkipBossFight(), which also tells the player why.
void DungeonBossFightUIScene::_OnClickButton_return() {
    postSound("btn_return");
    if (_param && _param->can_return && !_param->can_return(_battle_play_control.getCurrentRound())) return;
    // The replay may be cut short here, so the winner is read from the report, which holds the
    // outcome from the start.
    const bool won = _param && reportOf(*_param).report().is_attack_win();
    _battle_play_control.reset();
    _OnFightFinish(won, true);
}

void DungeonBossFightUIScene::_OnClickButton_report() {
    DungeonBossFightUISceneGen::_OnClickButton_report();
    if (auto* log = _battle_report.get()) log->show();
}

void DungeonBossFightUIScene::_OnClickButton_job() {
    postSound("btn_addition");
    if (_param) Tavrel::openScreen(JobTipScreen{.job = static_cast<ServerShared::JobType>(_param->boss_job)});
}

// Ends the fight for both ways out. The dialog needs a wanted result, a scene still showing and a
// parameter; the reset and the guide trigger below follow even when one of these is lacking.
void DungeonBossFightUIScene::_OnFightFinish(bool attacker_win, bool show_result) {
    if (show_result && IsShow() && _param) {
        auto statistics = std::make_shared<Tongjiinfo>(_battle_play_control.GetStatistical());
        int32_t damage = 0;
        // The damage shown is what the first entry of the beaten side has lost: 1000 hp at most
        // and 250 left give 750. An empty table or a null entry leaves it at 0.
        if (!statistics->beattackdic.empty()) {
            const auto& first = statistics->beattackdic.begin()->second;
            if (first) damage = first->hp_max - first->hp_left;
        }
        FightResultUIDialog::ViewData view;
        view.result_type = _param->result_type;
        // A practice challenge is presented as a victory whatever the report says; other fights go
        // by the attacker's result.
        view.victory = _param->result_type == FightResultType::HERO_PRACTICE_CHALLENGE_BOSS || attacker_win;
        // IsShow() is asked when the dialog calls back, not now, since the scene may have been
        // hidden in the meantime.
        view.pop_scene_on_click = {this, [this] { return IsShow(); }};
        view.close_callback = _param->close_call_back;
        view.damage_value = damage;
        view.statistical = statistics;
        view.thing_award = _param->rewards;
        view.remain_hp_permill = _param->remain_hp_permill;
        view.challenge_boss_damage_value = _param->challenge_boss_damage_value;
        FightResultUIDialog::Open(std::move(view));
    }
    _battle_play_control.reset();
    GuideSignals::trigger(static_cast<ServerShared::SpecialTriggerType>(kGuideTriggerBossFightFinish));
}

// Takes away the two ways to interrupt the replay and keeps the network waiting display from
// appearing. The step numbers play no part, and ExitGuideMode() must follow to restore the three
// settings.
void DungeonBossFightUIScene::EnterGuideMode(int, int) {
    Tavrel::NetWaitingUI::getInstance().CanShow(false);
    c_button_return->node()->setActive(false);
    c_button_report->node()->setActive(false);
}

void DungeonBossFightUIScene::ExitGuideMode(int, int) {
    Tavrel::NetWaitingUI::getInstance().CanShow(true);
    c_button_return->node()->setActive(true);
    c_button_report->node()->setActive(true);
}
