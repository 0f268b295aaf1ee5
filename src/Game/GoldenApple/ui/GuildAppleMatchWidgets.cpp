/*
 * Draws golden-apple matches and turns taps on them into requests, reports or an opened panel. The
 * card receives either a match message or loose values for a round without one, settles the role
 * of its view button, fills its own labels and hands each side to a guild tile drawn by the shared
 * drawTile. Widgets keep a copy of the match for later taps, while the season, the membership and
 * the sent heroes are read from GuildAppleManager at drawing time. The knockout dialog groups the
 * manager's matches by step and spawns a section for each step, which in turn spawns a row for
 * each match.
 */
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"

#include <map>

#include "Game/Common/PictureUtils.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace appleui;
using namespace ProtoMessage;
using Result = GuildAppleBattleResult;

// These objects pair a widget class with its layout path through their constructors, which run at
// program start. Nothing else here refers to them by name, so a new widget needs its own line.
const Tavrel::ScreenClass<GuildApplePKUITpl> kCard{"GuildApple/Tpl/GuildApplePKUITpl"};
const Tavrel::ScreenClass<GuildApplePKGuildNewUITpl> kTileNew{"GuildApple/Tpl/GuildApplePKGuildNewUITpl"};
const Tavrel::ScreenClass<GuildApplePKGuildUITpl> kTile{"GuildApple/Tpl/GuildApplePKGuildUITpl"};
const Tavrel::ScreenClass<GuildApplePKZhanShuUITpl> kTactics{"GuildApple/Tpl/GuildApplePKZhanShuUITpl"};
const Tavrel::ScreenClass<GuildApplePKTitleUITpl> kTitle{"GuildApple/Tpl/GuildApplePKTitleUITpl"};
const Tavrel::ScreenClass<GuildApplePKItemUITpl> kItem{"GuildApple/Tpl/GuildApplePKItemUITpl"};
const Tavrel::ScreenClass<GuildApplePKRoundUITpl> kRound{"GuildApple/Tpl/GuildApplePKRoundUITpl"};
const Tavrel::ScreenClass<GuildApplePKUIDialog> kList{"GuildApple/GuildApplePKUIDialog"};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
constexpr int32_t kEnded = static_cast<int32_t>(ServerShared::GuildAppleBattleStatus::END);

// Gives one side's result, NONE until the match has ended. The empty winner is tested before the
// comparison, since a side with an empty id would otherwise equal it and count as a win. With
// winner "a", side "a" gets WIN and side "b" gets FAIL.
Result resultOf(const MsgGuildApplePKInfo& pk, const std::string& gid) {
    if (pk.status() != kEnded) return Result::NONE;
    if (pk.winner().empty()) return Result::TIE;
    return pk.winner() == gid ? Result::WIN : Result::FAIL;
}

// Picks the tactic of the player's own side. When the attacker isn't the player's guild the
// defender's tactic is returned, without checking that the defender is.
int32_t guildTactic(const MsgGuildApplePKInfo& pk) {
    return pk.attack_guild_id() == myGuildId() ? pk.attack_guild_zhanshu_id() : pk.defend_guild_zhanshu_id();
}

// Yields 0 while the manager holds no season, so callers need no pointer check of their own.
int32_t startTime() { return apple().season ? apple().season->start_time() : 0; }

// The sign of a side without a guild in a card: the house emblem, the house name and a round number.
constexpr const char* kNoGuildLogo = "7";

// The widgets both guild tiles draw.
struct TileParts {
    int64_t owner;
    // These are references to the tile's own bindings, meant for a TileParts built inside the call
    // to drawTile. Don't store one beyond the tile's life.
    const engine::Ref<engine::Image>& logo;
    const engine::Ref<engine::RectTransform>& empty;
    const engine::Ref<engine::Image>&win, &fail, &tie;
    const engine::Ref<engine::Text>&name, &fight_value;
};

