// The armor tab of the hero screen, another player's read-only armor and the forge list, from the packed sample
// content with a loopback game server: the one-key cost preview, auto-dress in slot order, one picked forge row,
// the bag's armor list scrolled to its end, and pictures to look at.

#include <gtest/gtest.h>

#include "CommonProtocol.pb.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorMakeUIScene.h"
#include "Game/Armor/ui/ArmorPanels.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Armor/ui/ButtonArmorUITpl.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroInfoUIDialog.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "HeroProtocol.pb.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Builds a piece as the server sends it. The worn flag is derived from the wearer, so a piece is
// worn exactly when a hero id is given; quality is 3 throughout.
ProtoMessage::MsgArmorInfo piece(const std::string& id, int cfg_id, int score, int strengthen = 0,
                                 const std::string& wearer = "") {
    ProtoMessage::MsgArmorInfo msg;
    msg.set_armor_id(id);
    msg.set_cfg_id(cfg_id);
    msg.set_quality(3);
    msg.set_score(score);
    msg.set_strengthen_level(strengthen);
    msg.set_is_dressed(!wearer.empty());
    msg.set_dressed_hero_id(wearer);
    return msg;
}

class ArmorScreens : public herotest::HeroScreens {
  protected:
    static constexpr const char* kLead = "7000000000";

    // Fills the store without sending an armor change, so call it before openTab, or follow it
    // with SyncArmor when the tab is already open.
    void login(std::initializer_list<ProtoMessage::MsgArmorInfo> pieces) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        for (const auto& p : pieces) *info.add_armor_info_list() = p;
        ArmorProxy::getInstance().onUserInfoResult(info);
    }
    // Returns null when the scene on top is not the hero screen, hence the ASSERT in each caller.
    // The frames come first so that the scene is in place when it is looked up.
    PanelArmorUITpl* openTab() {
        HeroUIScene::Open();
        playertest::frames(3);
        auto* page = dynamic_cast<HeroUIScene*>(Tavrel::SceneManager::instance().PeekScene());
        return page ? page->node()->getComponentInChildren<PanelArmorUITpl>().get() : nullptr;
    }
};

TEST_F(ArmorScreens, TheTabPreviewsWhatOneKeyCanPayAndAutoDressSendsBetterPiecesInSlotOrder) {
    // The lead hero (job 1) wears a weak weapon; better unworn pieces wait for the weapon, helmet and shoes.
    login({piece("W1", 10101, 100, 0, kLead), piece("W2", 10102, 300), piece("H1", 10202, 200), piece("S1", 11001, 90),
           piece("BOW", 10103, 900)});
    User::coin = 1000;
    User::essence = 100;
    PanelArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    // Targets 1 to 5 cost 100 coin and 5 essence a level; 1000 coin pays levels 1 to 4.
    EXPECT_EQ(tab->coinNeed(), 1000);
    // Essence is summed over the same four levels, 5 + 10 + 15 + 20 = 50. That leaves half of the
    // 100 unspent, so coin sets the limit here.
    EXPECT_EQ(tab->essenceNeed(), 50);
    ASSERT_TRUE(tab->slot(1));
    EXPECT_EQ(tab->slot(1)->getArmor()->armor_id, "W1");
    // H1 fits this slot but is not worn, and a slot shows the worn piece, not a waiting one.
    EXPECT_FALSE(tab->slot(2)->getArmor());
    shot("armor_tab.png");

    tap(tab, "Button_autoequip");
    auto posts = sent("lobby/out/auto_dress_armor");
    ASSERT_EQ(posts.size(), 1u);
    // W2 with 300 beats the worn 100, while H1 and S1 go into empty slots and have nothing to
    // beat. The bow's 900 would win the weapon slot if the job were ignored.
    EXPECT_EQ(posts[0]["armor_id_list"], "W2|H1|S1") << "weapon, helmet, shoes; the bow is for another job";
    EXPECT_EQ(posts[0]["hero_id"], kLead);
}

TEST_F(ArmorScreens, WithNothingAffordableThePreviewShowsTheFullCostAndAnEmptyHeroSendsNothing) {
    login({piece("W1", 10101, 100, 0, kLead)});
    User::coin = 50;
    User::essence = 0;
    PanelArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    // The first level costs 100 and there are 50 coins, so no level can be paid. The preview then
    // falls back from the payable levels to the sum up to level 5: 1500 coin and 75 essence.
    EXPECT_EQ(tab->coinNeed(), 100 + 200 + 300 + 400 + 500);
    EXPECT_EQ(tab->essenceNeed(), 5 + 10 + 15 + 20 + 25);

    login({});
    // The login has emptied the store behind the open tab. This change lists no pieces, yet the
    // tab is expected to redraw after it within a frame and bring the cost to 0.
    ArmorProxy::getInstance().SyncArmor(&ProtoMessage::MsgArmorChangedResult::default_instance());
    playertest::frames(1);
    EXPECT_EQ(tab->coinNeed(), 0);
    tap(tab, "Button_autoequip");
    EXPECT_TRUE(sent("lobby/out/auto_dress_armor").empty()) << "no better piece anywhere";
}

