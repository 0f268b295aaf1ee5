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
#include "framework/core/Scheduler.h"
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
const Tavrel::ScreenClass<GuildWarSignUpUITpl> kSignUp{"GuildWar/Tpl/GuildWarSignUpUITpl"};
const Tavrel::ScreenClass<GuildWarQualifyingUITpl> kQualifying{"GuildWar/Tpl/GuildWarQualifyingUITpl"};
const Tavrel::ScreenClass<GuildWarBuZhenUITpl> kBuZhen{"GuildWar/Tpl/GuildWarBuZhenUITpl"};
const Tavrel::ScreenClass<GuildWarBuZhenItemUITpl> kBuZhenRow{"GuildWar/Tpl/GuildWarBuZhenItemUITpl"};
const Tavrel::ScreenClass<GuildWarKnockoutUITpl> kKnockout{"GuildWar/Tpl/GuildWarKnockoutUITpl"};
const Tavrel::ScreenClass<GuildWarLastSessionUITpl> kLastSession{"GuildWar/Tpl/GuildWarLastSessionUITpl"};
const Tavrel::ScreenClass<GuildWarMingRenTangUITpl> kMingRenTang{"GuildWar/Tpl/GuildWarMingRenTangUITpl"};
const Tavrel::ScreenClass<GuildWarMingRenTangItemUITpl> kCard{"GuildWar/Tpl/GuildWarMingRenTangItemUITpl"};

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

template <class T>
T* child(const Tavrel::UITemplate& panel, std::string_view key) {
    Tavrel::UIBinder* binder = panel.node()->getComponent<Tavrel::UIBinder>().get();
    return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
}

engine::Node* childNode(const Tavrel::UITemplate& panel, std::string_view key) {
    auto* found = child<engine::Component>(panel, key);
    return found ? found->node() : nullptr;
}

void show(engine::Component* c, bool on) {
    if (c) c->node()->setActive(on);
}
}  // namespace

// --- pop-ups

namespace GuildWarPopUps {
void RankReward() { Tavrel::PopUpManager::instance().AddPopUp<GuildWarRankRewardUIDialog>(); }
void Guessing() { Tavrel::PopUpManager::instance().AddPopUp<GuildWarGuessingUIDialog>(); }
void KnockoutList(std::optional<int32_t> season) {
    Tavrel::PopUpOptions options;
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
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarSignUpUITpl::_UpdateInfo});
}

void GuildWarSignUpUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_INFO, {this, &GuildWarSignUpUITpl::_UpdateInfo});
    GuildWarSignUpUITplGen::OnHide();
}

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
    _ui_pool.DespawnToHideLayer(kGroup);
    engine::Node* parent = c_iconhero02uitpl->node()->parent();
    for (int32_t cid : GuildWarUtils::TeamCids(team)) {
        HeroRef hero = Heroes::find(cid);
        if (!hero) continue;
        IconHero02UITpl* icon = _ui_pool.Spawn(parent, kGroup);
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
    c_text_pk_time->node()->setActive(false);
    if (war().pk) _UpdatePKInfo();
}

void GuildWarQualifyingUITpl::_UpdatePKInfo(const engine::Any&) {
    const auto& pk = war().pk;
    if (!pk) return;
    auto fv = [](int64_t v) { return Tavrel::Num2StrUtil::fromNumber(v, Tavrel::NumberFormatType::UNIT); };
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
    if (war().season && war().season->next_round() != 0) {
        c_text_pk_time->node()->setActive(true);
        c_text_pk_time->setText("Round " + std::to_string(war().season->next_round()) + " " +
                                Tavrel::TimeUtil::GetTimeText(war().season->next_round_time()));
    }
}

