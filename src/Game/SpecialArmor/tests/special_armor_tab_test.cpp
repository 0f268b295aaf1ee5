// The hero screen's special-armor tab over the packed sample content: the selection mark stays with a worn armor
// and goes with an armor taken off, rather than linger on the empty slot.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/SpecialArmor/ui/SpecialArmorPanels.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "UserProtocol.pb.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SceneManager.h"

namespace {

constexpr const char* kLead = "7000000000";

// The wearer is set for worn pieces alone; an unworn message leaves the hero id unset.
ProtoMessage::MsgSpecialArmor armor(const std::string& id, int type, int star, bool worn) {
    ProtoMessage::MsgSpecialArmor msg;
    msg.set_armor_id(id);
    msg.set_type(type);
    msg.set_star(star);
    msg.set_is_dressed(worn);
    if (worn) msg.set_dressed_hero_id(kLead);
    return msg;
}

class SpecialArmorTab : public herotest::HeroScreens {
  protected:
    SpecialArmorTab() : HeroScreens({"src/Game/SpecialArmor/ui"}) {}
    void prepare() override {
        ProtoMessage::MsgLobbyUserInfoResult info;
        *info.add_special_armor_info_list() = armor("sa-1", 1, 3, true);
        *info.add_special_armor_info_list() = armor("sa-2", 2, 2, true);
        // Replaces the whole store, so the tests start from exactly two worn armors: part 1 at
        // star 3 and part 2 at star 2.
        SpecialArmorProxy::getInstance().OnUserInfoResult(info);
    }
    // Returns null when the scene on top is not the hero page or the toggle is missing, so each
    // test asserts on the result before using it.
    PanelSpecialArmorUITpl* openTab() {
        HeroUIScene::Open();
        playertest::frames(3);
        auto* page = dynamic_cast<HeroUIScene*>(Tavrel::SceneManager::instance().PeekScene());
        if (!page) return nullptr;
        auto* toggle = bound<engine::Toggle>(page, "Toggle_tab_special_armor");
        if (!toggle) return nullptr;
        toggle->setIsOn(true);
        playertest::frames(2);
        // The panel is looked for after the toggle is on and two frames have run, so that the page
        // has had time to show it.
        return page->node()->getComponentInChildren<PanelSpecialArmorUITpl>().get();
    }
    // Takes the same road as a server change list, then runs a frame so the screen can follow the
    // event.
    static void change(const ProtoMessage::MsgSpecialArmor& changed) {
        ProtoMessage::MsgSpecialArmorListResult result;
        result.set_result_code(1);
        *result.add_changed_armor_info_list() = changed;
        SpecialArmorProxy::getInstance().SyncArmor(result);
        playertest::frames(1);
    }
};

TEST_F(SpecialArmorTab, TheSelectionMarkStaysWithAWornArmorAndGoesWithOneTakenOff) {
    PanelSpecialArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->slot(1) && tab->slot(1)->armor());
    tab->OnSelectArmor(1);
    EXPECT_TRUE(tab->hasSelectEffect());

    // Each change swaps the stored armor object, so these steps check that the mark outlives a new
    // object, first for another part and then for the selected one.
    change(armor("sa-2", 2, 3, true));
    EXPECT_TRUE(tab->hasSelectEffect()) << "another part starred up: the selected armor is still worn";
    change(armor("sa-1", 1, 4, true));
    EXPECT_TRUE(tab->hasSelectEffect()) << "the selected armor starred up, still worn";

    // Star 4 is unchanged from the step before; being taken off is the one difference, so the mark
    // must go for that reason.
    change(armor("sa-1", 1, 4, false));
    EXPECT_FALSE(tab->slot(1)->armor());
    EXPECT_FALSE(tab->hasSelectEffect()) << "taken off: no mark left on the empty slot";
}

// A slot's armor icon that nothing listens to is a picture: a tap on it goes on to the slot's own button.
TEST_F(SpecialArmorTab, AnArmorIconWithNoCallbackPassesItsTapOn) {
    using engine::events::handlerIn;
    PanelSpecialArmorUITpl* tab = openTab();
    ASSERT_TRUE(tab);
    auto icon = tab->node()->getComponentInChildren<IconArmorSpecialUITpl>();
    ASSERT_TRUE(icon);
    // Clears whatever callback the tab gave the icon, to get the case where nobody listens.
    icon->armor_id_select_call_back = {};
    engine::Node* at = icon->node();
    EXPECT_NE(handlerIn<engine::IPointerClickHandler>(at), at);
    // An empty lambda is enough: what counts is that a callback is set, and the icon's own node
    // then becomes the click handler.
    icon->armor_id_select_call_back = {icon.get(), [](const std::string&) {}};
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(at), at);
}

}  // namespace
