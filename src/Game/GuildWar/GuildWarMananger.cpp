#include "Game/GuildWar/GuildWarMananger.h"

#include "Game/Guild/GuildProxy.h"
#include "Game/Lobby/GateUtils.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

namespace {
using namespace ProtoMessage;
const bool kStartup =
    LoginStartup::add("GuildWarMananger.Initialize", [] { GuildWarMananger::getInstance().Initialize(); });

bool gate(ServerShared::LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }
}  // namespace

GuildWarMananger& GuildWarMananger::getInstance() {
    static GuildWarMananger instance;
    return instance;
}

GuildWarMananger::GuildWarMananger() { setting.set_sign_up_count_limit(8); }

void GuildWarMananger::Initialize() { RequestLogin(); }

bool GuildWarMananger::CanSignUp() const {
    const auto& g = GuildProxy::getInstance().Guild();
    return g && g->level() >= Tavrel::CommonGlobalConfig::Instance().GUILD_WAR_SIGN_UP_LEVEL_LIMIT &&
           gate(ServerShared::LevelOpenID::GUILD) && gate(ServerShared::LevelOpenID::GUILD_WAR) && season &&
           season->step() < 1 && Tavrel::TimeUtil::now() >= season->start_time() && !member;
}

bool GuildWarMananger::CanGuess() const {
    if (!season || season->step() < 2 || season->step() > 6 || pk_empty) return false;
    for (const auto& guess : guess_list)
        if (guess.step() == season->step()) return guess.guess_winner().empty();
    return true;
}

void GuildWarMananger::applyInfo(const MsgGuildWarInfo& info) {
    season = info.has_season_info() ? std::make_shared<MsgGuildWarSeasonInfo>(info.season_info()) : nullptr;
    guild = info.has_guild_info() ? std::make_shared<MsgGuildWarGuildInfo>(info.guild_info()) : nullptr;
    member = info.has_member_info() ? std::make_shared<MsgGuildWarMemberInfo>(info.member_info()) : nullptr;
    if (info.has_setting()) setting = info.setting();
    observer.update(UPDATE_GUILD_WAR_INFO);
}

void GuildWarMananger::RequestLogin() {
    if (!gate(ServerShared::LevelOpenID::GUILD) || !gate(ServerShared::LevelOpenID::GUILD_WAR)) return;
    GameService::HttpPost<MsgGuildWarLoginResult>(
        "lobby/out/guild_war_login_info", User::packHttpParam(),
        {this,
         [this](const MsgGuildWarLoginResult& r) {
             if (r.has_info()) applyInfo(r.info());
             guess_list.assign(r.guess_list().begin(), r.guess_list().end());
             pk_empty = r.pk_empty();
             observer.update(UPDATE_GUILD_WAR_GUESS_INFO);
         }},
        {this, [](GameService::ResultCode, const std::string&) { return true; }}, false, false, false);
}

void GuildWarMananger::RequestInfo() {
    GameService::HttpPost<MsgGuildWarInfo>("lobby/out/guild_war_get_info", User::packHttpParam(),
                                           {this, [this](const MsgGuildWarInfo& r) { applyInfo(r); }});
}

void GuildWarMananger::RequestSignUp(const std::string& team, int64_t fight_value) {
    GameService::HttpPost<MsgGuildWarInfo>("lobby/out/guild_war_sign_up",
                                           User::packHttpParam({{"team", team}, {"fight_value", fight_value}}),
                                           {this, [this](const MsgGuildWarInfo& r) {
                                                applyInfo(r);
                                                observer.update(UPDATE_GUILD_WAR_SIGN_UP);
                                            }});
}
