#include "Game/GuildLeague/GuildASPLManager.h"

#include <algorithm>
#include <stdexcept>

#include "BattleProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildLeague/GuildASPLReports.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/GateUtils.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
const bool kStartup =
    LoginStartup::add("GuildASPLManager.Initialize", [] { GuildASPLManager::getInstance().Initialize(); });

bool gate(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }

template <class T>
std::shared_ptr<T> held(bool has, const T& value) {
    return has ? std::make_shared<T>(value) : nullptr;
}
}  // namespace

GuildASPLManager& GuildASPLManager::getInstance() {
    static GuildASPLManager instance;
    return instance;
}

void GuildASPLManager::Initialize() {
    if (!_initialized) {
        _initialized = true;
        observer.attach(UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLManager::_UpdateRedDot}, false);
        observer.attach(UPDATE_GUILD_ASPL_GUESS_INFO, {this, &GuildASPLManager::_UpdateRedDot}, false);
    }
    RequestLogin();
}

// ---- what the screens ask ----

const GuildASPLManager::PkInfo* GuildASPLManager::FindPk(int32_t pk_no) const {
    for (const auto& [no, match] : pk_maps)
        if (no == pk_no) return &match;
    return nullptr;
}

bool GuildASPLManager::CanSignUp() const {
    const auto& g = GuildProxy::getInstance().Guild();
    return g && g->level() >= Tavrel::CommonGlobalConfig::Instance().GUILD_ASPL_SIGN_UP_LEVEL_LIMIT &&
           gate(ServerShared::LevelOpenID::GUILD) && gate(ServerShared::LevelOpenID::GUILD_ASPL) && season &&
           season->step() < 1 && Tavrel::TimeUtil::now() >= season->start_time() && if_can_sign_up && !member;
}

bool GuildASPLManager::CanGuess() const {
    if (!season || season->step() < 2 || season->step() > 6 || pk_empty) return false;
    for (const auto& guess : guess_list)
        if (guess.step() == season->step()) return guess.guess_winner().empty();
    return true;
}

bool GuildASPLManager::NeedRequest() const {
    if (!Utils::CheckFunctionOpen(ServerShared::FunctionName::GUILD_ASPL)) return false;
    if (!season) return true;
    const int32_t now = Tavrel::TimeUtil::now();
    if (season->next_step_time() < now) return true;
    if (season->next_round_time() == 0) return false;
    return season->next_round_time() < now;
}

const GuildASPLManager::PkInfo* GuildASPLManager::GetGuildASPLPkInfo(const std::string& pk_id) const {
    if (pk_id.empty()) return nullptr;
    if (auto it = _dic_guild_aspl_pk_info.find(pk_id); it != _dic_guild_aspl_pk_info.end()) return &it->second;
    for (const auto& match : qualifying_pk_list)
        if (match.pk_id() == pk_id) return &match;
    for (const auto& [no, match] : pk_maps)
        if (match.pk_id() == pk_id) return &match;
    return nullptr;
}

// ---- replies ----

void GuildASPLManager::_OnGetGuildASPLInfo(const MsgGuildASPLInfo* info) {
    if (!info) {
        season = nullptr;
        guild = nullptr;
        member = nullptr;
        history = nullptr;
        return;
    }
    season = held(info->has_season_info(), info->season_info());
    guild = held(info->has_guild_info(), info->guild_info());
    member = held(info->has_member_info(), info->member_info());
    history = held(info->has_history_info(), info->history_info());
    observer.update(UPDATE_GUILD_ASPL_INFO);
}

void GuildASPLManager::_OnLogin(const MsgGuildASPLLoginResult& reply) {
    _OnGetGuildASPLInfo(reply.has_info() ? &reply.info() : nullptr);
    guess_list.assign(reply.guess_list().begin(), reply.guess_list().end());
    pk_empty = reply.pk_empty();
    if_can_sign_up = reply.if_can_sign_up();
    rank_condition = reply.rank_condition();
    observer.update(UPDATE_GUILD_ASPL_GUESS_INFO);
}

