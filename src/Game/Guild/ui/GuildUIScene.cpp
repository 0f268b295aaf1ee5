/*
 * Shows one guild panel at a time under one of two tab groups, chosen by the answer to a guild
 * load. OnShowScene keeps the wanted panel in _jump_tab, hides everything and sends the load;
 * success leads to group 01 and failure to group 02, both through ShowToggle. ShowToggle turns on
 * a tab, the tab's handler calls ShowPanel, and ShowPanel swaps the panels and refreshes the new
 * one or requests its data. Group 01 also records its current panel, so that turning on the
 * recorded tab again does nothing. Two orders matter: handlers are added before the request they
 * wait for, and a group is hidden before its default tab is set.
 */
#include "Game/Guild/ui/GuildUIScene.h"

#include <charconv>
#include "Game/Guild/GuildScreens.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/ui/GuildPanels.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::attach;

// Built at static initialisation, so the mapping from a GuildScreen to Open exists without any
// call from this code. The screen's param goes through as text and is parsed later, in
// OnShowScene.
const Tavrel::ScreenEntry<GuildScreen> kGuildScreen{[](const GuildScreen& s) { GuildUIScene::Open(s.param); }};
const Tavrel::ScreenClass<GuildUIScene> kScene{"Guild/GuildUIScene"};
const Tavrel::ScreenClass<GuildTapToggleGroup01UITpl> kGroup01{"Guild/Tpl/GuildTapToggleGroup01UITpl"};
const Tavrel::ScreenClass<GuildTapToggleGroup02UITpl> kGroup02{"Guild/Tpl/GuildTapToggleGroup02UITpl"};
constexpr const char* kSwitchSound = "btn_switch1";

GuildProxy& proxy() { return GuildProxy::getInstance(); }

// Accepts an empty reference, so a layout that lacks one of the tabs still works.
void turn(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->setIsOn(on);
}

// The whole text must be a number: "5" gives Rank, while "", "5a" and a value too large for
// int32_t all give None. The range is not checked here, so "42" comes back as an enum value
// without a name; the load handlers replace it with their default panel.
GuildPanelType panelOfText(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return GuildPanelType::None;
    return static_cast<GuildPanelType>(value);
}
}  // namespace

// ---- tab group 01 ----

void GuildTapToggleGroup01UITpl::OnHide() {
    GuildTapToggleGroup01UITplGen::OnHide();
    // Clearing the record lets the next SetDefault act even for the panel that was recorded
    // before; otherwise _Acts would reject the tab and ShowPanel would not be called.
    _toggle_show = GuildPanelType::None;
}

// Null for a type that has no tab in this group, such as Join or Create, and for None; callers
// test for it.
engine::Toggle* GuildTapToggleGroup01UITpl::_ToggleOf(GuildPanelType type) const {
    switch (type) {
        case GuildPanelType::Main:
            return c_toggle_main.get();
        case GuildPanelType::Setting:
            return c_toggle_manage.get();
        case GuildPanelType::Member:
            return c_toggle_members.get();
        case GuildPanelType::Rank:
            return c_toggle_rank.get();
        default:
            return nullptr;
    }
}

// For Rank after a hide, the record is None: the four off events fail _Acts, then the rank tab
// passes it, shows the panel and records Rank. If the record already equalled the type, the
// handler would do nothing, which is why ShowToggle hides the group before it calls this.
void GuildTapToggleGroup01UITpl::SetDefault(GuildPanelType type) {
    turn(c_toggle_main, false);
    turn(c_toggle_manage, false);
    turn(c_toggle_members, false);
    turn(c_toggle_rank, false);
    // The tab's handler runs while the record still holds the earlier panel, and shows the new one. A tab it
    // refuses (the administration tab to a member) leaves the record on the panel it went back to.
    engine::Toggle* toggle = _ToggleOf(type);
    if (toggle) toggle->setIsOn(true);
    // A tab that is off again straight after being turned on was refused by its handler, which has
    // already set the record; writing the type here would overwrite it.
    if (toggle && !toggle->isOn()) return;
    _toggle_show = type;
}

// A tab turned on from code arrives here as well as one the player taps, so SetDefault also plays
// the sound and logs the click.
void GuildTapToggleGroup01UITpl::_Switch(GuildPanelType type, const char* click_name) {
    if (scene) scene->ShowPanel(type);
    _toggle_show = type;
    postSound(kSwitchSound);
    if (click_name) Tavrel::LogService::LogButtonClick(click_name);
}