void GuildWarQualifyingUITpl::_OnClickButton_team() {
    GuildWarQualifyingUITplGen::_OnClickButton_team();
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
    _member = member;
    node()->setName("Member_" + member.uid());
    c_text_user_name->setText(member.user_name());
    c_text_fightpower->setText(std::to_string(member.fight_value()));
    Tavrel::EngineUIEx::setImage(c_image_head.get(), Utils::loadUserFace(member.user_face(), ownerKey()));
    if (engine::Node* parent = c_button_head->node()->parent())
        if (engine::Node* bg = parent->find("ImageHeadBg"))
            Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(bg)->LoadBorder(member.user_face_frame_id(), -1);
    // The order number in one or two digit pictures.
    const int32_t seq = member.sequence();
    c_image_num_1->node()->setActive(seq >= 10);
    if (seq >= 10) Tavrel::EngineUIEx::setImage(c_image_num_1.get(), GuildBattle::LoadDigit(seq / 10 % 10, ownerKey()));
    Tavrel::EngineUIEx::setImage(c_image_num_2.get(), GuildBattle::LoadDigit(std::max(seq, 0) % 10, ownerKey()));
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
    if (GuildWarBuZhenUITpl::MayChangeOrder()) war().RequestChangePosition(_member.uid());
}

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
    _ui_pool.UnloadAllAsset();
    GuildWarBuZhenUITplGen::OnDestroyed();
}

void GuildWarBuZhenUITpl::OnShow() {
    GuildWarBuZhenUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_MEMBER_INFO_LIST,
                          {this, &GuildWarBuZhenUITpl::_UpdateInfo});
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_OPPONENT_INFO,
                          {this, &GuildWarBuZhenUITpl::_UpdateOpponentInfo}, false);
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
    const size_t n =
        static_cast<size_t>(std::max(Tavrel::CommonGlobalConfig::Instance().GUILD_WAR_BATTLE_MAX_COUNT, 0));
    for (size_t i = 0; i < list.size(); ++i) {
        GuildWarBuZhenItemUITpl* row = _ui_pool.Spawn(i < n ? c_image_up->node() : c_image_down->node(), kGroup);
        row->SetInfo(list[i]);
        row->node()->setAsLastSibling();
    }
    c_go_split->node()->setActive(list.size() > n);
}

void GuildWarBuZhenUITpl::_UpdateOpponentInfo(const engine::Any& reply) {
    const auto* opponent = reply.tryGet<MsgGuildWarOpponentInfo>();
    if (!opponent) return;
    _opponent_info = *opponent;
    Tavrel::openScreen(GuildWarFightScreen{std::nullopt, GuildWarPreviewMember{*opponent, war().member_list}});
}

void GuildWarBuZhenUITpl::_OnClickButton_auto_set() {
    GuildWarBuZhenUITplGen::_OnClickButton_auto_set();
    if (MayChangeOrder()) war().RequestAutoSetPosition();
}

void GuildWarBuZhenUITpl::_OnClickButton_view() {
    GuildWarBuZhenUITplGen::_OnClickButton_view();
    war().RequestOpponentInfo();
}

// --- knockout

void GuildWarKnockoutUITpl::OnAwake() {
    GuildWarKnockoutUITplGen::OnAwake();
    static const char* kTiles[] = {"DuizhanUITpl3201",  "DuizhanUITpl3202",  "DuizhanUITpl3203",  "DuizhanUITpl3204",
                                   "DuizhanUITpl3205",  "DuizhanUITpl3206",  "DuizhanUITpl3207",  "DuizhanUITpl3208",
                                   "DuizhanUITpl1601",  "DuizhanUITpl1602",  "DuizhanUITpl1603",  "DuizhanUITpl1604",
                                   "DuizhanUITpl0801",  "DuizhanUITpl0802",  "DuizhanUITpl0401",  "DuizhanUITpl_0401",
                                   "DuizhanUITpl_0402", "DuizhanUITpl_0403", "DuizhanUITpl_0404", "DuizhanUITpl_0201",
                                   "DuizhanUITpl_0202", "DuizhanUITpl_0101"};
    for (const char* key : kTiles)
        if (engine::Node* node = childNode(*this, key)) {
            auto* tile = Tavrel::SceneObjectEx::AddComponentIfNeeded<DuizhanUITpl>(node);
            tile->on_play = {this, [](const std::string& pk_id) {
                                 if (const MsgGuildWarPKInfo* match = war().GetGuildWarPkInfo(pk_id))
                                     war().OpenGuildWarFightUIScene(*match);
                             }};
        }
    const engine::Ref<Tavrel::UIBinder>* rows[] = {&c_guildwarselectitemuitpl_1, &c_guildwarselectitemuitpl_2,
                                                   &c_guildwarselectitemuitpl_3, &c_guildwarselectitemuitpl_4};
    for (int i = 0; i < 4; ++i) {
        auto* row = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildWarSelectItemUITpl>((*rows[i])->node());
        row->SetInfo(i + 1, Lang::get("DIVISION_" + std::to_string(i + 1)),
                     {this, &GuildWarKnockoutUITpl::_SelectAreaCallback});
        _select_item_list.emplace_back(row);
    }
    c_text_area->setText(Lang::get("DIVISION_1"));
    _bracket = std::make_unique<GuildBattle::KnockoutBracket>(
        [this](std::string_view key) { return childNode(*this, key); },
        [this](std::string_view key) -> GuildBattle::IBracketTile* { return tile(key); });
}

