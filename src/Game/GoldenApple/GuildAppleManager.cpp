#include "Game/GoldenApple/GuildAppleManager.h"

#include "Game/Player/User.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

bool GuildAppleManager::show_pre_champion() const {
    if (pre_season == 0) return false;
    if (!season || season->skip()) return true;
    const int32_t now = Tavrel::TimeUtil::now();
    return !(season->step() == 7 || (season->start_time() <= now && now <= season->end_time()));
}

void GuildAppleManager::applyInfo(const ProtoMessage::MsgGuildAppleInfo& info) {
    if (!info.has_season_info()) {
        guild.reset();
        member.reset();
        season.reset();
        return;
    }
    season = std::make_shared<ProtoMessage::MsgGuildAppleSeasonInfo>(info.season_info());
    guild = info.has_guild_info() ? std::make_shared<ProtoMessage::MsgGuildAppleGuildInfo>(info.guild_info()) : nullptr;
    member =
        info.has_member_info() ? std::make_shared<ProtoMessage::MsgGuildAppleMemberInfo>(info.member_info()) : nullptr;
    support_gid = info.support_gid();
    observer.update(UPDATE_GUILD_APPLE_INFO);
}

void GuildAppleManager::RequestInfo() {
    GameService::HttpPost<ProtoMessage::MsgGuildAppleInfo>(
        "lobby/out/guild_apple_get_info", User::packHttpParam(),
        {this, [this](const ProtoMessage::MsgGuildAppleInfo& info) { applyInfo(info); }});
}