// Sets every mark first, whatever the tile showed before, and then branches on gid: empty draws
// the house guild, "none" draws an opponent not yet known, and anything else draws the guild from
// the arguments.
void drawTile(const TileParts& t, const std::string& gid, const std::string& name, const std::string& logo,
              int64_t fight_value, Result result) {
    show(t.logo, true);
    show(t.empty, false);
    show(t.win, result == Result::WIN);
    show(t.fail, result == Result::FAIL);
    show(t.tie, result == Result::TIE);
    if (gid.empty()) {
        sprite(t.logo, GuildUtils::LoadGuildLogo(kNoGuildLogo, t.owner));
        setText(t.name, "Corvala");
        setText(t.fight_value, "10000");
    } else if (gid == "none") {
        // The text "none" is a marker, not a guild id; the battle list passes it as the defender
        // of a round that has no match. It swaps the logo for the empty sign and the fight value
        // for a question mark.
        show(t.empty, true);
        show(t.logo, false);
        setText(t.name, "");
        setText(t.fight_value, "?");
    } else {
        sprite(t.logo, GuildUtils::LoadGuildLogo(logo, t.owner));
        setText(t.name, name);
        setText(t.fight_value, Tavrel::Num2StrUtil::fromNumber(fight_value, Tavrel::NumberFormatType::UNIT));
    }
}
}  // namespace

namespace appleui {
// Returns an empty string, not an error, when the player has no guild.
std::string myGuildId() {
    const auto& g = GuildProxy::getInstance().Guild();
    return g ? g->gid() : std::string();
}
// Returns 0 when the player's own guild record is absent. The card treats 0 as having no right to
// set a tactic.
int32_t myPosition() {
    const auto& self = GuildProxy::getInstance().Self();
    return self ? self->postion() : 0;
}
}  // namespace appleui

// ---- guild tiles ----

void GuildApplePKGuildNewUITpl::UpdateInfo(const std::string& gid, const std::string& name, const std::string& logo,
                                           int64_t fight_value, int32_t member_count, GuildAppleBattleResult result) {
    _gid = gid;
    drawTile({ownerKey(), c_image_guild_logo, c_go_empty, c_image_win, c_image_fail, c_image_tie, c_text_guild_name,
              c_text_guild_fight_value},
             gid, name, logo, fight_value, result);
    // The label depends on the side: the player's own guild is captioned with the number going to
    // battle, another guild with its number of members.
    setText(c_text_member_title, Lang::get(gid == myGuildId() ? "出战人数：" : "公会人数："));
    setText(c_text_member_count, std::to_string(member_count));
}

void GuildApplePKGuildUITpl::UpdateInfo(const std::string& gid, const std::string& name, const std::string& logo,
                                        int64_t fight_value, GuildAppleBattleResult result) {
    _gid = gid;
    drawTile({ownerKey(), c_image_guild_logo, c_go_empty, c_image_win, c_image_fail, c_image_tie, c_text_guild_name,
              c_text_guild_fight_value},
             gid, name, logo, fight_value, result);
}

// ---- tactics ----

void GuildApplePKZhanShuUITpl::UpdateInfo(const MsgGuildApplePKInfo& pk) {
    // The copy supplies the status and the match id that pick needs when a button is tapped later.
    _pk = pk;
    const int32_t tactic = guildTactic(pk);
    // At most one light is on; a tactic of 0 leaves all three dark.
    show(c_image_1_light, tactic == 1);
    show(c_image_2_light, tactic == 2);
    show(c_image_3_light, tactic == 3);
}

void GuildApplePKZhanShuUITpl::pick(int32_t zhanshu_id) {
    // A tactic can be chosen only while the match is in status NONE; in any other status the tap
    // is dropped silently. The lights don't change here either. The card hides this panel when the
    // manager announces the set tactic, and the next UpdateInfo lights the choice.
    if (_pk.status() != static_cast<int32_t>(ServerShared::GuildAppleBattleStatus::NONE)) return;
    apple().ReqeustSetPKZhanShu(_pk.pk_id(), zhanshu_id);
}

void GuildApplePKZhanShuUITpl::_OnClickButton_1() {
    GuildApplePKZhanShuUITplGen::_OnClickButton_1();
    pick(1);
}
void GuildApplePKZhanShuUITpl::_OnClickButton_2() {
    GuildApplePKZhanShuUITplGen::_OnClickButton_2();
    pick(2);
}
void GuildApplePKZhanShuUITpl::_OnClickButton_3() {
    GuildApplePKZhanShuUITplGen::_OnClickButton_3();
    pick(3);
}
void GuildApplePKZhanShuUITpl::_OnClickButton_close() {
    GuildApplePKZhanShuUITplGen::_OnClickButton_close();
    SetVisible(false);
}

// ---- the match card ----

