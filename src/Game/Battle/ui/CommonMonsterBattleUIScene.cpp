/*
 * Replays a battle report in a scene and ends each showing with a result screen. Waking hands the
 * bound nodes to the play control; showing unpacks the parameter, takes the sound, background and
 * particle layer, and starts the replay. The replay's end, the return button and hiding all lead
 * to _onFightFinish, where _finished lets only the first of them through. OnHide gives back what
 * OnShowScene took.
 */
#include "Game/Battle/ui/CommonMonsterBattleUIScene.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/FightMap.h"
#include "Game/Battle/PlayerGroupSlots.h"
#include "Game/Lobby/MainMenu.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/GameHelper.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace {
const Tavrel::ScreenClass<CommonMonsterBattleUIScene> kScene{CommonMonsterBattleUIScene::PREFAB_PATH};
// The screen travels by value inside the Any, which is the first form OnShowScene looks for.
const Tavrel::ScreenEntry<MonsterBattleScreen> kEntry{[](const MonsterBattleScreen& s) {
    Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(s));
}};

// The plain template that carries the skill pop-ups above the field.
class UpSkillGroup : public Tavrel::UITemplate {};

// The report shown; an address without one shows an empty report.
const ProtoMessage::MsgLobbyBattleReport& reportOf(const MonsterBattleScreen* shown) {
    return shown && shown->report ? *shown->report : ProtoMessage::MsgLobbyBattleReport::default_instance();
}

// Gives null for an unbound widget, so an optional part of the prefab can be passed on without a
// check here.
template <class T>
engine::Node* nodeOf(const engine::Ref<T>& bound) {
    return bound ? bound->node() : nullptr;
}
}  // namespace

CommonMonsterBattleUIScene::CommonMonsterBattleUIScene()
    : _battle_play_control(std::make_unique<CommonMonsterBattlePlayControl>()) {}

void CommonMonsterBattleUIScene::OnAwake() {
    CommonMonsterBattleUISceneGen::OnAwake();
    auto& control = *_battle_play_control;
    control.text_round = c_text_round;
    control.group_round = nodeOf(c_group_round);
    control.psme = c_psm_extension.get();
    control.enemygroupuitpl = nodeOf(c_avatar_spine_enemygroupuitpl);
    control.playergroupuitpl = nodeOf(c_playergroupuitpl);
    PlayerGroupSlots::hideBeyondTeamSize(control.playergroupuitpl.get());
    control.clear_anim = nodeOf(c_clear_aniamtion);
    control.timeout_anim = nodeOf(c_timeout_aniamtion);
    control.defeat_anim = nodeOf(c_defeat_animation);
    // The two groups stay hidden until MonsterBattlePlayControl::onBattleStart switches them on.
    for (engine::Node* hidden :
         {control.enemygroupuitpl.get(), control.playergroupuitpl.get(), nodeOf(c_enemy_spotted)})
        if (hidden) hidden->setActive(false);
    if (engine::Node* group = nodeOf(c_upskill_group))
        _up_skill_group = Tavrel::SceneObjectEx::AddComponentIfNeeded<UpSkillGroup>(group);
    if (engine::Node* strip = nodeOf(c_topbattlereportuitpl)) {
        _top_report = Tavrel::SceneObjectEx::AddComponentIfNeeded<TopBattleReportUITpl>(strip);
        _battle_report = _top_report.get();
        control.battle_report = _battle_report;
    }
    FightMap::showOn(c_dungeon_map.get());
    // Comes last, when the control already has its nodes and its report strip.
    control.init();
}

bool CommonMonsterBattleUIScene::reportOutcome() const {
    return _show_param && reportOf(_show_param.get()).report().is_attack_win();
}

// Takes the parameter by value or as a shared pointer; anything else, a null pointer included,
// becomes an empty ShowParam. _show_param is therefore never null from here on.
void CommonMonsterBattleUIScene::OnShowScene(const engine::Any& param) {
    CommonMonsterBattleUISceneGen::OnShowScene(param);
    if (auto* shown = param.tryGet<ShowParam>())
        _show_param = std::make_shared<ShowParam>(*shown);
    else if (auto* shared = param.tryGet<std::shared_ptr<ShowParam>>(); shared && *shared)
        _show_param = *shared;
    else
        _show_param = std::make_shared<ShowParam>();
    Tavrel::GameHelper::SetFrame(true);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    MainMenu::setButtonsMask(true);
    postSound("bgm_battle");
    auto& control = *_battle_play_control;
    control.onTop();
    if (_up_skill_group) Tavrel::LayerManager::instance().addToLayer(_up_skill_group.get(), Tavrel::LayerType::FLOAT);
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->setCurrentRenderLayer(control.getSkillLayer());
    Tavrel::DynamicBackgroundManager::SetBg(_show_param->bg_path, nodeOf(c_bg_cav), true, nullptr);
    if (c_text_layer_name) c_text_layer_name->setText(_show_param->title);
    // Must be cleared before showBattle: while it is still true, from construction or the previous
    // showing, _onFightFinish returns without opening a result.
    _finished = false;
    control.showBattle(reportOf(_show_param.get()), {this, &CommonMonsterBattleUIScene::_onFightFinish});
}

void CommonMonsterBattleUIScene::_onFightFinish(bool attack_win) {
    if (_finished) return;
    _finished = true;
    ++_result_opens;
    FightResultScreen view;
    if (_show_param) {
        view.result_type = _show_param->result_type;
        view.thing_award = _show_param->rewards;
        view.close_callback = _show_param->close_callback;
    }
    view.victory = attack_win;
    // A live query, not a stored flag: a result opened from OnHide outlasts the showing, and the
    // answer has to follow the scene's state.
    view.pop_scene_on_click = {this, [this] { return IsShow(); }};
    view.statistical = std::make_shared<Tongjiinfo>(_battle_play_control->GetStatistical());
    Tavrel::openScreen(view);
}

// The outcome comes from the report, not from how far the replay got, so a skip in the first round
// still shows the final result.
void CommonMonsterBattleUIScene::_OnClickButton_return() {
    postSound("btn_return");
    _battle_play_control->reset();
    _onFightFinish(reportOutcome());
}

void CommonMonsterBattleUIScene::OnHide() {
    CommonMonsterBattleUISceneGen::OnHide();
    Tavrel::GameHelper::SetFrame(false);
    postSound("bgm_main");
    if (_up_skill_group) Tavrel::LayerManager::instance().addToLayer(_up_skill_group.get(), Tavrel::LayerType::HIDE);
    auto& control = *_battle_play_control;
    control.reset();
    if (_battle_report) _battle_report->reset();
    control.onLeaveTop();
    // Opens the result only when the scene is left early. After a finished or skipped replay
    // _finished is already true and the call does nothing, as it does before the first showing.
    _onFightFinish(reportOutcome());
    // Gives up the layer taken in OnShowScene, since skill pop-ups show only while their control's
    // layer is the current one.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(0);
    if (c_enemy_spotted) c_enemy_spotted->node()->setActive(false);
    Tavrel::DynamicBackgroundManager::ClearBg(nodeOf(c_bg_cav));
}
