/*
 * Hosts six panels behind four toggles and keeps at most one of them visible. OnAwake binds the
 * panel classes to their nodes and hides them, and each show of the scene goes through
 * _ShowDefault to pick a starting tab. Tab changes end in _ShowPanel, which hides everything and
 * then chooses by toggle, and for the info tab also by the league's step. The tab in use is
 * remembered when the scene hides, so an event raised on the way back from a fight can restore it.
 */
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"

#include <initializer_list>

#include "Game/Common/WidgetRefs.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLBuZhenUITpl.h"
#include "Game/GuildLeague/ui/GuildASPLKnockoutUITpl.h"
#include "Game/GuildLeague/ui/GuildASPLLastSessionUITpl.h"
#include "Game/GuildLeague/ui/GuildASPLPanels.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<GuildASPLUIScene> kScene{"GuildASPL/GuildASPLUIScene"};
// Ties the GuildASPLScreen request to this scene, so a caller can open it without including the
// scene class.
const Tavrel::ScreenEntry<GuildASPLScreen> kEntry{
    [](const GuildASPLScreen&) { Tavrel::SceneManager::instance().pushScene<GuildASPLUIScene>(); }};

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// Turns a tab on through its handler, as a tap would, unless it is on already.
void turnOn(const engine::Ref<engine::Toggle>& toggle) {
    if (toggle && !toggle->isOn()) toggle->setIsOn(true);
}
}  // namespace

void GuildASPLUIScene::OnAwake() {
    GuildASPLUISceneGen::OnAwake();
    _panel_sign_up = attach<GuildASPLSignUpUITpl>(c_guildasplsignupuitpl);
    _panel_qualifying = attach<GuildASPLQualifyingUITpl>(c_guildasplqualifyinguitpl);
    _panel_bu_zhen = attach<GuildASPLBuZhenUITpl>(c_guildasplbuzhenuitpl);
    _panel_knockout = attach<GuildASPLKnockoutUITpl>(c_guildasplknockoutuitpl);
    _panel_last_season = attach<GuildASPLLastSessionUITpl>(c_guildaspllastsessionuitpl);
    _panel_ming_ren_tang = attach<GuildASPLMingRenTangUITpl>(c_guildasplmingrentanguitpl);
    if (c_text_title) c_text_title->setText(Lang::get("GUILD_ASPL_TITLE"));
    // Comes after all six are attached, so no panel is left visible before _ShowDefault picks one.
    _HideAll();
}

