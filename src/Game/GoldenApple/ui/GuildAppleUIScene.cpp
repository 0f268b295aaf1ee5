/*
 * Runs the golden-apple scene, which shows one of five tabbed panels at a time. On showing, the
 * scene picks the available tabs and the first panel from the season's step, the guild's status
 * and the manager's pre-champion flag. The panels defined here share one cycle: OnShow attaches
 * handlers to the manager's observer and then sends a request, the handler redraws from the
 * manager's fields, and OnHide detaches. Match cards ask for a lineup themselves, and the panel
 * listing them opens the lineup scene when the reply arrives.
 */
#include "Game/GoldenApple/ui/GuildAppleUIScene.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/GoldenApple/ui/GuildAppleBracketPanels.h"
#include "Game/GoldenApple/ui/GuildAppleLineupScreens.h"
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/FaceBorder.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace appleui;
using namespace ProtoMessage;
using ServerShared::GuildAppleStep;
using Tavrel::TimeUtil;

const Tavrel::ScreenClass<GuildAppleUIScene> kScene{"GuildApple/GuildAppleUIScene"};
// Lets other code open this scene through a GuildAppleScreen value without knowing the scene
// class, much as the help button below opens the FAQ through a FaqScreen.
const Tavrel::ScreenEntry<GuildAppleScreen> kEntry{[](const GuildAppleScreen&) { GuildAppleUIScene::Open(); }};
const Tavrel::ScreenClass<GuildAppleBattleListUITpl> kBattleList{"GuildApple/Tpl/GuildAppleBattleListUITpl"};
const Tavrel::ScreenClass<GuildAppleQualifyingUITpl> kQualifying{"GuildApple/Tpl/GuildAppleQualifyingUITpl"};
const Tavrel::ScreenClass<GuildAppleQualifyingRankUITpl> kRank{"GuildApple/Tpl/GuildAppleQualifyingRankUITpl"};
const Tavrel::ScreenClass<GuildAppleQualifyingRankItemUITpl> kRankItem{
    "GuildApple/Tpl/GuildAppleQualifyingRankItemUITpl"};
const Tavrel::ScreenClass<GuildAppleChampionUITpl> kChampion{"GuildApple/Tpl/GuildAppleChampionUITpl"};
const Tavrel::ScreenClass<GuildAppleChampionHeroUITpl> kChampionRow{"GuildApple/Tpl/GuildAppleChampionHeroUITpl"};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
// Gives 0 when the manager holds no season.
int32_t step() { return apple().season ? apple().season->step() : 0; }
// A missing guild record counts as being out, so callers treat "not in the contest" and
// "eliminated" alike.
bool guildAlive() {
    return apple().guild && apple().guild->status() == static_cast<int32_t>(ServerShared::GuildAppleStatus::ALIVE);
}
std::string points() { return apple().guild ? std::to_string(apple().guild->point()) : "0"; }

// Clones are placed under the parent of the template they were made from. The result is null when
// the layout has no such template.
engine::Node* parentOf(const engine::Ref<Tavrel::UIBinder>& bound) { return bound ? bound->node()->parent() : nullptr; }
template <class C>
engine::Node* parentOf(const engine::Ref<C>& bound) {
    return bound ? bound->node()->parent() : nullptr;
}

// Shared by both match panels. An event whose payload is not a lineup is ignored, because tryGet
// then gives null.
void pushLineup(const engine::Any& lineup) {
    if (const auto* info = lineup.tryGet<MsgGuildAppleLineupInfo>()) GuildAppleLineupUIScene::Open(*info);
}
}  // namespace

// ---- battle list ----

void GuildAppleBattleListUITpl::OnAwake() {
    GuildAppleBattleListUITplGen::OnAwake();
    // Cards and headings need separate pools, each with its own template from the layout, though
    // both are placed under one parent.
    if (c_guildapplepkuitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplepkuitpl->node());
    if (c_guildapplepktitleuitpl) _title_pool.SetTemplateObjectTemplate(c_guildapplepktitleuitpl->node());
}

