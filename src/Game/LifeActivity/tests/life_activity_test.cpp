#include <gtest/gtest.h>

#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/LifeActivity/ui/ActivityKFHDUIScene.h"
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"

using ServerShared::TaskState;

namespace {
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
}  // namespace

// Without a red dot the scene opens on the first running tab: an ended QMKH tab would close the scene at its
// first second. With dots, the last shown tab with one wins; a hidden tab's dot does not count.
TEST(ServerOpeningScene, StartsOnTheLastShownTabWithADotElseTheFirstShownTab) {
    struct Case {
        std::vector<std::pair<bool, bool>> tabs;  // shown, red dot
        int start;
    };
    const Case cases[] = {
        {{{true, false}, {true, false}, {true, false}, {true, false}, {true, false}, {true, false}}, 0},
        {{{false, false}, {true, false}, {true, false}, {true, false}, {false, false}, {true, false}}, 1},
        {{{false, false}, {false, false}, {false, false}, {true, false}, {true, false}, {true, false}}, 3},
        {{{true, true}, {true, false}, {true, false}, {true, true}, {true, false}, {true, true}}, 5},
        {{{true, true}, {true, false}, {true, false}, {true, true}, {true, false}, {false, true}}, 3},
        {{{false, false}, {false, false}, {false, false}, {false, false}, {false, false}, {false, false}}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ActivityKFHDUIScene::startTab(c.tabs), c.start);
}

TEST(ReturningPlayer, ClaimStringsSkipEmptyAndUnreadablePieces) {
    EXPECT_EQ(UserBackProxy::parseDays(""), (std::set<int32_t>{}));
    EXPECT_EQ(UserBackProxy::parseDays("1|2|4"), (std::set<int32_t>{1, 2, 4}));
    EXPECT_EQ(UserBackProxy::parseDays("|5|"), (std::set<int32_t>{5}));
    EXPECT_EQ(UserBackProxy::parseDays("3|x|7"), (std::set<int32_t>{3, 7}));
    EXPECT_EQ(UserBackProxy::parseCounts(""), (std::map<int32_t, int32_t>{}));
    EXPECT_EQ(UserBackProxy::parseCounts("3:1|5:2"), (std::map<int32_t, int32_t>{{3, 1}, {5, 2}}));
    EXPECT_EQ(UserBackProxy::parseCounts("|3:1||9|4:"), (std::map<int32_t, int32_t>{{3, 1}}));
}

TEST(ReturningPlayer, LoginDayStatesFollowTheCountAndTheClaims) {
    ProtoMessage::MsgActivityUserBackResult reply;
    reply.set_result_code(1);
    reply.mutable_info()->set_login_count(3);
    reply.mutable_info()->set_login_reward_get("1|5");
    auto& proxy = UserBackProxy::getInstance();
    proxy.OnInfoGet(reply);
    EXPECT_EQ(proxy.GetLoginTaskState(1), TaskState::GET_REWARD);
    EXPECT_EQ(proxy.GetLoginTaskState(3), TaskState::COMPLETE);
    EXPECT_EQ(proxy.GetLoginTaskState(4), TaskState::ACCEPT);
    // A claimed day stays claimed whatever the count says.
    EXPECT_EQ(proxy.GetLoginTaskState(5), TaskState::GET_REWARD);
    proxy.OnLoginRewardGet(3);
    EXPECT_EQ(proxy.GetLoginTaskState(3), TaskState::GET_REWARD);
    // A start of 0 lies far past the activity's end.
    EXPECT_FALSE(proxy.IfActivityOpen());
    EXPECT_EQ(proxy.TimeLeft(), 0);
}

// The first week counts down the week, later the whole trial; a time past the end shows zero.
TEST(NewbieScene, CountDownShowsTheWeekFirstAndNeverGoesNegative) {
    shotkit::useEnglishTexts();
    auto shown = [](std::int64_t d, std::int64_t h, std::int64_t m) {
        std::string text = Lang::get("ACTIVITY_NEWBIE_TIME_REMAIN");
        for (auto [key, value] : {std::pair{"{day}", d}, {"{hour}", h}, {"{min}", m}})
            text.replace(text.find(key), std::string_view(key).size(), std::to_string(value));
        return text;
    };
    EXPECT_EQ(ActivityNewbieUIScene::timeRemainingText(13 * kDay + 5 * kHour + 12 * 60), shown(6, 5, 12));
    EXPECT_EQ(ActivityNewbieUIScene::timeRemainingText(7 * kDay), shown(0, 0, 0));
    EXPECT_EQ(ActivityNewbieUIScene::timeRemainingText(6 * kDay + 23 * kHour), shown(6, 23, 0));
    EXPECT_EQ(ActivityNewbieUIScene::timeRemainingText(-kHour), shown(0, 0, 0));
    EXPECT_EQ(ActivityNewbieUIScene::timeRemainingText(7 * kDay + 59), shown(0, 0, 0));
    EXPECT_NE(shown(1, 2, 3).find("1d 2h 3m"), std::string::npos);
}