void GuildTapToggleGroup01UITpl::_OnClickToggle_main(bool on) {
    if (_Acts(on, GuildPanelType::Main)) _Switch(GuildPanelType::Main, "guild_main");
}

// Does not go through _Switch because the panel depends on the player's position. Example of a
// refusal with Member recorded: the alert appears, ShowPanel(Member) returns at once as that panel
// is still shown, and the members tab turns back on without a second switch.
void GuildTapToggleGroup01UITpl::_OnClickToggle_manage(bool on) {
    if (!_Acts(on, GuildPanelType::Setting)) return;
    // A player whose own member record is not there yet counts as not being the leader and gets
    // the alert.
    if (proxy().Self() && proxy().Self()->postion() == GuildProxy::kLeader) {
        if (scene) scene->ShowPanel(GuildPanelType::Setting);
        _toggle_show = GuildPanelType::Setting;
    } else {
        Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
        // The tabs shown again (the main panel's Manage button) hold no record yet: they go back to the panel the
        // scene shows.
        if (_toggle_show == GuildPanelType::None && scene) _toggle_show = scene->shownPanelType();
        if (scene) scene->ShowPanel(_toggle_show);
        // The tab shown before turns on again; the record keeps its panel, so its handler does nothing.
        if (engine::Toggle* former = _ToggleOf(_toggle_show)) former->setIsOn(true);
    }
    postSound(kSwitchSound);
}

void GuildTapToggleGroup01UITpl::_OnClickToggle_members(bool on) {
    if (_Acts(on, GuildPanelType::Member)) _Switch(GuildPanelType::Member, "guild_member");
}

void GuildTapToggleGroup01UITpl::_OnClickToggle_rank(bool on) {
    if (_Acts(on, GuildPanelType::Rank)) _Switch(GuildPanelType::Rank, "guild_rank");
}

// ---- tab group 02 ----

void GuildTapToggleGroup02UITpl::SetDefault(GuildPanelType type) {
    turn(c_toggle_join, false);
    turn(c_toggle_create, false);
    turn(c_toggle_rank, false);
    if (type == GuildPanelType::Rank) turn(c_toggle_rank, true);
    if (type == GuildPanelType::Join) turn(c_toggle_join, true);
    if (type == GuildPanelType::Create) turn(c_toggle_create, true);
}

void GuildTapToggleGroup02UITpl::_OnClickToggle_join(bool on) {
    GuildTapToggleGroup02UITplGen::_OnClickToggle_join(on);
    // The tab being left reports too, with on false; without this test it would ask for its own
    // panel again.
    if (on && scene) scene->ShowPanel(GuildPanelType::Join);
}

void GuildTapToggleGroup02UITpl::_OnClickToggle_create(bool on) {
    GuildTapToggleGroup02UITplGen::_OnClickToggle_create(on);
    if (on && scene) scene->ShowPanel(GuildPanelType::Create);
}

void GuildTapToggleGroup02UITpl::_OnClickToggle_rank(bool on) {
    GuildTapToggleGroup02UITplGen::_OnClickToggle_rank(on);
    if (on && scene) scene->ShowPanel(GuildPanelType::Rank);
}

// ---- the scene ----

void GuildUIScene::Open(const std::string& param) {
    // An empty param leaves the Any empty, so no type matches in OnShowScene and the load's answer
    // picks the default panel.
    engine::Any any;
    if (!param.empty()) any = param;
    Tavrel::SceneManager::instance().pushScene<GuildUIScene>(std::move(any));
}

// The parameter travels as the enum itself, which OnShowScene tests for first.
void GuildUIScene::Open(GuildPanelType panel) { Tavrel::SceneManager::instance().pushScene<GuildUIScene>(panel); }

GuildUIScene* GuildUIScene::Loaded() { return Tavrel::UIManager::instance().GetUI<GuildUIScene>(); }

