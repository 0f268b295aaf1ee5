/*
 * Drives icon and cell widgets straight from code, on bare nodes and with hand-made pointer events
 * instead of loaded layouts. The tests pin down when a hold counts as long, which node receives a
 * tap, and where the change arrows stand. No frames run here: one test counts its own update()
 * calls, another sets the wall clock between press and release.
 */
#include <gtest/gtest.h>

#include "Game/Armor/ui/ItemXilianAttr.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

// Owner and counters for the widgets' callbacks. A listener is assigned as an object plus a
// lambda, and a fresh one per test or case starts the counts at zero.
struct Presses : engine::Object {
    int long_presses = 0, short_presses = 0;
};

TEST(TouchTips, AHoldOfSixtyFramesTurnsClicksOffUntilTheTouchLeaves) {
    auto* icon = engine::Node::create("icon")->addComponent<UIThingTouchTips>();
    engine::PointerEventData press;
    icon->onPointerDown(press);
    // After FRAME_SHOW_TIPS updates clicks are still on, and the very next update turns them off,
    // so a counter that is off by one fails on one side or the other.
    for (int frame = 0; frame < UIThingTouchTips::FRAME_SHOW_TIPS; ++frame) icon->update();
    EXPECT_TRUE(icon->clicksEnabled()) << "59 frames of holding are not enough";
    icon->update();
    EXPECT_FALSE(icon->clicksEnabled()) << "the tip opens at frame 60";
    for (int frame = 0; frame < 30; ++frame) icon->update();
    EXPECT_FALSE(icon->clicksEnabled());
    // Leaving the icon is enough to restore clicks; no pointer-up event is sent.
    icon->onPointerExit(press);
    EXPECT_TRUE(icon->clicksEnabled());
}

// A plain icon that nothing listens to is a picture: a tap on it goes to the row's button under it. One with a
// listener takes the tap, and so does one that shows a tip.
TEST(ItemIcon, APlainIconThatNothingListensToPassesItsTapToWhatItLiesOn) {
    using engine::events::handlerIn;
    engine::Node* row = engine::Node::create("row");
    row->addComponent<engine::Button>();
    // The icons are children of the row, so a search for a click handler that starts at an icon
    // can climb to the row's button.
    const auto iconOn = [row](const char* name) {
        engine::Node* node = engine::Node::create(name);
        node->setParent(row, false);
        return node;
    };
    engine::Node* plain = iconOn("plain");
    auto* icon = plain->addComponent<UIThing>();
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(plain), row);
    Presses presses;
    // Setting the listener alone changes the answer for the same icon, so the lookup has to see
    // whether one is set at that moment.
    icon->func_click = {&presses, [&presses](int) { ++presses.short_presses; }};
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(plain), plain);
    engine::Node* tip = iconOn("tip");
    tip->addComponent<UIThingClickTips>();
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(tip), tip);
}

// A press is long once held a second, wherever in the clock's second it began: a quick tap across the turn of a
// second stays a tap.
TEST(SelectableCell, ALongPressIsHeldForASecond) {
    struct Case {
        double down, up;
        bool long_press;
    };
    // The held time decides, not the change of the whole second: 10.9 to 11.1 is only 0.2 s and
    // 10.95 to 11.9 is 0.95 s, both short although they cross 11. Exactly 1.0 s is already long.
    const Case cases[] = {
        {10.9, 11.1, false}, {10.1, 10.9, false}, {10.0, 11.0, true}, {10.5, 11.7, true}, {10.95, 11.9, false}};
    auto& clock = engine::Clock::instance();
    clock.useSteps(1.0 / 60, 0);
    for (const auto& c : cases) {
        auto* cell = engine::Node::create("cell")->addComponent<Game::UIThingSelectable>();
        Presses presses;
        cell->on_long_press = {&presses, [&presses] { ++presses.long_presses; }};
        // The cell is given no item, so its short press arrives at this callback. Exactly one of
        // the two callbacks may fire per press.
        cell->on_no_thing_click = {&presses, [&presses] { ++presses.short_presses; }};
        engine::PointerEventData event;
        clock.setWall(c.down);
        cell->onClickDown(event);
        clock.setWall(c.up);
        cell->onClickUp(event);
        EXPECT_EQ(presses.long_presses, c.long_press ? 1 : 0) << c.down << " to " << c.up;
        EXPECT_EQ(presses.short_presses, c.long_press ? 0 : 1) << c.down << " to " << c.up;
    }
}

TEST(RefiningRow, TheArrowFollowsTheOfferedValue) {
    struct Case {
        int value, change;
        float up_x, down_x;
        const char* change_text;
    };
    constexpr float kShown = ItemXilianAttr::kArrowShownX, kAside = ItemXilianAttr::kArrowAsideX;
    // The change is the offered value itself, not a difference: 10 with 15 shows "15" and the up
    // arrow. An offer of 0 means none, so the text is empty and no down arrow appears, although 0
    // is below 10.
    const Case cases[] = {
        {10, 15, kShown, kAside, "15"},
        {15, 10, kAside, kShown, "10"},
        {10, 10, kAside, kAside, "10"},
        {10, 0, kAside, kAside, ""},
    };
    engine::Node* root = engine::Node::create("row");
    auto* row = root->addComponent<ItemXilianAttr>();
    row->txt_attr_name = engine::Node::create("name", root)->addComponent<engine::Text>();
    row->txt_attr_value = engine::Node::create("value", root)->addComponent<engine::Text>();
    row->txt_attr_value_change = engine::Node::create("change", root)->addComponent<engine::Text>();
    row->transform_up = engine::Node::create("up", root)->getOrAddComponent<engine::RectTransform>();
    row->transform_down = engine::Node::create("down", root)->getOrAddComponent<engine::RectTransform>();
    for (const auto& c : cases) {
        // Both arrows start at the shown place, so an arrow that belongs aside must really be
        // moved there in each case. The y of 7 has to survive, as only x may change.
        row->transform_up->node()->setAnchoredPosition({kShown, 7});
        row->transform_down->node()->setAnchoredPosition({kShown, 7});
        row->setAttrShow(1, c.value, c.change);
        EXPECT_EQ(row->txt_attr_value->text(), std::to_string(c.value));
        EXPECT_EQ(row->txt_attr_value_change->text(), c.change_text);
        EXPECT_EQ(row->transform_up->node()->anchoredPosition(), glm::vec2(c.up_x, 7)) << c.value << "/" << c.change;
        EXPECT_EQ(row->transform_down->node()->anchoredPosition(), glm::vec2(c.down_x, 7))
            << c.value << "/" << c.change;
    }
}

}  // namespace
