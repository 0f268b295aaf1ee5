/*
 * Runs the guild scene's main, join, create, rank, members and administration panels together with
 * the rows their lists are made of. A click sends a request through GuildCommand, GuildProxy or
 * GuildDungeonManager or opens a dialog; the answer comes back later as an event, and its handler
 * reads the proxy again and redraws. Panels listen only while shown: OnShow adds the listeners and
 * OnHide removes the same object and method pairs, so the two lists have to be changed together.
 * The list panels take rows from a pool whose template OnBind sets, return the old rows before
 * drawing new ones, and unload the pool in OnDestroyed. The main panel also ticks once a second
 * for the dungeon countdown and the two competition blocks.
 */
#include "Game/Guild/ui/GuildPanels.h"

#include <charconv>
#include <type_traits>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/widgets/IconPlayerUITpl.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Guild/ui/GuildDialogs.h"
#include "Game/Guild/ui/GuildDungeonScreens.h"
#include "Game/Guild/ui/GuildUIScene.h"
#include "Game/Guild/widgets/GuildMainBlocks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

namespace {
using WidgetRefs::setText;
using WidgetRefs::show;
using namespace ProtoMessage;
namespace Color = Tavrel::ColorUtil;

// Ties a panel or row class to the path of its template. The class and its path belong together,
// so renaming a template means changing its entry here as well.
const Tavrel::ScreenClass<PanelGuildMainUITpl> kMain{"Guild/Tpl/PanelGuildMainUITpl"};
const Tavrel::ScreenClass<PanelGuildJoinUITpl> kJoin{"Guild/Tpl/PanelGuildJoinUITpl"};
const Tavrel::ScreenClass<JoinGuildArrgtUITpl> kJoinRow{"Guild/Tpl/JoinGuildArrgtUITpl"};
const Tavrel::ScreenClass<PanelGuildCreateUITpl> kCreate{"Guild/Tpl/PanelGuildCreateUITpl"};
const Tavrel::ScreenClass<PanelGuildRankUITpl> kRank{"Guild/Tpl/PanelGuildRankUITpl"};
const Tavrel::ScreenClass<GuildRankArrgtUITpl> kRankRow{"Guild/Tpl/GuildRankArrgtUITpl"};
const Tavrel::ScreenClass<PanelGuildMembersUITpl> kMembers{"Guild/Tpl/PanelGuildMembersUITpl"};
const Tavrel::ScreenClass<GuildMemberArrgtUITpl> kMemberRow{"Guild/Tpl/GuildMemberArrgtUITpl"};
const Tavrel::ScreenClass<PanelGuildAdminUITpl> kAdmin{"Guild/Tpl/PanelGuildAdminUITpl"};

// The panels read their guild data and subscribe to events through this one instance, so what one
// handler sees after an event is what the others see too.
GuildProxy& proxy() { return GuildProxy::getInstance(); }

// A missing widget, or a colour that does not parse, leaves the present colour as it is.
void paint(const engine::Ref<engine::Text>& widget, std::string_view colour) {
    if (widget)
        if (auto c = engine::Color::parse(colour)) widget->setColor(*c);
}

// The difference is taken in 64 bits by the caller and narrowed only here; anything below -1 is
// raised to -1 first, so a long-past deadline cannot wrap into a large positive time.
std::string hhmmss(int64_t seconds) {
    return Tavrel::TimeUtil::GetTimeStrHHMMSS(static_cast<int32_t>(std::max<int64_t>(seconds, -1)));
}

// A search field's number: blanks around it and a sign allowed; what does not read, or does not fit, is 0.
int32_t searchNumber(std::string t) {
    // The first and last non-blank characters bound the number: in " 42 " they stand at 1 and 2,
    // so the substring starts at 1 with length 2 - 1 + 1 = 2. A field of blanks alone has no first
    // one and gives 0.
    auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    t = t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars takes a leading minus but not a plus, so the plus is dropped by hand: "+12"
    // becomes "12".
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Parsing stops quietly at the first character that is not a digit, so the end is compared as
    // well: "12a" reads 12 but ends one short and gives 0. A value beyond int32_t, such as
    // 3000000000, comes back as an error.
    if (error != std::errc() || end != t.data() + t.size()) return 0;
    return value;
}

// Runs the search with the field's number; an empty field or no number toasts and sends nothing.
template <class Send>
void search(const engine::Ref<engine::InputField>& field, Send send) {
    const std::string t = field ? field->text() : std::string();
    if (t.empty()) return Prompt::autoAlert(Lang::get("INPUT_EMPTY"));
    int32_t number = searchNumber(t);
    // Zero stands for "not a number", so a typed 0 gets the error toast too. A field holding only
    // blanks is not empty above and also ends here.
    if (number == 0) return Prompt::autoAlert(Lang::get("INPUT_ERROR"));
    send(number);
}

}  // namespace

