// The fountain's illusion-stone exchange: the tab's fixed cost rows, the refusals before anything is sent, the
// request for the chosen stone, and the choice a displacement keeps after a refusal.

#include <gtest/gtest.h>

#include "CommonProtocol.pb.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "Game/TreviFountain/tests/FountainScreenKit.h"
#include "Game/TreviFountain/ui/TFIllusionStoneUIDialog.h"
#include "GoodsProtocol.pb.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"

namespace {

using fountaintest::FountainScreen;
// The goods that the exchange costs besides the stones; the dialog's messages call them blessings.
constexpr int kCrystal = 3000072;

class FountainStones : public FountainScreen {
  protected:
    void SetUp() override {
        FountainScreen::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here.
        if (IsSkipped()) return;
        User::level = 60;
    }
    // Accepts null, so the result of GetUI can be passed straight in.
    static bool showing(const Tavrel::UIDialog* dialog) {
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
    // Hides the fixture's open(), which opens the fountain page. Here the stone dialog is opened
    // by itself and given three frames before it is looked up.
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
    // Clicks the stone's cell in the synthesis choice, and confirms it when asked.
    template <class Chooser = SynthesisStoneUIDialog>
    Chooser* choose(int stone_id, bool confirm) {
        Tavrel::PopUpManager::instance().AddPopUp<Chooser>();
        playertest::frames(3);
        auto* chooser = Tavrel::UIManager::instance().GetUI<Chooser>();
        EXPECT_TRUE(showing(chooser));
        // The expectation above records a failure but does not stop the function, so null still
        // has to be handled.
        if (!chooser) return nullptr;
        auto* content = bound<engine::Component>(chooser, "Content_stone");
        if (!content) return chooser;
        // The cell is found by its stone and handed to Choose directly, without a simulated tap.
        // If no cell holds the stone, the check of stone_id below reports it.
        for (auto* cell : content->node()->template getComponentsInChildren<Game::UIThingSelectable>())
            if (cell->thing && cell->thing->thing_id() == stone_id) chooser->Choose(cell);
        EXPECT_EQ(chooser->stone_id(), stone_id);
        if (confirm) tap(chooser, "Button_ok");
        playertest::frames(2);
        return chooser;
    }
    // A confirmed pick of a stone held so many times.
    void pick(int stone_id, int held) {
        // The stock is set before the chooser opens, so the chooser and its count check on OK both
        // see the new number.
        ArmorProxy::getInstance().dic_illusion_stone.set(stone_id, held);
        auto* chooser = choose(stone_id, true);
        // A chooser still open after OK would lie over the stone dialog, so it is taken away
        // before the test goes on.
        if (showing(chooser)) Tavrel::PopUpManager::instance().RemovePopUp(chooser);
        playertest::frames(2);
    }
};

TEST_F(FountainStones, TheTabsShowTheirFixedCostsAndAnEmptySlot) {
    auto* dialog = open();
    ASSERT_TRUE(showing(dialog));
    EXPECT_FALSE(dialog->is_displace());
    EXPECT_TRUE(shown(dialog, "Image_gray_mask"));
    EXPECT_TRUE(shown(dialog, "Button_set_stone"));
    // With the slot empty the cost comes from a fixed row: row 1 on this tab, and row 13 after the
    // switch to displacement.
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
    // There are blessings enough, so the empty slot is the only reason for a refusal.
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Put in an illusion stone first.");
    // Four of stone 5 are enough to confirm it. One blessing against a cost of two then brings the
    // next refusal.
    pick(5, 4);
    crystals(1);
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Not enough blessings.") << "row 5 costs 2 blessings";
    crystals(5);
    // The stones spent elsewhere meanwhile.
    ArmorProxy::getInstance().dic_illusion_stone.set(5, 2);
    // The stock was changed directly in the map, so the observers are told by hand.
    Observer::getInstance().update(ObserverCode::ARMOR_ILLUSION_STONE);
    playertest::frames(1);
    // The confirmed stone is still in the slot, so the refusal is now about its count, 2 held, and
    // not about an empty slot.
    tap(dialog, "Button_ok");
    EXPECT_EQ(toasts.back(), "Not enough of the chosen stone.");
    EXPECT_TRUE(sent("lobby/out/illusion_stone_hecheng").empty());
    // Picking again puts the stock back to 4, and the 5 blessings are still there, so this
    // exchange goes through.
    pick(5, 4);
    tap(dialog, "Button_ok");
    auto fields = sent("lobby/out/illusion_stone_hecheng");
    // One request in the whole test shows that the three refused taps sent nothing.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["illusion_stone_id"], "5");
}

TEST_F(FountainStones, ADisplacementChoiceStaysSetAfterATooFewRefusal) {
    // A single stone can be chosen but is too few to displace, which is what the second refusal
    // needs.
    ArmorProxy::getInstance().dic_illusion_stone.set(14, 1);
    Tavrel::PopUpManager::instance().AddPopUp<DisplaceStoneUIDialog>();
    playertest::frames(3);
    auto* chooser = Tavrel::UIManager::instance().GetUI<DisplaceStoneUIDialog>();
    ASSERT_TRUE(showing(chooser));
    tap(chooser, "Button_ok");
    EXPECT_EQ(toasts.back(), "Choose an illusion stone.");
    // The cell is filled by hand with stone 14, marked as selected and then passed to Choose.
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
    // The selection and the displacement mode outlive the refusal, and the chooser stays open.
    // This differs from chosen_stone, which is taken only once the count check passes.
    EXPECT_TRUE(ArmorProxy::getInstance().current_select);
    EXPECT_TRUE(TreviFountainProxy::getInstance().is_displace);
}

TEST_F(FountainStones, TheExchangeSpendsTheStoneConfirmedNotTheOneLastClicked) {
    auto* dialog = open();
    crystals(5);
    // One of stone 3 is enough to list and click it but too few to confirm it, so both later
    // attempts must leave stone 5 in place.
    ArmorProxy::getInstance().dic_illusion_stone.set(3, 1);
    pick(5, 4);
    EXPECT_EQ(TreviFountainProxy::getInstance().chosen_stone->thing_id(), 5);
    // A stone that is only clicked, and one refused for its count, leave the confirmed stone in place.
    auto* chooser = choose(3, false);
    Tavrel::PopUpManager::instance().RemovePopUp(chooser);
    playertest::frames(2);
    choose(3, true);
    EXPECT_EQ(toasts.back(), "Not enough of the chosen stone.");
    // The refusal left the chooser open, so it is closed here to get back to the stone dialog.
    Tavrel::PopUpManager::instance().RemovePopUp(Tavrel::UIManager::instance().GetUI<SynthesisStoneUIDialog>());
    playertest::frames(2);
    // The slot's own cell is read as well as the request, since what the player sees must agree
    // with what is spent.
    auto* slot = bound<Tavrel::UIBinder>(dialog, "stone_put");
    ASSERT_TRUE(slot);
    auto put = slot->node()->getComponent<UIThingClickTips>();
    ASSERT_TRUE(put && put->thing);
    EXPECT_EQ(put->thing->thing_id(), 5);
    tap(dialog, "Button_ok");
    auto fields = sent("lobby/out/illusion_stone_hecheng");
    ASSERT_EQ(fields.size(), 1u);
    // Stone 3 was clicked last, yet the request names stone 5, the last one confirmed.
    EXPECT_EQ(fields[0]["illusion_stone_id"], "5");
}

}  // namespace
