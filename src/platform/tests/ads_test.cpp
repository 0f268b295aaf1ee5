/*
 * Follows an ad from the video's events up to the dialog that offers a multiplied reward, together
 * with the prompts and the input hold on the way. A video moves on with world frames, so the cases
 * step frames by hand and check what has happened after a given number. With ads switched off for
 * the player the answer comes inside the call, without a frame. The services, prompts, player info
 * and hooks are reached through statics, which is why one case checks what engine::startOver
 * clears.
 */
#include <gtest/gtest.h>

#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdService.h"
#include "platform/AdsManager.h"
#include "platform/PlatformPrompt.h"

namespace {

// Prompts are compared with the English texts of their keys.
struct EnglishTexts : testing::Environment {
    void SetUp() override { shotkit::useEnglishTexts(); }
};
// Runs during static initialisation, before main. GoogleTest takes ownership of the environment
// and calls its SetUp before the first test.
const auto* const kEnglish = testing::AddGlobalTestEnvironment(new EnglishTexts);

// Stands as the owner in the callback pair handed to a watch and counts how often the reward was
// given.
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
    // Three frames are too few for the reward and close events and eight in all are enough, so the
    // reward has to fall between the two checks.
    frames(3);
    EXPECT_EQ(gift.rewarded, 0);
    frames(5);
    EXPECT_EQ(gift.rewarded, 1);
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    // The whole list is compared, so nothing may have been heard before this watch, and both
    // channels have to be muted before either is given back.
    EXPECT_EQ(AdWatch::soundEvents(), (std::vector<std::string>{"bgm_mute", "sfx_mute", "bgm_unmute", "sfx_unmute"}));
}

