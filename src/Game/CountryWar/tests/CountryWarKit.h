#pragma once
// The country war tests' world: the packed sample content with every English text, a loopback game server, the
// clock synchronised to a chosen server moment (UTC, so the hour of day is the UTC hour), the player leading
// Dawnguard (g-1001, level 3), and a recorder of the war's events on the global bus.

#include "CountryWarProtocol.pb.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "GuildProtocol.pb.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/TextMessage.h"

namespace cwtest {

using namespace playertest;
using namespace ProtoMessage;

// 2027-01-04 00:00:00 UTC, a Monday.
inline constexpr int32_t kMidnight = 1'799'020'800;
inline constexpr int32_t kHour = 3600;
inline constexpr int32_t kDay = 86400;

using textmessage::parsed;

inline CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

// Sets the server clock to a moment.
inline void setNow(int32_t moment) { Tavrel::TimeUtil::onServerTime({.ret = moment}); }

// The player's guild and own record; position 2 leads.
inline void joinGuild(int32_t postion = 2, int32_t join_time = kMidnight - 30 * kDay, int32_t level = 3) {
    GuildProxy::getInstance().SetData(parsed<MsgMyGuildModelResult>(
        "guild_model { gid: \"g-1001\" num_id: 1001 name: \"Dawnguard\" level: " + std::to_string(level) +
        " logo: \"1\" } self_model { uid: \"7\" name: \"Alden\" postion: " + std::to_string(postion) +
        " join_time: " + std::to_string(join_time) + " }"));
}

// A season of two warm-up days from `start`, five free-fight days and two worship days, on map 1.
inline MsgCountryWarSeasonCfg season(int32_t start, int32_t pvp_open = 1) {
    return parsed<MsgCountryWarSeasonCfg>(
        "season: 3 maps_id: 1 guild_level_condition: 2 yure_days: 2 "
        "free_fight_days: 5 mobai_days: 2 start_time: " +
        std::to_string(start) + " is_pvp_open: " + std::to_string(pvp_open));
}

inline std::string seasonInfoText(int32_t step, bool pvp = true, int32_t maps_id = 1) {
    return "season { season: 3 maps_id: " + std::to_string(maps_id) + " step: " + std::to_string(step) +
           " pvp: " + (pvp ? "true" : "false") + " } guild { gid: \"g-1001\" guild_name: \"Dawnguard\" } " +
           "member { uid: \"7\" team_count: 3 }";
}

// The setup and, with a step, the joined season's standing.
inline void holdSeason(int32_t start, int step = -1, bool pvp = true, int32_t maps_id = 1) {
    MsgCountryWarInfoResult info;
    *info.mutable_cfg() = season(start);
    if (step >= 0) *info.mutable_info() = parsed<MsgCountryWarInfo>(seasonInfoText(step, pvp, maps_id));
    war().OnGetInfo(info);
}

// The map's cities by holder: "101:g-1001 105:g-1001 106:" (an empty holder is the force).
inline MsgCountryWarMapsResult mapOf(const std::string& holders, const std::string& rest = "") {
    std::string text;
    std::istringstream in(holders);
    std::string pair;
    while (in >> pair) {
        auto colon = pair.find(':');
        text += "city_list { city_id: " + pair.substr(0, colon) + " gid: \"" + pair.substr(colon + 1) + "\" } ";
    }
    return parsed<MsgCountryWarMapsResult>(text + rest);
}

// The war's events in the order they fire on the global bus, with the toasts that came between.
class EventLog : public engine::Object {
  public:
    EventLog() {
        for (int code = 376; code <= 398; ++code)
            Observer::getInstance().attach(code, {this, [this, code](const engine::Any&) { codes.push_back(code); }},
                                           false);
    }
    std::vector<int> codes;
    std::vector<int> take() { return std::exchange(codes, {}); }
};

class CountryWarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = startScreens({});
        ASSERT_TRUE(host);
        User::level = 30;
        setNow(kMidnight + 12 * kHour);
        server = std::make_unique<Server>();
    }
    void TearDown() override { frames(120); }

    std::string field(const Seen& seen, const std::string& name) {
        for (const auto& [k, v] : form(seen.body))
            if (k == name) return v;
        return "<none>";
    }

    TestHost* host = nullptr;
    std::unique_ptr<Server> server;
};

}  // namespace cwtest