// Words a member's presence and says whether it is drawn green. Online is green, and so is an
// absence of less than an hour; longer or unknown absences are not. The thresholds run from the
// longest down, so the first that fits decides, and the divisions round down: 200000 seconds away
// gives 200000 / 86400 = 2 days.
GuildPresence guildPresence(bool online, int32_t offline_time, int32_t now) {
    if (online) return {Lang::get("ONLINE"), true};
    // An offline time of 0 means that no time is known, so it gets the plain text; subtracting it
    // from now would claim an absence of decades.
    if (offline_time == 0) return {Lang::get("OFFLINE"), false};
    const int32_t e = now - offline_time;
    // 2592000 seconds are 30 days, and the text stays at 30 from there on: 45 days away still
    // reads as 30.
    if (e >= 2592000) return {Lang::format("OFFLINE_DAYS_BEFORE", 30), false};
    if (e >= 86400) return {Lang::format("OFFLINE_DAYS_BEFORE", e / 86400), false};
    if (e >= 3600) return {Lang::format("OFFLINE_HOURS_BEFORE", e / 3600), false};
    // Under a minute counts as 1, so 45 seconds does not read as 0 minutes. A last-seen time
    // slightly ahead of this clock makes e negative and gives 1 as well.
    return {Lang::format("OFFLINE_MINUTES_BEFORE", e >= 60 ? e / 60 : 1), true};
}

// ---------------- main panel ----------------

void PanelGuildMainUITpl::OnShow() {
    // The generated base runs first, then the listeners are added. The dungeon observer is what
    // opens the dungeon scene, so it has to be attached before _OnClickButton_dungeon_enter can
    // have any effect.
    PanelGuildMainUITplGen::OnShow();
    proxy().OnSignUpSuc.add({this, &PanelGuildMainUITpl::OnSignUpSuc});
    proxy().OnOpenDungenSuc.add({this, &PanelGuildMainUITpl::OnOpenDungenSuc});
    proxy().OnLoadGuildSuc.add({this, &PanelGuildMainUITpl::OnLoadGuildSuc});
    proxy().OnChangeGuildEmblemSuc.add({this, &PanelGuildMainUITpl::_UpdateEmblem});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelGuildMainUITpl::_OnUpdateTime});
    GuildDungeonManager::getInstance().observer.attach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO,
                                                       {this, &PanelGuildMainUITpl::_UpdateGuildDungeonInfo}, false);
    // OnShow runs again whenever the panel comes back, but the blocks are bound to their nodes
    // just once; the flag keeps later shows on the same two blocks.
    if (!_blocks_bound) {
        _blocks_bound = true;
        _war_block = GuildMainBlock::bind("guild_war", c_panel_guild_war ? c_panel_guild_war->node() : nullptr);
        _apple_block = GuildMainBlock::bind("guild_apple", c_panel_guild_apple ? c_panel_guild_apple->node() : nullptr);
    }
    // This follows the binding because the pointers are filled there. Either may still be null, so
    // each use tests it. The calls to shown() pair with hidden() in OnHide.
    for (GuildCompetitionBlock* block : {_war_block, _apple_block})
        if (block) block->shown();
    // A competition's panel appears only if its block was bound and its function is open; the
    // check is made again on each show, so a function opened meanwhile turns up the next time.
    show(c_panel_guild_war, _war_block && Utils::CheckFunctionOpen("guild_war"));
    show(c_panel_guild_apple, _apple_block && Utils::CheckFunctionOpen("guild_apple"));
}

// Undoes OnShow in full. A listener left behind would keep calling into a hidden panel, and the
// next OnShow would add it a second time.
void PanelGuildMainUITpl::OnHide() {
    PanelGuildMainUITplGen::OnHide();
    proxy().OnSignUpSuc.remove({this, &PanelGuildMainUITpl::OnSignUpSuc});
    proxy().OnOpenDungenSuc.remove({this, &PanelGuildMainUITpl::OnOpenDungenSuc});
    proxy().OnLoadGuildSuc.remove({this, &PanelGuildMainUITpl::OnLoadGuildSuc});
    proxy().OnChangeGuildEmblemSuc.remove({this, &PanelGuildMainUITpl::_UpdateEmblem});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelGuildMainUITpl::_OnUpdateTime});
    GuildDungeonManager::getInstance().observer.detach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO,
                                                       {this, &PanelGuildMainUITpl::_UpdateGuildDungeonInfo});
    for (GuildCompetitionBlock* block : {_war_block, _apple_block})
        if (block) block->hidden();
}