void GuildAppleBattleListUITpl::OnShow() {
    GuildAppleBattleListUITplGen::OnShow();
    auto& bus = apple().observer;
    // Handlers are attached before the request below, so a reply can't arrive with nobody
    // listening.
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST_ALL, {this, &GuildAppleBattleListUITpl::_UpdateInfo},
               false);
    // Listening only while shown ties the lineup scene to a visible panel: the reply to a card's
    // tap is answered by the panel holding that card.
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
               {this, &GuildAppleBattleListUITpl::_OnPushLineupUIScene}, false);
    apple().RequestPKListAll();
}

void GuildAppleBattleListUITpl::OnHide() {
    GuildAppleBattleListUITplGen::OnHide();
    auto& bus = apple().observer;
    // Each detach repeats the event, object and method of its attach in OnShow. An event added
    // there needs its counterpart here.
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_LIST_ALL, {this, &GuildAppleBattleListUITpl::_UpdateInfo});
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
               {this, &GuildAppleBattleListUITpl::_OnPushLineupUIScene});
}

void GuildAppleBattleListUITpl::_OnPushLineupUIScene(const engine::Any& lineup) { pushLineup(lineup); }

void GuildAppleBattleListUITpl::_UpdateInfo(const engine::Any&) {
    setText(c_text_point, Lang::get("积分:") + points());
    // Both pools are emptied before anything is drawn, so a second reply replaces the list and
    // doesn't add to it.
    _list_pool.DespawnAllToHideLayer();
    _title_pool.DespawnAllToHideLayer();
    engine::Node* parent = parentOf(c_guildapplepkuitpl);
    // Headings and cards come from different pools but share a parent. Moving each to the end as
    // it is spawned makes the order of the calls the order on screen: heading, its cards, next
    // heading, its cards.
    auto title = [&](int32_t type) {
        if (auto* t = _title_pool.Spawn(parent, 0)) {
            t->UpdateInfo(type);
            t->node()->setAsLastSibling();
        }
    };
    // May return null when nothing could be spawned, so each use tests it.
    auto card = [&]() -> GuildApplePKUITpl* {
        auto* c = _list_pool.Spawn(parent, 0);
        if (c) c->node()->setAsLastSibling();
        return c;
    };
    // The qualifying heading appears only when there are such matches, while the knockout heading
    // below is drawn in any case.
    if (!apple().qualifying_pk_list.empty()) {
        title(1);
        for (const auto& pk : apple().qualifying_pk_list)
            if (auto* c = card()) c->UpdateInfo(pk);
    }
    title(2);
    const std::string gid = myGuildId();
    // Collects the knockout matches with the player's guild on either side. The pointers refer to
    // elements of the manager's map and are used only within this call.
    std::vector<const MsgGuildApplePKInfo*> mine;
    for (const auto& [no, pk] : apple().pk_maps)
        if (pk.attack_guild_id() == gid || pk.defend_guild_id() == gid) mine.push_back(&pk);
    // The sort is stable, so matches of the same round keep the map's order and the search below
    // finds the first of them.
    std::stable_sort(mine.begin(), mine.end(), [](auto* a, auto* b) { return a->round() < b->round(); });
    // Rounds 11 to 15 each get a card, whether a match exists or not. If the guild has matches in
    // rounds 11 and 12, those two cards show them, and 13, 14 and 15 show the guild against an
    // unknown opponent.
    for (int32_t round = 11; round <= 15; ++round) {
        auto* c = card();
        if (!c) continue;
        auto found = std::find_if(mine.begin(), mine.end(), [round](auto* pk) { return pk->round() == round; });
        if (found != mine.end()) {
            c->UpdateInfo(**found);
            continue;
        }
        // The same rule as in the card's own UpdateInfo, without the report role, since a round
        // with no match has nothing to play back.
        const int32_t role =
            apple().member && !apple().heroOfRound(round) ? GuildApplePKUITpl::kSend : GuildApplePKUITpl::kView;
        const auto* g = apple().guild.get();
        // The guild stands as the attacker and the marker "none" as the defender, which the tile
        // draws as a question mark. Without a guild record the attacker's id is empty, and the
        // tile then draws the house guild.
        c->UpdateInfo(round, role, 0, g ? g->gid() : "", g ? g->guild_name() : "", g ? g->guild_logo() : "",
                      g ? g->fight_value() : 0, 0, GuildAppleBattleResult::NONE, "none", "", "", 0, 0,
                      GuildAppleBattleResult::NONE);
    }
}

