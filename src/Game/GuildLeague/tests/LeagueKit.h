#pragma once
// The league tests' world: the sample content with every English text, the league's layouts, a loopback game
// server, the sample player at level 30 leading Dawnguard, and the league records the sample world's replies
// carry.

#include <google/protobuf/text_format.h>

#include "Game/Guild/GuildProxy.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "GuildASPLProtocol.pb.h"
#include "GuildProtocol.pb.h"
#include "framework/core/TimeUtil.h"

namespace leaguetest {
using namespace playertest;
using namespace ProtoMessage;

template <class T>
T parsed(const std::string& text) {
    T message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

inline std::string field(const Seen& seen, const std::string& name) {
    for (const auto& [k, v] : form(seen.body))
        if (k == name) return v;
    return "<none>";
}

inline std::vector<std::string> fieldNames(const Seen& seen) {
    std::vector<std::string> names;
    for (const auto& [k, v] : form(seen.body)) names.push_back(k);
    return names;
}

inline GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// The player in Dawnguard at a guild position (2 leader, 1 vice leader, 0 member).
inline void joinGuild(int32_t postion = 2) {
    GuildProxy::getInstance().SetData(parsed<MsgMyGuildModelResult>(
        "guild_model { gid: \"g-1001\" name: \"Dawnguard\" level: 3 fight_value_sum: 412000 logo: \"1\" } "
        "self_model { uid: \"7\" name: \"Sample Player\" postion: " +
        std::to_string(postion) + " }"));
}

inline std::string season(int32_t step, int32_t start_offset = -3600) {
    const int32_t now = Tavrel::TimeUtil::now();
    return "season_info { season: 5 step: " + std::to_string(step) +
           " start_time: " + std::to_string(now + start_offset) +
           " next_step_time: " + std::to_string(now + 7200 + 300) + " pre_season: 4 }";
}

inline const char* kGuild =
    "guild_info { gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" sign_up_count: 5 }";
inline const char* kMember =
    "member_info { uid: \"7\" user_name: \"Sample Player\" team1: \"1000|1001|1002|1007|1008|1003\" "
    "team2: \"1004|1005\" sequence: 1 }";

inline MsgGuildASPLInfo info(const std::string& text) { return parsed<MsgGuildASPLInfo>(text); }

inline MsgGuildASPLPKInfo match(int32_t pk_no, int32_t step, const std::string& attack, const std::string& defend,
                                int32_t status = 0, const std::string& winner = "") {
    MsgGuildASPLPKInfo pk;
    pk.set_pk_id("pk-" + std::to_string(pk_no) + "-" + std::to_string(step) + attack + defend);
    pk.set_pk_no(pk_no);
    pk.set_step(step);
    pk.set_attack_guild_id(attack);
    pk.set_attack_guild_name(attack.empty() ? "" : "Guild " + attack);
    pk.set_defend_guild_id(defend);
    pk.set_defend_guild_name(defend.empty() ? "" : "Guild " + defend);
    pk.set_status(status);
    pk.set_winner(winner);
    return pk;
}

class LeagueTest : public ::testing::Test, public engine::Object {
  protected:
    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        auto made = std::make_unique<TestHost>();
        host = made.get();
        Tavrel::setUIHost(std::move(made));
        ASSERT_TRUE(mountSampleContent());
        LangBase::setTableReader([texts = shotkit::allEnglishTexts()](const std::string&) { return texts; });
        addLayouts({sourceDir() / "src/Game/GuildLeague/ui", sourceDir() / "src/Game/Hero/ui",
                    sourceDir() / "src/Game/Lobby/ui", sourceDir() / "src/Game/Item/ui",
                    sourceDir() / "src/framework/ui/text/ui"});
        if (!Tavrel::LayerManager::instance().built()) Tavrel::LayerManager::instance().resetLayers();
        User::pid = "p1";
        User::uid = "7";
        User::token = "tok";
        User::level = 30;
        server = std::make_unique<Server>();
    }
    void TearDown() override { frames(120); }
    TestHost* host = nullptr;
    std::unique_ptr<Server> server;
};

}  // namespace leaguetest
