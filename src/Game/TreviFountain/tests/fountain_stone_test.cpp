// The fountain's illusion-stone exchange: the tab's fixed cost rows, the refusals before anything is sent, the
// request for the chosen stone, and the choice a displacement keeps after a refusal.

#include <gtest/gtest.h>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/UIThingSelectable.h"
#include "Game/TreviFountain/tests/FountainScreenKit.h"
#include "Game/TreviFountain/ui/TFIllusionStoneUIDialog.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"

namespace {

using fountaintest::FountainScreen;
constexpr int kCrystal = 3000072;

class FountainStones : public FountainScreen {
  protected:
    void SetUp() override {
        FountainScreen::SetUp();
        if (IsSkipped()) return;
        User::level = 60;
    }
    static bool showing(const Tavrel::UIDialog* dialog) {
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
    TFIllusionStoneUIDialog* open() {
        TFIllusionStoneUIDialog::Open();
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<TFIllusionStoneUIDialog>();
    }
    static void crystals(int count) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
        auto* goods = list.Add();
        goods->set_cfg_id(kCrystal);
        goods->set_count(count);
        GoodsManager::getInstance().onGoodsList(list);
    }
    // A confirmed pick of a stone, as a choose dialog leaves it.
    void pick(int stone_id, int held) {
        ArmorProxy::getInstance().dic_illusion_stone.set(stone_id, held);
        auto* chooser = Tavrel::UIManager::instance().LoadUI<SynthesisStoneUIDialog>();
        auto* cell = chooser->node()->findDeep("Selecting_one")->getComponent<Game::UIThingSelectable>().get();
        ProtoMessage::MsgThing stone;
        stone.set_thing_type(23);
        stone.set_thing_id(stone_id);
        stone.set_count(held);
        cell->showThing(ThingFactory::create(stone));
        ArmorProxy::getInstance().current_select = cell;
        Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_ILLUSION_STONE);
        playertest::frames(2);
    }
};

TEST_F(FountainStones, TheTabsShowTheirFixedCostsAndAnEmptySlot) {
    auto* dialog = open();
    ASSERT_TRUE(showing(dialog));
    EXPECT_FALSE(dialog->is_displace());
    EXPECT_TRUE(shown(dialog, "Image_gray_mask"));
    EXPECT_TRUE(shown(dialog, "Button_set_stone"));
    EXPECT_EQ(dialog->count_need(), 3) << "row 1's synthesis cost";
    EXPECT_NE(text(dialog, "Text_stone_count").find("0/3"), std::string::npos);
    shot("fountain_stones.png");
    dialog->node()->findDeep("Toggle_tab_displace")->getComponent<engine::Toggle>()->setIsOn(true);
    playertest::frames(2);
    EXPECT_TRUE(dialog->is_displace());
    EXPECT_EQ(dialog->count_need(), 2) << "row 13's displacement cost";
    EXPECT_EQ(text(dialog, "Text_tips"), "Put in the illusion stones to displace.");
}

TEST_F(FountainStones, RefusalsComeInOrderAndAnEnoughExchangeSendsTheStone) {
    auto* dialog = open();
    crystals(5);
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Put in an illusion stone first.");
    pick(5, 4);
    crystals(1);
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Not enough blessing crystals.") << "row 5 costs 2 crystals";
    crystals(5);
    pick(5, 2);
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Not enough of the chosen stone.");
    EXPECT_TRUE(sent("lobby/out/illusion_stone_hecheng").empty());
    pick(5, 4);
    tap(dialog, "Button_ok");
    auto fields = sent("lobby/out/illusion_stone_hecheng");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["illusion_stone_id"], "5");
}

TEST_F(FountainStones, ADisplacementChoiceStaysSetAfterATooFewRefusal) {
    ArmorProxy::getInstance().dic_illusion_stone.set(14, 1);
    Tavrel::PopUpManager::instance().AddPopUp<DisplaceStoneUIDialog>();
    playertest::frames(3);
    auto* chooser = Tavrel::UIManager::instance().GetUI<DisplaceStoneUIDialog>();
    ASSERT_TRUE(showing(chooser));
    tap(chooser, "Button_ok");
    EXPECT_EQ(toasts.back(), "Choose an illusion stone.");
    auto* cell = chooser->node()->findDeep("Selecting_one")->getComponent<Game::UIThingSelectable>().get();
    ProtoMessage::MsgThing stone;
    stone.set_thing_type(23);
    stone.set_thing_id(14);
    stone.set_count(1);
    cell->showThing(ThingFactory::create(stone));
    cell->SetSelectingIcon();
    chooser->Choose(cell);
    tap(chooser, "Button_ok");
    EXPECT_EQ(toasts.back(), "Not enough of the chosen stone.");
    EXPECT_TRUE(showing(chooser));
    EXPECT_TRUE(ArmorProxy::getInstance().current_select);
    EXPECT_TRUE(TreviFountainProxy::getInstance().is_displace);
}

}  // namespace
