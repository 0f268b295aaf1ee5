/*
 * Runs the tabbed ranking screen by keeping the active panel, the lit toggle and the tap mark in
 * step. A tap comes in through a toggle handler and a call from code through SwitchPanel; both go
 * on to _selectPanel, which activates the panel and notes its toggle in _toggle, and then to
 * SetImageOn. Two tabs pass a level check first, and a refusal uses _toggle to find the way back.
 * Toggles set from this code are set without notifying, so that does not set off the handlers.
 */
#include "Game/Rank/ui/RankUIScene.h"

#include <charconv>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Rank/ui/RankPanels.h"
#include "Game/Rank/widgets/RankTabPanels.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<RankUIScene> kScene{RankUIScene::PREFAB_PATH};

template <class Panel, class Binder>
Panel* attach(const engine::Ref<Binder>& child) {
    // Null when the child is not bound; the scene's own uses of the panel pointers allow for that.
    return child ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(child->node()) : nullptr;
}

engine::Node* tapMark(engine::Toggle* toggle) {
    if (!toggle) return nullptr;
    // Looks at direct children only and takes the first with the name.
    for (std::size_t i = 0; i < toggle->node()->childCount(); ++i)
        if (toggle->node()->child(i)->name() == "imagetapon") return toggle->node()->child(i);
    return nullptr;
}

bool levelGate(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(id)); }
}  // namespace

static const Tavrel::ScreenEntry<RankScreen> kRankScreenEntry{[](const RankScreen& s) {
    // The scene is opened first so that Instance has something to find. A tower of 0 leaves the
    // tower panel alone; other values are cast to RankType, and ShowPanel ignores those outside
    // its four cases.
    RankUIScene::Open(s.tab);
    if (RankUIScene* ranks = s.tower ? RankUIScene::Instance() : nullptr)
        ranks->SkyTowerShowPanel(static_cast<RankType>(s.tower));
}};

void RankUIScene::Open(const std::string& param) {
    Tavrel::SceneManager::instance().pushScene<RankUIScene>();
    uint32_t tab = 0;
    // "3" gives tab 3, and so does "3x", because from_chars stops at the first character that is
    // not a digit. Empty text, "-1" (the type is unsigned) and a number too big for 32 bits all
    // return here, leaving the scene on its opening tab.
    if (param.empty() || std::from_chars(param.data(), param.data() + param.size(), tab).ec != std::errc()) return;
    if (RankUIScene* scene = Instance()) scene->SwitchPanel(static_cast<RankTab>(tab));
}

RankUIScene* RankUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<RankUIScene>(); }

void RankUIScene::OnAwake() {
    RankUISceneGen::OnAwake();
    _panel_rank_fight_value = attach<PanelRankFightValueUITpl>(c_panelrankfightvalueuitpl);
    _panel_rank_hero = attach<PanelRankHeroUITpl>(c_panelrankherouitpl);
    _panel_dungeon = attach<PanelRankDungeonUITpl>(c_panelrankdungeonuitpl);
    _panel_sky_tower = attach<PanelRankSkyTowerUITpl>(c_panelrankskytoweruitpl);
    _panel_arena_rank =
        RankTabPanel::bind(RankTab::TAB_ARENA_RANK, c_panelarenarankuitpl ? c_panelarenarankuitpl->node() : nullptr);
}

void RankUIScene::OnShowScene(const engine::Any& param) {
    RankUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    // Set without notifying, as a change that notified would run the tab handlers and play the
    // switch sound during opening.
    if (c_toggle_synthesize) c_toggle_synthesize->setIsOnWithoutNotify(true);
    for (engine::Toggle* off :
         {c_toggle_goddess.get(), c_toggle_dungeon.get(), c_toggle_sky_tower.get(), c_toggle_pvp_battle.get()})
        if (off) off->setIsOnWithoutNotify(false);
    _selectPanel(_panel_rank_fight_value);
    SetImageOn(c_toggle_synthesize.get());
    postSound("bgm_main");
    FriendCommand::GetFriendAllInfoRequest();
}

void RankUIScene::OnHideScene() {
    RankUISceneGen::OnHideScene();
    // Leaves no panel active for the next opening. _selectPanel returns at once for an active
    // panel, so a fight-value panel left on would keep its old rows and send no new request after
    // the release below.
    _hideAllPanel();
    RankCommand::ReleaseRankProxy();
}

void RankUIScene::_hideAllPanel() {
    // The list type is spelled out because the panels are of different classes and have to meet as
    // UITemplate pointers.
    for (Tavrel::UITemplate* panel : std::initializer_list<Tavrel::UITemplate*>{
             _panel_rank_fight_value, _panel_rank_hero, _panel_dungeon, _panel_sky_tower, _panel_arena_rank})
        if (panel) panel->node()->setActive(false);
}