void GuildUIScene::OnAwake() {
    GuildUISceneGen::OnAwake();
    _toggle_group01 = attach<GuildTapToggleGroup01UITpl>(c_guildtaptogglegroup01uitpl);
    // While the scene lives, hidden or not, a reply that the player is out of the guild shows the join list.
    proxy().OnNoLongerMember.add({this, [this] { ShowToggle(GuildToggleType::Empty, GuildPanelType::Join); }});
    _toggle_group02 = attach<GuildTapToggleGroup02UITpl>(c_guildtaptogglegroup02uitpl);
    _panel_main = attach<PanelGuildMainUITpl>(c_panelguildmainuitpl);
    _panel_admin = attach<PanelGuildAdminUITpl>(c_panelguildadminuitpl);
    _panel_members = attach<PanelGuildMembersUITpl>(c_panelguildmembersuitpl);
    _panel_rank = attach<PanelGuildRankUITpl>(c_panelguildrankuitpl);
    _panel_join = attach<PanelGuildJoinUITpl>(c_panelguildjoinuitpl);
    _panel_create = attach<PanelGuildCreateUITpl>(c_panelguildcreateuitpl);
    // The group needs its scene pointer before a tab can fire, since the handlers reach ShowPanel
    // only through it.
    if (_toggle_group01) {
        _toggle_group01->scene = this;
        _toggle_group01->SetVisible(true);
    }
    if (_toggle_group02) {
        _toggle_group02->scene = this;
        _toggle_group02->SetVisible(true);
    }
    for (Tavrel::UITemplate* panel : std::initializer_list<Tavrel::UITemplate*>{
             _panel_main, _panel_admin, _panel_members, _panel_rank, _panel_join, _panel_create})
        if (panel) panel->SetVisible(false);
}

// The tabs cannot be chosen yet, because membership is known only once the load is answered. Until
// then the wanted panel waits in _jump_tab and the scene stays without tabs or panels.
void GuildUIScene::OnShowScene(const engine::Any& param) {
    GuildUISceneGen::OnShowScene(param);
    _jump_tab = GuildPanelType::None;
    if (const auto* type = param.tryGet<GuildPanelType>())
        _jump_tab = *type;
    else if (const auto* text = param.tryGet<std::string>())
        _jump_tab = panelOfText(*text);
    else if (const auto* number = param.tryGet<int>())
        _jump_tab = static_cast<GuildPanelType>(*number);
    SetVisibleFalse();
    // These are added before the request below, so that even an immediate answer finds them.
    // OnHideScene removes the same three; the handler added in OnAwake stays.
    proxy().OnLoadGuildSuc.add({this, &GuildUIScene::OnLoadGuildSuc});
    proxy().OnLoadGuildFai.add({this, &GuildUIScene::OnLoadGuildFai});
    proxy().OnNotifyBeKickOut.add({this, &GuildUIScene::OnNotifyBeKickOut});
    GuildCommand::RequestLoadGuild();
    postSound("bgm_main");
    if (auto* bar = Tavrel::NoticeBarUIFlow::Instance()) bar->showNotice();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
}

void GuildUIScene::OnHideScene() {
    GuildUISceneGen::OnHideScene();
    SetVisibleFalse();
    proxy().OnLoadGuildSuc.remove({this, &GuildUIScene::OnLoadGuildSuc});
    proxy().OnLoadGuildFai.remove({this, &GuildUIScene::OnLoadGuildFai});
    proxy().OnNotifyBeKickOut.remove({this, &GuildUIScene::OnNotifyBeKickOut});
    if (auto* bar = Tavrel::NoticeBarUIFlow::Instance()) bar->hideNotice();
}

// Leaves _panel_show and _toggle_show pointing at the hidden parts. Code that reads _panel_show
// must therefore also ask IsShow, as ShowPanel and shownPanelType do.
void GuildUIScene::SetVisibleFalse() {
    for (Tavrel::UITemplate* part :
         std::initializer_list<Tavrel::UITemplate*>{_toggle_group01, _toggle_group02, _panel_main, _panel_admin,
                                                    _panel_members, _panel_rank, _panel_join, _panel_create})
        if (part) part->SetVisible(false);
}

void GuildUIScene::OnLoadGuildSuc() {
    const auto jump = static_cast<int32_t>(_jump_tab);
    // Only numbers 1 to 5 are kept for a member: 5 opens Rank, while 0, 6 (Join) or 42 fall back
    // to Main.
    GuildPanelType panel = jump >= 1 && jump <= 5 ? _jump_tab : GuildPanelType::Main;
    ShowToggle(GuildToggleType::Main, panel);
    // The jump counts once; a further load answered during the same showing goes to the main
    // panel.
    _jump_tab = GuildPanelType::None;
}