// Redraws the whole panel from the proxy's guild; without a guild the old texts stay. It also
// draws the dungeon block and the war block, which otherwise follow their own events and the tick.
void PanelGuildMainUITpl::UpdateInfo() {
    const auto& g = proxy().Guild();
    if (!g) return;
    setText(c_text_guild_name, g->name());
    setText(c_text_guild_announcement, g->announcement());
    setText(c_text_guild_numid, std::to_string(g->num_id()));
    setText(c_text_guild_member_count, std::to_string(g->cur_player_num()) + "/" + std::to_string(g->max_player_num()));
    _UpdateEmblem();
    setText(c_text_guild_lv, "Lv." + std::to_string(g->level()));
    setText(c_text_guild_rank, Lang::format("GUILD_RANK", g->rank()));
    auto& levels = GuildLevelConfigManager::Instance();
    const int64_t low = levels.GetLevelNeedExp(g->level());
    const int64_t high = levels.GetLevelNeedExp(g->level() + 1);
    // Experience is counted from the start of the present level: with 1500 in total and a level
    // that starts at 1000, cur is 500.
    const int64_t cur = g->exp() - low;
    setText(c_text_guild_exp, std::to_string(cur) + "/" + std::to_string(high));
    // A next-level need of 0 draws an empty bar instead of dividing by zero. The value is set
    // without notifying, so drawing the bar does not fire the slider's change listeners.
    if (c_expslideruitpl)
        c_expslideruitpl->setValueWithoutNotify(high == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(high));
    _UpdateDungeonInfo();
    if (_war_block) _war_block->redraw();
}

void PanelGuildMainUITpl::_UpdateEmblem() {
    const auto& g = proxy().Guild();
    if (!g || !c_image_emblem) return;
    c_image_emblem->setSprite(GuildUtils::LoadGuildLogo(g->logo(), ownerKey()));
}

// Switches the dungeon block between its two faces: c_panel_enter with the countdown while the
// dungeon is open, c_panel_normal with the honor needed while it has yet to be opened. Which one
// is active also serves as memory: _OnUpdateGuildDungeonTime reads it to notice that the open
// period has ended.
void PanelGuildMainUITpl::_UpdateDungeonInfo() {
    const bool need_open = proxy().IsGuildDungeonNeedOpen();
    show(c_panel_enter, !need_open);
    show(c_panel_normal, need_open);
    if (!need_open) return _OnUpdateGuildDungeonTime();
    const auto& g = proxy().Guild();
    setText(c_text_dungeon_desc, Lang::get("GUILD_OPEN_DUNGEON_POWER_NEED_TIPS"));
    const int32_t cost = GuildCommonConfig::Instance().dungeon_open_honor_cost;
    const int32_t honor = g ? g->honor() : 0;
    const std::string line = Lang::get("荣誉") + ":" + std::to_string(honor) + "/" + std::to_string(cost);
    // Honor equal to the cost is enough and stays white; at a cost of 100, 99 is red and 100 is
    // white.
    setText(c_text_honor, Color::makeRichTextColor(line, honor < cost ? Color::RED : Color::WHITE));
}

// The once-a-second tick. Without a guild nothing is drawn, the competition blocks included.
void PanelGuildMainUITpl::_OnUpdateTime() {
    if (!proxy().Guild()) return;
    _OnUpdateGuildDungeonTime();
    for (GuildCompetitionBlock* block : {_war_block, _apple_block})
        if (block) block->redraw();
}

void PanelGuildMainUITpl::_OnUpdateGuildDungeonTime() {
    const auto& g = proxy().Guild();
    if (!g) return;
    // Time left is the opening time plus kDungeonOpenSeconds less now, so a dungeon opened 600
    // seconds ago shows the full period less 600. The cast makes the sum 64 bits wide, which keeps
    // it from overflowing before hhmmss narrows it.
    if (!proxy().IsGuildDungeonNeedOpen()) {
        setText(c_text_dungeon_remain_time, hhmmss(static_cast<int64_t>(g->dungeon_open_time()) -
                                                   Tavrel::TimeUtil::now() + GuildProxy::kDungeonOpenSeconds));
    } else if (c_panel_enter && c_panel_enter->node()->activeSelf()) {
        // The open period ran out since the last draw: the reload's answer redraws the block.
        GuildCommand::RequestLoadGuild();
    }
}

// Turns the sign-in gains into item descriptions for the reward screen: 500 coins become
// "1:1:500". Gains of 0 are left out, and a description the factory makes nothing of is skipped.
// The panel and the red dots are then refreshed from the proxy.
void PanelGuildMainUITpl::OnSignUpSuc(const MsgGuildSignInResult& r) {
    std::vector<ThingPtr> things;
    auto add = [&things](const std::string& desc) {
        if (ThingPtr thing = ThingFactory::create(desc)) things.push_back(thing);
    };
    if (r.coin() > 0) add("1:1:" + std::to_string(r.coin()));
    if (r.contribution() > 0) add("1:13:" + std::to_string(r.contribution()));
    if (r.exp() > 0) add("8:" + std::to_string(r.exp()));
    Tavrel::openScreen(RewardScreen{things, true, Lang::get("GUILD_SIGNIN_TITLE"), {}});
    UpdateInfo();
    proxy().CheckMembershipRedDots();
}

