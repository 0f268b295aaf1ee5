/*
 * Fills the guild war's sign-up, qualifying and fighting-order panels from the state held by
 * GuildWarMananger, and opens the related pop-ups. Panels attach to the manager's observer in
 * OnShow and detach in OnHide. A click or a showing may send a request; the manager's event then
 * calls an update method, which redraws from war() and not from the event's payload. The opponent
 * reply is the exception: it is read from the payload and opens the preview scene. Generated base
 * methods run first in awake, show and click overrides, and last in hide and destroy ones.
 */
#include "Game/GuildWar/ui/GuildWarPanels.h"

#include "Game/Chat/ChatCommand.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildBattle/widgets/SummaryBlock.h"
#include "Game/GuildWar/GuildWarConfigs.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/GuildWarUtils.h"
#include "Game/GuildWar/ui/GuildWarDialogs.h"
#include "Game/GuildWar/ui/GuildWarGuessingUIDialog.h"
#include "Game/Hero/Heroes.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
// These constants exist for what their construction does: it ties each class to the prefab path it
// is built from.
const Tavrel::ScreenClass<GuildWarSignUpUITpl> kSignUp{"GuildWar/Tpl/GuildWarSignUpUITpl"};
const Tavrel::ScreenClass<GuildWarQualifyingUITpl> kQualifying{"GuildWar/Tpl/GuildWarQualifyingUITpl"};
const Tavrel::ScreenClass<GuildWarBuZhenUITpl> kBuZhen{"GuildWar/Tpl/GuildWarBuZhenUITpl"};
const Tavrel::ScreenClass<GuildWarBuZhenItemUITpl> kBuZhenRow{"GuildWar/Tpl/GuildWarBuZhenItemUITpl"};

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }
}  // namespace

// --- pop-ups

namespace GuildWarPopUps {
void RankReward() { Tavrel::PopUpManager::instance().AddPopUp<GuildWarRankRewardUIDialog>(); }
void Guessing() { Tavrel::PopUpManager::instance().AddPopUp<GuildWarGuessingUIDialog>(); }
void KnockoutList(std::optional<int32_t> season) {
    Tavrel::PopUpOptions options;
    // The season is unwrapped first, so the Any holds a plain int32_t and not an optional. Without
    // a season, param stays empty, which the dialog can tell apart from season 0.
    if (season) options.param = *season;
    Tavrel::PopUpManager::instance().AddPopUp<GuildWarPKUIDialog>(std::move(options));
}
void QualifyingList() { Tavrel::PopUpManager::instance().AddPopUp<GuildWarQualifyingPKUIDialog>(); }
}  // namespace GuildWarPopUps

// --- sign-up

void GuildWarSignUpUITpl::OnAwake() {
    GuildWarSignUpUITplGen::OnAwake();
    _ui_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
}

void GuildWarSignUpUITpl::OnShow() {
    GuildWarSignUpUITplGen::OnShow();
    // Event and method here must match the detach in OnHide, or the hidden panel would go on being
    // refreshed.
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarSignUpUITpl::_UpdateInfo});
}

void GuildWarSignUpUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarSignUpUITpl::_UpdateInfo});
    GuildWarSignUpUITplGen::OnHide();
}

// Each source may be missing on its own. Without a guild in GuildProxy the summary keeps its last
// texts, without a war guild the count shows as 0, and without a member record an empty team is
// passed on, so that icons of an earlier team are still cleared.
void GuildWarSignUpUITpl::_UpdateInfo(const engine::Any&) {
    const auto& g = GuildProxy::getInstance().Guild();
    if (g)
        GuildBattle::ShowGuildSummary({c_text_guild_name.get(), c_text_fight_value.get(), c_text_best_rank.get(),
                                       c_text_last_rank.get(), c_image_guild_logo.get()},
                                      g->name(), g->fight_value_sum(), g->logo(), g->guild_war_best_rank(),
                                      g->guild_war_last_season_rank(), ownerKey());
    const int32_t count = war().guild ? war().guild->sign_up_count() : 0;
    c_text_sign_up->setText(GuildBattle::SignUpLine("报名人数：", count, war().setting.sign_up_count_limit()));
    _RefreshTeam(war().member ? war().member->team() : std::string());
}