// ---- qualifying matches ----

void GuildAppleQualifyingUITpl::OnAwake() {
    GuildAppleQualifyingUITplGen::OnAwake();
    if (c_guildapplepkuitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplepkuitpl->node());
}

void GuildAppleQualifyingUITpl::OnShow() {
    GuildAppleQualifyingUITplGen::OnShow();
    auto& bus = apple().observer;
    // This panel waits for the qualifying list's own event, not the one for the full list that the
    // battle list uses.
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST,
               {this, &GuildAppleQualifyingUITpl::_UpdateInfo}, false);
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
               {this, &GuildAppleQualifyingUITpl::_OnPushLineupUIScene}, false);
    apple().RequestQualifyingPKList();
}

void GuildAppleQualifyingUITpl::OnHide() {
    GuildAppleQualifyingUITplGen::OnHide();
    auto& bus = apple().observer;
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST,
               {this, &GuildAppleQualifyingUITpl::_UpdateInfo});
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
               {this, &GuildAppleQualifyingUITpl::_OnPushLineupUIScene});
}

void GuildAppleQualifyingUITpl::_OnPushLineupUIScene(const engine::Any& lineup) { pushLineup(lineup); }

void GuildAppleQualifyingUITpl::_UpdateInfo(const engine::Any&) {
    setText(c_text_point, Lang::get("积分:") + points());
    _list_pool.DespawnAllToHideLayer();
    // Cards keep the order of the manager's list; nothing is sorted here.
    for (const auto& pk : apple().qualifying_pk_list)
        if (auto* c = _list_pool.Spawn(parentOf(c_guildapplepkuitpl), 0)) {
            c->UpdateInfo(pk);
            c->node()->setAsLastSibling();
        }
}

// ---- qualifying ranking ----

void GuildAppleQualifyingRankItemUITpl::UpdateInfo(const MsgGuildAppleGuildInfo& msg, bool show_support,
                                                   bool show_fight_value, const std::string& support_gid) {
    // Kept for the support button, whose handler gets no argument saying which row was tapped.
    _gid = msg.gid();
    node()->setName("GuildAppleQualifyingRankItemUITpl_" + msg.gid());
    // Brings back digits a previous use of the row may have hidden; the one-digit case below turns
    // the first one off.
    show(c_image_num_1, true);
    show(c_image_num_2, true);
    setText(c_text_point, Lang::get("积分：") + std::to_string(msg.point()));
    setText(c_text_num, std::to_string(msg.support()));
    setText(c_text_guild_name, msg.guild_name());
    const int64_t owner = ownerKey();
    auto digit = [owner](int32_t d) { return GuildBattle::LoadDigit(d, owner); };
    const int32_t place = msg.qualifying_rank();
    // Chooses between the two-digit and three-digit groups. Place 7 hides the first digit and
    // draws 7, place 45 draws 4 and 5, and place 123 uses the other group with 1, 2 and 3.
    const bool two = place < 100;
    show(c_group_rank_2, two);
    show(c_group_rank_3, !two);
    if (two) {
        if (place >= 1 && place <= 9) {
            show(c_image_num_1, false);
            sprite(c_image_num_2, digit(place));
        } else {
            sprite(c_image_num_1, digit(place / 10 % 10));
            sprite(c_image_num_2, digit(place % 10));
        }
    } else {
        // Each digit is cut out with a division and a remainder: for 123, 123 / 100 % 10 is 1, 123
        // / 10 % 10 is 2 and 123 % 10 is 3.
        sprite(c_image_num_3, digit(place / 100 % 10));
        sprite(c_image_num_4, digit(place / 10 % 10));
        sprite(c_image_num_5, digit(place % 10));
    }
    sprite(c_image_guild_logo, GuildUtils::LoadGuildLogo(msg.guild_logo(), owner));
    // Showing the support area and letting it be pressed are separate: once the player has
    // supported some guild, support_gid is no longer empty and the button stays visible but
    // disabled.
    show(c_button_support_bg, show_support);
    show(c_go_fight_value, show_fight_value);
    setText(c_text_fight_value, Tavrel::Num2StrUtil::fromNumber(msg.fight_value(), Tavrel::NumberFormatType::UNIT));
    interactable(c_button_support, show_support && support_gid.empty());
}

