// The fountain page over the sample season: the wish buttons' dots and cost colours by the stones held, the
// ordinary rewards it has room for, and the big bonus's name with its count. Pictures go to build/shots.

#include <gtest/gtest.h>

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/TreviFountain/tests/FountainScreenKit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"

namespace {

// A page pushed over the fountain, as another feature's screen would be.
struct FountainCoverPage : Tavrel::UIScene {};
// The name must stay equal to the one the tests pass to addPlainPage, which supplies this page's
// layout. The scene manager reports the page by its class name alone, "FountainCoverPage", and
// that is what the tests compare.
const Tavrel::ScreenClass<FountainCoverPage> kCover{"Shot/FountainCoverPage"};

using fountaintest::FountainScreen;
using fountaintest::kPlace;

TEST_F(FountainScreen, WishDotsAndCostsFollowTheStonesHeld) {
    struct Case {
        int held;
        bool once, ten;
        // one_red and ten_red tell whether a price is drawn in the colour for too few stones,
        // which is separate from the dots.
        bool one_red, ten_red;
    };
    // With 9 stones a single wish is affordable and ten are not, so the dot sits on the single
    // button. At 10 it moves to the ten button and the single one loses it, though its price is
    // not red.
    const Case cases[] = {
        {0, false, false, true, true}, {9, true, false, false, true}, {10, false, true, false, false}};
    // The page opens on an empty stock and stays open through the loop, so each case also checks
    // that it follows a change of stock while shown.
    stones(0);
    auto* page = open();
    ASSERT_TRUE(page);
    for (const auto& c : cases) {
        stones(c.held);
        playertest::frames(1);
        EXPECT_EQ(shown(page, "Image_wish_once_rp"), c.once) << c.held;
        EXPECT_EQ(shown(page, "Image_wish_ten_rp"), c.ten) << c.held;
        // The price is rich text, so its colour is read from the markup in the string.
        EXPECT_EQ(text(page, "Text_one").find("#FF3838") != std::string::npos, c.one_red) << c.held;
        EXPECT_EQ(text(page, "Text_ten").find("#FF3838") != std::string::npos, c.ten_red) << c.held;
    }
}

TEST_F(FountainScreen, OrdinaryRewardsFillAtMostFiveIconsAndACountNamesTheBigBonus) {
    // Seven ordinary rewards, and a big bonus of five items chosen.
    for (int i = 0; i < 3; ++i) {
        // SetUp already put four ordinary rows in this message, so these three make seven, two
        // more than the page has icons for.
        auto* row = summon.add_config_weights();
        row->set_cfg_id(20100 + i);
        row->set_place(kPlace);
        row->set_type(1);
        row->set_thing("5:10003:1");
        row->set_weight(10);
    }
    auto* bonus = summon.add_config_weights();
    bonus->set_cfg_id(20200);
    bonus->set_place(kPlace);
    // A type equal to the place marks a big-bonus row; any other type is an ordinary reward.
    bonus->set_type(kPlace);
    bonus->set_thing("5:3000064:5");
    bonus->set_weight(1);
    // SetUp loaded this message once already. It is loaded again whole, with the old rows and the
    // new ones, before the page opens.
    SummonConfigManager::FromMsg(summon);
    playertest::settle();
    ProtoMessage::MsgSummonInfoResult info;
    auto* place = info.add_summon_info_list();
    place->set_summon_place(kPlace);
    // The floor is 50 wishes and 60 are counted, so the remaining count is 50 - 60 = -10, the
    // number expected in the text below.
    place->set_count_floors(60);
    // The choice is written as the big-bonus type, then the cfg_id of the row added above. That
    // row's thing ends in 5, hence the "*5" after the name.
    place->set_wish_type("200:20200");
    SummonProxy::getInstance().UpdateSummonPlaceInfo(info);
    auto* page = open();
    ASSERT_TRUE(page);
    int icons = 0;
    for (int i = 1; i <= 5; ++i) icons += shown(page, "normal_bonus_" + std::to_string(i));
    EXPECT_EQ(icons, 5);
    EXPECT_EQ(text(page, "Text_baodi_tips"), "-10 more wishes guarantee Rune orb*5")
        << "past the floor the count is shown as it comes";
    EXPECT_TRUE(shown(page, "Button_change_big_bonus"));
    EXPECT_FALSE(shown(page, "Button_set_big_bonus"));
    shot("fountain_big_bonus.png");
}

TEST_F(FountainScreen, AResultThatArrivesAfterLeavingShowsTheRewardsAndClosesNoOtherPage) {
    auto* page = open();
    ASSERT_TRUE(page);
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> things;
    auto* thing = things.Add();
    thing->set_thing_type(5);
    thing->set_thing_id(10001);
    thing->set_count(2);
    page->PlayEffect(things);
    // The player moves on to another page, and the season runs out before the result shows.
    shotkit::addPlainPage("Shot/FountainCoverPage", engine::Color::rgba8(30, 26, 46));
    Tavrel::SceneManager::instance().pushScene<FountainCoverPage>();
    playertest::frames(2);
    // The sample season ends 3600 seconds after SetUp, so a jump of 7200 is well past its end.
    Tavrel::TimeUtil::onServerTime({Tavrel::TimeUtil::now() + 7200, 0, 0, 0});
    playertest::frames(60 * 3);
    EXPECT_TRUE(Tavrel::PopUpManager::instance().IsShow<RewardUIDialog>()) << "the rewards still show";
    playertest::frames(60 * 3);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "FountainCoverPage");
    // The name on top would not reveal a page removed from beneath it, so the number of scenes is
    // checked too.
    EXPECT_EQ(Tavrel::SceneManager::instance().SceneCount(), 2);
    // A covered fountain must not announce the end of its season over another page.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), Lang::get("ACTIVITY_SUMMON_TIME_END")), 0);
}

TEST_F(FountainScreen, TheSeasonEndingWhileShownClosesThePageOnce) {
    shotkit::addPlainPage("Shot/FountainCoverPage", engine::Color::rgba8(30, 26, 46));
    // The cover goes below the fountain here, the reverse of the test before, so it comes to the
    // top when the fountain closes itself.
    Tavrel::SceneManager::instance().pushScene<FountainCoverPage>();
    ASSERT_TRUE(open());
    Tavrel::TimeUtil::onServerTime({Tavrel::TimeUtil::now() + 7200, 0, 0, 0});
    playertest::frames(60 * 4);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "FountainCoverPage");
    // The page stays under observation for 240 frames after the jump, so an end notice repeated on
    // later updates would raise this count above one.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), Lang::get("ACTIVITY_SUMMON_TIME_END")), 1);
}

}  // namespace
