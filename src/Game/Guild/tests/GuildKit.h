/*
 * Tests derive from GuildTest, whose set-up starts the screens before the loopback server. They
 * build records with myGuild and member, hand them to GuildProxy or to the server as replies, then
 * drive a shown screen through click and read the outcome from widgets and red dots.
 */
#pragma once
// The guild tests' world: the sample content and the guild's layouts, a loopback game server, the sample player
// logged in at level 30 (guilds open at 20), and the guild records the sample world's replies carry.

#include "Game/Guild/GuildProxy.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "GuildProtocol.pb.h"
#include "framework/net/NetUtil.h"
#include "framework/net/tests/TextMessage.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/reddot/RedDotManager.h"

namespace guildtest {

using namespace playertest;

using textmessage::parsed;

inline std::string base64Of(const google::protobuf::Message& message) {
    std::string bytes = message.SerializeAsString();
    return Tavrel::base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The defaults make the player the leader (postion 2) with a sign-in time of 0; myGuild(0) gives
// an ordinary member of the same guild.
inline ProtoMessage::MsgMyGuildModelResult myGuild(int32_t postion = 2, int32_t sign_in_time = 0) {
    return parsed<ProtoMessage::MsgMyGuildModelResult>(
        "guild_model { gid: \"g-1001\" num_id: 1001 name: \"Dawnguard\" level: 3 honor: 480 exp: 4200 rank: 2 "
        "cur_player_num: 6 max_player_num: 30 logo: \"1\" } self_model { uid: \"7\" name: \"Alden\" postion: " +
        std::to_string(postion) + " sign_in_time: " + std::to_string(sign_in_time) + " }");
}

// The name comes from the uid, so "103" is called "M103".
inline ProtoMessage::MsgGuildMemberModel member(const std::string& uid, int32_t postion, int64_t fight,
                                                int32_t contribution, bool online = false, int32_t level = 10,
                                                int32_t offline = 0) {
    ProtoMessage::MsgGuildMemberModel m;
    m.set_uid(uid);
    m.set_name("M" + uid);
    m.set_postion(postion);
    m.set_fight_value(fight);
    m.set_contribution(contribution);
    m.set_online(online);
    m.set_level(level);
    m.set_offline_time(offline);
    return m;
}

// The widget bound under `key` in a screen's layout, and a press of the button bound so.
template <class W, class T>
W* bound(T* screen, std::string_view key) {
    // A node without a binder gives null here, which click turns into a test failure.
    auto* binder = screen->node()->template getComponent<Tavrel::UIBinder>().get();
    return binder ? binder->template GetUIComponent<W>(key) : nullptr;
}

template <class T>
void click(T* screen, std::string_view key) {
    auto* button = bound<engine::Button>(screen, key);
    // A failed ASSERT leaves only this function: the missing key is reported and the calling test
    // runs on.
    ASSERT_TRUE(button) << key;
    button->onClick.invoke();
    frames(2);
}

inline bool dotShown(std::string_view node, std::string_view sub = {}) {
    return Tavrel::RedDotManager::instance().isShown(node, sub);
}

class GuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = startScreens({sourceDir() / "src/Game/Guild/ui", sourceDir() / "src/Game/Lobby/ui",
                             sourceDir() / "src/Game/Item/ui", sourceDir() / "src/Game/Rank/ui"});
        // Without a host the set-up stops here, before server exists, and the test body is
        // skipped.
        ASSERT_TRUE(host);
        // These are static fields that outlive a test, so they are set again before each one.
        User::level = 30;
        User::gold = 500;
        server = std::make_unique<Server>();
    }
    // The server is a fixture member and is destroyed after TearDown, so it still exists while
    // these frames run.
    void TearDown() override { frames(180); }

    TestHost* host = nullptr;
    std::unique_ptr<Server> server;
};

}  // namespace guildtest
