#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdService.h"
#include "platform/AdsManager.h"
#include "platform/PlatformPrompt.h"

namespace {

struct Gift : engine::Object {
    int rewarded = 0;
};

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::instance().frame();
}

TEST(Ads, AWatchedVideoRewardsAfterTheRewardAndCloseEventsAndRestoresTheSound) {
    Gift gift;
    AdWatch::watch("AdLogin", 1000, 1, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    EXPECT_TRUE(platform::Waiting::inputBlocked());
    frames(3);
    EXPECT_EQ(gift.rewarded, 0);
    frames(5);
    EXPECT_EQ(gift.rewarded, 1);
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    EXPECT_EQ(AdWatch::soundEvents(), (std::vector<std::string>{"bgm_mute", "sfx_mute", "bgm_unmute", "sfx_unmute"}));
}

TEST(Ads, NoVideoToastsAndGivesNoRewardAndClosingEarlyIsAFailure) {
    Gift gift;
    platform::standinAdService()->setAvailable(false);
    AdWatch::watch("AdLogin", 1000, 1, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    EXPECT_EQ(gift.rewarded, 0);
    ASSERT_FALSE(platform::Prompts::record().empty());
    EXPECT_EQ(platform::Prompts::record().back().text, Lang::get("AD_VEDIO_NOT_AVAILABLE"));
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    EXPECT_EQ(AdWatch::soundEvents().back(), "sfx_unmute");

    platform::standinAdService()->setAvailable(true);
    platform::standinAdService()->setScript({{platform::AdEvent::Opened}, {platform::AdEvent::Closed}});
    AdWatch::watch("AdLogin", 1000, 2, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    frames(4);
    EXPECT_EQ(gift.rewarded, 0);
    EXPECT_EQ(platform::Prompts::record().back().text, Lang::get("AD_VEDIO_ERROR"));
}

TEST(Ads, WithAdsOffTheAnswerComesBeforeWatchAdsReturns) {
    AdsManager::setPlayerInfo([] { return AdPlayerInfo{3, "77", "Ana", false}; });
    bool answered = false;
    Gift owner;
    AdsManager::Instance().WatchAds("AdRewardAlert", {&owner, [&](bool ok, const std::string&) { answered = ok; }});
    EXPECT_TRUE(answered);
    EXPECT_EQ(AdsManager::Instance().GetJsonStringInfo(),
              R"({"serverId":3,"roleId":"77","roleName":"Ana","position":"AdRewardAlert"})");
}

}  // namespace