// A reload redraws the dungeon block alone. This ends the wait begun in _OnUpdateGuildDungeonTime,
// since it hides c_panel_enter and the next tick finds nothing left to ask for.
void PanelGuildMainUITpl::OnLoadGuildSuc() { _UpdateDungeonInfo(); }

void PanelGuildMainUITpl::OnOpenDungenSuc() {
    if (proxy().Guild()) _UpdateDungeonInfo();
}

// Opens the dungeon scene once the manager announces its information. The enter button merely asks
// for it, so the scene does not come up before there is something to show.
void PanelGuildMainUITpl::_UpdateGuildDungeonInfo(const engine::Any&) { GuildDungeonUIScene::Open(); }

void PanelGuildMainUITpl::_OnClickButton_guild_member_manage() {
    PanelGuildMainUITplGen::_OnClickButton_guild_member_manage();
    if (auto* scene = GuildUIScene::Loaded()) scene->ShowToggle(GuildToggleType::Main, GuildPanelType::Setting);
}

void PanelGuildMainUITpl::_OnClickButton_change_emblem() {
    PanelGuildMainUITplGen::_OnClickButton_change_emblem();
    // Only the leader gets the emblem dialog. A player whose own member record is not there yet is
    // treated like an ordinary member and gets the message.
    if (proxy().Self() && proxy().Self()->postion() == GuildProxy::kLeader)
        Tavrel::PopUpManager::instance().AddPopUp<ChangeGuildEmblemUIDialog>({.mask_alpha = 0.5f});
    else
        Prompt::autoAlert(Lang::get("只有会长能够更改会徽"));
}

void PanelGuildMainUITpl::_OnClickButton_shop() {
    PanelGuildMainUITplGen::_OnClickButton_shop();
    LinkUtils::linkStart(static_cast<int>(LinkType::GOTO_SHOP), "3");
}

void PanelGuildMainUITpl::_OnClickButton_dungeon_open() {
    PanelGuildMainUITplGen::_OnClickButton_dungeon_open();
    // Opening is for members above the normal position, and a missing own record counts as none.
    // The request goes out only from the OK button of the confirmation, which names the honor it
    // costs.
    if (!proxy().Self() || proxy().Self()->postion() == GuildProxy::kNormal)
        return Prompt::autoAlert(Lang::get("GUILD_OPEN_DUNGEON_POWER_NEED_TIPS"));
    Prompt::alertOKCancel(
        Lang::format("GUILD_OPEN_DUNGEON_TIPS", GuildCommonConfig::Instance().dungeon_open_honor_cost),
        {.ok_click_callback = {this, [] { GuildProxy::getInstance().openDungeon(); }}});
}

void PanelGuildMainUITpl::_OnClickButton_dungeon_enter() {
    PanelGuildMainUITplGen::_OnClickButton_dungeon_enter();
    GuildDungeonManager::getInstance().RequestInfo();
}

void PanelGuildMainUITpl::_OnClickButton_dungeon_rank() {
    PanelGuildMainUITplGen::_OnClickButton_dungeon_rank();
    Tavrel::PopUpManager::instance().AddPopUp<GuildDungeonRankUIDialog>({.mask_alpha = 0.5f});
}

void PanelGuildMainUITpl::_OnClickButton_help_guild_war() {
    PanelGuildMainUITplGen::_OnClickButton_help_guild_war();
    Tavrel::openScreen(FaqScreen{kGuildWarFaqId});
}

void PanelGuildMainUITpl::_OnClickButton_help_guild_apple() {
    PanelGuildMainUITplGen::_OnClickButton_help_guild_apple();
    Tavrel::openScreen(FaqScreen{kGuildAppleFaqId});
}

// Entering is left to the block, which holds the competition's own rules; an unbound block makes
// the click do nothing. The apple button works the same way.
void PanelGuildMainUITpl::_OnClickButton_guild_war() {
    PanelGuildMainUITplGen::_OnClickButton_guild_war();
    if (_war_block) _war_block->enter();
}

void PanelGuildMainUITpl::_OnClickButton_guild_apple() {
    PanelGuildMainUITplGen::_OnClickButton_guild_apple();
    if (_apple_block) _apple_block->enter();
}

// ---------------- join panel ----------------

void JoinGuildArrgtUITpl::SetItemInfo(const MsgGuildSimpleModel& guild) {
    _gid = guild.gid();
    node()->setName("JoinGuildArrgtUITpl_" + guild.gid());
    setText(c_text_guild_name, guild.name());
    setText(c_text_guild_lv, "Lv." + std::to_string(guild.level()));
    setText(c_text_guild_member_count,
            std::to_string(guild.cur_player_num()) + "/" + std::to_string(guild.max_player_num()));
}