DuizhanUITpl* GuildWarKnockoutUITpl::tile(std::string_view key) const {
    engine::Node* node = childNode(*this, key);
    return node ? node->getComponent<DuizhanUITpl>().get() : nullptr;
}

void GuildWarKnockoutUITpl::OnShow() {
    GuildWarKnockoutUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarKnockoutUITpl::_UpdateInfo},
                          false);
    war().RequestPKList();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildWarKnockoutUITpl::_OnUpdateTime});
    _OnUpdateTime();
}

void GuildWarKnockoutUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_PK_LIST, {this, &GuildWarKnockoutUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildWarKnockoutUITpl::_OnUpdateTime});
    _select_area_id = 0;
    GuildWarKnockoutUITplGen::OnHide();
}

void GuildWarKnockoutUITpl::_UpdateInfo(const engine::Any&) {
    show(c_select_area.get(), false);
    show(c_panel_04_01.get(), false);
    show(c_panel_32_04.get(), false);
    show(c_panel_area.get(), false);
    if (!war().season) return;
    const int32_t step = war().season->step();
    const auto matches = war().bracketView();
    if (step >= 2 && step <= 4) {
        _SetDefaultAreaId(matches);
        _bracket->DrawArea(matches, step, _select_area_id);
    } else if (step >= 5 && step <= 7) {
        _bracket->DrawTopFour(matches, step);
        if (step == 7) c_button_guess->setInteractable(false);
    }
}

void GuildWarKnockoutUITpl::_SetDefaultAreaId(const std::vector<GuildBattle::MatchView>& matches) {
    if (_select_area_id == 0)
        _select_area_id = war().guild ? GuildBattle::KnockoutBracket::OwnArea(matches, war().guild->gid()) : 1;
    _ShowArea(_select_area_id);
}

void GuildWarKnockoutUITpl::_ShowArea(int32_t area) {
    for (auto& row : _select_item_list)
        if (auto* r = row.get()) r->SetDefault(r->area_id() == area);
    c_text_area->setText(Lang::get("DIVISION_" + std::to_string(area)));
}

void GuildWarKnockoutUITpl::_SelectAreaCallback(int32_t area) {
    _OnClickButton_area();
    _select_area_id = area;
    _UpdateInfo();
}

void GuildWarKnockoutUITpl::_OnUpdateTime() {
    GuildBattle::ShowNextRoundCountdown(c_text_remain_time.get(), war().season ? war().season->next_round_time() : 0);
}

void GuildWarKnockoutUITpl::_OnClickButton_team() {
    GuildWarKnockoutUITplGen::_OnClickButton_team();
    if (!war().member) return Prompt::autoAlert(Lang::get("未参赛"));
    GuildWarUtils::EditTeam();
}

