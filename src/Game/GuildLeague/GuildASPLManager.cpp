/*
 * Adds the league's own rules to the shared holder core: who may sign up, when the red dots light,
 * and what the countdown texts say. The core calls the hooks onInfo, onLogin and openFightScene as
 * replies arrive, and these refresh the fields that the rules read. Season, guild, member and
 * history may each be null, so they are tested before use.
 */
#include "Game/GuildLeague/GuildASPLManager.h"

#include <algorithm>

#include "Game/Arena/PvpEntranceCards.h"
#include "Game/Battle/DuelLinks.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildBattle/GuildBattleHolderImpl.h"
#include "Game/GuildLeague/GuildASPLUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "protocol/ServerShared.h"

// The core's member bodies come from GuildBattleHolderImpl.h, so the league's holder is
// instantiated here, where that header is included.
template class GuildBattle::HolderCore<GuildASPLTraits>;

namespace {
using namespace ProtoMessage;
const bool kStartup =
    LoginStartup::add("GuildASPLManager.Initialize", [] { GuildASPLManager::getInstance().Initialize(); });

// A battle-log link of the league's replay opens that member duel.
const DuelLink kDuels{"guild_aspl", +[](const DuelLink::Duel& duel) {
                          Observer::getInstance().update(ObserverCode::GUILD_ASPL_SKIP_BATTLE);
                          // The names are stored before the report is requested, so they are in
                          // place whenever the reply arrives.
                          GuildASPLManager::getInstance().SetAttackerAndDefender(duel.attacker, duel.defender);
                          GuildASPLManager::getInstance().RequestGetMemberPKReport(duel.report_id);
                      }};

// The league's card in the hall of fights: its stage and its cool-down, and the league behind it.
const PvpEntranceCard kCard{PvpEntranceCard::kGuildLeague,
                            {.info_1 = +[] { return GuildASPLManager::getInstance().GetEnterTitle(); },
                             .info_2 = +[] { return GuildASPLManager::getInstance().GetColddownDesc(); },
                             .open = &GuildASPLUtils::OpenGuildASPL}};

bool gate(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }
}  // namespace

GuildASPLManager& GuildASPLManager::getInstance() {
    return engine::instanceUntilStartOver<GuildASPLManager>([] { return new GuildASPLManager; });
}

GuildASPLManager::GuildASPLManager() = default;

// May run again on the same instance: the flag keeps the observers from being attached twice,
// while the login request goes out on each call.
void GuildASPLManager::Initialize() {
    if (!_initialized) {
        _initialized = true;
        observer.attach(UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLManager::_UpdateRedDot}, false);
        observer.attach(UPDATE_GUILD_ASPL_GUESS_INFO, {this, &GuildASPLManager::_UpdateRedDot}, false);
    }
    RequestLogin();
}

// The order of the tests matters, as g and season are checked before they are dereferenced. The
// start second itself counts: with a start of 1000, a time of 999 fails and 1000 passes.
bool GuildASPLManager::CanSignUp() const {
    const auto& g = GuildProxy::getInstance().Guild();
    return g && g->level() >= Tavrel::CommonGlobalConfig::Instance().GUILD_ASPL_SIGN_UP_LEVEL_LIMIT &&
           gate(ServerShared::LevelOpenID::GUILD) && gate(ServerShared::LevelOpenID::GUILD_ASPL) && season &&
           season->step() < 1 && Tavrel::TimeUtil::now() >= season->start_time() && if_can_sign_up && !member;
}

// The cache is searched first, so a fetched match wins over a list entry with the same id. The
// pointer leads to held data, so copy the match to keep it past a later reply.
const GuildASPLManager::PkInfo* GuildASPLManager::GetGuildASPLPkInfo(const std::string& pk_id) const {
    if (pk_id.empty()) return nullptr;
    if (auto it = _pk_cache.find(pk_id); it != _pk_cache.end()) return &it->second;
    for (const auto& match : qualifying_pk_list)
        if (match.pk_id() == pk_id) return &match;
    for (const auto& match : pk_maps.values())
        if (match.pk_id() == pk_id) return &match;
    return nullptr;
}