TEST(Ads, NoVideoToastsAndGivesNoRewardAndClosingEarlyIsAFailure) {
    Gift gift;
    // With no video to play, the failure is answered inside watch: the toast, the freed input and
    // the restored sound are all checked without running a frame.
    platform::standinAdService()->setAvailable(false);
    AdWatch::watch("AdLogin", 1000, 1, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    EXPECT_EQ(gift.rewarded, 0);
    ASSERT_FALSE(platform::Prompts::record().empty());
    EXPECT_EQ(platform::Prompts::record().back().text, Lang::get("AD_VEDIO_NOT_AVAILABLE"));
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    EXPECT_EQ(AdWatch::soundEvents().back(), "sfx_unmute");

    platform::standinAdService()->setAvailable(true);
    // The script closes the video with no reward event before it, which counts as an error and
    // gets a different text from a video that was not available.
    platform::standinAdService()->setScript({{platform::AdEvent::Opened}, {platform::AdEvent::Closed}});
    AdWatch::watch("AdLogin", 1000, 2, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    frames(4);
    EXPECT_EQ(gift.rewarded, 0);
    EXPECT_EQ(platform::Prompts::record().back().text, Lang::get("AD_VEDIO_ERROR"));
}

TEST(Ads, WithAdsOffTheAnswerComesBeforeWatchAdsReturns) {
    // The last value switches ads off for this player; the first three come back in the JSON
    // checked below.
    AdsManager::setPlayerInfo([] { return AdPlayerInfo{3, "77", "Ana", false}; });
    bool answered = false;
    Gift owner;
    AdsManager::Instance().WatchAds("AdRewardAlert", {&owner, [&](bool ok, const std::string&) { answered = ok; }});
    EXPECT_TRUE(answered);
    EXPECT_EQ(AdsManager::Instance().GetJsonStringInfo(),
              R"({"serverId":3,"roleId":"77","roleName":"Ana","position":"AdRewardAlert"})");
}

}  // namespace

#include "platform/AdRewardAlertUIDialog.h"

TEST(AdRewardDialog, WithAdsOffConfirmAsksForTheMultipliedRewardAtOnceAndCancelForThePlainOne) {
    AdsManager::setPlayerInfo([] { return AdPlayerInfo{1, "7", "Bo", false}; });
    std::vector<bool> asked;
    // The hook's 5 is the day's allowance, from which the dialog works out the tries left: with 1
    // used it shows 5 - 1 = 4.
    AdRewardAlertUIDialog::setHooks(
        {[&](const AdventureInfo&, bool multiple) { asked.push_back(multiple); }, [] { return 5; }, {}});
    AdRewardAlertUIDialog dialog;
    dialog.setAdventureInfo({.type = 1, .pos_id = 3, .star = 2});
    ProtoMessage::MsgAdInfo info;
    // The key 1_3 matches the type and pos_id set on the dialog, so its recorded multiple, 2, is
    // the one shown in the tips.
    info.set_adventrue_record("1_3:2");
    info.set_adventure_times(1);
    dialog.OnShowDialog(AdState::FromMessage(info));
    EXPECT_EQ(dialog.tips, Lang::format("AD_ADVENTURE_COUNT_REMINE", 2));
    EXPECT_EQ(dialog.remine, Lang::format("AD_ADVENTURE_REMINE_TIMES_TIPS", 4));
    info.set_adventure_times(7);
    dialog.OnShowDialog(AdState::FromMessage(info));
    // 5 - 7 would be -2; the number shown stops at 0.
    EXPECT_EQ(dialog.remine, Lang::format("AD_ADVENTURE_REMINE_TIMES_TIPS", 0)) << "more used than the day allows";
    info.set_adventure_times(1);
    dialog.OnShowDialog(AdState::FromMessage(info));
    // With ads off no video stands between the button and the request, so the hook has been called
    // with true and the dialog has closed by the time this returns.
    dialog._OnClickButton_confirm();
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_FALSE(dialog.open);
    dialog.OnShowDialog(AdState{});
    dialog._OnClickButton_cancel();
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

namespace {

TEST(PlatformPrompts, AShownPromptIsAnsweredByItsOwnPlaceEvenWhenANewerOneIsOpen) {
    std::vector<std::string> pressed;
    platform::Prompts::alertOK("first", "", [&] { pressed.push_back("first ok"); });
    // A prompt's place in the record stays its own: later prompts are added behind it, so this
    // index still names the first one after the second has opened.
    const std::size_t first = platform::Prompts::record().size() - 1;
    platform::Prompts::alertOKCancel(
        "second", "Yes", "No", [&] { pressed.push_back("second ok"); }, [&] { pressed.push_back("second no"); });
    EXPECT_TRUE(platform::Prompts::answerAt(first, true));
    EXPECT_FALSE(platform::Prompts::answerAt(first, true)) << "an answered prompt is closed";
    // A place beyond the end of the record is refused with false.
    EXPECT_FALSE(platform::Prompts::answerAt(99, true));
    // Without a place the answer goes to the prompt still open, here the second, and false runs
    // its "No" callback.
    EXPECT_TRUE(platform::Prompts::answer(false));
    EXPECT_EQ(pressed, (std::vector<std::string>{"first ok", "second no"}));
}

// What one start showed, held and was told ends with it: no later start counts its prompts, answers them, shows
// them through its presenter, waits on its holds or reads its player's ads switch.
TEST(PlatformPrompts, StartingOverForgetsThePromptsTheHoldsThePresenterAndTheAdsPlayer) {
    struct Shown : platform::IPromptPresenter {
        int count = 0;
        void show(const platform::PromptRecord&) override { ++count; }
    };
    static Shown shown;  // outlives the case, as the app's presenter does
    // The static object keeps its count when the case is run again in the same process, so it
    // starts from zero here.
    shown.count = 0;
    platform::Prompts::setPresenter(&shown);
    bool pressed = false;
    // This prompt is the one that brings the presenter's count to 1; its callback must never run,
    // because the prompt is dropped unanswered.
    platform::Prompts::networkError("lost", [&] { pressed = true; });
    platform::Waiting::show();
    AdsManager::setPlayerInfo([] { return AdPlayerInfo{3, "77", "Ana", false}; });

    engine::startOver();
    EXPECT_TRUE(platform::Prompts::record().empty());
    EXPECT_FALSE(platform::Prompts::answer(true));
    EXPECT_FALSE(pressed);
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    // Had the presenter stayed plugged in, this toast would raise the count to 2.
    platform::Prompts::toast("next");
    EXPECT_EQ(shown.count, 1) << "the ended start's presenter showed the next start's prompt";
    EXPECT_FALSE(AdsManager::Instance().IsAdsOpen()) << "no entry known yet";
    Gift gift;
    AdWatch::watch("AdLogin", 1000, 1, 1000, {&gift, [&gift] { ++gift.rewarded; }});
    EXPECT_TRUE(platform::Waiting::inputBlocked()) << "the video plays: the ended start's ads switch is gone";
    // The same eight frames as the three and five of the first case, enough for a whole video.
    frames(8);
    EXPECT_EQ(gift.rewarded, 1);
}

}  // namespace