// The event is reported at the click and so counts attempts; whether the guild took the player in
// shows only later, through OnJoinGuildSuc.
void JoinGuildArrgtUITpl::_OnClickButton_guild_join() {
    GuildCommand::RequestJoinGuild(_gid);
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "join_clan", "1");
}

void PanelGuildJoinUITpl::OnBind() {
    PanelGuildJoinUITplGen::OnBind();
    // The row placed in the panel serves as the model for the pool. It must be set before the
    // first Spawn, and the list handler returns early when the widget is missing.
    if (c_joinguildarrgtuitpl) _pool.SetTemplateObjectTemplate(c_joinguildarrgtuitpl->node());
}

void PanelGuildJoinUITpl::OnShow() {
    PanelGuildJoinUITplGen::OnShow();
    proxy().OnGetGuildListSuc.add({this, &PanelGuildJoinUITpl::OnGetGuildListSuc});
    // Search results arrive through the same handler as the full list, so a search replaces the
    // rows on show and a refresh brings the full list back.
    proxy().OnSearchGuildListSuc.add({this, &PanelGuildJoinUITpl::OnGetGuildListSuc});
    proxy().OnJoinGuildSuc.add({this, &PanelGuildJoinUITpl::OnJoinGuildSuc});
}

void PanelGuildJoinUITpl::OnHide() {
    PanelGuildJoinUITplGen::OnHide();
    proxy().OnGetGuildListSuc.remove({this, &PanelGuildJoinUITpl::OnGetGuildListSuc});
    proxy().OnSearchGuildListSuc.remove({this, &PanelGuildJoinUITpl::OnGetGuildListSuc});
    proxy().OnJoinGuildSuc.remove({this, &PanelGuildJoinUITpl::OnJoinGuildSuc});
    // The rows go back to the pool here, so the panel opens empty the next time and fills when a
    // list arrives.
    _pool.Despawn(kGroup);
}

void PanelGuildJoinUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelGuildJoinUITplGen::OnDestroyed();
}

// The old rows are returned before the list is checked, so a missing list leaves the panel empty
// rather than stale. New rows go under the template's own parent, where the panel lays them out.
void PanelGuildJoinUITpl::OnGetGuildListSuc() {
    _pool.Despawn(kGroup);
    const auto& list = proxy().JoinGuilds();
    if (!list || !c_joinguildarrgtuitpl) return;
    engine::Node* parent = c_joinguildarrgtuitpl->node()->parent();
    for (const auto& guild : *list)
        if (auto* row = _pool.Spawn(parent, kGroup)) {
            // A reused row keeps its old place among its siblings, so moving each one to the end
            // as it is filled is what makes the rows follow the list's order.
            row->node()->setAsLastSibling();
            row->SetItemInfo(guild);
        }
}

void PanelGuildJoinUITpl::_OnClickButton_guild_search() {
    search(c_inputfield_guild_numb_id, [](int32_t n) { GuildCommand::RequestSearchGuildByNumId(n); });
}

void PanelGuildJoinUITpl::_OnClickButton_guild_refresh() { GuildCommand::RequestGetGuildList(); }

void PanelGuildJoinUITpl::OnJoinGuildSuc() {
    // The scene may have been closed while the request was under way; then Loaded() gives null and
    // there is no panel to switch.
    if (auto* scene = GuildUIScene::Loaded()) scene->ShowToggle(GuildToggleType::Main, GuildPanelType::Main);
}

// ---------------- create panel ----------------

void PanelGuildCreateUITpl::OnShow() {
    PanelGuildCreateUITplGen::OnShow();
    if (c_inputfield_guild_name) {
        if (auto* placeholder = c_inputfield_guild_name->placeholder()) {
            placeholder->setAlignment(engine::TextAnchor::MiddleLeft);
            placeholder->setText(Lang::get("GUILD_INPUT_GUILD_NAME"));
        }
        // The field itself holds names to 8 characters, and the create button sends its text as it
        // stands.
        c_inputfield_guild_name->setCharacterLimit(8);
    }
    proxy().OnCreateGuildSuc.add({this, &PanelGuildCreateUITpl::OnCreateGuildSuc});
}

void PanelGuildCreateUITpl::OnHide() {
    PanelGuildCreateUITplGen::OnHide();
    proxy().OnCreateGuildSuc.remove({this, &PanelGuildCreateUITpl::OnCreateGuildSuc});
}

void PanelGuildCreateUITpl::RefreshUI() {
    setText(c_text_create_cost_money, std::to_string(GuildCommonConfig::Instance().create_cost_money));
}

// Sends the typed name, or an empty one if the field is missing. As with joining, the report
// counts the click and not a founded guild; the panel changes only in OnCreateGuildSuc.
void PanelGuildCreateUITpl::_OnClickButton_create() {
    GuildCommand::RequestCreateGuild(c_inputfield_guild_name ? c_inputfield_guild_name->text() : std::string());
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "create_clan", "1");
}