void GuildWarKnockoutUITpl::_OnClickButton_rank_reward() {
    GuildWarKnockoutUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

void GuildWarKnockoutUITpl::_OnClickButton_area() {
    GuildWarKnockoutUITplGen::_OnClickButton_area();
    engine::Node* area = c_select_area->node();
    area->setActive(!area->activeSelf());
}

void GuildWarKnockoutUITpl::_OnClickButton_guess() {
    GuildWarKnockoutUITplGen::_OnClickButton_guess();
    GuildWarPopUps::Guessing();
}

void GuildWarKnockoutUITpl::_OnClickButton_pk_list() {
    GuildWarKnockoutUITplGen::_OnClickButton_pk_list();
    GuildWarPopUps::KnockoutList();
}

// --- whole-season bracket

void GuildWarLastSessionUITpl::OnAwake() {
    GuildWarLastSessionUITplGen::OnAwake();
    std::vector<GuildBattle::ISeasonRow*> left, right;
    for (int i = 1; i <= 16; ++i) {
        std::string suffix = i <= 9 ? "0" + std::to_string(i) : std::to_string(i);
        engine::Node* l = childNode(*this, "LastSessionTeamUITpl01_" + suffix);
        engine::Node* r = childNode(*this, "LastSessionTeamUITpl02_" + suffix);
        _l_tpl_list.emplace_back(l ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam01UITpl>(l) : nullptr);
        _r_tpl_list.emplace_back(r ? Tavrel::SceneObjectEx::AddComponentIfNeeded<LastSessionTeam02UITpl>(r) : nullptr);
        left.push_back(_l_tpl_list.back().get());
        right.push_back(_r_tpl_list.back().get());
    }
    _bracket = std::make_unique<GuildBattle::WholeSeasonBracket>(
        left, right, [this](std::string_view key) { return child<engine::Image>(*this, key); },
        c_sceneobject_lines->node());
}

void GuildWarLastSessionUITpl::OnShow() {
    GuildWarLastSessionUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarLastSessionUITpl::_UpdateInfo}, false);
    if (!war().season) return;
    const auto& s = *war().season;
    war().RequestLastSeasonPKList(s.step() < 2 ? s.pre_season() : s.season());
}

void GuildWarLastSessionUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_LAST_SEASON_PK_LIST,
                          {this, &GuildWarLastSessionUITpl::_UpdateInfo});
    GuildWarLastSessionUITplGen::OnHide();
}

void GuildWarLastSessionUITpl::_UpdateInfo(const engine::Any& list) {
    _bracket->Draw(war().matchesOfEvent(list), war().myGuildId(), true);
}

// --- hall of fame

void GuildWarMingRenTangItemUITpl::SetInfo(const std::string& title, const std::string& uid,
                                           const std::string& user_name, int32_t user_level,
                                           const std::string& user_face, int32_t, const std::string& guild_name,
                                           int64_t fight_value, const std::string& data_title, int32_t data_value) {
    c_text_title->setText(title);
    _uid = uid;
    c_text_user_name->setText("Lv." + std::to_string(user_level) + user_name);
    c_text_fight_value->setText(std::to_string(fight_value));
    c_text_user_guild->setText("(" + guild_name + ")");
    Tavrel::EngineUIEx::setImage(c_image_head.get(), Utils::loadUserFace(user_face, ownerKey()));
    c_text_data_title->setText(data_title);
    c_text_data_value->setText(std::to_string(data_value));
}

void GuildWarMingRenTangItemUITpl::_OnClickButton_head() {
    GuildWarMingRenTangItemUITplGen::_OnClickButton_head();
    FriendCommand::GetOtherUserInfo(_uid);
}

void GuildWarMingRenTangUITpl::OnAwake() {
    GuildWarMingRenTangUITplGen::OnAwake();
    auto card = [](const engine::Ref<Tavrel::UIBinder>& b) {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildWarMingRenTangItemUITpl>(b->node());
    };
    _mvp_final = card(c_guildwarmingrentangitemuitpl_1);
    _mvp_season = card(c_guildwarmingrentangitemuitpl_2);
    _mvp_times = card(c_guildwarmingrentangitemuitpl_3);
    _select_item_pool.SetTemplateObjectTemplate(c_guildwarselectitemuitpl->node());
}

void GuildWarMingRenTangUITpl::OnShow() {
    GuildWarMingRenTangUITplGen::OnShow();
    war().observer.attach(GuildWarMananger::UPDATE_GUILD_WAR_MING_REN_TANG,
                          {this, &GuildWarMingRenTangUITpl::_UpdateInfo}, false);
    _UpdateSelectPanel();
    war().ReqeustMingRenTang(_select_season_no);
}

