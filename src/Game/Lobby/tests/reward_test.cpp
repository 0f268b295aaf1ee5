// The reward dialog: pages of twenty, and sets that arrive while it is open follow, the newest first.

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/TipsUtils.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Lobby/ui/TitleRewardUIDialog.h"
#include "LobbyKit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// Builds a list text with counts rising from the given start, so coins(3) parses
// "1:1:100|1:1:101|1:1:102". Text that the factory rejects comes back as an empty vector, which is
// why the paging test asserts the size before it uses the list.
std::vector<ThingPtr> coins(int n, int count = 100) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? "|" : "") + std::string("1:1:") + std::to_string(count + i);
    return ThingFactory::CreateThings(text).value_or(std::vector<ThingPtr>{});
}

class Rewards : public LobbyKit {
  protected:
    void SetUp() override {
        LobbyKit::SetUp();
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
    }
    RewardUIDialog* dialog() { return Tavrel::UIManager::instance().GetUI<RewardUIDialog>(); }
    bool open() { return Tavrel::PopUpManager::instance().IsShow(dialog()); }
    // Goes through the dialog's own close handler, then runs two frames so that the next page, the
    // next set or the closing has taken effect before a test looks.
    void close() {
        dialog()->onBtnCloseClick();
        uitest::frames(2);
    }
};

// Closing steps through the pages before it dismisses anything: 45 items give 20, then 20, then 5,
// and only the third close hides the dialog.
TEST_F(Rewards, FortyFiveItemsPageAsTwentyTwentyAndFive) {
    auto things = coins(45);
    ASSERT_EQ(things.size(), 45u);
    RewardUIDialog::showRewards(things, true, "", {}, false, -1);
    uitest::frames(2);
    EXPECT_EQ(dialog()->shownCount(), 20);
    EXPECT_EQ(dialog()->node()->getComponentsInChildren<UIThingClickTips>().size(), 20u)
        << "a tap on a reward icon opens the item's tip";
    shot("rewards.png");
    close();
    EXPECT_EQ(dialog()->shownCount(), 20);
    close();
    EXPECT_EQ(dialog()->shownCount(), 5);
    EXPECT_TRUE(open());
    close();
    EXPECT_FALSE(open());
}

// Records which close callbacks ran and in what order. It derives from engine::Object and outlives
// the dialogs' callbacks because each test holds it for its whole body.
struct Closes : engine::Object {
    std::vector<std::string> order;
    void first() { order.push_back("first"); }
    void second() { order.push_back("second"); }
    void third() { order.push_back("third"); }
};

// The sets hold 1, 2 and 3 items, so the shown count tells which one is up. The first opens at
// once while the other two wait; closing it brings the 3-item set and then the 2-item one, and
// each close fires the callback of the set just closed.
TEST_F(Rewards, QueuedSetsFollowNewestFirst) {
    Closes closes;
    RewardUIDialog::showRewards(coins(1), true, "First", {&closes, &Closes::first}, false, -1);
    RewardUIDialog::showRewards(coins(2), true, "Second", {&closes, &Closes::second}, false, -1);
    RewardUIDialog::showRewards(coins(3), true, "Third", {&closes, &Closes::third}, false, -1);
    uitest::frames(2);
    close();
    EXPECT_EQ(dialog()->shownCount(), 3) << "the newest queued set comes next";
    close();
    EXPECT_EQ(dialog()->shownCount(), 2);
    close();
    EXPECT_FALSE(open());
    EXPECT_EQ(closes.order, (std::vector<std::string>{"first", "third", "second"}));
}

}  // namespace

namespace {

class TitleRewards : public LobbyKit {
  protected:
    void SetUp() override {
        LobbyKit::SetUp();
        addLayout("src/Game/Lobby/ui/TitleRewardUIDialog.xml", "Common/TitleRewardUIDialog");
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
    }
    TitleRewardUIDialog* dialog() { return Tavrel::UIManager::instance().GetUI<TitleRewardUIDialog>(); }
    // Opens the preview and lets two frames pass before counting, so the count belongs to this
    // string and not to the previous opening.
    int shown(const std::string& things) {
        TitleRewardUIDialog::Open(things);
        uitest::frames(2);
        int count = dialog()->shownCount();
        return count;
    }
};

TEST_F(TitleRewards, PreviewsTheItemsOfTheStringAndNothingForABlankOne) {
    EXPECT_EQ(shown("1:1:100|1:2:300"), 2);
    shot("title-rewards.png");
    dialog()->_OnClickButton_ok();
    uitest::frames(2);
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(dialog()));
    // The same dialog showed two icons a moment ago, so a count of 0 proves that opening with an
    // empty string also removes old icons.
    EXPECT_EQ(shown(""), 0) << "reopened with nothing, the earlier icons are gone";
    Tavrel::PopUpManager::instance().RemovePopUp(dialog());
    uitest::frames(2);
    EXPECT_EQ(shown("   "), 0);
}

// Opens no dialog: the tip is expected as one toast with the level filled in.
TEST_F(TitleRewards, TheSummonLevelTipNamesTheLevel) {
    TipsUtils::ShowLevelNeedTips(30);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Unlocks at level 30"});
}

}  // namespace