void PanelGuildCreateUITpl::OnCreateGuildSuc() {
    if (auto* scene = GuildUIScene::Loaded()) scene->ShowToggle(GuildToggleType::Main, GuildPanelType::Main);
}

// ---------------- rank panel ----------------

void GuildRankArrgtUITpl::SetItemInfo(const MsgGuildRankModel& model) {
    // The model is kept so that a click on the name can still ask for this guild's details by its
    // gid.
    _model = model;
    node()->setName("GuildRankArrgtUITpl_" + model.guild_model().gid());
    const auto& g = model.guild_model();
    setText(c_text_guild_rank_num, std::to_string(model.rank()));
    setText(c_text_guild_name, g.name());
    setText(c_text_guild_lv, "Lv." + std::to_string(g.level()));
    setText(c_text_guild_member_count, std::to_string(g.cur_player_num()) + "/" + std::to_string(g.max_player_num()));
    setText(c_text_guild_fight_value_sum,
            Tavrel::Num2StrUtil::fromNumber(g.fight_value_sum(), Tavrel::NumberFormatType::UNIT));
}

// The details come back through the proxy to the panel's OnGetGuildBasicInfoSuc and not to the
// row, so rows need no listeners of their own.
void GuildRankArrgtUITpl::_OnClickButton_name() {
    GuildRankArrgtUITplGen::_OnClickButton_name();
    proxy().getGuildBasicInfo(_model.guild_model().gid());
}

void PanelGuildRankUITpl::OnBind() {
    PanelGuildRankUITplGen::OnBind();
    if (c_guildrankarrgtuitpl) _pool.SetTemplateObjectTemplate(c_guildrankarrgtuitpl->node());
}

void PanelGuildRankUITpl::OnShow() {
    PanelGuildRankUITplGen::OnShow();
    proxy().OnGetRankSuc.add({this, &PanelGuildRankUITpl::OnGetRankSuc});
    proxy().OnJoinGuildSuc.add({this, &PanelGuildRankUITpl::OnJoinGuildSuc});
    proxy().OnGetGuildBasicInfo.add({this, &PanelGuildRankUITpl::OnGetGuildBasicInfoSuc});
}

// Unlike the join panel, the rows stay spawned while hidden; the next OnGetRankSuc is what
// replaces them.
void PanelGuildRankUITpl::OnHide() {
    PanelGuildRankUITplGen::OnHide();
    proxy().OnGetRankSuc.remove({this, &PanelGuildRankUITpl::OnGetRankSuc});
    proxy().OnJoinGuildSuc.remove({this, &PanelGuildRankUITpl::OnJoinGuildSuc});
    proxy().OnGetGuildBasicInfo.remove({this, &PanelGuildRankUITpl::OnGetGuildBasicInfoSuc});
}

void PanelGuildRankUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelGuildRankUITplGen::OnDestroyed();
}

void PanelGuildRankUITpl::OnGetRankSuc() {
    _pool.Despawn(kGroup);
    // Puts the scroll back to its starting position, so that a new list, or a short search result,
    // does not open where the last one was left.
    if (c_scrollview_content) c_scrollview_content->setNormalizedPosition({0.0f, 1.0f});
    const auto& list = proxy().RankGuilds();
    if (list && c_guildrankarrgtuitpl) {
        engine::Node* parent = c_guildrankarrgtuitpl->node()->parent();
        for (const auto& model : *list)
            if (auto* row = _pool.Spawn(parent, kGroup)) {
                row->node()->setAsLastSibling();
                row->SetItemInfo(model);
            }
    }
    postSound("dialog_open");
}

void PanelGuildRankUITpl::_OnClickButton_guild_search() {
    PanelGuildRankUITplGen::_OnClickButton_guild_search();
    search(c_inputfield_guild_numb_id, [](int32_t n) { GuildCommand::RequestSearchRankByNumId(n); });
}

void PanelGuildRankUITpl::_OnClickButton_guild_refresh() {
    PanelGuildRankUITplGen::_OnClickButton_guild_refresh();
    GuildCommand::RequestGetRank();
}

void PanelGuildRankUITpl::OnGetGuildBasicInfoSuc(const MsgGuildModel& guild) { GuildInfoUIDialog::Open(guild); }

void PanelGuildRankUITpl::OnJoinGuildSuc() {
    // Joining can start from the guild details opened over this panel, so the pop-ups are closed
    // before the switch; otherwise they would remain on top of the main panel.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    if (auto* scene = GuildUIScene::Loaded()) scene->ShowToggle(GuildToggleType::Main, GuildPanelType::Main);
}

// ---------------- members panel ----------------