void GuildASPLUIScene::OnShowScene(const engine::Any& param) {
    GuildASPLUISceneGen::OnShowScene(param);
    league().observer.attach(GuildASPLManager::POP_GUILD_ASPL_SCENE_FROM_FIGHT_SCENE,
                             {this, &GuildASPLUIScene::_DoFromFightScene}, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    _ShowDefault();
}

void GuildASPLUIScene::OnHideScene() {
    GuildASPLUISceneGen::OnHideScene();
    league().observer.detach(GuildASPLManager::POP_GUILD_ASPL_SCENE_FROM_FIGHT_SCENE,
                             {this, &GuildASPLUIScene::_DoFromFightScene});
    _HideAll();
    // _HideAll leaves _cur_toogle alone, so it still names the last tab shown; _DoFromFightScene
    // reads this copy.
    _leave_toogle = _cur_toogle;
}

Tavrel::UITemplate* GuildASPLUIScene::shownPanel() const {
    for (Tavrel::UITemplate* panel :
         std::initializer_list<Tavrel::UITemplate*>{_panel_sign_up, _panel_qualifying, _panel_bu_zhen, _panel_knockout,
                                                    _panel_last_season, _panel_ming_ren_tang})
        if (panel && panel->IsShow()) return panel;
    return nullptr;
}

void GuildASPLUIScene::_HideAll() {
    for (Tavrel::UITemplate* panel :
         std::initializer_list<Tavrel::UITemplate*>{_panel_sign_up, _panel_qualifying, _panel_bu_zhen, _panel_knockout,
                                                    _panel_last_season, _panel_ming_ren_tang})
        if (panel) panel->SetVisible(false);
}

void GuildASPLUIScene::_SetLastSeasonLabel(bool on) {
    if (c_text_last_season_on) c_text_last_season_on->node()->setActive(on);
    if (c_text_last_season_off) c_text_last_season_off->node()->setActive(!on);
}

void GuildASPLUIScene::_ShowDefault() {
    const int32_t step = league().step();
    const int32_t pre_season = league().season ? league().season->pre_season() : 0;
    // Both tabs are switched on first because the scene can be shown again in a later step, and
    // the conditions below only ever hide them.
    if (c_toggle_last_season) c_toggle_last_season->node()->setActive(true);
    if (c_toggle_top) c_toggle_top->node()->setActive(true);
    // From step 2 the tab offers the full bracket, before that last season's. This matches the
    // season GuildASPLLastSessionUITpl requests.
    const std::string label = Lang::get(step > 1 ? "完整对阵" : "上赛季");
    if (c_text_last_season_on) c_text_last_season_on->setText(label);
    if (c_text_last_season_off) c_text_last_season_off->setText(label);
    // With no earlier season the tabs wait for this season's content: at step 1 both are hidden,
    // at step 4 only the top tab is, and at step 7 both show.
    if (pre_season < 1) {
        if (step <= 1 && c_toggle_last_season) c_toggle_last_season->node()->setActive(false);
        if (step <= 6 && c_toggle_top) c_toggle_top->node()->setActive(false);
    }
    if (step == static_cast<int32_t>(ServerShared::GuildASPLStep::WAITING_END)) {
        turnOn(c_toggle_top);
        // turnOn does nothing when the toggle is already on, and then no handler runs, so the
        // panel is also shown directly. The info branch does the same.
        _ShowPanel(c_toggle_top.get());
    } else {
        turnOn(c_toggle_info);
        _ShowPanel(c_toggle_info.get());
    }
}

void GuildASPLUIScene::_ShowPanel(engine::Toggle* toggle) {
    // The team tab's refusal returns to this toggle, so it must name the last tab that was
    // accepted.
    _pre_toogle = toggle;
    _HideAll();
    Tavrel::UITemplate* panel = nullptr;
    if (toggle && toggle == c_toggle_info.get()) {
        // The info tab changes its panel as the season moves on. A step outside 0 to 7 matches
        // none, and the tab stays empty.
        const int32_t step = league().step();
        if (step == 0)
            panel = _panel_sign_up;
        else if (step == 1)
            panel = _panel_qualifying;
        else if (step >= 2 && step <= 7)
            panel = _panel_knockout;
    } else if (toggle && toggle == c_toggle_last_season.get()) {
        panel = _panel_last_season;
    } else if (toggle && toggle == c_toggle_team.get()) {
        panel = _panel_bu_zhen;
    } else if (toggle && toggle == c_toggle_top.get()) {
        panel = _panel_ming_ren_tang;
    }
    if (panel) panel->SetVisible(true);
    _cur_toogle = toggle;
    // Read from the toggle itself, because tabs restored without notification skip
    // _OnClickToggle_last_season, which otherwise sets the label.
    _SetLastSeasonLabel(c_toggle_last_season && c_toggle_last_season->isOn());
}

void GuildASPLUIScene::_OnClickToggle_info(bool on) {
    GuildASPLUISceneGen::_OnClickToggle_info(on);
    // The handler also gets the off change; acting on that would bring back the panel of the tab
    // being left.
    if (on) _ShowPanel(c_toggle_info.get());
}

void GuildASPLUIScene::_OnClickToggle_team(bool on) {
    GuildASPLUISceneGen::_OnClickToggle_team(on);
    if (!on) return;
    if (league().guild) return _ShowPanel(c_toggle_team.get());
    Prompt::autoAlert(Lang::get("未参赛"));
    // The refused tab is undone silently. _ShowPanel was not called for it, so the earlier panel
    // is still up, and a notified change would run the handlers and rebuild it.
    if (c_toggle_team) c_toggle_team->setIsOnWithoutNotify(false);
    if (_pre_toogle) _pre_toogle->setIsOnWithoutNotify(true);
    if (c_toggle_team)
        if (engine::Node* row = c_toggle_team->node()->parent()) {
            row->setActive(false);
            row->setActive(true);
        }
}

void GuildASPLUIScene::_OnClickToggle_last_season(bool on) {
    GuildASPLUISceneGen::_OnClickToggle_last_season(on);
    if (on) _ShowPanel(c_toggle_last_season.get());
    _SetLastSeasonLabel(on);
}

void GuildASPLUIScene::_OnClickToggle_top(bool on) {
    GuildASPLUISceneGen::_OnClickToggle_top(on);
    if (on) _ShowPanel(c_toggle_top.get());
}

void GuildASPLUIScene::_DoFromFightScene(const engine::Any&) {
    // If the scene has not been hidden before, there is no tab to return to and the current one
    // stays.
    if (!_leave_toogle) return;
    // Off comes before on, so when both pointers name the same toggle it still ends up on.
    if (_cur_toogle) _cur_toogle->setIsOnWithoutNotify(false);
    _leave_toogle->setIsOnWithoutNotify(true);
    // The silent changes above run no handler, so the panel is switched here. For the info tab it
    // follows the current step, which may differ from the one at leaving.
    _ShowPanel(_leave_toogle);
}

void GuildASPLUIScene::_OnClickButton_return() {
    GuildASPLUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void GuildASPLUIScene::_OnClickButton_help() {
    GuildASPLUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