void GuildASPLManager::_OnMemberList(const MsgGuildASPLMemberInfoList& reply) {
    std::vector<MsgGuildASPLMemberInfo> list(reply.member_list().begin(), reply.member_list().end());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.sequence() < b.sequence(); });
    member_list = std::move(list);
    observer.update(UPDATE_GUILD_ASPL_MEMBER_INFO_LIST);
}

void GuildASPLManager::_OnGuessInfo(const MsgGuildASPLGuessInfoList& reply) {
    guess_list.assign(reply.guess_list().begin(), reply.guess_list().end());
    pk_empty = reply.pk_empty();
    observer.update(UPDATE_GUILD_ASPL_GUESS_INFO);
}

void GuildASPLManager::_OnPkList(const MsgGuildASPLPKInfoList& reply) {
    pk_maps.clear();
    qualifying_pk_list.clear();
    for (const auto& match : reply.pk_list()) {
        if (match.step() == 0) {
            qualifying_pk_list.push_back(match);
            continue;
        }
        auto it = std::find_if(pk_maps.begin(), pk_maps.end(), [&](const auto& e) { return e.first == match.pk_no(); });
        if (it != pk_maps.end())
            it->second = match;
        else
            pk_maps.emplace_back(match.pk_no(), match);
    }
    observer.update(UPDATE_GUILD_ASPL_PK_LIST);
}

void GuildASPLManager::GetMemberPKReportSucc(const MsgGuildASPLPKRoundInfo& reply) {
    auto report = std::make_shared<MsgLobbyBattleReport>();
    if (!GuildASPLReports::Decode(reply.fight_data(), *report)) {
        // An empty or unreadable duel opens no replay.
        Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
        return;
    }
    PvpBattleScreen screen;
    screen.attacker_name = _attacker.name;
    screen.defender_name = _defender.name;
    screen.win = report->report().is_attack_win();
    screen.report = std::move(report);
    screen.result_type = FightResultType::PVP;
    Tavrel::openScreen(screen);
}

void GuildASPLManager::_Clear() {
    history = nullptr;
    guild = nullptr;
    member = nullptr;
    season = nullptr;
}

void GuildASPLManager::_UpdateRedDot(const engine::Any&) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(kRedDotSignUp, CanSignUp());
    dots.postEvent(Tavrel::RedDotNodes::GUILD_ASPL_GUESS, CanGuess());
}

// ---- requests ----

void GuildASPLManager::RequestLogin() {
    if (!gate(ServerShared::LevelOpenID::GUILD)) return;
    GameService::HttpPost<MsgGuildASPLLoginResult>(
        "lobby/out/gulld_aspl_login_info", User::packHttpParam(), {this, &GuildASPLManager::_OnLogin},
        {this, [](GameService::ResultCode, const std::string&) { return true; }}, false, false, false);
}

void GuildASPLManager::RequestInfo() {
    GameService::HttpPost<MsgGuildASPLInfo>("lobby/out/gulld_aspl_get_info", User::packHttpParam(),
                                            {this, [this](const MsgGuildASPLInfo& r) { _OnGetGuildASPLInfo(&r); }});
}

void GuildASPLManager::ReqeustInfoByInterval(int32_t interval) {
    const int32_t now = Tavrel::TimeUtil::now();
    if (now < _last_season_request_timestamp + interval) return;
    _last_season_request_timestamp = now;
    RequestInfo();
}

void GuildASPLManager::RequestSignUp(const std::string& team, int64_t fight_value) {
    GameService::HttpPost<MsgGuildASPLInfo>("lobby/out/gulld_aspl_sign_up",
                                            User::packHttpParam({{"team", team}, {"fight_value", fight_value}}),
                                            {this, [this](const MsgGuildASPLInfo& r) {
                                                 _OnGetGuildASPLInfo(&r);
                                                 observer.update(UPDATE_GUILD_ASPL_SIGN_UP);
                                             }});
}

void GuildASPLManager::RequestChangeUserTeam(int32_t no, const std::string& team, int64_t fight_value) {
    GameService::HttpPost<MsgGuildASPLInfo>(
        "lobby/out/gulld_aspl_change_user_team",
        User::packHttpParam({{"no", no}, {"team", team}, {"fight_value", fight_value}}),
        {this, [this](const MsgGuildASPLInfo& r) { _OnGetGuildASPLInfo(&r); }});
}

