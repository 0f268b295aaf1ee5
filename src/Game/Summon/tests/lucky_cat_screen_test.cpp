// The lucky cat dialog: the wheels roll to the award's digits and the award opens once, whether the spin
// finishes or the dialog is closed first.

#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Summon/LuckyCatManager.h"
#include "Game/Summon/ui/LuckyCatUIDialog.h"
#include "WishLotteryKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/PopUpManager.h"

using namespace lotterytest;

namespace {

// Opens the dialog through the pop-up manager as the game does, then reads the wheels by where
// their texts stand on screen, so the tests check what a player would see and not the dialog's own
// numbers.
class LuckyCatScreen : public LotteryKit {
  protected:
    LuckyCatUIDialog* open() {
        Tavrel::PopUpManager::instance().AddPopUp<LuckyCatUIDialog>({.click_mask_close = false});
        settle();
        return Tavrel::UIManager::instance().GetUI<LuckyCatUIDialog>();
    }
    RewardUIDialog* rewards() { return Tavrel::UIManager::instance().GetUI<RewardUIDialog>(); }
    bool rewardsOpen() { return rewards() && Tavrel::PopUpManager::instance().IsShow(rewards()); }
    // Reads the wheels in order, leftmost entry from spinner_1. A wheel that isn't found gives
    // "?", so the result keeps five entries and a comparison fails at that place instead of
    // shifting the rest.
    std::vector<std::string> digitsShown(LuckyCatUIDialog* dialog) {
        std::vector<std::string> out;
        for (const char* key : {"spinner_1", "spinner_2", "spinner_3", "spinner_4", "spinner_5"}) {
            auto* list = uitest::childOf<engine::RecyclingList>(dialog, key);
            out.push_back(list ? middleDigit(list) : "?");
        }
        return out;
    }
    // World corners put the wheel and its texts, which have different parents, on one scale; the
    // mean of corners 0 and 2 is the centre height.
    static float centreY(engine::Node* node) {
        auto corners = node->worldCorners();
        return (corners[0].y + corners[2].y) / 2;
    }
    // The digit nearest the wheel's middle.
    static std::string middleDigit(engine::RecyclingList* list) {
        // Stays "?" when the list holds no text, which matches no digit.
        std::string best = "?";
        float nearest = 1e9f;
        float middle = centreY(list->node());
        for (auto* text : list->node()->getComponentsInChildren<engine::Text>()) {
            float d = std::abs(centreY(text->node()) - middle);
            if (d < nearest) nearest = d, best = text->text();
        }
        return best;
    }
};

TEST_F(LuckyCatScreen, AnAwardSplitsIntoFiveDigitsTenThousandsFirst) {
    EXPECT_EQ(LuckyCatUIDialog::digitsOf(1234), (std::vector<int>{0, 1, 2, 3, 4}));
    // Only the last five digits fit the wheels: 123456 loses its leading 1.
    EXPECT_EQ(LuckyCatUIDialog::digitsOf(123456), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(LuckyCatScreen, TheWheelsRollToTheAwardAndTheRewardOpensOnce) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent("lobby/out/get_lucky_cat_info").size(), 1u);
    dialog->_Spin(1234);
    EXPECT_TRUE(dialog->awardPending());
    // The wheels rest on the digits for half a second before the finish scrolls them back.
    std::vector<std::string> resting;
    // Each pass stores the digits before stepping a frame, so when the award stops pending,
    // resting still holds the picture from just before the finish moved the wheels. The cap of 60
    // * 12 = 720 frames ends a spin that never finishes, and the next check then fails.
    for (int frame = 0; frame < 60 * 12 && dialog->awardPending(); ++frame) {
        resting = digitsShown(dialog);
        uitest::frames(1);
    }
    EXPECT_FALSE(dialog->awardPending());
    EXPECT_EQ(resting, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    ASSERT_TRUE(rewardsOpen());
    EXPECT_EQ(rewards()->shownCount(), 1);
    shot("lucky_cat_award.png");
}

TEST_F(LuckyCatScreen, ClosingMidSpinShowsTheAwardAtOnceAndOnlyOnce) {
    auto* dialog = open();
    dialog->_Spin(517);
    uitest::frames(30);
    uitest::childOf<engine::Button>(dialog, "Button_close")->press();
    uitest::frames(2);
    EXPECT_TRUE(rewardsOpen());
    EXPECT_FALSE(dialog->awardPending());
    // The same 720 frames that bound a whole spin pass here, so a finish left over from the closed
    // dialog would have run by now and its award would be waiting.
    uitest::frames(60 * 12);
    EXPECT_EQ(rewards()->waitingCount(), 0u) << "a later finish opens no second award";
}

}  // namespace
