// The inherit dialogs: choosing the two heroes, the confirm sequence and the result, over the sample roster.

#include <gtest/gtest.h>

#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "Game/HeroGrowth/tests/GrowthKit.h"
#include "Game/HeroGrowth/ui/HeroInheritDialogs.h"
#include "HeroProtocol.pb.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;

// Adds the growth layouts that the inherit dialogs are built from. The tests call the dialog's
// click handlers directly to choose heroes, and tap the real buttons to confirm.
class Inherit : public HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        growthtest::addGrowthLayouts();
    }
    HeroInheritUIDialog* open() {
        HeroInheritUIDialog::Open();
        playertest::frames(3);
        // Three frames let the dialog appear before it is looked up. Callers assert the pointer,
        // since nothing here makes sure that it opened.
        return Tavrel::UIManager::instance().GetUI<HeroInheritUIDialog>();
    }
};

TEST_F(Inherit, SlotsTakeTwoHeroesAndConfirmSendsOneTransferAfterTheEffect) {
    HeroInheritUIDialog* dialog = open();
    ASSERT_TRUE(dialog);
    // The main hero takes no part in an inheritance, so he must not appear among the heroes
    // offered.
    for (IconHero02UITpl* icon : dialog->listed()) EXPECT_FALSE(icon->heroInfo()->is_main_hero);
    auto& store = HeroProxy::getInstance();
    EXPECT_FALSE(bound<engine::Button>(dialog, "Button_Confirm")->interactable());
    // A click puts the hero in the first empty slot: 7000000011 goes to slot 0, 7000000009 to slot
    // 1, and 7000000004 finds both taken.
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000011")));
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000009")));
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000004")));
    EXPECT_EQ(dialog->slots()[0], "7000000011");
    EXPECT_EQ(dialog->slots()[1], "7000000009") << "a third hero finds no empty slot";
    // The list is checked after a redraw, because that is when slotted heroes drop out of it.
    dialog->RefreshUI();
    for (IconHero02UITpl* icon : dialog->listed())
        EXPECT_NE(icon->heroInfo()->hid, "7000000011") << "slotted heroes are not listed";
    // A click on a slot's face empties the slot when it names the hero standing there. The main
    // hero is not in slot 0, so the slot keeps its hero.
    dialog->OnClickArrayHeroFace(store.getMainHero(), 0);
    EXPECT_EQ(dialog->slots()[0], "7000000011");
    ASSERT_TRUE(bound<engine::Button>(dialog, "Button_Confirm")->interactable());
    tap(dialog, "Button_Confirm");
    // The second tap comes while the effect of the first is still running. It must not start
    // another transfer, which the count of one below confirms.
    tap(dialog, "Button_Confirm");
    EXPECT_TRUE(sent("lobby/out/inherit_hero_attribute_new").empty()) << "the transfer waits for the effect";
    playertest::frames(100);
    auto transfers = sent("lobby/out/inherit_hero_attribute_new");
    ASSERT_EQ(transfers.size(), 1u);
    // Slot 0 is the hero who gives and slot 1 the one who receives: 7000000011 was clicked first
    // and is from_hid.
    EXPECT_EQ(transfers[0]["to_hid"], "7000000009");
    EXPECT_EQ(transfers[0]["from_hid"], "7000000011");
}

TEST_F(Inherit, ClosingDuringTheEffectSendsNothing) {
    HeroInheritUIDialog* dialog = open();
    ASSERT_TRUE(dialog);
    auto& store = HeroProxy::getInstance();
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000011")));
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000009")));
    dialog->RefreshUI();
    tap(dialog, "Button_Confirm");
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    // Longer than the 100 frames within which the transfer goes out when the dialog stays open. An
    // empty list here therefore means the transfer was dropped, not that it is still to come.
    playertest::frames(120);
    EXPECT_TRUE(sent("lobby/out/inherit_hero_attribute_new").empty());
}

TEST_F(Inherit, AHeroInASlotIsNotTakenTwiceAndConfirmSendsThePairItWasPressedWith) {
    // The training request of a clicked hero is refused, so it stays listed until the next redraw.
    server.refuse("lobby/out/get_hero_train_ui_info", 4);
    HeroInheritUIDialog* dialog = open();
    ASSERT_TRUE(dialog);
    auto& store = HeroProxy::getInstance();
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000011")));
    // Lets the refused training request finish, so the second click meets the slotted hero with no
    // request still under way.
    playertest::settle();
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000011")));
    EXPECT_EQ(dialog->slots()[0], "7000000011");
    EXPECT_EQ(dialog->slots()[1], "") << "a second click on a slotted hero is ignored";
    EXPECT_FALSE(bound<engine::Button>(dialog, "Button_Confirm")->interactable());
    // The slot widgets are numbered from 0, so the suffix _1 is the second slot, the one still
    // empty.
    auto second =
        bound<Tavrel::UIBinder>(dialog, "HeroInheritIconUITpl_1")->node()->getComponent<HeroInheritIconUITpl>();
    ASSERT_TRUE(second);
    dialog->OnDropHeroIconBottom("7000000011", second.get());
    EXPECT_EQ(dialog->slots()[1], "") << "nor can it be dropped on the other slot";

    dialog->OnClickHeroIcon(store.getHero(std::string("7000000009")));
    dialog->RefreshUI();
    tap(dialog, "Button_Confirm");
    // During the effect the player empties the first slot and fills it with another hero.
    dialog->OnClickArrayHeroFace(store.getHero(std::string("7000000011")), 0);
    dialog->OnClickHeroIcon(store.getHero(std::string("7000000004")));
    EXPECT_EQ(dialog->slots()[0], "7000000004");
    playertest::frames(100);
    auto transfers = sent("lobby/out/inherit_hero_attribute_new");
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]["to_hid"], "7000000009");
    // The pair has to be kept from the moment of the press. Reading the slots when the effect ends
    // would send 7000000004 as the giver.
    EXPECT_EQ(transfers[0]["from_hid"], "7000000011") << "the pair confirmed, not the slots at the end";
}