void GuildASPLManager::RequestGetMemberList() {
    GameService::HttpPost<MsgGuildASPLMemberInfoList>("lobby/out/gulld_aspl_get_member_list", User::packHttpParam(),
                                                      {this, &GuildASPLManager::_OnMemberList});
}

void GuildASPLManager::RequestAutoSetPosition() {
    GameService::HttpPost<MsgGuildASPLMemberInfoList>("lobby/out/gulld_aspl_auto_set_position", User::packHttpParam(),
                                                      {this, &GuildASPLManager::_OnMemberList});
}

void GuildASPLManager::RequestChangePosition(const std::string& target_uid) {
    GameService::HttpPost<MsgGuildASPLMemberInfoList>("lobby/out/gulld_aspl_change_position",
                                                      User::packHttpParam({{"target_uid", target_uid}}),
                                                      {this, &GuildASPLManager::_OnMemberList});
}

void GuildASPLManager::RequestRemoveUser(const std::string& target_uid) {
    GameService::HttpPost<MsgGuildASPLMemberInfoList>("lobby/out/gulld_aspl_remove_user",
                                                      User::packHttpParam({{"target_uid", target_uid}}),
                                                      {this, &GuildASPLManager::_OnMemberList});
}

void GuildASPLManager::RequestQualifyingRank() {
    GameService::HttpPost<MsgGuildASPLQualifyingRankInfoList>(
        "lobby/out/gulld_aspl_get_qualifying_rank", User::packHttpParam(),
        {this, [this](const MsgGuildASPLQualifyingRankInfoList& r) {
             observer.update(UPDATE_GUILD_ASPL_QUALIFYING_RANK_INFO, r);
         }});
}

void GuildASPLManager::RequestFightingPKInfo() {
    GameService::HttpPost<PkInfo>("lobby/out/gulld_aspl_get_fighting_pk_info", User::packHttpParam(),
                                  {this, [this](const PkInfo& r) {
                                       pk = std::make_shared<PkInfo>(r);
                                       observer.update(UPDATE_GUILD_ASPL_FIGHTING_PK_INFO);
                                   }});
}

void GuildASPLManager::RequestPKList() {
    const int32_t now = Tavrel::TimeUtil::now();
    if (!pk_maps.empty() && now < _last_pk_list_request_time + kPkListThrottleSeconds) {
        observer.update(UPDATE_GUILD_ASPL_PK_LIST);
        return;
    }
    _last_pk_list_request_time = now;
    GameService::HttpPost<MsgGuildASPLPKInfoList>("lobby/out/gulld_aspl_get_pk_list", User::packHttpParam(),
                                                  {this, &GuildASPLManager::_OnPkList});
}

void GuildASPLManager::RequestLastSeasonPKList(int32_t season_no) {
    GameService::HttpPost<MsgGuildASPLPKInfoList>(
        "lobby/out/gulld_aspl_get_last_season_pk_list", User::packHttpParam({{"season", season_no}}),
        {this, [this](const MsgGuildASPLPKInfoList& r) { observer.update(UPDATE_GUILD_ASPL_LAST_SEASON_PK_LIST, r); }});
}

void GuildASPLManager::RequestGuessInfo() {
    GameService::HttpPost<MsgGuildASPLGuessInfoList>("lobby/out/gulld_aspl_get_guess_info", User::packHttpParam(),
                                                     {this, &GuildASPLManager::_OnGuessInfo});
}

void GuildASPLManager::RequestGuess(const std::string& pk_id, const std::string& guess_winner) {
    GameService::HttpPost<MsgGuildASPLGuessInfoList>(
        "lobby/out/gulld_aspl_guess", User::packHttpParam({{"pk_id", pk_id}, {"guess_winner", guess_winner}}),
        {this, &GuildASPLManager::_OnGuessInfo});
}