void GuildApplePKUITpl::OnAwake() {
    GuildApplePKUITplGen::OnAwake();
    // The rest of the card tests these three pointers before each use, so a layout lacking one of
    // the parts still draws the others. Keep that test in new code.
    _attacker = attach<GuildApplePKGuildNewUITpl>(c_guildapplepkguildnewuitpl_1);
    _defender = attach<GuildApplePKGuildNewUITpl>(c_guildapplepkguildnewuitpl_2);
    _zhanshu_tpl = attach<GuildApplePKZhanShuUITpl>(c_guildapplepkzhanshuuitpl);
}

void GuildApplePKUITpl::OnShow() {
    GuildApplePKUITplGen::OnShow();
    // Must be matched by the detach in OnHide with the same event, object and method, or the
    // observer would keep calling a card that is no longer shown.
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU,
                            {this, &GuildApplePKUITpl::_CloseZhanshuTpl});
}

void GuildApplePKUITpl::OnHide() {
    GuildApplePKUITplGen::OnHide();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU,
                            {this, &GuildApplePKUITpl::_CloseZhanshuTpl});
}

void GuildApplePKUITpl::_CloseZhanshuTpl(const engine::Any&) {
    if (_zhanshu_tpl) _zhanshu_tpl->SetVisible(false);
}

void GuildApplePKUITpl::UpdateInfo(const MsgGuildApplePKInfo& pk) {
    // Chooses the button's role, with an ended match taking precedence. For an open round 12, a
    // member with no hero there gets kSend, and kView once a hero is sent; a player without a
    // member record gets kView. When the match ends all of them get kReport.
    int32_t role = kView;
    if (pk.status() == kEnded)
        role = kReport;
    else if (apple().member && !apple().heroOfRound(pk.round()))
        role = kSend;
    fill(pk.round(), role, guildTactic(pk));
    if (_attacker)
        _attacker->UpdateInfo(pk.attack_guild_id(), pk.attack_guild_name(), pk.attack_guild_logo(),
                              pk.attack_guild_fight_value(), pk.attack_guild_member_count(),
                              resultOf(pk, pk.attack_guild_id()));
    if (_defender)
        _defender->UpdateInfo(pk.defend_guild_id(), pk.defend_guild_name(), pk.defend_guild_logo(),
                              pk.defend_guild_fight_value(), pk.defend_guild_member_count(),
                              resultOf(pk, pk.defend_guild_id()));
    // Stored for the buttons: the view button hands this copy to PlayReport, and the tactics
    // button opens only while _has_pk is true.
    _pk = pk;
    _has_pk = true;
}

void GuildApplePKUITpl::UpdateInfo(int32_t round, int32_t view_power, int32_t zhanshu_id, const std::string& attack_id,
                                   const std::string& attack_name, const std::string& attack_logo,
                                   int64_t attack_fight_value, int32_t attack_member_count,
                                   GuildAppleBattleResult attack_battle_status, const std::string& defend_id,
                                   const std::string& defend_name, const std::string& defend_logo,
                                   int64_t defend_fight_value, int32_t defend_member_count,
                                   GuildAppleBattleResult defend_battle_status) {
    // A pooled card may have shown a match before: without one of its own it must not act on that one.
    _pk.Clear();
    _has_pk = false;
    fill(round, view_power, zhanshu_id);
    if (_attacker)
        _attacker->UpdateInfo(attack_id, attack_name, attack_logo, attack_fight_value, attack_member_count,
                              attack_battle_status);
    if (_defender)
        _defender->UpdateInfo(defend_id, defend_name, defend_logo, defend_fight_value, defend_member_count,
                              defend_battle_status);
}