TEST_F(Inherit, TheTipMovesTheBetterHerosGrowthOntoTheOneJustPlaced) {
    // The first hid is the hero just placed, who receives, and the second is the one whose growth
    // is moved, as the to_hid and from_hid below show.
    HeroInheritTipsUIDialog::Open({"7000000004", "7000000011"});
    playertest::frames(3);
    auto* tips = Tavrel::UIManager::instance().GetUI<HeroInheritTipsUIDialog>();
    ASSERT_TRUE(tips);
    EXPECT_NE(text(tips, "Text_tips").find("Nessa"), std::string::npos);
    ProtoMessage::MsgHeroInheritResult reply;
    reply.set_result_code(1);
    for (const char* hid : {"7000000004", "7000000004", "7000000011"}) {
        auto* info = reply.add_hero_infos();
        info->set_hid(hid);
        info->set_cid(std::string(hid) == "7000000004" ? 1004 : 1011);
        info->set_level(20);
        reply.add_hero_train();
    }
    // Set before the tap, because the tip closes and the success dialog opens on the strength of
    // this reply.
    server.reply("lobby/out/inherit_hero_attribute_new", reply);
    tap(tips, "Button_inherit");
    auto transfers = sent("lobby/out/inherit_hero_attribute_new");
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]["to_hid"], "7000000004");
    EXPECT_EQ(transfers[0]["from_hid"], "7000000011");
    playertest::frames(3);
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(tips)) << "a success closes the tip";
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI<HeroInheritSuccessUIDialog>());
}

// The hero's holder reads the training through the growth: an inheritance reply's blocks are stored here, and the
// lineup page's offer weighs what is stored.
TEST_F(Inherit, TheHeroStoresAndWeighsTheTrainingTheGrowthHolds) {
    HeroProxy& store = HeroProxy::getInstance();
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>();
    ASSERT_TRUE(page);
    // An empty slot has an empty hid and gives null here, which the assertion below catches before
    // the hero is used.
    HeroRef placed = page->slot(1)->hid().empty() ? nullptr : store.getHero(page->slot(1)->hid());
    HeroRef bench = store.getHero(std::string("7000000011"));
    ASSERT_TRUE(placed && bench);
    // The power is (star + 1) times (1 + the sum of the trained attributes). With nothing trained
    // the second factor is 1, which leaves star + 1.
    EXPECT_EQ(store.GetTrainPower(*bench), bench->awake_info->star() + 1) << "nothing trained yet";

    ProtoMessage::MsgHeroInheritResult reply;
    reply.set_result_code(1);
    for (const std::string& hid : {placed->hid, placed->hid, bench->hid}) {
        auto* info = reply.add_hero_infos();
        info->set_hid(hid);
        info->set_cid(store.getHero(hid)->cid);
        // Every hero in the reply gets the placed hero's level, so the bench hero meets the
        // same-level condition of the offer checked at the end.
        info->set_level(placed->level);
    }
    // Training blocks match the heroes by position. The placed hero is listed twice, first with an
    // empty block and then with strength 5, and the later one must be what remains.
    reply.add_hero_train();
    reply.add_hero_train()->set_strength(5);
    auto* trained = reply.add_hero_train();
    trained->set_strength(90);
    trained->set_agility(80);
    trained->set_intelligence(70);
    trained->set_stamina(60);
    server.reply("lobby/out/inherit_hero_attribute_new", reply);
    store.RequestInheritAttribute({});
    playertest::settle();

    // The found entry is read without a check, so this may be called just for heroes whose
    // training has been stored.
    auto strength = [](const std::string& hid) {
        return HeroTrainProxy::getInstance().getTrainInfo(hid).find(ServerShared::AttributeBase::STRENGTH)->attr_value;
    };
    EXPECT_EQ(strength(bench->hid), 90);
    EXPECT_EQ(strength(placed->hid), 5);
    // Looked up again, so that the star comes from the record held after the reply. The factor is
    // 1 + 90 + 80 + 70 + 60 = 301, so a hero with star 0 would weigh 301.
    HeroRef inherited = store.getHero(bench->hid);
    EXPECT_EQ(store.GetTrainPower(*inherited), (inherited->awake_info->star() + 1) * (1 + 90 + 80 + 70 + 60));
    EXPECT_EQ(page->InheritTipFor(*store.getHero(placed->hid)), bench->hid)
        << "the bench hero of the same level with the most training is offered";
}

}  // namespace