void GuildAppleQualifyingRankItemUITpl::_OnClickButton_support() {
    GuildAppleQualifyingRankItemUITplGen::_OnClickButton_support();
    apple().RequestSupport(_gid);
}

void GuildAppleQualifyingRankUITpl::OnAwake() {
    GuildAppleQualifyingRankUITplGen::OnAwake();
    if (c_guildapplequalifyingrankuitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplequalifyingrankuitpl->node());
}

void GuildAppleQualifyingRankUITpl::OnShow() {
    GuildAppleQualifyingRankUITplGen::OnShow();
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST,
                            {this, &GuildAppleQualifyingRankUITpl::_UpdateInfo}, false);
    apple().RequestQualifyingRank();
    // The countdown runs to the start of the knockout, so it is registered only up to the
    // qualification step; later the title is blank.
    if (step() > static_cast<int32_t>(GuildAppleStep::QUALIFICATION))
        setText(c_text_title, "");
    else
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildAppleQualifyingRankUITpl::_OnCountdown});
}

void GuildAppleQualifyingRankUITpl::OnHide() {
    GuildAppleQualifyingRankUITplGen::OnHide();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST,
                            {this, &GuildAppleQualifyingRankUITpl::_UpdateInfo});
    // Done without looking at the step, which may have moved on since OnShow decided whether to
    // register.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildAppleQualifyingRankUITpl::_OnCountdown});
}

void GuildAppleQualifyingRankUITpl::_OnCountdown() {
    // Without a season there is no start time to count from, and the title stays as it is.
    if (!apple().season) return;
    // Past the start of the last 32 the title waits at nothing rather than counting below zero.
    const int32_t remain = std::max(0, apple().season->start_time() + 3 * TimeUtil::DAY_SECONDS - TimeUtil::now());
    char minutes[8];
    // Minutes are what is left after whole hours, and hours are not split into days. With 93784
    // seconds left, 93784 % 3600 is 184 and gives "03", while 93784 / 3600 gives "26".
    std::snprintf(minutes, sizeof minutes, "%02d", remain % TimeUtil::HOUR_SECONDS / 60);
    char hours[16];
    std::snprintf(hours, sizeof hours, "%02d", remain / TimeUtil::HOUR_SECONDS);
    setText(c_text_title, Lang::format("{0}后开始32强赛", std::string(hours) + Lang::get("TIME_UNIT_HOUR") + minutes +
                                                              Lang::get("TIME_UNIT_MIN")));
}

void GuildAppleQualifyingRankUITpl::_UpdateInfo(const engine::Any&) {
    _list_pool.DespawnAllToHideLayer();
    // Checked after the despawn, so a missing ranking leaves an empty list and not the old rows.
    if (!apple().rank_info || !c_guildapplequalifyingrankuitpl) return;
    // The same boundary as the countdown: up to qualification the rows can offer support,
    // afterwards they show fight values instead.
    const bool early = step() <= static_cast<int32_t>(GuildAppleStep::QUALIFICATION);
    for (const auto& g : apple().rank_info->guild_list())
        if (auto* row = _list_pool.Spawn(parentOf(c_guildapplequalifyingrankuitpl), 0)) {
            // Support is offered only in the early phase, only for guilds whose knockout_rank is
            // 32, and only to players with no member record in the contest. The supported guild's
            // id goes to every row, so one vote disables all the buttons.
            row->UpdateInfo(g, early && g.knockout_rank() == 32 && !apple().member, !early, apple().support_gid);
            row->node()->setAsLastSibling();
        }
}

