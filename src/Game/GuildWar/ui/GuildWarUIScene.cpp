/*
 * Switches the guild war scene between its tabs and picks the panel that fits the step the season
 * has reached. The default on showing, an accepted tab click and the return from a fight all end
 * in _ShowPanel(), which hides all panels, shows at most one, sets the title and records the tab.
 * Season data comes from the shared GuildWarMananger and may be absent. Toggles moved by code go
 * through isOnNoEvent, so their click handlers do not run _ShowPanel() a second time.
 */
#include "Game/GuildWar/ui/GuildWarUIScene.h"

#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/ui/GuildWarPanels.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<GuildWarUIScene> kScene{GuildWarUIScene::PREFAB_PATH};
// Runs when a GuildWarScreen is opened, as GuildWarBlock does, so the opener need not know the
// scene class.
const Tavrel::ScreenEntry<GuildWarScreen> kEntry{
    [](const GuildWarScreen&) { Tavrel::SceneManager::instance().pushScene<GuildWarUIScene>(); }};

constexpr int32_t kHelpEntry = 166694;

template <class T>
engine::Ref<T> attach(const engine::Ref<Tavrel::UIBinder>& b) {
    // A missing binder gives an empty Ref instead of an error, which is why the panels are tested
    // before each use.
    return b ? engine::Ref<T>(Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(b->node())) : engine::Ref<T>();
}

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

// The title of the info tab in each step.
const char* infoTitle(int32_t step) {
    // Indexed by step, so the order is fixed: step 2 gives "32进16" and step 7 "赛季结束". Any step
    // outside 0 to 7 gives null, and the caller then leaves the title as it was.
    static const char* kTitles[] = {"报名", "预选赛", "32进16", "16进08", "08进04", "半决赛", "决赛", "赛季结束"};
    return step >= 0 && step <= 7 ? kTitles[step] : nullptr;
}
}  // namespace

GuildWarUIScene* GuildWarUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<GuildWarUIScene>(); }

engine::Toggle* GuildWarUIScene::tab(const char* key) const {
    // A string_view compares characters, where == on two char pointers would compare addresses.
    // The key must not be null; an unknown one returns null.
    std::string_view k = key;
    if (k == "Toggle_info") return c_toggle_info.get();
    if (k == "Toggle_team") return c_toggle_team.get();
    if (k == "Toggle_last_season") return c_toggle_last_season.get();
    if (k == "Toggle_top") return c_toggle_top.get();
    return nullptr;
}

void GuildWarUIScene::OnAwake() {
    GuildWarUISceneGen::OnAwake();
    _panel_sign_up = attach<GuildWarSignUpUITpl>(c_guildwarsignupuitpl);
    _panel_qualifying = attach<GuildWarQualifyingUITpl>(c_guildwarqualifyinguitpl);
    _panel_bu_zhen = attach<GuildWarBuZhenUITpl>(c_guildwarbuzhenuitpl);
    _panel_knockout = attach<GuildWarKnockoutUITpl>(c_guildwarknockoutuitpl);
    _panel_last_season = attach<GuildWarLastSessionUITpl>(c_guildwarlastsessionuitpl);
    _panel_ming_ren_tang = attach<GuildWarMingRenTangUITpl>(c_guildwarmingrentanguitpl);
}

