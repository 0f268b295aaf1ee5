// The guild's requests against a loopback server: the forms, the local checks of creating a guild, the join's
// one toast, and what a refused or spoilt reply leaves.

#include "Game/Guild/GuildCommand.h"
#include "GuildKit.h"
#include "framework/ui/text/ShieldWordManager.h"

namespace {
using namespace guildtest;
using namespace ProtoMessage;

GuildProxy& proxy() { return GuildProxy::getInstance(); }

std::string field(const Seen& seen, const std::string& name) {
    for (const auto& [k, v] : form(seen.body))
        if (k == name) return v;
    return "<none>";
}

class GuildRequests : public GuildTest, public engine::Object {};

TEST_F(GuildRequests, CreatingChecksTheNameAndTheGoldBeforeSending) {
    Tavrel::ShieldWordManager::setSource([] { return std::vector<std::string>{"darn"}; });
    struct Case {
        std::string name;
        int gold;
        const char* toast;  // null: sent
        std::string sent;
    };
    const Case cases[] = {
        {"", 500, "GUILD_NAME_CANNOT_EMPTY", ""},
        {"darn it", 500, "CONTENT_CONTAIN_SHIELD_WORD", ""},
        // Cut to eight units first: a name of spaces is not empty, a pair is never cut in half.
        {"        ", 500, nullptr, "        "},
        {"Dawnguard1", 500, nullptr, "Dawnguar"},
        {"Abcdefg\xF0\x9F\x90\x89", 500, nullptr, "Abcdefg"},
        // Exactly the price is enough.
        {"Gold", 300, nullptr, "Gold"},
    };
    for (const Case& c : cases) {
        User::gold = c.gold;
        const auto before = server->requests("lobby/out/create_guild").size();
        GuildCommand::RequestCreateGuild(c.name);
        settle();
        const auto sent = server->requests("lobby/out/create_guild");
        if (c.toast) {
            EXPECT_EQ(sent.size(), before) << c.name;
            EXPECT_EQ(toasts().back(), Lang::get(c.toast)) << c.name;
        } else {
            ASSERT_EQ(sent.size(), before + 1) << c.name;
            EXPECT_EQ(field(sent.back(), "guild_name"), c.sent);
            EXPECT_EQ(field(sent.back(), "announcement"), Lang::get("GUILD_ANNOUNCEMENT_DEFAULT"));
        }
    }
    // One gold short opens the charge confirmation and sends nothing.
    User::gold = 299;
    GuildCommand::RequestCreateGuild("Gold");
    settle();
    EXPECT_EQ(server->requests("lobby/out/create_guild").size(), 4u);
}

TEST_F(GuildRequests, ARefusedJoinShowsOneToastAndStoresNothing) {
    server->refuse("lobby/out/join_guild", 207);
    GuildCommand::RequestJoinGuild("g-1002");
    settle();
    ASSERT_EQ(server->requests("lobby/out/join_guild").size(), 1u);
    EXPECT_EQ(field(server->requests("lobby/out/join_guild")[0], "gid"), "g-1002");
    EXPECT_EQ(toasts(), std::vector<std::string>{Lang::get("GUILD_MEMBER_LIMIT")});
    EXPECT_FALSE(proxy().IfInGuild());
    server->reply("lobby/out/join_guild", myGuild(0));
    int joined = 0;
    proxy().OnJoinGuildSuc.add({this, [&joined] { ++joined; }});
    GuildCommand::RequestJoinGuild("g-1001");
    settle();
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(proxy().IfInGuild());
}

TEST_F(GuildRequests, TheFormsCarryTheirFieldsInOrder) {
    User::server_id = 3;
    proxy().onLoadReply(myGuild());
    GuildCommand::RequestSetMemberPosition("103", 1);
    GuildCommand::RequestEditFightValueLimit(50000);
    GuildCommand::RequestChangeName("Dawnwatch");
    // The rename's reply carries the whole guild; it is let in before the emblem is changed.
    settle();
    proxy().changeGuildEmblem(4);
    settle();
    auto names = [](const Seen& seen) {
        std::vector<std::string> out;
        for (const auto& [k, v] : form(seen.body)) out.push_back(k + "=" + v);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(server->requests("guild/outer/set_member_position").at(0)),
              (V{"pid=p1", "uid=7", "token=tok", "server_id=3", "member_uid=103", "position=1"}));
    EXPECT_EQ(names(server->requests("guild/outer/edit_fight_value_limit").at(0)),
              (V{"pid=p1", "uid=7", "token=tok", "server_id=3", "fight_value_limit=50000"}));
    EXPECT_EQ(names(server->requests("guild/change_name").at(0)),
              (V{"pid=p1", "uid=7", "token=tok", "new_name=Dawnwatch"}));
    // The emblem's reply is a code alone: the client stores the emblem it sent.
    EXPECT_EQ(proxy().Guild()->logo(), "4");
}

TEST_F(GuildRequests, ASpoiltReplyLeavesTheGuildAsItWas) {
    proxy().onLoadReply(myGuild());
    server->fail("guild/outer/edit_announcement");
    GuildCommand::RequestEditAnnouncement("New words");
    settle();
    EXPECT_EQ(proxy().Guild()->name(), "Dawnguard");
    EXPECT_EQ(proxy().Guild()->announcement(), "");
    server->reply("guild/outer/load_my_guild", MsgMyGuildModelResult());
    GuildCommand::RequestLoadGuild();
    settle();
    EXPECT_FALSE(proxy().IfInGuild());
}

}  // namespace