// Holds the drawing both UpdateInfo overloads share. It relies on the round, the role and the
// tactic alone and never touches _pk, so it also works for a round without a match.
void GuildApplePKUITpl::fill(int32_t round, int32_t view_power, int32_t zhanshu_id) {
    _view_power = view_power;
    _round = round;
    node()->setName("GuildApplePKUITpl_" + std::to_string(round));
    setText(c_text_opponent_title, GuildAppleUtils::GetPKTitle(round));
    // The time is worked out from the season's start and the round number, not taken from the
    // match message.
    setText(c_text_pk_time, Lang::get("比赛时间：") +
                                Tavrel::TimeUtil::GetStrMMDDHHMM(GuildAppleUtils::GetRoundTime(startTime(), round)));
    setText(c_text_view, Lang::get(view_power == kReport ? "战报" : view_power == kSend ? "派遣" : "查看"));
    // Null means no hero was sent for this round, and the team group is then hidden instead of
    // being left with an earlier hero's pictures.
    const auto* hero = apple().heroOfRound(round);
    show(c_go_team, hero != nullptr);
    if (hero) {
        const int64_t owner = ownerKey();
        sprite(c_image_face, Utils::loadUserFace(Heroes::avatar(hero->cid(), 0), owner));
        const auto config = HeroConfig::Get(hero->cid());
        // A hero without a config entry gets the frame of quality level 1.
        sprite(c_image_face_frame,
               Utils::loadSprite(Utils::GetHeroQualityLevelFramePath(config ? config->quality_level : 1), owner));
        sprite(c_image_buff, GuildAppleUtils::LoadBuffSprite(hero->buff_id(), owner));
    }
    // The tactic badge shows when a tactic is set, even after the match. With none set it shows
    // only to a member holding a position, and only before the report stage, as an invitation to
    // choose. So tactic 2 in an ended match is shown, while tactic 0 for a member with position 0
    // is hidden.
    show(c_imagebg_zhanshu, zhanshu_id != 0 || (apple().member && view_power != kReport && myPosition() != 0));
    show(c_image_0, zhanshu_id == 0);
    show(c_image_1, zhanshu_id == 1);
    show(c_image_2, zhanshu_id == 2);
    show(c_image_3, zhanshu_id == 3);
    if (c_image_red_point) {
        auto& dots = Tavrel::RedDotManager::instance();
        const std::string sub = std::to_string(round);
        // The round number as text is the dot's sub key, so each round's card has its own dot. The
        // trigger comes last because it needs the node and the check already in place.
        dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::GUILD_APPLE_PAIQIAN, sub, c_image_red_point->node());
        dots.SetCustomStateCheck(
            Tavrel::RedDotNodes::GUILD_APPLE_PAIQIAN, sub,
            [](const std::string&, const std::string& sub_type, const std::vector<std::string>& reasons) {
                return std::find(reasons.begin(), reasons.end(), sub_type) != reasons.end();
            });
        dots.TriggerCustomStateCheck(Tavrel::RedDotNodes::GUILD_APPLE_PAIQIAN, sub);
    }
}

void GuildApplePKUITpl::_OnClickButton_view() {
    GuildApplePKUITplGen::_OnClickButton_view();
    if (_view_power == kReport) {
        // Without a match of its own the card passes null, not its cleared _pk.
        GuildAppleUtils::PlayReport(_has_pk ? &_pk : nullptr);
        return;
    }
    // The time limit applies to sending a hero only; viewing a lineup is possible at any time.
    if (_view_power == kSend && !GuildAppleUtils::CanCelue(startTime(), _round))
        return Prompt::autoAlert(Lang::get("非策略时间，不可进行操作"));
    // This only asks. The reply comes as the manager's UPDATE_GUILD_APPLE_LINE_INFO event, and the
    // panel holding the card opens the lineup scene from it.
    apple().RequestLineup(_round);
}

void GuildApplePKUITpl::_OnClickButton_zhanshu() {
    GuildApplePKUITplGen::_OnClickButton_zhanshu();
    // Comes before the refusals below, so a second tap closes an open panel whatever the player's
    // rights are.
    if (_zhanshu_tpl && _zhanshu_tpl->IsShow()) return _zhanshu_tpl->SetVisible(false);
    if (!_has_pk) return Prompt::autoAlert(Lang::get("对手未出现，不能针对战术"));
    if (myPosition() == 0) return Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
    if (!_zhanshu_tpl) return;
    _zhanshu_tpl->SetVisible(true);
    // Redrawn at each opening from the card's current match, since the panel keeps its own copy
    // and may hold an older one.
    _zhanshu_tpl->UpdateInfo(_pk);
}

// ---- the battle list's headings ----

void GuildApplePKTitleUITpl::UpdateInfo(int32_t type) {
    setText(c_text_title, Lang::get(type == 1 ? "晋级赛" : "淘汰赛"));
    show(c_image_bg_1, type == 1);
    show(c_image_bg_2, type != 1);
}

// ---- the knockout match list ----

