// The arena's tab of the rank lists as drawn: of the top hundred only the rows in view exist, and scrolling binds
// them to the ranks that come into view.

#include <gtest/gtest.h>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/widgets/ArenaRankPanel.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "engine/ui/ScrollRect.h"

namespace {

// Draws the panel with a list the test makes itself, so the ranks on the rows can be checked
// without a server.
class ArenaRanks : public herotest::HeroScreens {
  protected:
    ArenaRanks() : HeroScreens({"src/Game/Arena/ui", "src/Game/Rank/ui", "src/Game/Item/ui"}) {}
    // The lowest place is the largest number: rows at ranks 1, 2 and 3 give 3. No rows give 0,
    // which would slip under any upper bound, so the test asserts that rows exist first.
    static uint32_t lowestShown(const PanelArenaRankUITpl* panel) {
        uint32_t lowest = 0;
        for (const ArenaRankItemUITpl* row : panel->rows()) lowest = std::max(lowest, row->entry().rank());
        return lowest;
    }
};

TEST_F(ArenaRanks, OnlyTheRowsInViewExistAndScrollingBindsThemToTheRanksComingIntoView) {
    auto* panel = widgetOnUi<PanelArenaRankUITpl>("PanelArenaRankUITpl");
    ASSERT_TRUE(panel);
    playertest::settle();
    ProtoMessage::MsgArenaUserBriefInfoList top;
    for (uint32_t rank = 1; rank <= 100; ++rank) {
        auto* entry = top.add_user_list();
        entry->set_uid("rival" + std::to_string(rank));
        entry->set_rank(rank);
        entry->set_name("Rival " + std::to_string(rank));
    }
    // The whole list travels as the payload of the notification; the frames after it let the panel
    // bind its rows.
    ArenaProxy::getInstance().observer.update(ArenaProxy::OBSERVER_ARENA_RANK_LIST_UPDATE, top);
    playertest::frames(2);
    ASSERT_FALSE(panel->rows().empty());
    EXPECT_LT(panel->rows().size(), 12u) << "a hundred ranks, a view's worth of rows";
    EXPECT_EQ(panel->rows().front()->entry().rank(), 1u);
    EXPECT_LT(lowestShown(panel), 12u);

    auto* scroll = bound<engine::ScrollRect>(panel, "ScrollView_rank");
    ASSERT_TRUE(scroll);
    // Zero is the bottom end of the scroll range, so this jumps straight to rank 100.
    scroll->setNormalizedPosition({0, 0});
    playertest::frames(2);
    EXPECT_EQ(lowestShown(panel), 100u) << "at the bottom the last ranks are bound";
    // The bound holds after the jump too, so rows are not piled up as ranks pass by.
    EXPECT_LT(panel->rows().size(), 12u);
}

}  // namespace