void GuildWarSignUpUITpl::_RefreshTeam(const std::string& team) {
    // Putting the old icons away comes before the loop, so a refresh never adds to the previous
    // team, and a team with no known hero leaves the row empty.
    _ui_pool.DespawnToHideLayer(kGroup);
    engine::Node* parent = c_iconhero02uitpl->node()->parent();
    for (int32_t cid : GuildWarUtils::TeamCids(team)) {
        HeroRef hero = Heroes::find(cid);
        // An id without a hero is skipped and leaves no gap; the icons after it move up.
        if (!hero) continue;
        IconHero02UITpl* icon = _ui_pool.Spawn(parent, kGroup);
        // A pooled icon may come back at its old place among its siblings. Moving each to the end
        // as it is spawned keeps the icons in team order.
        icon->node()->setAsLastSibling();
        icon->UpdateTileListItemData(hero, false, false, false);
    }
}

void GuildWarSignUpUITpl::_OnClickButton_team_up() {
    GuildWarSignUpUITplGen::_OnClickButton_team_up();
    GuildWarUtils::EditTeam();
}

void GuildWarSignUpUITpl::_OnClickButton_notice_member() {
    GuildWarSignUpUITplGen::_OnClickButton_notice_member();
    // Only the leader or a vice leader may call the members; others get the prompt and no chat
    // message is sent.
    if (!GuildProxy::getInstance().IsLeaderOrViceLeader()) return Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
    ChatCommand::sendMessage(ChatType::GUILD, "GUILD_WAR_SIGN_UP_NOTIFY_MESSAGE", false);
}

void GuildWarSignUpUITpl::_OnClickButton_rank_reward() {
    GuildWarSignUpUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

// --- qualifying

void GuildWarQualifyingUITpl::OnShow() {
    GuildWarQualifyingUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarQualifyingUITpl::_UpdateInfo});
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_FIGHTING_PK_INFO,
                          {this, &GuildWarQualifyingUITpl::_UpdatePKInfo}, false);
    // Sent after both attaches, so that the reply finds its listener.
    war().RequestFightingPKInfo();
}

void GuildWarQualifyingUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarQualifyingUITpl::_UpdateInfo});
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_FIGHTING_PK_INFO,
                          {this, &GuildWarQualifyingUITpl::_UpdatePKInfo});
    GuildWarQualifyingUITplGen::OnHide();
}

void GuildWarQualifyingUITpl::_UpdateInfo(const engine::Any&) {
    if (const auto& g = GuildProxy::getInstance().Guild())
        GuildBattle::ShowGuildSummary({c_text_guild_name.get(), c_text_fight_value.get(), c_text_best_rank.get(),
                                       c_text_last_rank.get(), c_image_guild_logo.get()},
                                      g->name(), g->fight_value_sum(), g->logo(), g->guild_war_best_rank(),
                                      g->guild_war_last_season_rank(), ownerKey());
    // The time line starts hidden, and _UpdatePKInfo shows it again only for a match with two
    // guilds and a next round. With no match record or a bye, it stays hidden after this refresh.
    c_text_pk_time->node()->setActive(false);
    if (war().pk) _UpdatePKInfo();
}

void GuildWarQualifyingUITpl::_UpdatePKInfo(const engine::Any&) {
    const auto& pk = war().pk;
    if (!pk) return;
    auto fv = [](int64_t v) { return Tavrel::Num2StrUtil::fromNumber(v, Tavrel::NumberFormatType::UNIT); };
    // Either id may be the empty one. The own guild is drawn on the attack side in both cases,
    // from war().guild and not from the match record.
    if (pk->attack_guild_id().empty() || pk->defend_guild_id().empty()) {
        // A bye: the own guild meets no one.
        const auto& own = war().guild;
        GuildBattle::ShowGuildLogo(c_image_attack_guild_logo.get(), own ? own->guild_logo() : std::string(), false,
                                   ownerKey());
        c_text_attack_guild_name->setText(own ? own->guild_name() : std::string());
        c_text_attack_guild_fight_value->setText(fv(own ? own->fight_value() : 0));
        c_text_defend_guild_name->setText(Lang::get("轮空"));
        c_text_defend_guild_fight_value->setText("10000");
        return;
    }
    GuildBattle::ShowGuildLogo(c_image_attack_guild_logo.get(), pk->attack_guild_logo(), false, ownerKey());
    c_text_attack_guild_name->setText(pk->attack_guild_name());
    c_text_attack_guild_fight_value->setText(fv(pk->attack_guild_fight_value()));
    GuildBattle::ShowGuildLogo(c_image_defend_guild_logo.get(), pk->defend_guild_logo(), false, ownerKey());
    c_text_defend_guild_name->setText(pk->defend_guild_name());
    c_text_defend_guild_fight_value->setText(fv(pk->defend_guild_fight_value()));
    // A next_round of 0 gives no time line. With next_round 3 the text is "Round 3 " followed by
    // the formatted next_round_time.
    if (war().season && war().season->next_round() != 0) {
        c_text_pk_time->node()->setActive(true);
        c_text_pk_time->setText("Round " + std::to_string(war().season->next_round()) + " " +
                                Tavrel::TimeUtil::GetTimeText(war().season->next_round_time()));
    }
}