void GuildMemberArrgtUITpl::SetInfo(const MsgGuildMemberModel& member) {
    _member_uid = member.uid();
    node()->setName("GuildMemberArrgtUITpl_" + member.uid());
    setText(c_text_user_contribution, std::to_string(member.total_contribution()));
    setText(c_text_user_fight_value, std::to_string(member.fight_value()));
    setText(c_text_user_lv_name, "Lv." + std::to_string(member.level()) + " " + member.name());
    GuildPresence presence = guildPresence(member.online(), member.offline_time(), Tavrel::TimeUtil::now());
    setText(c_text_user_online, presence.text);
    paint(c_text_user_online, presence.green ? Color::TEXT_GREEN : Color::TEXT_RED);
    if (c_iconplayeruitpl)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_iconplayeruitpl->node())
            ->SetInfo(member.face(), member.face_frame_id());
    // Each position sets both badges, the hidden one too, because a reused row may still show the
    // badge of the member it held before.
    switch (member.postion()) {
        case GuildProxy::kLeader:
            show(c_image_chairman, true), show(c_imagevice_chairman, false);
            break;
        case GuildProxy::kViceLeader:
            show(c_image_chairman, false), show(c_imagevice_chairman, true);
            break;
        case GuildProxy::kNormal:
            show(c_image_chairman, false), show(c_imagevice_chairman, false);
            break;
        default:
            break;
    }
}

void GuildMemberArrgtUITpl::_OnClickButton_member_setting() { GuildMemberSettingUIDialog::Open(_member_uid); }

void PanelGuildMembersUITpl::OnBind() {
    PanelGuildMembersUITplGen::OnBind();
    if (c_guildmemberarrgtuitpl) _pool.SetTemplateObjectTemplate(c_guildmemberarrgtuitpl->node());
}

void PanelGuildMembersUITpl::OnShow() {
    PanelGuildMembersUITplGen::OnShow();
    proxy().OnGetMemberListSuc.add({this, &PanelGuildMembersUITpl::OnGetMemberListSuc});
    proxy().OnRemoveMemberSuc.add({this, &PanelGuildMembersUITpl::OnRemoveMemberSuc});
    proxy().OnSetMemberPositionSuc.add({this, &PanelGuildMembersUITpl::OnSetMemberPositionSuc});
}

void PanelGuildMembersUITpl::OnHide() {
    PanelGuildMembersUITplGen::OnHide();
    proxy().OnGetMemberListSuc.remove({this, &PanelGuildMembersUITpl::OnGetMemberListSuc});
    proxy().OnRemoveMemberSuc.remove({this, &PanelGuildMembersUITpl::OnRemoveMemberSuc});
    proxy().OnSetMemberPositionSuc.remove({this, &PanelGuildMembersUITpl::OnSetMemberPositionSuc});
}

void PanelGuildMembersUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelGuildMembersUITplGen::OnDestroyed();
}

// Redraws the sort arrows and the whole list from the current column and direction. It runs after
// loading, sorting, removing a member and changing a position, so the chosen order survives all of
// these.
void PanelGuildMembersUITpl::RefreshUI() {
    const std::pair<const char*, engine::Image*> arrows[] = {{"fight_value", c_image_fight_value_arrow.get()},
                                                             {"contribution", c_image_contribution_arrow.get()},
                                                             {"status", c_image_status_arrow.get()}};
    for (const auto& [col, arrow] : arrows) {
        if (!arrow) continue;
        // Only the column sorted by, and only when ascending, turns its arrow to 0 degrees; the
        // rest stay at 180. With "contribution" ascending, the fight value and status arrows are
        // both at 180.
        const bool up = _sort_col == col && _sort_orderby != "desc";
        arrow->node()->setLocalEuler({up ? 0.0f : 180.0f, 0.0f, 0.0f});
    }
    auto list = proxy().GetMemberListSortBy(_sort_col, _sort_orderby);
    _pool.Despawn(kGroup);
    if (!c_guildmemberarrgtuitpl) return;
    engine::Node* parent = c_guildmemberarrgtuitpl->node()->parent();
    for (const auto& member : list)
        if (auto* row = _pool.Spawn(parent, kGroup)) {
            row->SetInfo(*member);
            row->node()->setAsLastSibling();
        }
}

// Sorts by col, starting descending on a new column and flipping the direction on the same one.
// From another column, "contribution" gives "desc", a second time "asc", and then "status" starts
// at "desc" again.
void PanelGuildMembersUITpl::_Sort(bool on, const char* col) {
    // Switching columns also reports the toggle that goes off. Acting on that would sort by the
    // column just left.
    if (!on) return;
    postSound("btn_addition");
    if (_sort_col == col) {
        _sort_orderby = _sort_orderby == "desc" ? "asc" : "desc";
    } else {
        _sort_col = col;
        _sort_orderby = "desc";
    }
    RefreshUI();
}

void PanelGuildMembersUITpl::_OnClickToggle_fight_value(bool on) { _Sort(on, "fight_value"); }
void PanelGuildMembersUITpl::_OnClickToggle_contribution(bool on) { _Sort(on, "contribution"); }
void PanelGuildMembersUITpl::_OnClickToggle_status(bool on) { _Sort(on, "status"); }

