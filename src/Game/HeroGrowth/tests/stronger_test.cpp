// The get-stronger guide's rules, against the packed sample tables and the sample player's roster.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/HeroGrowth/ui/StrongerUIScene.h"
#include "framework/core/LocalData.h"
#include "framework/ui/SceneManager.h"

namespace {

using herotest::HeroScreens;

// Levels run downwards, from 5 with no threshold reached to 1 with all four. A score of 29 passes
// 10 and 20 and gives 5 - 2 = 3, and an empty list of marks leaves the level at 5.
TEST(StrongerRules, AScoreReachesAThresholdWhenItEqualsIt) {
    const std::vector<int32_t> marks{10, 20, 30, 40};
    struct Case {
        int64_t score;
        int32_t level;
    };
    for (auto [score, level] : std::initializer_list<Case>{{0, 5}, {9, 5}, {10, 4}, {29, 3}, {40, 1}, {99, 1}})
        EXPECT_EQ(PanelStrongerUITpl::GetLevelByScore(score, marks), level) << score;
    EXPECT_EQ(PanelStrongerUITpl::GetLevelByScore(7, {}), 5);
}

// The two ends are fixed bounds: a score of 0 still shows 1.0, and 1230, beyond the last mark of
// 1000, is held at 99.9. The values between are calculated, hence the small tolerance.
TEST(StrongerRules, TheProgressFollowsItsCurveBetweenOneAndNinetyNinePointNine) {
    const std::vector<int32_t> marks{100, 200, 300, 1000};
    EXPECT_DOUBLE_EQ(PanelStrongerUITpl::Progress(0, marks), 1.0);
    EXPECT_NEAR(PanelStrongerUITpl::Progress(625, marks), 50.0, 1e-9);
    EXPECT_NEAR(PanelStrongerUITpl::Progress(1000, marks), 89.6, 1e-9);
    EXPECT_DOUBLE_EQ(PanelStrongerUITpl::Progress(1230, marks), 99.9);
}

class Stronger : public HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        playertest::addLayouts({playertest::sourceDir() / "src/Game/HeroGrowth/ui"});
        User::uid = "7";
        // Zero lies below the best level, 1, and stands for no level seen yet, so the first
        // opening in each test plays the effect.
        Tavrel::LocalData::getInstance().setInt(key, 0);
        // The guide is pushed over a page and popped back to it.
        HeroUIScene::Open();
        playertest::frames(2);
    }
    PanelStrongerUITpl* open() {
        StrongerUIScene::Open();
        playertest::frames(2);
        auto* scene = dynamic_cast<StrongerUIScene*>(Tavrel::SceneManager::instance().PeekScene());
        // Null when the guide is not the scene on top, so tests assert the panel before they use
        // it.
        return scene ? scene->panel() : nullptr;
    }
    void close() {
        Tavrel::SceneManager::instance().popScene();
        playertest::frames(2);
    }
    // The trailing 7 is the uid set in SetUp. The two must agree, or the tests would read and
    // write another player's stored level.
    const std::string key = "stronger_fight_power_level_7";
};

TEST_F(Stronger, TheLevelEffectPlaysTheFirstTimeAndWhenTheLevelImproves) {
    auto* panel = open();
    ASSERT_TRUE(panel);
    const int level = Tavrel::LocalData::getInstance().getInt(key);
    EXPECT_GE(level, 1);
    EXPECT_TRUE(panel->levelEffectPlaying());
    close();

    panel = open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->levelEffectPlaying()) << "the same level again";
    close();

    // A worse level stored earlier: this one is better, and plays again.
    Tavrel::LocalData::getInstance().setInt(key, level + 1);
    panel = open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->levelEffectPlaying());
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt(key), level);
}

TEST_F(Stronger, ALevelEffectThatRanItsTimeIsNotGivenBackAgain) {
    auto* panel = open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->levelEffectPlaying());
    // About 3.3 seconds at 60 frames a second. The effect has ended by itself, so the close() that
    // follows must not return it a second time.
    playertest::frames(200);  // past the effect's two and a half seconds
    EXPECT_FALSE(panel->levelEffectPlaying());
    close();
}

TEST_F(Stronger, GatedCategoriesStayOutAndARefreshDoesNotAddASecondList) {
    auto* panel = open();
    ASSERT_TRUE(panel);
    const auto cards = panel->cards();
    std::vector<int32_t> listed;
    for (auto* card : cards)
        if (card->config()) listed.push_back(card->config()->id);
    // Ordered by their place in the table; the fight power is the header, the special armour stars are gated.
    EXPECT_EQ(listed, (std::vector<int32_t>{4, 2, 3, 5, 6, 7, 8, 10, 11}));
    engine::Node* back = bound<engine::Component>(panel, "Effect_level_bg")->node();
    // Counts the active nodes under the header background. An effect left behind by Refresh()
    // would make this 2.
    auto effects = [back] {
        int shown = 0;
        for (std::size_t i = 0; i < back->childCount(); ++i) shown += back->child(i)->activeSelf() ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(effects(), 1);
    panel->Refresh();
    playertest::frames(1);
    EXPECT_EQ(panel->cards().size(), cards.size());
    EXPECT_EQ(effects(), 1) << "the earlier header effect goes back before the new one plays";
}

}  // namespace
