#pragma once
// The golden-apple battle's state holder: here the season, the player's guild entry and own entry that the
// guild's main panel shows, and the info request. Its bus tells UPDATE_GUILD_APPLE_INFO after an info reply that
// carried a season. The lineup, the bracket and the worship are still to come.

#include <memory>
#include <string>

#include "GuildAppleProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

class GuildAppleManager : public engine::Object {
  public:
    static constexpr int UPDATE_GUILD_APPLE_INFO = 1;
    static constexpr int UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO = 9;

    static GuildAppleManager& getInstance() {
        static GuildAppleManager instance;
        return instance;
    }
    // A season exists, is not skipped and has started.
    static bool ifSeasonOpen() {
        NotBuiltYet("golden apple");
        return false;
    }
    // A developer command for the golden-apple battle.
    static void Dev(const std::string& command, const std::string& param) { NotBuiltYet("golden apple"); }

    std::shared_ptr<ProtoMessage::MsgGuildAppleSeasonInfo> season;
    std::shared_ptr<ProtoMessage::MsgGuildAppleGuildInfo> guild;
    std::shared_ptr<ProtoMessage::MsgGuildAppleMemberInfo> member;
    std::string support_gid;
    // From the golden-apple login, still to come.
    int32_t pre_season = 0;
    bool if_can_sign_up = false;
    Observer observer;

    bool HasSignUp() const { return static_cast<bool>(member); }
    // A former season's champion is to be shown: a former season exists and no current one is running.
    bool show_pre_champion() const;
    void RequestInfo();
    void applyInfo(const ProtoMessage::MsgGuildAppleInfo& info);
    void RequestHeroWithAttrList() { engine::NotBuiltYetScreen("golden apple"); }
};