// ---- champion ----

void GuildAppleChampionHeroUITpl::UpdateInfo(const MsgGuildAppleMemberInfo& member) {
    // The copy keeps the uid at hand for a later tap on the portrait.
    _member = member;
    node()->setName("GuildAppleChampionHeroUITpl_" + member.uid());
    const int64_t owner = ownerKey();
    sprite(c_image_head, Utils::loadUserFace(member.user_face(), owner));
    setText(c_text_fightpower, Tavrel::Num2StrUtil::fromNumber(member.fight_value(), Tavrel::NumberFormatType::UNIT));
    setText(c_text_win_count, Lang::get("胜场：") + std::to_string(member.win_count()));
    if (c_image_face_frame_id)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame_id->node())
            ->LoadBorder(member.user_face_frame_id(), -1);
    setText(c_text_user_name, member.user_name());
}

void GuildAppleChampionHeroUITpl::_OnClickButton_head() {
    GuildAppleChampionHeroUITplGen::_OnClickButton_head();
    FriendCommand::GetOtherUserInfo(_member.uid());
}

void GuildAppleChampionUITpl::OnAwake() {
    GuildAppleChampionUITplGen::OnAwake();
    if (c_guildapplechampionherouitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplechampionherouitpl->node());
}

void GuildAppleChampionUITpl::OnShow() {
    GuildAppleChampionUITplGen::OnShow();
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_CHAMPION_INFO,
                            {this, &GuildAppleChampionUITpl::_UpdateInfo}, false);
    // Asks either for the current champion or for that of the manager's pre_season. Both paths
    // rely on the single handler attached above.
    if (!apple().show_pre_champion())
        apple().RequestChampion();
    else
        apple().RequestPreChampion(apple().pre_season);
}

void GuildAppleChampionUITpl::OnHide() {
    GuildAppleChampionUITplGen::OnHide();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_CHAMPION_INFO,
                            {this, &GuildAppleChampionUITpl::_UpdateInfo});
    _list_pool.DespawnAllToHideLayer();
}

void GuildAppleChampionUITpl::_UpdateInfo(const engine::Any&) {
    _list_pool.DespawnAllToHideLayer();
    const auto& champion = apple().champion_info;
    // With no champion known the rows are gone, but the labels and the button keep their former
    // state.
    if (!champion) return;
    setText(c_text_guild_name, champion->guild().guild_name());
    setText(c_text_opponent_title, Lang::get("冠军"));
    setText(c_text_server_name, Utils::GetZoneText(champion->zone()));
    // Sorts pointers so the manager's message stays untouched and no member is copied; they are
    // used only within this call.
    std::vector<const MsgGuildAppleMemberInfo*> members;
    for (const auto& m : champion->member_list()) members.push_back(&m);
    // More wins come first, then the higher fight value; full ties keep the message's order.
    // Members with 3 wins and 500, 3 wins and 800, and 5 wins and 100 are listed as 5/100, 3/800,
    // 3/500.
    std::stable_sort(members.begin(), members.end(), [](auto* a, auto* b) {
        if (a->win_count() != b->win_count()) return a->win_count() > b->win_count();
        return a->fight_value() > b->fight_value();
    });
    for (const auto* m : members)
        if (auto* row = _list_pool.Spawn(parentOf(c_guildapplechampionherouitpl), 0)) {
            row->UpdateInfo(*m);
            row->node()->setAsLastSibling();
        }
    // The button works for the current champion only, not while an earlier season's is displayed.
    interactable(c_button_mobai, !apple().show_pre_champion());
}

