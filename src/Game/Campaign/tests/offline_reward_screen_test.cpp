// The idle reward dialog from the packed sample content, headless: the gathered items, coins before experience
// whatever the reply's order, each tip-on-tap icon's name clear of the claim button below them.

#include <gtest/gtest.h>

#include "Game/Campaign/ui/DungeonOfflineRewardUIDialog.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

class OfflineReward : public herotest::HeroScreens {
  protected:
    OfflineReward() : HeroScreens({"src/Game/Campaign/ui", "src/Game/Item/ui"}) {}
};

TEST_F(OfflineReward, GatheredItemNamesStandAboveTheClaimButton) {
    ProtoMessage::MsgDungeonOfflineAwardInfo info;
    info.set_time(1800);
    // Entries are parted by | and their fields by colons, with the thing type first. The type 2
    // entry leads the reply but has to come last on screen, so showing the cells in reply order
    // would give 2, 1, 1.
    info.set_award("2:90|1:1:300|1:14:150");
    info.mutable_info()->set_coin_per_min(10);
    Tavrel::PopUpManager::instance().AddPopUp<DungeonOfflineRewardUIDialog>({.param = engine::Any(info)});
    playertest::frames(60);
    auto* dialog = Tavrel::UIManager::instance().GetUI<DungeonOfflineRewardUIDialog>();
    ASSERT_TRUE(dialog);
    shotkit::save(window, "offline-reward.png");
    engine::Node* button = dialog->node()->findDeep("Button_get", false);
    engine::Node* items = dialog->node()->findDeep("Content_thing", false);
    ASSERT_TRUE(button && items);
    // Corners run from the lower left by way of the upper left, so [1].y is the button's top edge
    // and [0].y, used for the names below, a bottom edge. Heights grow upwards.
    const float buttonTop = button->worldCorners()[1].y;
    int names = 0;
    std::vector<int> types;
    for (std::size_t i = 0; i < items->childCount(); ++i) {
        engine::Node* cell = items->child(i);
        engine::Node* name = cell->findDeep("Text_name", false);
        // Hidden cells and cells without a name label are not counted. The check for exactly three
        // names after the loop keeps an empty list from passing unnoticed.
        if (!cell->activeInHierarchy() || !name) continue;
        ++names;
        auto tips = cell->getComponent<UIThingClickTips>();
        EXPECT_TRUE(tips) << cell->name() << " opens no tips when tapped";
        // A cell without tips or without a thing adds no type, so the order check at the end fails
        // for it too.
        if (tips && tips->thing) types.push_back(tips->thing->thing_type());
        EXPECT_GE(name->worldCorners()[0].y, buttonTop) << cell->name() << "'s name runs under the claim button";
    }
    EXPECT_EQ(names, 3);
    EXPECT_EQ(types, (std::vector<int>{1, 1, 2})) << "sorted by thing type, the server's order kept within one";
}

}  // namespace
