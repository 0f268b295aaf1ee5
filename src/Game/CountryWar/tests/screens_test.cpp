// The war screens' own reckoning: the line a battle gets from the player's guild's side, and the daily reward
// of the cities held in a season against the force.
#include <gtest/gtest.h>

#include "Game/CountryWar/tests/CountryWarKit.h"
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"

namespace {

using namespace cwtest;

class Screens : public CountryWarTest {};

TEST_F(Screens, ABattleReadsAsWonOrLostFromTheGuildsSide) {
    joinGuild();
    struct Case {
        const char* pk;
        bool won;
        const char* line;
    };
    const Case cases[] = {
        {R"(city_id: 101 attack_gid: "g-1001" defend_gid: "g-1002" defend_guild_name: "Ironhold" result: 1)", true,
         "D: we defeated Ironhold at Ashford."},
        {R"(city_id: 101 attack_gid: "g-1001" defend_gid: "g-1002" defend_guild_name: "Ironhold" result: 2)", false,
         "D: we lost to Ironhold at Ashford."},
        // A defence held is a victory over the attacker, the force included under the name the holder gave it.
        {R"(city_id: 101 attack_gid: "" attack_guild_name: "Ironveil Legion" defend_gid: "g-1001" result: 2)", true,
         "D: we defeated Ironveil Legion at Ashford."},
        {R"(city_id: 101 attack_gid: "g-1003" attack_guild_name: "Moonwell" defend_gid: "g-1001" result: 1)", false,
         "D: we lost to Moonwell at Ashford."},
        // A battle between two other guilds is none of the guild's: no line.
        {R"(city_id: 101 attack_gid: "g-1002" defend_gid: "g-1003" result: 1)", false, ""},
    };
    for (const Case& c : cases) {
        bool won = !c.won;
        EXPECT_EQ(CountryWarResultLine(parsed<MsgCountryWarPKInfo>(c.pk), "D", won), c.line) << c.pk;
        EXPECT_EQ(won, c.won) << c.pk;
    }
}

TEST_F(Screens, TheDailyRewardSumsEachHeldCitysRewardInTheOrderItemsFirstCome) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1, false);
    // Two small cities and a town of the guild's, one small city of another guild's.
    war().OnGetMaps(mapOf("101:g-1001 102:g-1001 105:g-1001 103:g-1002"));
    const auto sum = CountryWarPVEDailyRewardUIDialog::MergeReward();
    const std::vector<std::pair<std::string, int64_t>> expected = {{"1:18", 2 * 80 + 160}, {"1:1", 2 * 15000 + 30000}};
    EXPECT_EQ(sum, expected);
    // Holding nothing pays nothing.
    war().OnGetMaps(mapOf("101:g-1002 102:g-1002 105:"));
    EXPECT_TRUE(CountryWarPVEDailyRewardUIDialog::MergeReward().empty());
}

}  // namespace