void RankUIScene::_selectPanel(Tavrel::UITemplate* panel) {
    // The panel on show stays as it is: shown again, it would ask for its rows again.
    if (panel && panel->node()->activeSelf()) return;
    // Everything goes off first, so at most one of the five is active. A null panel ends there:
    // nothing is shown, and _toggle still names the earlier tab.
    _hideAllPanel();
    if (!panel) return;
    panel->node()->setActive(true);
    // _toggle follows the panel and not the tap, which makes it the tab to return to in _refuse.
    // The last branch stands for the arena panel, the only one of the five left.
    if (panel == _panel_rank_fight_value)
        _toggle = c_toggle_synthesize.get();
    else if (panel == _panel_rank_hero)
        _toggle = c_toggle_goddess.get();
    else if (panel == _panel_dungeon)
        _toggle = c_toggle_dungeon.get();
    else if (panel == _panel_sky_tower)
        _toggle = c_toggle_sky_tower.get();
    else
        _toggle = c_toggle_pvp_battle.get();
}

// Switches the marks of all five toggles in one pass, so the previous mark needs no remembering. A
// null toggle puts every mark out.
void RankUIScene::SetImageOn(engine::Toggle* toggle) {
    for (engine::Toggle* each : {c_toggle_synthesize.get(), c_toggle_goddess.get(), c_toggle_dungeon.get(),
                                 c_toggle_sky_tower.get(), c_toggle_pvp_battle.get()})
        if (engine::Node* mark = tapMark(each)) mark->setActive(each == toggle);
}

// Selects a tab from code. The toggle handler does not run, so its sound and level check play no
// part, and panel and mark are switched here directly. A value outside the five cases returns
// before anything changes.
void RankUIScene::SwitchPanel(RankTab tab) {
    engine::Toggle* toggle = nullptr;
    Tavrel::UITemplate* panel = nullptr;
    switch (tab) {
        case RankTab::TAB_RANK_FIGHT_VALUE:
            toggle = c_toggle_synthesize.get(), panel = _panel_rank_fight_value;
            break;
        case RankTab::TAB_RANK_HERO:
            toggle = c_toggle_goddess.get(), panel = _panel_rank_hero;
            break;
        case RankTab::TAB_DUNGEON:
            toggle = c_toggle_dungeon.get(), panel = _panel_dungeon;
            break;
        case RankTab::TAB_SKY_TOWER:
            toggle = c_toggle_sky_tower.get(), panel = _panel_sky_tower;
            break;
        case RankTab::TAB_ARENA_RANK:
            toggle = c_toggle_pvp_battle.get(), panel = _panel_arena_rank;
            break;
        default:
            return;
    }
    if (toggle) toggle->setIsOnWithoutNotify(true);
    _selectPanel(panel);
    SetImageOn(toggle);
}

// Chooses a tower inside the tower panel but does not bring that panel up; a caller who wants it
// in view also selects TAB_SKY_TOWER.
void RankUIScene::SkyTowerShowPanel(RankType type) {
    if (_panel_sky_tower) _panel_sky_tower->ShowPanel(type);
}

// Takes back a tap on a tab whose level check failed. With the dungeon tab on show and the sky
// tower refused, the sky tower toggle goes off and _toggle, still the dungeon's, goes on. Panel
// and mark have not moved, so they need nothing.
void RankUIScene::_refuse(engine::Toggle* refused) {
    if (refused) refused->setIsOnWithoutNotify(false);
    if (!_toggle) return;
    _toggle->setIsOnWithoutNotify(true);
    // Comes after both toggles are set, so the group is reactivated with their final states.
    if (engine::Node* group = _toggle->node()->parent()) {
        group->setActive(false);
        group->setActive(true);
    }
}

void RankUIScene::_OnClickToggle_synthesize(bool on) {
    // A call with false belongs to the tab being left; acting on it would bring that tab's panel
    // back.
    if (!on) return;
    postSound("btn_switch1");
    _selectPanel(_panel_rank_fight_value);
    SetImageOn(c_toggle_synthesize.get());
}

void RankUIScene::_OnClickToggle_goddess(bool on) {
    if (!on) return;
    postSound("btn_switch1");
    _selectPanel(_panel_rank_hero);
    SetImageOn(c_toggle_goddess.get());
}

void RankUIScene::_OnClickToggle_dungeon(bool on) {
    if (!on) return;
    RankUISceneGen::_OnClickToggle_dungeon(on);
    _selectPanel(_panel_dungeon);
    SetImageOn(c_toggle_dungeon.get());
}

void RankUIScene::_OnClickToggle_sky_tower(bool on) {
    if (!on) return;
    RankUISceneGen::_OnClickToggle_sky_tower(on);
    if (!levelGate(ServerShared::LevelOpenID::SKY_TOWER)) return _refuse(c_toggle_sky_tower.get());
    _selectPanel(_panel_sky_tower);
    SetImageOn(c_toggle_sky_tower.get());
}

void RankUIScene::_OnClickToggle_pvp_battle(bool on) {
    if (!on) return;
    RankUISceneGen::_OnClickToggle_pvp_battle(on);
    // The check has to come before _selectPanel. Selecting first would make this toggle the one
    // held in _toggle, and _refuse would switch it off and straight on again.
    if (!levelGate(ServerShared::LevelOpenID::AREAN)) return _refuse(c_toggle_pvp_battle.get());
    _selectPanel(_panel_arena_rank);
    SetImageOn(c_toggle_pvp_battle.get());
}