void GuildWarUIScene::OnShowScene(const engine::Any& param) {
    GuildWarUISceneGen::OnShowScene(param);
    // OnHideScene() must name the same event and method to detach this handler.
    war().observer.attach(GuildWarMananger::POP_GUILD_WAR_SCENE_FROM_FIGHT_SCENE,
                          {this, &GuildWarUIScene::_DoFromFightScene}, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    // Each showing starts from the default tab; a fight-scene event that arrives afterwards
    // replaces it with the tab saved on leaving.
    _ShowDefault();
}

void GuildWarUIScene::OnHideScene() {
    war().observer.detach(GuildWarMananger::POP_GUILD_WAR_SCENE_FROM_FIGHT_SCENE,
                          {this, &GuildWarUIScene::_DoFromFightScene});
    _HideAll();
    // Saved here because the next showing runs _ShowDefault(), which overwrites `_cur_toogle`.
    _leave_toogle = _cur_toogle;
    GuildWarUISceneGen::OnHideScene();
}

void GuildWarUIScene::_HideAll() {
    Tavrel::UITemplate* panels[] = {_panel_sign_up.get(),  _panel_qualifying.get(),  _panel_bu_zhen.get(),
                                    _panel_knockout.get(), _panel_last_season.get(), _panel_ming_ren_tang.get()};
    for (auto* panel : panels)
        if (panel) panel->SetVisible(false);
}

void GuildWarUIScene::_ShowDefault() {
    const auto& s = war().season;
    // Without a season the tabs and panels are left untouched.
    if (!s) return;
    // Both tabs are switched on first, since an earlier showing may have hidden them in another
    // step.
    c_toggle_last_season->node()->setActive(true);
    c_toggle_top->node()->setActive(true);
    const std::string label = Lang::get(s->step() <= 1 ? "上赛季" : "完整对阵");
    c_text_last_season_off->setText(label);
    c_text_last_season_on->setText(label);
    // With pre_season at 0, step 1 hides both tabs, step 3 hides only the top tab and step 7 hides
    // neither.
    if (s->pre_season() < 1) {
        if (s->step() <= 1) c_toggle_last_season->node()->setActive(false);
        if (s->step() <= 6) c_toggle_top->node()->setActive(false);
    }
    engine::Toggle* target =
        s->step() == static_cast<int32_t>(GuildBattle::Step::WAITING_END) ? c_toggle_top.get() : c_toggle_info.get();
    // Sets all four toggles, so exactly one is on whatever the last showing left behind.
    for (engine::Toggle* t : {c_toggle_info.get(), c_toggle_team.get(), c_toggle_last_season.get(), c_toggle_top.get()})
        Tavrel::EngineUIEx::isOnNoEvent(t, t == target);
    _ShowPanel(target);
}

void GuildWarUIScene::_ShowPanel(engine::Toggle* toggle) {
    // Lets a refused click on the team tab switch back: a refusal never reaches this method, so
    // this is still the last tab shown.
    _pre_toogle = toggle;
    _HideAll();
    // -1 stands for no season: the info tab then shows no panel and keeps the title, while the
    // season tab takes the wording for steps below 2.
    const int32_t step = war().season ? war().season->step() : -1;
    const char* title = nullptr;
    if (toggle == c_toggle_info.get()) {
        title = infoTitle(step);
        if (step == 0 && _panel_sign_up)
            _panel_sign_up->SetVisible(true);
        else if (step == 1 && _panel_qualifying)
            _panel_qualifying->SetVisible(true);
        else if (step >= 2 && step <= 7 && _panel_knockout)
            _panel_knockout->SetVisible(true);
    } else if (toggle == c_toggle_last_season.get()) {
        // The same boundary as the tab's label in _ShowDefault(): steps 0 and 1 mean the last
        // season, 2 and up the current one. Change both together.
        title = step >= 2 ? "本届战报" : "上届战报";
        if (_panel_last_season) _panel_last_season->SetVisible(true);
    } else if (toggle == c_toggle_team.get()) {
        title = "出阵";
        if (_panel_bu_zhen) _panel_bu_zhen->SetVisible(true);
    } else if (toggle == c_toggle_top.get()) {
        title = "名人堂";
        if (_panel_ming_ren_tang) _panel_ming_ren_tang->SetVisible(true);
    }
    if (title) c_text_title->setText(Lang::format(title));
    _cur_toogle = toggle;
}

void GuildWarUIScene::_DoFromFightScene(const engine::Any&) {
    engine::Toggle* leave = _leave_toogle.get();
    // Empty until the scene has been hidden once with a tab recorded; the default tab then stays.
    if (!leave) return;
    // Off comes before on: when the current tab is also the one to return to, the second call
    // leaves it on.
    if (auto* cur = _cur_toogle.get()) Tavrel::EngineUIEx::isOnNoEvent(cur, false);
    Tavrel::EngineUIEx::isOnNoEvent(leave, true);
    _ShowPanel(leave);
}

void GuildWarUIScene::_OnClickButton_return() {
    GuildWarUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void GuildWarUIScene::_OnClickButton_help() {
    GuildWarUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

void GuildWarUIScene::_OnClickToggle_info(bool on) {
    GuildWarUISceneGen::_OnClickToggle_info(on);
    // Only switching on counts; reacting to off would show the panel of the tab being left.
    if (on) _ShowPanel(c_toggle_info.get());
}

void GuildWarUIScene::_OnClickToggle_last_season(bool on) {
    GuildWarUISceneGen::_OnClickToggle_last_season(on);
    if (on) _ShowPanel(c_toggle_last_season.get());
}

void GuildWarUIScene::_OnClickToggle_top(bool on) {
    GuildWarUISceneGen::_OnClickToggle_top(on);
    if (on) _ShowPanel(c_toggle_top.get());
}

void GuildWarUIScene::_OnClickToggle_team(bool on) {
    GuildWarUISceneGen::_OnClickToggle_team(on);
    if (!on) return;
    if (war().guild) return _ShowPanel(c_toggle_team.get());
    // Not entered: the previous tab stays.
    Prompt::autoAlert(Lang::get("未参赛"));
    // The click has already turned this toggle on, so it is turned off by hand and the last shown
    // tab on again.
    Tavrel::EngineUIEx::isOnNoEvent(c_toggle_team.get(), false);
    if (auto* pre = _pre_toogle.get()) Tavrel::EngineUIEx::isOnNoEvent(pre, true);
    engine::Node* group = c_toggle_team->node()->parent();
    // The group is cycled only after both toggles hold their final state, and it ends active.
    group->setActive(false);
    group->setActive(true);
}