void GuildAppleChampionUITpl::_OnClickButton_mobai() {
    GuildAppleChampionUITplGen::_OnClickButton_mobai();
    // Allowed once a day: the manager's last time is compared by calendar day, so it opens again
    // at the change of day and not after 24 hours.
    if (TimeUtil::isSameDay(apple().last_mobai_time, TimeUtil::now()))
        return Prompt::autoAlert(Lang::get("GUILD_APPLE_AREADY_MOBAI_TODAY"));
    // Members of the champion guild are turned away. If no champion is held the comparison is
    // skipped and the request goes out.
    if (apple().champion_info && myGuildId() == apple().champion_info->guild().gid())
        return Prompt::autoAlert(Lang::get("GUILD_APPLE_MOBAI_CHAMPION_TIPS"));
    apple().RequestMobai();
}

// ---- the scene ----

void GuildAppleUIScene::Open() { Tavrel::SceneManager::instance().pushScene<GuildAppleUIScene>(); }

void GuildAppleUIScene::OnAwake() {
    GuildAppleUISceneGen::OnAwake();
    setText(c_text_title, Lang::get("金苹果之争"));
    _panel_id_ui_maps[BattleList] = attach<GuildAppleBattleListUITpl>(c_guildapplebattlelistuitpl);
    _panel_id_ui_maps[QualifyingRank] = attach<GuildAppleQualifyingRankUITpl>(c_guildapplequalifyingrankuitpl);
    _panel_id_ui_maps[Knockout] = attach<GuildAppleKnockoutUITpl>(c_guildappleknockoutuitpl);
    _panel_id_ui_maps[Schedule] = attach<GuildAppleScheduleUITpl>(c_guildapplescheduleuitpl);
    _panel_id_ui_maps[Champion] = attach<GuildAppleChampionUITpl>(c_guildapplechampionuitpl);
    // Every panel starts hidden, because _UpdateInfo decides which one to show when the scene
    // appears. An entry may be null, hence the test here and in the other loops.
    for (auto& [id, p] : _panel_id_ui_maps)
        if (p) p->SetVisible(false);
}

// Null covers both an id that isn't in the map and a panel that wasn't attached.
Tavrel::UITemplate* GuildAppleUIScene::panel(int id) const {
    auto found = _panel_id_ui_maps.find(id);
    return found == _panel_id_ui_maps.end() ? nullptr : found->second;
}

// Returns the first visible panel in id order; 0 is the answer when none is shown.
int GuildAppleUIScene::shownPanel() const {
    for (const auto& [id, p] : _panel_id_ui_maps)
        if (p && p->IsShow()) return id;
    return 0;
}

// Links panel ids to tab toggles. The names differ in one case: the BattleList panel belongs to
// the toggle called qualifying.
engine::Toggle* GuildAppleUIScene::toggleOf(int id) const {
    switch (id) {
        case BattleList:
            return c_toggle_tab_qualifying.get();
        case QualifyingRank:
            return c_toggle_tab_qualifying_rank.get();
        case Knockout:
            return c_toggle_tab_knockout.get();
        case Schedule:
            return c_toggle_tab_schedule.get();
        case Champion:
            return c_toggle_tab_champion.get();
        default:
            return nullptr;
    }
}

void GuildAppleUIScene::OnShowScene(const engine::Any& param) {
    GuildAppleUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    _UpdateInfo();
}

void GuildAppleUIScene::OnHideScene() {
    GuildAppleUISceneGen::OnHideScene();
    // Tied to the whole scene being hidden; changing tabs leaves the manager's request times
    // alone.
    apple().ClearReuqestTime();
}