void GuildWarMingRenTangUITpl::OnHide() {
    war().observer.detach(GuildWarMananger::UPDATE_GUILD_WAR_MING_REN_TANG,
                          {this, &GuildWarMingRenTangUITpl::_UpdateInfo});
    _select_item_list.clear();
    _select_item_pool.DespawnToHideLayer(kGroup);
    GuildWarMingRenTangUITplGen::OnHide();
}

std::vector<GuildWarSelectItemUITpl*> GuildWarMingRenTangUITpl::seasonRows() const {
    std::vector<GuildWarSelectItemUITpl*> out;
    for (const auto& row : _select_item_list)
        if (row) out.push_back(row.get());
    return out;
}

void GuildWarMingRenTangUITpl::_UpdateSelectPanel() {
    _select_item_list.clear();
    _select_item_pool.DespawnToHideLayer(kGroup);
    int32_t def = 0;
    if (const auto& s = war().season)
        def = s->step() < static_cast<int32_t>(GuildBattle::Step::WAITING_END) ? s->pre_season() : s->season();
    _select_season_no = def;
    for (int32_t n = 1; n <= def; ++n) {
        GuildWarSelectItemUITpl* row = _select_item_pool.Spawn(c_area_select_scroll_view_content->node(), kGroup);
        row->node()->setAsLastSibling();
        row->SetInfo(n, "Season " + std::to_string(n), {this, &GuildWarMingRenTangUITpl::_SelectCallback});
        row->SetDefault(n == def);
        _select_item_list.emplace_back(row);
    }
    c_text_select->setText("Season " + std::to_string(_select_season_no));
    c_select_area->node()->setActive(false);
}

void GuildWarMingRenTangUITpl::_SelectCallback(int32_t season_no) {
    _OnClickButton_select();
    for (auto& row : _select_item_list)
        if (auto* r = row.get()) r->SetDefault(false);
    _select_season_no = season_no;
    c_text_select->setText("Season" + std::to_string(season_no));
    war().ReqeustMingRenTang(season_no);
}

void GuildWarMingRenTangUITpl::_UpdateInfo(const engine::Any& statistics) {
    const auto* info = statistics.tryGet<MsgGuildWarSeasonStatisticsInfo>();
    if (!info) return;
    DataGuildWarGuildMvpModel top1, top2;
    DataGuildWarGuildMvpModel::Read(info->guild_top1(), top1);
    DataGuildWarGuildMvpModel::Read(info->guild_top2(), top2);
    c_text_top1_name->setText(top1.name);
    GuildBattle::ShowGuildLogo(c_image_top1_logo.get(), top1.logo, false, ownerKey());
    c_text_top1_desc->setText(Lang::get("冠军") + "(" + top1.server_name + ")");
    c_text_top2_name->setText(top2.name);
    GuildBattle::ShowGuildLogo(c_image_top2_logo.get(), top2.logo, false, ownerKey());
    c_text_top2_desc->setText(Lang::get("亚军") + "(" + top2.server_name + ")");
    auto card = [](GuildWarMingRenTangItemUITpl* c, const std::string& json, const char* title, const char* data) {
        if (!c) return;
        DataGuildWarUserMvpModel m;
        DataGuildWarUserMvpModel::Read(json, m);
        c->SetInfo(Lang::get(title), m.uid, m.name, m.level, m.face, m.face_frame_id, m.guild_name, m.fight_value,
                   Lang::get(data), m.count);
    };
    card(_mvp_final.get(), info->user_mvp_final(), "Final MVP", "Kills:");
    card(_mvp_season.get(), info->user_mvp_season(), "Season MVP", "Total kills:");
    card(_mvp_times.get(), info->user_mvp_times(), "Most match mvp player", "MVP times:");
}

void GuildWarMingRenTangUITpl::_OnClickButton_select() {
    GuildWarMingRenTangUITplGen::_OnClickButton_select();
    engine::Node* area = c_select_area->node();
    area->setActive(!area->activeSelf());
}

void GuildWarMingRenTangUITpl::_OnClickButton_rank_reward() {
    GuildWarMingRenTangUITplGen::_OnClickButton_rank_reward();
    GuildWarPopUps::RankReward();
}

void GuildWarMingRenTangUITpl::_OnClickButton_report() {
    GuildWarMingRenTangUITplGen::_OnClickButton_report();
    GuildWarPopUps::KnockoutList(_select_season_no);
}