void GuildASPLManager::ReqeustMingRenTang(int32_t season_select) {
    GameService::HttpPost<MsgGuildASPLMingRenTangInfo>(
        "lobby/out/gulld_aspl_ming_ren_tang", User::packHttpParam({{"season_select", season_select}}),
        {this, [this](const MsgGuildASPLMingRenTangInfo& r) { observer.update(UPDATE_GUILD_ASPL_MING_REN_TANG, r); }});
}

void GuildASPLManager::RequestGetGuildPKInfo(const std::string& pk_id, PlayAction play) {
    if (auto it = _dic_guild_aspl_pk_info.find(pk_id);
        it != _dic_guild_aspl_pk_info.end() && !it->second.fight_data().empty()) {
        if (play) play(it->second);
        return;
    }
    GameService::HttpPost<PkInfo>("lobby/out/gulld_aspl_get_pk_info", User::packHttpParam({{"pk_id", pk_id}}),
                                  {this, [this, pk_id, play](const PkInfo& r) {
                                       _dic_guild_aspl_pk_info[pk_id] = r;
                                       if (play) play(_dic_guild_aspl_pk_info[pk_id]);
                                   }});
}

void GuildASPLManager::RequestOpponentInfo() {
    GameService::HttpPost<MsgGuildASPLOpponentInfo>(
        "lobby/out/gulld_aspl_get_opponent_info", User::packHttpParam(),
        {this, [this](const MsgGuildASPLOpponentInfo& r) { observer.update(UPDATE_GUILD_ASPL_OPPONENT_INFO, r); }});
}

void GuildASPLManager::RequestGetMemberPKReport(const std::string& report_id) {
    GameService::HttpPost<MsgGuildASPLPKRoundInfo>("lobby/out/gulld_aspl_get_member_pk_report",
                                                   User::packHttpParam({{"report_id", report_id}}),
                                                   {this, &GuildASPLManager::GetMemberPKReportSucc});
}

void GuildASPLManager::Dev(const std::string& cmd, const std::string& data) {
    GameService::HttpPost<MsgResultCodeOnly>("lobby/out/gulld_aspl_dev",
                                             User::packHttpParam({{"cmd", cmd}, {"param", data}}),
                                             {this, [this](const MsgResultCodeOnly&) {
                                                  Prompt::autoAlert("success");
                                                  RequestLogin();
                                              }});
}

void GuildASPLManager::SetAttackerAndDefender(const std::string& attacker_name, const std::string& defender_name) {
    _attacker.name = attacker_name;
    _defender.name = defender_name;
}

void GuildASPLManager::PopGuildASPLSceneFromFightScene() { observer.update(POP_GUILD_ASPL_SCENE_FROM_FIGHT_SCENE); }

// ---- display rules ----

int32_t GuildASPLManager::_SecondsLeft() const {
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
    return std::to_string(left / 3600) + Lang::get("TIME_UNIT_HOUR") + std::to_string(left % 3600 / 60) +
           Lang::get("TIME_UNIT_MIN");
}

std::string GuildASPLManager::GetColddownText() const {
    if (!season || season->step() != 0) return {};
    const char* key = Tavrel::TimeUtil::now() < season->start_time() ? "赛季开启倒计时换号冒号" : "报名截止换号冒号";
    return Lang::get(key) + GetColddownDesc();
}

void GuildASPLManager::SetGuildNameColor(const PkInfo& pk, engine::Text* text_guild_name_1,
                                         engine::Text* text_guild_name_2) {
    const auto paint = [](engine::Text* text, ServerShared::QualityType quality) {
        if (!text) return;
        const auto c = Tavrel::ColorUtil::getColor(static_cast<int>(quality));
        text->setColor({c.r, c.g, c.b, c.a});
    };
    paint(text_guild_name_1, ServerShared::QualityType::WHITE);
    paint(text_guild_name_2, ServerShared::QualityType::WHITE);
    const auto& g = GuildProxy::getInstance().Guild();
    if (!g) return;
    if (!pk.attack_guild_id().empty() && pk.attack_guild_id() == g->gid())
        paint(text_guild_name_1, ServerShared::QualityType::ORANGE);
    if (!pk.defend_guild_id().empty() && pk.defend_guild_id() == g->gid())
        paint(text_guild_name_2, ServerShared::QualityType::ORANGE);
}
