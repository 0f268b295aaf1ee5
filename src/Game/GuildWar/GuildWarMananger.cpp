/*
 * Adds the guild war's own requests, sign-up rule and red dots to the shared holder core. Static
 * objects register a login step, a guild membership hook and a duel link; the login step runs
 * Initialize, which attaches the dot checks and then asks for the login state. Replies to a team
 * change go through applyInfo, while the qualifying list and the hall of fame are only passed on
 * to the observer's listeners.
 */
#include "Game/GuildWar/GuildWarMananger.h"

#include "Game/Battle/DuelLinks.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Guild/GuildHooks.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildBattle/GuildBattleHolderImpl.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/ServerShared.h"

// Compiles the core's members for this table here, from the definitions in
// GuildBattleHolderImpl.h.
template class GuildBattle::HolderCore<GuildWarTraits>;

namespace {
using namespace ProtoMessage;
const bool kStartup =
    LoginStartup::add("GuildWarMananger.Initialize", [] { GuildWarMananger::getInstance().Initialize(); });

// The war's sign-up dot hangs on the player's guild as well as on the season.
const GuildMembershipDots kSignUpDot{+[] { GuildWarMananger::getInstance().CheckSignUpRedDot(); }};

// A battle-log link of the war's replay opens that member duel.
const DuelLink kDuels{"guild_war", +[](const DuelLink::Duel& duel) {
                          // The running replay is stopped first, and the names are set before the
                          // request so that they are in place when its reply comes.
                          auto& war = GuildWarMananger::getInstance();
                          war.SkipReplay();
                          war.SetMemberName(duel.attacker, duel.defender);
                          war.RequestGetMemberPKReport(duel.report_id);
                      }};

bool gate(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }
}  // namespace

// The header gives the login gates as plain numbers, 4 and 31; the build stops if the enum's
// values differ from them.
static_assert(GuildWarTraits::kConfig.login_gate_1 == static_cast<int32_t>(ServerShared::LevelOpenID::GUILD));
static_assert(GuildWarTraits::kConfig.login_gate_2 == static_cast<int32_t>(ServerShared::LevelOpenID::GUILD_WAR));

GuildWarMananger& GuildWarMananger::getInstance() {
    return engine::instanceUntilStartOver<GuildWarMananger>([] { return new GuildWarMananger; });
}

GuildWarMananger::GuildWarMananger() {
    setting.set_sign_up_count_limit(8);
    SetMemberName({}, {});
}

void GuildWarMananger::Initialize() {
    // Attached before RequestLogin, so the updates its reply causes find the dot checks listening.
    observer.attach(UPDATE_GUILD_WAR_INFO, {this, &GuildWarMananger::CheckSignUpRedDot}, false);
    observer.attach(UPDATE_GUILD_WAR_SIGN_UP, {this, &GuildWarMananger::CheckSignUpRedDot}, false);
    observer.attach(UPDATE_GUILD_WAR_GUESS_INFO, {this, &GuildWarMananger::CheckGuessRedDot}, false);
    RequestLogin();
}

void GuildWarMananger::CheckSignUpRedDot(const engine::Any&) {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::GUILD_WAR_SIGN_UP, CanSignUp());
}

void GuildWarMananger::CheckGuessRedDot(const engine::Any&) {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::GUILD_WAR_GUESS, CanGuess());
}

// The null tests on the guild and the season must stay ahead of the reads through them. With
// start_time 1000 and step 0, time 999 gives false and 1000 gives true; step 1 or a held member
// entry gives false at any time.
bool GuildWarMananger::CanSignUp() const {
    const auto& g = GuildProxy::getInstance().Guild();
    return g && g->level() >= Tavrel::CommonGlobalConfig::Instance().GUILD_WAR_SIGN_UP_LEVEL_LIMIT &&
           gate(ServerShared::LevelOpenID::GUILD) && gate(ServerShared::LevelOpenID::GUILD_WAR) && season &&
           season->step() < 1 && Tavrel::TimeUtil::now() >= season->start_time() && !member;
}

void GuildWarMananger::onInfo(const MsgGuildWarInfo& info) {
    // A reply without settings leaves the held ones. One that has them replaces the whole message,
    // including the constructor's limit of 8.
    if (info.has_setting()) setting = info.setting();
}

void GuildWarMananger::RequestChangeUserTeam(const std::string& team, int64_t fight_value) {
    GameService::HttpPost<MsgGuildWarInfo>(path("change_user_team"),
                                           UserSession::packHttpParam({{"team", team}, {"fight_value", fight_value}}),
                                           {this, [this](const MsgGuildWarInfo& r) { applyInfo(&r); }});
}

void GuildWarMananger::RequestQualifyingPKList(int32_t season_no) {
    // The list is not stored here: it reaches whoever is attached when the reply arrives.
    GameService::HttpPost<MsgGuildWarPKInfoList>(
        path("get_qualifying_pk_list"), UserSession::packHttpParam({{"season", season_no}}),
        {this, [this](const MsgGuildWarPKInfoList& r) { observer.update(UPDATE_GUILD_WAR_QULIFYING_PK_LIST, r); }});
}

void GuildWarMananger::ReqeustMingRenTang(int32_t season_no) {
    GameService::HttpPost<MsgGuildWarSeasonStatisticsInfo>(
        path("ming_ren_tang"), UserSession::packHttpParam({{"season", season_no}}),
        {this,
         [this](const MsgGuildWarSeasonStatisticsInfo& r) { observer.update(UPDATE_GUILD_WAR_MING_REN_TANG, r); }});
}

// Null has two meanings: an empty id sends nothing, while an id not yet held has just been
// requested.
const MsgGuildWarPKInfo* GuildWarMananger::GetGuildWarPkInfo(const std::string& pk_id) {
    if (pk_id.empty()) return nullptr;
    if (const MsgGuildWarPKInfo* cached = CachedPk(pk_id)) return cached;
    RequestGetGuildPKInfo(pk_id);
    return nullptr;
}

// The core's openFightScene override ends here too, so a fetched match opens the same way as one
// passed in directly.
void GuildWarMananger::OpenGuildWarFightUIScene(const MsgGuildWarPKInfo& info) {
    Tavrel::openScreen(GuildWarFightScreen{GuildWarFightData{0, info}, std::nullopt});
}
