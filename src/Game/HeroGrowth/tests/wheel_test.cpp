// The awake wheel with its gift slots and bonus rows, and the frame schedule of a held slot.

#include <gtest/gtest.h>

#include "Game/Common/HoldRepeat.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/HeroGrowth/tests/GrowthKit.h"
#include "Game/HeroGrowth/ui/AwakenWheel.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;
using ServerShared::AttributeFight;

// The first repeat comes at frame 40. Four gaps of 11 lead to 84, nine gaps of 7 lead to 147, and
// from there the gap is 4: 151, 155, 159. The next would be 163, past the end of the loop.
TEST(HoldRepeat, RepeatsAtFortyThenEveryElevenSevenAndFourFrames) {
    HoldRepeat hold;
    hold.start();
    std::vector<int> fired;
    // due() is asked once per frame and fired() follows only when it says yes, the same pattern
    // the gift slot uses in its update.
    for (int frame = 1; frame <= 160; ++frame)
        if (hold.due()) {
            hold.fired();
            fired.push_back(frame);
        }
    const std::vector<int> expected = {40, 51, 62, 73, 84, 91, 98, 105, 112, 119, 126, 133, 140, 147, 151, 155, 159};
    EXPECT_EQ(fired, expected);
}

// Opens the wheel for hero 7000000004 with three roses and no lanterns, so that one slot can send
// a gift and its neighbour can't.
class Wheel : public HeroScreens {
  protected:
    static constexpr int kRoses = 50001, kLanterns = 50002;
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        growthtest::addGrowthLayouts();
        // Stock and shown hero are set before open(), so the wheel finds both when it first shows.
        growthtest::holdGoods({{kRoses, 3}, {kLanterns, 0}});
        HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(std::string("7000000004")), true);
    }
    PanelAwakenUITpl* open() {
        engine::Node* root = engine::layout::instantiate(
            "PanelAwakenUITpl", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        // The component is added while the root is inactive, and the root is switched on only once
        // the component is in place.
        root->setActive(false);
        auto* wheel = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelAwakenUITpl>(root);
        root->setActive(true);
        playertest::frames(70);
        return wheel;
    }
    static std::string rowText(const ItemAwakenAttributeUITpl* row, std::string_view key) { return text(row, key); }
};

TEST_F(Wheel, RowsTakeTheTypesAFirstStarRaisesAndShowTheBonusNowAndNext) {
    PanelAwakenUITpl* wheel = open();
    ASSERT_TRUE(wheel);
    std::vector<AttributeFight> types;
    for (const auto& row : wheel->attributeRows()) types.push_back(row->attr_type);
    EXPECT_EQ(types,
              (std::vector<AttributeFight>{AttributeFight::MAX_HP, AttributeFight::MIN_ATTACK, AttributeFight::DEFEND,
                                           AttributeFight::PHYSC_DEF, AttributeFight::MAGIC_DEF, AttributeFight::CRIT,
                                           AttributeFight::DECRIT, AttributeFight::DEFEND_IGNORE_LEVEL}));
    // Row 1 holds MIN_ATTACK, which stands for both attack types and so carries the plain attack
    // label.
    const auto& attack = wheel->attributeRows()[1];
    EXPECT_EQ(rowText(attack.get(), "Text_attr_type"), "Attack:");
    // Tovan has feeling star 5: attack gives 5 per mille a star.
    EXPECT_EQ(rowText(attack.get(), "Text_attr_value"), "+2.5%");
    // The next star is 6: 6 * 5 = 30 per mille, shown as 3%. The current 5 * 5 = 25 per mille
    // gives the 2.5% above.
    EXPECT_EQ(rowText(attack.get(), "Text_attr_value_next"), "(3%)");
    // The maximum shown is the span of the current star, not the running total.
    EXPECT_EQ(text(wheel, "Text_feeling_max"),
              std::to_string(HeroProxy::getInstance().getShowHero()->awake_info->feeling_max() -
                             HeroProxy::getInstance().getShowHero()->awake_info->feeling_before()));
    shot("awake_wheel.png");
}