void GuildAppleUIScene::_UpdateInfo() {
    // Every tab is switched on first, because the hide calls below only switch off and the scene
    // may be shown again at a later step. The loop counts on the ids running without gaps from
    // BattleList to Champion.
    for (int id = BattleList; id <= Champion; ++id)
        if (auto* t = toggleOf(id)) t->node()->setActive(true);
    auto hide = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            if (auto* t = toggleOf(id)) t->node()->setActive(false);
    };
    // Taken before the step is looked at: while the earlier champion is on display, the Champion
    // tab is the only one left.
    if (apple().show_pre_champion()) {
        hide({Knockout, BattleList, Schedule, QualifyingRank});
        return _ShowPanel(Champion);
    }
    const int32_t s = step();
    // During qualification a guild still in the contest gets the battle list and ranking tabs and
    // starts on its battles; otherwise the ranking alone remains.
    if (s == static_cast<int32_t>(GuildAppleStep::QUALIFICATION)) {
        hide({Schedule, Knockout, Champion});
        if (guildAlive()) return _ShowPanel(BattleList);
        hide({BattleList});
        return _ShowPanel(QualifyingRank);
    }
    // A range test, so it depends on the enum keeping the waiting steps in order. The ranking,
    // knockout and schedule tabs stay.
    if (s >= static_cast<int32_t>(GuildAppleStep::WAITING_32_16) &&
        s <= static_cast<int32_t>(GuildAppleStep::WAITING_02_01)) {
        hide({BattleList, Champion});
        return _ShowPanel(Knockout);
    }
    // At the end the champion opens first, with the ranking and the schedule still reachable.
    if (s == static_cast<int32_t>(GuildAppleStep::WAITING_END)) {
        hide({BattleList, Knockout});
        return _ShowPanel(Champion);
    }
}

void GuildAppleUIScene::_ShowPanel(int id) {
    // Everything is hidden before the chosen panel is shown, so two panels are never visible
    // together and listening to the same lineup event.
    for (auto& [key, p] : _panel_id_ui_maps)
        if (p) p->SetVisible(false);
    if (auto* p = panel(id)) p->SetVisible(true);
    // The toggle is set without notifying, since a notification would run its click handler, which
    // calls _ShowPanel again.
    if (auto* t = toggleOf(id)) t->setIsOnWithoutNotify(true);
}

void GuildAppleUIScene::_OnClickButton_return() {
    GuildAppleUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void GuildAppleUIScene::_OnClickButton_help() {
    GuildAppleUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void GuildAppleUIScene::_OnClickToggle_tab_qualifying(bool on) {
    GuildAppleUISceneGen::_OnClickToggle_tab_qualifying(on);
    // The handler also runs with false for a tab being switched off; acting on that would bring
    // back the panel just left.
    if (on) _ShowPanel(BattleList);
}
void GuildAppleUIScene::_OnClickToggle_tab_qualifying_rank(bool on) {
    GuildAppleUISceneGen::_OnClickToggle_tab_qualifying_rank(on);
    if (on) _ShowPanel(QualifyingRank);
}
void GuildAppleUIScene::_OnClickToggle_tab_knockout(bool on) {
    GuildAppleUISceneGen::_OnClickToggle_tab_knockout(on);
    // While the guild is still in, the knockout tab leads to its own matches; the battle list's tab is hidden in
    // the knockout, so the tapped tab stays the lit one.
    if (!on) return;
    _ShowPanel(guildAlive() ? BattleList : Knockout);
    // _ShowPanel has just lit the battle list's toggle. If that tab is hidden, the light is put
    // back on the knockout tab, again without notifying so this handler isn't entered a second
    // time.
    if (!c_toggle_tab_qualifying->node()->activeSelf()) c_toggle_tab_knockout->setIsOnWithoutNotify(true);
}
void GuildAppleUIScene::_OnClickToggle_tab_schedule(bool on) {
    GuildAppleUISceneGen::_OnClickToggle_tab_schedule(on);
    if (on) _ShowPanel(Schedule);
}
void GuildAppleUIScene::_OnClickToggle_tab_champion(bool on) {
    GuildAppleUISceneGen::_OnClickToggle_tab_champion(on);
    if (on) _ShowPanel(Champion);
}