void PanelGuildMembersUITpl::OnGetMemberListSuc() {
    RefreshUI();
    postSound("dialog_open");
}
// The result itself is not needed: RefreshUI fetches the sorted list from the proxy again. The
// same goes for a changed position below.
void PanelGuildMembersUITpl::OnRemoveMemberSuc(const MsgGuildKickOutResult&) { RefreshUI(); }
void PanelGuildMembersUITpl::OnSetMemberPositionSuc(const MsgGuildSetMemberPositionResult&) { RefreshUI(); }

// ---------------- administration panel ----------------

void PanelGuildAdminUITpl::OnShow() {
    PanelGuildAdminUITplGen::OnShow();
    proxy().OnSendMailSuc.add({this, &PanelGuildAdminUITpl::OnSendMailSuc});
    proxy().OnEditFightValueSuc.add({this, &PanelGuildAdminUITpl::RefreshUI});
    proxy().OnEditAnnouncementSuc.add({this, &PanelGuildAdminUITpl::RefreshUI});
    proxy().OnEditMailContentSuc.add({this, &PanelGuildAdminUITpl::SetMailText});
}

void PanelGuildAdminUITpl::OnHide() {
    PanelGuildAdminUITplGen::OnHide();
    proxy().OnSendMailSuc.remove({this, &PanelGuildAdminUITpl::OnSendMailSuc});
    proxy().OnEditFightValueSuc.remove({this, &PanelGuildAdminUITpl::RefreshUI});
    proxy().OnEditAnnouncementSuc.remove({this, &PanelGuildAdminUITpl::RefreshUI});
    proxy().OnEditMailContentSuc.remove({this, &PanelGuildAdminUITpl::SetMailText});
}

// Draws the name, the join condition and the announcement. The mail text is left alone on purpose
// of use: it is an unsent draft with no copy in the guild data, so a redraw here must not touch
// it.
void PanelGuildAdminUITpl::RefreshUI() {
    const auto& g = proxy().Guild();
    if (!g) return;
    setText(c_text_guild_name, g->name());
    setText(c_text_guild_join_condition, std::to_string(g->fight_value_limit()));
    setText(c_text_guild_announcement, g->announcement());
}

// The text widget is the only place this panel keeps the mail draft: the edit dialog's text lands
// here, _OnClickButton_send_mail reads it back, and OnSendMailSuc clears it.
void PanelGuildAdminUITpl::SetMailText(const std::string& value) { setText(c_text_guild_mail_content, value); }

// The draft is cleared only on success, so a mail that fails to go out is still there to be sent
// again.
void PanelGuildAdminUITpl::OnSendMailSuc() {
    setText(c_text_guild_mail_content, "");
    Prompt::autoAlert(Lang::get("GUILD_MAIL_SEND_SUCCESS"));
}

void PanelGuildAdminUITpl::_OnClickButton_guild_name() {
    PanelGuildAdminUITplGen::_OnClickButton_guild_name();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildNameUIDialog>({.mask_alpha = 0.5f});
}

void PanelGuildAdminUITpl::_OnClickButton_guild_rename() {
    PanelGuildAdminUITplGen::_OnClickButton_guild_rename();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildNameUIDialog>({.mask_alpha = 0.5f});
}

void PanelGuildAdminUITpl::_OnClickButton_guild_join_condition() {
    PanelGuildAdminUITplGen::_OnClickButton_guild_join_condition();
    // A click on the mask does not close this dialog, so typed input is not lost to a stray tap;
    // the announcement and mail dialogs do the same, while the two name buttons keep the default.
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildJoinConditionUIDialog>(
        {.click_mask_close = false, .mask_alpha = 0.5f});
}

void PanelGuildAdminUITpl::_OnClickButton_guild_announcement() {
    PanelGuildAdminUITplGen::_OnClickButton_guild_announcement();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildNoticeUIDialog>({.click_mask_close = false, .mask_alpha = 0.5f});
}

void PanelGuildAdminUITpl::_OnClickButton_guild_mail_content() {
    PanelGuildAdminUITplGen::_OnClickButton_guild_mail_content();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildMailContentUIDialog>(
        {.click_mask_close = false, .mask_alpha = 0.5f});
}

void PanelGuildAdminUITpl::_OnClickButton_send_mail() {
    PanelGuildAdminUITplGen::_OnClickButton_send_mail();
    const std::string m =
        Utils::GetSubStringByByteLength(c_text_guild_mail_content ? c_text_guild_mail_content->text() : "", 100);
    // The emptiness test comes after the cut to a length of 100, so what is tested is exactly what
    // is sent. A missing text widget counts as an empty mail.
    if (m.empty()) return Prompt::autoAlert(Lang::get("INPUT_EMPTY"));
    GuildCommand::SendMail(m);
}