TEST_F(ArmorScreens, EnhanceAllWaitsForOneSuccessWhateverTheRefusalsBefore) {
    login({piece("W1", 10101, 100, 0, kLead)});
    User::coin = 1000;
    User::essence = 100;
    PanelArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    auto& waiting = ArmorProxy::getInstance().OnStrengthenArmorSucc;
    server.refuse("lobby/out/one_key_strengthen_armor", 17);
    // Each press sends its own request, but the second must leave one listener waiting, not two.
    // With two, a later success would be handled twice.
    tap(tab, "Button_one_key_strengthen");
    tap(tab, "Button_one_key_strengthen");
    EXPECT_EQ(sent("lobby/out/one_key_strengthen_armor").size(), 2u);
    EXPECT_EQ(waiting.liveCount(), 1u) << "a refused request leaves the one listener, not one per press";

    // The success carries W1 at level 4 as a changed piece. The last check reads that level back
    // from the store, which shows that the reply's block was applied.
    ProtoMessage::MsgUserSyncData raised;
    *raised.mutable_armors()->add_changed_armor_info_list() = piece("W1", 10101, 100, 4, kLead);
    server.reply("lobby/out/one_key_strengthen_armor", raised);
    tap(tab, "Button_one_key_strengthen");
    EXPECT_EQ(sent("lobby/out/one_key_strengthen_armor").size(), 3u);
    EXPECT_EQ(waiting.liveCount(), 0u) << "the success removes it";
    EXPECT_EQ(ArmorProxy::getInstance().getArmor("W1")->strengthen_level, 4);
}

TEST_F(ArmorScreens, ASlotThatEmptiesOpensTheSelectDialogAgain) {
    login({piece("W1", 10101, 100, 0, kLead), piece("W2", 10102, 300)});
    PanelArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    auto* weapon = bound<engine::Button>(tab->slot(1), "Button_armor");
    ASSERT_TRUE(weapon);
    // The dialog may not have been loaded yet, or be loaded and closed, so both its existence and
    // its being shown are tested.
    auto selectShown = [] {
        auto* select = Tavrel::UIManager::instance().GetUI<ArmorSelectUIDialog>();
        return select && Tavrel::PopUpManager::instance().IsShow(select);
    };
    weapon->press();
    playertest::frames(2);
    EXPECT_FALSE(selectShown()) << "a worn slot's button only moves the selection";

    // The weapon comes off: the same button now opens the choice of weapons.
    ProtoMessage::MsgArmorChangedResult off;
    *off.add_changed_armor_info_list() = piece("W1", 10101, 100);
    // W1 arrives as a changed piece with no wearer, which empties slot 1. W2 stays in the store as
    // another weapon to choose.
    ArmorProxy::getInstance().SyncArmor(&off);
    playertest::frames(1);
    EXPECT_FALSE(tab->slot(1)->getArmor());
    weapon->press();
    playertest::frames(2);
    EXPECT_TRUE(selectShown());
}

TEST_F(ArmorScreens, AnotherPlayersHeroShowsItsPiecesAndRelicAndTheIconsTakeNoTaps) {
    ProtoMessage::MsgOtherUserHeroInfoResult reply;
    reply.mutable_hero_info()->CopyFrom(
        herotest::sampleReply<ProtoMessage::MsgHeroInfoResult>("lobby/out/reload_hero_data").hero_infos(1));
    // The copied hero gets a new id, and the pieces and the relic name that id as their wearer;
    // with the sample's own id they would not belong to him.
    reply.mutable_hero_info()->set_hid("9000000001");
    *reply.add_armor_infos() = piece("R1", 10102, 300, 6, "9000000001");
    *reply.add_armor_infos() = piece("R2", 10402, 250, 2, "9000000001");
    reply.mutable_relic_info()->set_relic_id("9100000099");
    reply.mutable_relic_info()->set_cfg_id(103);
    reply.mutable_relic_info()->set_quality_level(4);
    reply.mutable_relic_info()->set_dressed_hid("9000000001");
    // The dialog is loaded ahead of Open because the other player's data is set on it first.
    auto* dialog = Tavrel::UIManager::instance().LoadUI<HeroInfoUIDialog>();
    ASSERT_TRUE(dialog);
    ProtoMessage::MsgCoreUserInfo other;
    other.set_name("Rival");
    other.set_level(5);
    dialog->SetUserInfo(other);
    HeroInfoUIDialog::Open(reply);
    playertest::frames(3);
    auto* view = dialog->node()->getComponentInChildren<PanelArmorViewUITpl>().get();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->slot(1)->getArmor());
    EXPECT_EQ(view->slot(1)->getArmor()->armor_id, "R1");
    EXPECT_EQ(view->slot(4)->getArmor()->armor_id, "R2");
    EXPECT_FALSE(view->slot(2)->getArmor());
    EXPECT_FALSE(ArmorProxy::getInstance().getArmor("R1")) << "another player's pieces never enter the store";
    auto* relic = bound<engine::Component>(view, "UIThingUITpl_relic");
    ASSERT_TRUE(relic);
    EXPECT_TRUE(relic->node()->activeSelf()) << "the relic the hero wears shows in its slot";
    shot("armor_view.png");
    auto* icon_button = bound<engine::Button>(view->slot(1)->icon(), "Button_click");
    ASSERT_TRUE(icon_button);
    icon_button->press();
    playertest::frames(2);
    auto* attributes = Tavrel::UIManager::instance().GetUI<ArmorAttributesUIDialog>();
    EXPECT_FALSE(attributes && Tavrel::PopUpManager::instance().IsShow(attributes));
}