TEST_F(Wheel, AttributeTextsInTenthsOfAPercent) {
    PanelAwakenUITpl* wheel = open();
    ASSERT_TRUE(wheel);
    ItemAwakenAttributeUITpl* row = wheel->attributeRows()[0].get();
    // A next value of 0 hides the second text, while a current value of 0 still prints "+0%". Only
    // clear() empties the first text.
    struct Case {
        int32_t value, next;
        std::string shown, next_shown;
    } cases[] = {{15, 0, "+1.5%", ""}, {20, 30, "+2%", "(3%)"}, {0, 2, "+0%", "(0.2%)"}};
    for (const Case& c : cases) {
        row->showAttr(c.value, c.next);
        EXPECT_EQ(rowText(row, "Text_attr_value"), c.shown);
        // Visibility is checked first, because a hidden next text is not rewritten and may still
        // hold the string of an earlier case.
        EXPECT_EQ(shown(row, "Text_attr_value_next"), !c.next_shown.empty());
        if (!c.next_shown.empty()) EXPECT_EQ(rowText(row, "Text_attr_value_next"), c.next_shown);
    }
    row->clear();
    EXPECT_EQ(rowText(row, "Text_attr_value"), "");
}

// The sent list keeps earlier messages, so a count that is still 1 after the lantern tap means
// that the tap sent nothing.
TEST_F(Wheel, AGiftClickSendsTheGiftAndAnEmptySlotOpensTheWayToGetIt) {
    PanelAwakenUITpl* wheel = open();
    ASSERT_TRUE(wheel);
    const auto& roses = wheel->giftSlots()[0];
    const auto& lanterns = wheel->giftSlots()[1];
    EXPECT_EQ(roses->giftId(), kRoses);
    EXPECT_EQ(text(roses.get(), "Text_count"), "3");
    EXPECT_EQ(text(roses.get(), "Text_name"), "Roses");
    tap(roses.get(), "Button_item");
    auto sent_roses = sent("lobby/out/add_hero_awake_exp");
    ASSERT_EQ(sent_roses.size(), 1u);
    EXPECT_EQ(sent_roses[0]["hid"], "7000000004");
    EXPECT_EQ(sent_roses[0]["gift_id"], std::to_string(kRoses));

    tap(lanterns.get(), "Button_item");
    EXPECT_EQ(sent("lobby/out/add_hero_awake_exp").size(), 1u) << "none held: nothing sent";
    playertest::frames(3);
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI<HowToGetUIDialog>());
    // The wheel stays open here, so the new count can only arrive through the slot's goods
    // observer.
    growthtest::holdGoods({{kLanterns, 7}});
    EXPECT_EQ(text(lanterns.get(), "Text_count"), "7") << "the count follows the goods store";
}

// Calls the pointer handlers directly, so no click is involved and both messages come from the
// repeat alone.
TEST_F(Wheel, AHeldSlotRepeatsUntilTheGoodsRunOut) {
    PanelAwakenUITpl* wheel = open();
    ASSERT_TRUE(wheel);
    const auto& roses = wheel->giftSlots()[0];
    engine::PointerEventData press;
    roses->OnPointerDown(press);
    // The store keeps 3 roses, as the server has not answered with a goods change: every repeat finds stock.
    playertest::frames(52);
    EXPECT_EQ(sent("lobby/out/add_hero_awake_exp").size(), 2u) << "repeats at frames 40 and 51";
    growthtest::holdGoods({{kRoses, 0}});
    // 52 + 20 = 72 frames go past the repeat due at 62. That repeat finds no stock and ends the
    // hold.
    playertest::frames(20);
    EXPECT_EQ(sent("lobby/out/add_hero_awake_exp").size(), 2u) << "an empty stock stops the repeat";
    roses->OnPointerExit(press);
}

}  // namespace
