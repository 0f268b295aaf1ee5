/*
 * Plays a recorded fight between two lineups and hands its outcome to the result dialog.
 * showBattle loads the scene, stores a closure in finish_call_back that will build the dialog's
 * data, starts the play control and then pushes the scene. Both the end of the replay and leaving
 * the scene go through _handOn, and is_report_showed lets just one of them run the closure. OnTop
 * clears that flag, so a scene that comes on top again can hand on its result again. The closure
 * reads the play control's statistics, so it has to run before OnLeaveTop resets that control.
 */
#include "Game/Campaign/ui/PVPBattleUIScene.h"

#include "Game/Battle/FightOpponent.h"
#include "Game/Battle/PlayerGroupSlots.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "framework/core/GameHelper.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace {

const Tavrel::ScreenClass<PVPBattleUIScene> kPvp{PVPBattleUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<PvpBattleScreen> kPvpBattleScreen{[](const PvpBattleScreen& s) {
    PVPBattleUIScene::showBattle(s.attacker_name, s.defender_name, s.report.get(), s.win, s.award, s.result_closed,
                                 s.result_type);
}};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TeamHPControl, and the unique_ptr that owns it needs the complete type to delete it.
PVPBattleUIScene::PVPBattleUIScene() = default;
PVPBattleUIScene::~PVPBattleUIScene() = default;

void PVPBattleUIScene::showBattle(const std::string& attacker_name, const std::string& defender_name,
                                  const ProtoMessage::MsgLobbyBattleReport* battle_report, bool win,
                                  std::vector<PVPFightAward> award,
                                  engine::Callback<void()> result_dialog_close_call_back, FightResultType result_type) {
    if (!battle_report) return;
    auto* scene = Tavrel::UIManager::instance().LoadUI<PVPBattleUIScene>();
    if (!scene) return;
    // Set before the replay starts, because _onFightFinish goes straight to this callback. The
    // closure copies the awards and the close callback into the view instead of moving them out,
    // so it can run more than once.
    scene->finish_call_back = {
        scene, [scene, win, award = std::move(award), close = std::move(result_dialog_close_call_back), result_type] {
            FightResultUIDialog::ViewData view;
            view.result_type = result_type;
            view.victory = win;
            view.pvp_award = award;
            view.close_callback = close;
            // Asked when the dialog closes, not when it opens: after a full replay the scene is
            // still shown and is popped, while a scene the player has already left must not cause
            // a second pop.
            view.pop_scene_on_click = {scene, [scene] { return scene->IsShow(); }};
            // The dialog gets its own statistics object, so it does not depend on the play
            // control, which OnLeaveTop resets right after the hand-on.
            view.statistical = std::make_shared<Tongjiinfo>(scene->_battle_play_control.GetStatistical());
            view.statistical->otherface = FightOpponent::take();
            FightResultUIDialog::Open(std::move(view));
        }};
    scene->_battle_play_control.showBattle(*battle_report, {scene, &PVPBattleUIScene::_onFightFinish});
    if (scene->_team_hp_control) scene->_team_hp_control->onBattleStart();
    scene->_setName(attacker_name, defender_name);
    // Pushed last, once the callback, the replay and the names are in place.
    Tavrel::SceneManager::instance().pushScene(scene);
}

void PVPBattleUIScene::OnAwake() {
    PVPBattleUISceneGen::OnAwake();
    // The play control works on widgets of this scene that it does not look up itself, so they are
    // all assigned before init() runs below.
    _battle_play_control.text_round = c_text_round;
    _battle_play_control.psme = c_psm_extension.get();
    _battle_play_control.group_round = c_group_round->node();
    _battle_play_control.top_player_group_ui_tpl = c_playergroupuitpl01->node();
    _battle_play_control.bottom_player_group_ui_tpl = c_playergroupuitpl02->node();
    if (engine::Node* log = c_battlereportuitpl->node()) {
        _battle_report = Tavrel::SceneObjectEx::AddComponentIfNeeded<BattleReportUITpl>(log);
        // The log wakes now, though hidden, so that it keeps the lines of a replay before it is first opened.
        log->setActive(true);
        _battle_report->hide();
        _battle_play_control.battle_report = _battle_report.get();
    }
    // Keeps a plain pointer to _battle_play_control. The control is declared before it in the
    // class, so it is destroyed after it and the pointer stays valid.
    _team_hp_control =
        std::make_unique<TeamHPControl>(&_battle_play_control, c_slider_health_blue.get(), c_slider_health_red.get());
    // The sliders serve as HP bars, so the player must not be able to drag them.
    c_slider_health_blue->setInteractable(false);
    c_slider_health_red->setInteractable(false);
    _battle_play_control.init();
    PlayerGroupSlots::hideBeyondTeamSize(c_playergroupuitpl01->node());
    PlayerGroupSlots::hideBeyondTeamSize(c_playergroupuitpl02->node());
}

void PVPBattleUIScene::OnTop() {
    PVPBattleUISceneGen::OnTop();
    Tavrel::GameHelper::SetFrame(true);
    postSound("bgm_battle");
    is_report_showed = false;
    if (auto* log = _battle_report.get()) log->hide();
    _battle_play_control.onTop();
    // Particles are drawn on the skill layer while the scene is on top; OnLeaveTop puts the layer
    // back to 0.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->setCurrentRenderLayer(_battle_play_control.getSkillLayer());
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    MainMenu::setButtonsMask(true);
}

void PVPBattleUIScene::OnLeaveTop() {
    PVPBattleUISceneGen::OnLeaveTop();
    Tavrel::GameHelper::SetFrame(false);
    postSound("bgm_main");
    // Must come before reset(): the callback still reads this fight's statistics. It does nothing
    // when the replay had already ended and handed on its result.
    _handOn();
    _battle_play_control.reset();
    if (auto* log = _battle_report.get()) log->hide();
    _battle_play_control.onLeaveTop();
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(0);
}

void PVPBattleUIScene::_handOn() {
    if (is_report_showed) return;
    // Set before the call, so that leaving the scene as a consequence of the callback cannot run
    // it a second time.
    is_report_showed = true;
    if (finish_call_back) finish_call_back();
}

// The argument is ignored: the dialog shows the `win` given to showBattle, which is seen from the
// player's side and not the attacker's.
void PVPBattleUIScene::_onFightFinish(bool) { _handOn(); }

// Popping is enough to bring up the result, since OnLeaveTop hands it on when the replay has not.
void PVPBattleUIScene::_OnClickButton_return() {
    postSound("btn_return");
    Tavrel::SceneManager::instance().popScene();
}

void PVPBattleUIScene::_OnClickButton_report() {
    if (auto* log = _battle_report.get()) log->show();
}

void PVPBattleUIScene::_setName(const std::string& attacker_name, const std::string& defender_name) {
    c_text_name_blue->setText(attacker_name);
    c_text_name_red->setText(defender_name);
}