class ForgeScreens : public herotest::HeroScreens {
  protected:
    static constexpr int kSampleStage = 3;  // the sample player's furthest stage: its forge lists a level's pieces
    ForgeScreens() : HeroScreens({"src/Game/Armor/ui", "src/Game/SpecialArmor/ui", "src/Game/Item/ui"}) {}
};

// Picking a forge row leaves only that row picked, and a tap on it again keeps it picked.
TEST_F(ForgeScreens, OnlyThePickedForgeRowStaysPicked) {
    // The list depends on this stage, so it is set before the scene opens and builds its rows.
    DungeonManager::getInstance().set_cur_max_dungeon_id(kSampleStage);
    ArmorMakeUIScene::Open(std::to_string(ArmorMakeTab::TAB_ARMOR_MAKE));
    playertest::frames(3);
    auto* scene = dynamic_cast<ArmorMakeUIScene*>(Tavrel::SceneManager::instance().PeekScene());
    ASSERT_TRUE(scene && scene->makePanel());
    PanelArmorMakeUITpl* panel = scene->makePanel();
    // Collects each row that is on, not just the first, so two rows picked at once would show as
    // {0, 1} and fail the comparison.
    auto picked = [panel] {
        std::vector<size_t> on;
        for (size_t i = 0; i < panel->rows().size(); ++i) {
            auto* toggle = bound<engine::Toggle>(panel->rows()[i].get(), "Toggle_armor");
            if (toggle && toggle->isOn()) on.push_back(i);
        }
        return on;
    };
    ASSERT_GE(panel->rows().size(), 2u);
    EXPECT_EQ(picked(), std::vector<size_t>{0}) << "the first row is picked at first";
    auto toggle = [panel](size_t row) { return bound<engine::Toggle>(panel->rows()[row].get(), "Toggle_armor"); };
    toggle(1)->setIsOn(true);
    EXPECT_EQ(picked(), std::vector<size_t>{1});
    // The panel remembers its pick as a config id, not as a row index.
    EXPECT_EQ(panel->selected(), panel->rows()[1]->config()->cfg_id);
    toggle(0)->setIsOn(true);
    EXPECT_EQ(picked(), std::vector<size_t>{0});
    engine::PointerEventData again;
    // Calling setIsOn(true) on a row that is on already would prove nothing; a real click is what
    // could switch the row off.
    toggle(0)->onPointerClick(again);
    EXPECT_EQ(picked(), std::vector<size_t>{0}) << "a tap on the picked row keeps it";
    shot("armor_forge_picked.png");
}

}  // namespace

class BagArmorScreens : public herotest::HeroScreens {
  protected:
    BagArmorScreens() : HeroScreens({"src/Game/Armor/ui", "src/Game/Item/ui"}) {}
};

// Fourteen pieces fill four rows; scrolled to its end, the list shows the levels written under its last row whole.
TEST_F(BagArmorScreens, TheLastRowsLevelsScrollIntoSight) {
    ProtoMessage::MsgLobbyUserInfoResult info;
    // Ids P1 to P14 end up in the names of the cells, so each cell can be found below wherever the
    // list's order puts it.
    for (int i = 1; i <= 14; ++i) *info.add_armor_info_list() = piece("P" + std::to_string(i), 10101, 100 + i);
    ArmorProxy::getInstance().onUserInfoResult(info);
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_ARMOR)));
    playertest::frames(10);
    auto* dialog = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(dialog);
    engine::Node* panel = dialog->node()->findDeep("PanelBagArmorUITpl");
    ASSERT_TRUE(panel);
    auto scroll = panel->findDeep("Scroll_things")->getComponent<engine::ScrollRect>();
    ASSERT_TRUE(scroll);
    scroll->setVerticalNormalizedPosition(0);
    playertest::frames(3);
    shot("bag_armor_end.png");
    // Corner 0 is at the bottom and y grows upward, so a level is whole when its own corner 0 lies
    // no lower than this.
    const float viewBottom = scroll->viewport()->worldCorners()[0].y;  // world units, a hundred layout units each
    for (int i = 1; i <= 14; ++i) {
        engine::Node* cell = panel->findDeep("Scene_Bag_Armor_P" + std::to_string(i), false);
        engine::Node* level = cell ? cell->findDeep("Text_level") : nullptr;
        ASSERT_TRUE(level) << "piece " << i;
        // The slack of 0.005 world units is half a layout unit. Rows above the last lie higher
        // still and pass as well.
        EXPECT_GE(level->worldCorners()[0].y, viewBottom - 0.005f)
            << "piece " << i << "'s level is cut by the list's end";
    }
}