void GuildApplePKItemUITpl::SetInfo(const MsgGuildApplePKInfo& pk) {
    _pk = pk;
    node()->setName("GuildApplePKItemUITpl_" + pk.pk_id());
    // All four marks are cleared first, because a reused row may still show the result of an ended
    // match.
    show(c_image_win_1, false);
    show(c_image_lose_1, false);
    show(c_image_win_2, false);
    show(c_image_lose_2, false);
    // An empty guild id means the side has no guild, and the row names it as a bye.
    setText(c_text_guild_name_1, pk.attack_guild_id().empty() ? Lang::get("轮空") : pk.attack_guild_name());
    setText(c_text_guild_name_2, pk.defend_guild_id().empty() ? Lang::get("轮空") : pk.defend_guild_name());
    if (pk.status() == kEnded) {
        // One flag sets the marks in pairs: when the attacker has won, its win mark goes with the
        // defender's loss mark, and the other pair is hidden.
        const bool attacker_won = pk.winner() == pk.attack_guild_id();
        show(c_image_win_1, attacker_won);
        show(c_image_lose_2, attacker_won);
        show(c_image_lose_1, !attacker_won);
        show(c_image_win_2, !attacker_won);
    }
}

void GuildApplePKItemUITpl::_OnClickButton_pk() {
    if (_pk.status() != kEnded) return Prompt::autoAlert(Lang::get("当前比赛未结束"));
    // The popups are removed only if PlayReport returns true, so the list stays open when no
    // report is played.
    if (GuildAppleUtils::PlayReport(&_pk)) Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

void GuildApplePKRoundUITpl::OnAwake() {
    GuildApplePKRoundUITplGen::OnAwake();
    if (c_guildapplepkitemuitpl) _pool.SetTemplateObjectTemplate(c_guildapplepkitemuitpl->node());
}

void GuildApplePKRoundUITpl::OnDestroyed() {
    // The pool is emptied before the base class takes the widget down.
    _pool.UnloadAllAsset();
    GuildApplePKRoundUITplGen::OnDestroyed();
}

void GuildApplePKRoundUITpl::SetInfo(int32_t step, const std::vector<const MsgGuildApplePKInfo*>& list) {
    // Rows of the previous step go back first; without this a reused section would mix them with
    // the new ones.
    _pool.DespawnAllToHideLayer();
    // The step counts down towards the final: 5 is the last 32, 1 the final. A step outside the
    // table leaves the title as it was.
    static const std::map<int32_t, const char*> kTitles = {
        {5, "32强"}, {4, "16强"}, {3, "8强"}, {2, "4强"}, {1, "决赛"}};
    if (auto found = kTitles.find(step); found != kTitles.end()) setText(c_text_round, Lang::get(found->second));
    engine::Node* parent = c_guildapplepkitemuitpl ? c_guildapplepkitemuitpl->node()->parent() : nullptr;
    for (const auto* pk : list)
        if (auto* row = _pool.Spawn(parent, 0)) {
            row->SetInfo(*pk);
            // A reused row keeps its old place among its siblings, so each is moved to the end to
            // make the display follow the list's order.
            row->node()->setAsLastSibling();
        }
}

void GuildApplePKUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<GuildApplePKUIDialog>(); }

void GuildApplePKUIDialog::OnAwake() {
    GuildApplePKUIDialogGen::OnAwake();
    if (c_guildapplepkrounduitpl) _round_pool.SetTemplateObjectTemplate(c_guildapplepkrounduitpl->node());
}

void GuildApplePKUIDialog::OnShowDialog(const engine::Any& param) {
    GuildApplePKUIDialogGen::OnShowDialog(param);
    // The dialog sends no request; it draws the matches the manager already holds when it is
    // shown.
    _UpdateInfo();
}

void GuildApplePKUIDialog::OnHideDialog() {
    GuildApplePKUIDialogGen::OnHideDialog();
    _round_pool.DespawnAllToHideLayer();
}

void GuildApplePKUIDialog::_UpdateInfo() {
    _round_pool.DespawnAllToHideLayer();
    // The descending order puts the earliest stage on top, from step 5 down to step 1. The vectors
    // point into the manager's pk_maps, so they must not outlive this call.
    std::map<int32_t, std::vector<const MsgGuildApplePKInfo*>, std::greater<>> by_step;
    // Binding by reference matters: &pk is then the address of the map's element and not of a
    // temporary copy.
    for (const auto& [no, pk] : apple().pk_maps) by_step[pk.step()].push_back(&pk);
    engine::Node* parent = c_guildapplepkrounduitpl ? c_guildapplepkrounduitpl->node()->parent() : nullptr;
    for (const auto& [step, list] : by_step)
        if (auto* section = _round_pool.Spawn(parent, 0)) {
            section->SetInfo(step, list);
            section->node()->setAsLastSibling();
        }
}