void GuildWarQualifyingUITpl::_OnClickButton_team() {
    GuildWarQualifyingUITplGen::_OnClickButton_team();
    // A player without a member record is turned away here, while the sign-up panel opens the team
    // editor without this check.
    if (!war().member) return Prompt::autoAlert(Lang::get("未参加公会战"));
    GuildWarUtils::EditTeam();
}

void GuildWarQualifyingUITpl::_OnClickButton_rank_reward() {
    GuildWarQualifyingUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

void GuildWarQualifyingUITpl::_OnClickButton_fight_report() {
    GuildWarQualifyingUITplGen::_OnClickButton_fight_report();
    GuildWarPopUps::QualifyingList();
}

// --- fighting order

void GuildWarBuZhenItemUITpl::SetInfo(const MsgGuildWarMemberInfo& member) {
    // Kept for the clicks, which need the uid and team after the caller's list may have been
    // replaced.
    _member = member;
    node()->setName("Member_" + member.uid());
    c_text_user_name->setText(member.user_name());
    c_text_fightpower->setText(std::to_string(member.fight_value()));
    Tavrel::EngineUIEx::setImage(c_image_head.get(), Utils::loadUserFace(member.user_face(), ownerKey()));
    // The frame goes on a sibling of the head button found by name; if the parent or that sibling
    // is missing, the row simply has no frame. The component is added only when needed because a
    // pooled row passes here again for other members.
    if (engine::Node* parent = c_button_head->node()->parent())
        if (engine::Node* bg = parent->find("ImageHeadBg"))
            Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(bg)->LoadBorder(member.user_face_frame_id(), -1);
    // The order number in one or two digit pictures.
    const int32_t seq = member.sequence();
    // The tens picture shows from 10 up. Sequence 12 gives 12 / 10 % 10 = 1 and 12 % 10 = 2;
    // sequence 7 hides the first picture and shows 7. Only the last two digits are drawn, so 123
    // shows as 23, and a negative sequence shows as 0.
    c_image_num_1->node()->setActive(seq >= 10);
    if (seq >= 10) Tavrel::EngineUIEx::setImage(c_image_num_1.get(), GuildBattle::LoadDigit(seq / 10 % 10, ownerKey()));
    Tavrel::EngineUIEx::setImage(c_image_num_2.get(), GuildBattle::LoadDigit(std::max(seq, 0) % 10, ownerKey()));
    // Hidden on the player's own row. It must be set both ways, since a reused row may have
    // belonged to someone else.
    c_button_team->node()->setActive(member.uid() != UserSession::uid);
}

void GuildWarBuZhenItemUITpl::_OnClickButton_head() {
    GuildWarBuZhenItemUITplGen::_OnClickButton_head();
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr(_member.uid(), _member.team());
}

void GuildWarBuZhenItemUITpl::_OnClickButton_team() {
    GuildWarBuZhenItemUITplGen::_OnClickButton_team();
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr(_member.uid(), _member.team());
}

void GuildWarBuZhenItemUITpl::_OnClickButton_up() {
    GuildWarBuZhenItemUITplGen::_OnClickButton_up();
    // The check shows its own prompt on refusal, so nothing more is needed here.
    if (GuildWarBuZhenUITpl::MayChangeOrder()) war().RequestChangePosition(_member.uid());
}

// Shared by the rows' up button and the auto-set button. It tests the player's rank first, so
// someone without the right to change the order sees that reason even when the order is closed as
// well. A missing guild record or one with status OUT refuses, and so does the WAITING_END step; a
// missing season does not refuse by itself.
bool GuildWarBuZhenUITpl::MayChangeOrder() {
    const auto& self = GuildProxy::getInstance().Self();
    if (!self || self->postion() == 0) {
        Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
        return false;
    }
    const auto& s = war().season;
    const auto& g = war().guild;
    if ((s && s->step() == static_cast<int32_t>(GuildBattle::Step::WAITING_END)) || !g ||
        g->status() == static_cast<int32_t>(GuildBattle::GuildStatus::OUT)) {
        Prompt::autoAlert(Lang::get("GUILD_WAR_CAN_NOT_BU_ZHEN"));
        return false;
    }
    return true;
}

void GuildWarBuZhenUITpl::OnAwake() {
    GuildWarBuZhenUITplGen::OnAwake();
    _ui_pool.SetTemplateObjectTemplate(c_guildwarbuzhenitemuitpl->node());
    c_text_remain_time->node()->setActive(false);
}

void GuildWarBuZhenUITpl::OnDestroyed() {
    // Assets go before the generated base is torn down; OnHide only puts the rows away for reuse.
    _ui_pool.UnloadAllAsset();
    GuildWarBuZhenUITplGen::OnDestroyed();
}

void GuildWarBuZhenUITpl::OnShow() {
    GuildWarBuZhenUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_MEMBER_INFO_LIST,
                          {this, &GuildWarBuZhenUITpl::_UpdateInfo});
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_OPPONENT_INFO,
                          {this, &GuildWarBuZhenUITpl::_UpdateOpponentInfo}, false);
    // The list is asked for anew on each showing, after the listeners are in place; the rows
    // follow when the update event comes.
    war().RequestGetMemberList();
}

void GuildWarBuZhenUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_MEMBER_INFO_LIST,
                          {this, &GuildWarBuZhenUITpl::_UpdateInfo});
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_OPPONENT_INFO,
                          {this, &GuildWarBuZhenUITpl::_UpdateOpponentInfo});
    _ui_pool.DespawnToHideLayer(kGroup);
    GuildWarBuZhenUITplGen::OnHide();
}

void GuildWarBuZhenUITpl::_UpdateInfo(const engine::Any&) {
    _ui_pool.DespawnToHideLayer(kGroup);
    const auto& list = war().member_list;
    // Clamped before the cast, because a negative setting would turn into a huge size_t and put
    // every member in the upper block.
    const size_t n =
        static_cast<size_t>(std::max(Tavrel::CommonGlobalConfig::Instance().GUILD_WAR_BATTLE_MAX_COUNT, 0));
    for (size_t i = 0; i < list.size(); ++i) {
        // Position in the list decides the block. With a maximum of 10 and 12 members, indexes 0
        // to 9 go up, 10 and 11 go down and the split shows; with exactly 10 members it is hidden.
        // With a maximum of 0, all go down.
        GuildWarBuZhenItemUITpl* row = _ui_pool.Spawn(i < n ? c_image_up->node() : c_image_down->node(), kGroup);
        row->SetInfo(list[i]);
        row->node()->setAsLastSibling();
    }
    c_go_split->node()->setActive(list.size() > n);
}

void GuildWarBuZhenUITpl::_UpdateOpponentInfo(const engine::Any& reply) {
    const auto* opponent = reply.tryGet<MsgGuildWarOpponentInfo>();
    // A payload of another type is ignored, and no scene opens.
    if (!opponent) return;
    _opponent_info = *opponent;
    // The empty first field means there is no fight to replay, which is what makes the fight scene
    // take its preview path. That scene shows at most the first four members of each side, so the
    // order of member_list decides who appears.
    Tavrel::openScreen(GuildWarFightScreen{std::nullopt, GuildWarPreviewMember{*opponent, war().member_list}});
}

void GuildWarBuZhenUITpl::_OnClickButton_auto_set() {
    GuildWarBuZhenUITplGen::_OnClickButton_auto_set();
    if (MayChangeOrder()) war().RequestAutoSetPosition();
}

void GuildWarBuZhenUITpl::_OnClickButton_view() {
    GuildWarBuZhenUITplGen::_OnClickButton_view();
    // Opens nothing itself. The preview comes from _UpdateOpponentInfo when the reply arrives, so
    // hiding the panel before then, which detaches the listener, means no scene opens.
    war().RequestOpponentInfo();
}
