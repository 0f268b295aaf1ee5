// The developer console: a typed line becomes the developer request with only the command and the uid.

#include <algorithm>

#include "Game/Activity/tests/ActivityKit.h"
#include "Game/Lobby/DevConsole.h"
#include "Game/Lobby/GMCode.h"
#include "Game/Player/User.h"

using namespace activitytest;

namespace {

using DevConsoleTest = ActivityKit;

// The expected bodies show the rewriting of a line: "$$#goods 1001 5" loses its "$$#" prefix and
// its spaces are form-encoded as plus signs. The token is set only so that the exact comparison
// would fail if it were sent along.
TEST_F(DevConsoleTest, ALinePostsItsCommandWithoutThePrefixAndOnlyTheUid) {
    User::uid = "7";
    User::token = "secret";
    GMCode::Register();
    answer("lobby/out/dev", varint(1) + varint(1));
    EXPECT_TRUE(DevConsole::Instance().Run("$$#goods 1001 5"));
    EXPECT_TRUE(DevConsole::Instance().Run("$$#exp 30"));
    // A refused line must also post nothing, which the count of two requests below confirms.
    EXPECT_FALSE(DevConsole::Instance().Run("$$#goods 1001")) << "goods takes an id and a count";
    EXPECT_FALSE(DevConsole::Instance().Run("$$#country_war")) << "the country war's takes a command word";
    settle();
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    std::vector<std::string> bodies;
    for (const auto& request : seen) {
        EXPECT_EQ(request.path, "/lobby/out/dev");
        bodies.push_back(request.body);
    }
    // In sorted order "command=goods" comes before "command=lv", so the comparison does not depend
    // on which request arrived first.
    std::sort(bodies.begin(), bodies.end());  // the two calls travel side by side
    EXPECT_EQ(bodies, (std::vector<std::string>{"command=goods+1001+5&uid=7", "command=lv+30&uid=7"}))
        << "experience sends the level word";
}

TEST_F(DevConsoleTest, TheGuildEventsAndTheCountryWarAddTheirOwnCommandsFromTheirFolders) {
    GMCode::Register();
    const auto& commands = DevConsole::Instance().commands();
    for (const char* word : {"$$#guild_war", "$$#guild_apple", "$$#guild_aspl", "$$#country_war"}) {
        // Looks for an entry with exactly this argument count, so each word has to be registered
        // twice, once with one argument and once with two.
        auto takes = [&](std::size_t count) {
            return std::any_of(commands.begin(), commands.end(),
                               [&](const auto& c) { return c.name == word && c.arg_count == count; });
        };
        EXPECT_TRUE(takes(1) && takes(2)) << word << " takes a command word, and a parameter after it";
    }
}

}  // namespace