void GuildASPLManager::onInfo(const MsgGuildASPLInfo& info) {
    // Copied, so the history does not depend on the reply's lifetime.
    history = info.has_history_info() ? std::make_shared<MsgGuildASPLHistoryInfo>(info.history_info()) : nullptr;
}

void GuildASPLManager::onLogin(const MsgGuildASPLLoginResult& reply) {
    if_can_sign_up = reply.if_can_sign_up();
    rank_condition = reply.rank_condition();
}

// Goes to PlayFetched and not PlayReport, which would request a match without a report again; here
// an empty one ends in a prompt.
void GuildASPLManager::openFightScene(const PkInfo& match) { GuildASPLUtils::PlayFetched(match); }

// Drops only these four; lists, guesses and the login's sign-up values stay. No observer is told,
// so the red dots wait for the next update.
void GuildASPLManager::_Clear() {
    history = nullptr;
    guild = nullptr;
    member = nullptr;
    season = nullptr;
}

// Either event recomputes both dots from the held state; the event's argument is ignored.
void GuildASPLManager::_UpdateRedDot(const engine::Any&) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(kRedDotSignUp, CanSignUp());
    dots.postEvent(Tavrel::RedDotNodes::GUILD_ASPL_GUESS, CanGuess());
}

// The answer is a whole info message, so it goes through applyInfo like any other and not into the
// member entry alone.
void GuildASPLManager::RequestChangeUserTeam(int32_t no, const std::string& team, int64_t fight_value) {
    GameService::HttpPost<MsgGuildASPLInfo>(
        path("change_user_team"),
        UserSession::packHttpParam({{"no", no}, {"team", team}, {"fight_value", fight_value}}),
        {this, [this](const MsgGuildASPLInfo& r) { applyInfo(&r); }});
}

void GuildASPLManager::ReqeustMingRenTang(int32_t season_select) {
    // The reply is not stored here, only passed on to the observers, so a screen must attach
    // before it asks.
    GameService::HttpPost<MsgGuildASPLMingRenTangInfo>(
        path("ming_ren_tang"), UserSession::packHttpParam({{"season_select", season_select}}),
        {this, [this](const MsgGuildASPLMingRenTangInfo& r) { observer.update(UPDATE_GUILD_ASPL_MING_REN_TANG, r); }});
}

// ---- display rules ----

int32_t GuildASPLManager::_SecondsLeft() const {
    // The season must be non-null. With a start of 1000 and a next step at 5000, a time of 400
    // gives 600 and 2000 gives 3000; at 6000 the negative result becomes 0.
    const int32_t now = Tavrel::TimeUtil::now();
    const int32_t left = now < season->start_time() ? season->start_time() - now : season->next_step_time() - now;
    return std::max(left, 0);
}

std::string GuildASPLManager::GetEnterTitle() const {
    if (!season || season->step() != 0) return {};
    return Lang::get(Tavrel::TimeUtil::now() < season->start_time() ? "赛季开启倒计时" : "报名截止");
}

std::string GuildASPLManager::GetColddownDesc() const {
    if (!season || season->step() != 0) return {};
    const int32_t left = _SecondsLeft();
    // 7384 seconds give 2 hours and 3 minutes; the last 4 seconds are dropped, so anything under a
    // minute shows 0 and 0.
    return std::to_string(left / 3600) + Lang::get("TIME_UNIT_HOUR") + std::to_string(left % 3600 / 60) +
           Lang::get("TIME_UNIT_MIN");
}

std::string GuildASPLManager::GetColddownText() const {
    // Tested here too, or the label would stand alone when GetColddownDesc returns nothing.
    if (!season || season->step() != 0) return {};
    const char* key = Tavrel::TimeUtil::now() < season->start_time() ? "赛季开启倒计时换号冒号" : "报名截止换号冒号";
    return Lang::get(key) + GetColddownDesc();
}