void GuildUIScene::OnLoadGuildFai() {
    // Without a guild only Join and Create are honoured as a jump, so Open("5") ends on the join
    // list here although this side has a rank tab too.
    GuildPanelType panel =
        _jump_tab == GuildPanelType::Join || _jump_tab == GuildPanelType::Create ? _jump_tab : GuildPanelType::Join;
    ShowToggle(GuildToggleType::Empty, panel);
    _jump_tab = GuildPanelType::None;
}

void GuildUIScene::OnNotifyBeKickOut() { Tavrel::openScreen(LobbyScreen{}); }

void GuildUIScene::ShowToggle(GuildToggleType toggle, GuildPanelType panel) {
    // Hiding comes first even when the same group returns, because OnHide clears group 01's record
    // and SetDefault depends on that.
    if (_toggle_show) _toggle_show->SetVisible(false);
    if (toggle == GuildToggleType::Empty && _toggle_group02) {
        _toggle_show = _toggle_group02;
        _toggle_group02->SetDefault(panel);
    } else if (toggle == GuildToggleType::Main && _toggle_group01) {
        _toggle_show = _toggle_group01;
        _toggle_group01->SetDefault(panel);
    }
    // If neither branch ran, because the type is None or the group is absent, this brings back the
    // group hidden above.
    if (_toggle_show) _toggle_show->SetVisible(true);
}

Tavrel::UITemplate* GuildUIScene::_PanelOf(GuildPanelType type) const {
    switch (type) {
        case GuildPanelType::Main:
            return _panel_main;
        case GuildPanelType::Setting:
            return _panel_admin;
        case GuildPanelType::Member:
            return _panel_members;
        case GuildPanelType::Rank:
            return _panel_rank;
        case GuildPanelType::Join:
            return _panel_join;
        case GuildPanelType::Create:
            return _panel_create;
        default:
            return nullptr;
    }
}

GuildPanelType GuildUIScene::shownPanelType() const {
    for (GuildPanelType type : {GuildPanelType::Main, GuildPanelType::Setting, GuildPanelType::Member,
                                GuildPanelType::Rank, GuildPanelType::Join, GuildPanelType::Create})
        if (_panel_show && _PanelOf(type) == _panel_show && _panel_show->IsShow()) return type;
    return GuildPanelType::None;
}

// Choosing the panel already on screen returns early and so sends no new request. After a hide the
// pointer may still match, but IsShow is false, so the panel is shown and its data fetched again.
void GuildUIScene::ShowPanel(GuildPanelType type) {
    Tavrel::UITemplate* panel = _PanelOf(type);
    if (!panel) return;
    if (_panel_show == panel && panel->IsShow()) return;
    if (_panel_show) _panel_show->SetVisible(false);
    _panel_show = panel;
    // Must come before the requests below: a panel adds its event handlers when shown, and a reply
    // that came earlier would not redraw it.
    panel->SetVisible(true);
    // Indexed by the value of GuildPanelType, so the order must follow the enum: Rank is 5 and
    // takes "GUILD_TITLE_RANK". Slots 0 and 2 are fillers for None and Shop, which have no panel
    // and have already returned above.
    static const char* const kTitles[] = {"",
                                          "GUILD_TITLE_MAIN",
                                          "",
                                          "GUILD_TITLE_SETTING",
                                          "GUILD_TITLE_MEMBER",
                                          "GUILD_TITLE_RANK",
                                          "GUILD_TITLE_JOIN",
                                          "GUILD_TITLE_CREATE"};
    if (c_text_panel_title) c_text_panel_title->setText(Lang::get(kTitles[static_cast<int>(type)]));
    switch (type) {
        case GuildPanelType::Main:
            _panel_main->UpdateInfo();
            // Opening the main panel sends the sign-in by itself whenever the proxy allows one;
            // the player presses nothing for it.
            if (proxy().CanSignUp()) GuildCommand::RequestSignUp();
            break;
        case GuildPanelType::Setting:
            _panel_admin->RefreshUI();
            break;
        case GuildPanelType::Member:
            GuildCommand::RequestGetMemberList();
            break;
        case GuildPanelType::Rank:
            GuildCommand::RequestGetRank();
            break;
        case GuildPanelType::Join:
            GuildCommand::RequestGetGuildList();
            break;
        case GuildPanelType::Create:
            _panel_create->RefreshUI();
            break;
        default:
            break;
    }
}

void GuildUIScene::_OnClickButton_return() {
    postSound("btn_return");
    Tavrel::SceneManager::instance().popScene();
}

void GuildUIScene::_OnClickButton_help() {
    GuildUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
