// Swipes, and hero icons dragged onto lineup slots.

#include <gtest/gtest.h>

#include "UITestKit.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "framework/ui/widgets/DragControls.h"
#include "framework/ui/widgets/InputControls.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// Drives the swipe and icon-drag widgets with made-up pointer input and compares what their
// callbacks record. The swipe test moves a finger through engine::Input and runs world frames,
// while the drag test hands pointer events straight to the icon's TestDrag. Both begin with
// setUp(), which puts the stepped clock, host and layers in place.
TEST(UILeftRightSlider, SwipesNeedSixtyPixelsAndAReleaseAtTheStartIsATap) {
    setUp();
    auto* swipe = engine::Node::create("s")->addComponent<UILeftRightSlider>();
    std::string seen;
    swipe->act_left = [&] { seen += "L"; };
    swipe->act_right = [&] { seen += "R"; };
    swipe->act_click = [&] { seen += "C"; };
    engine::Input& in = engine::Input::instance();
    // One press and release of finger 1 that starts at x 300. The widget hears of the press only
    // through the direct onPointerDown call, so leaving it out plays a release that never began on
    // the widget.
    auto gesture = [&](float dx, bool pressed) {
        seen.clear();
        in.fingerDown(1, {300, 500});
        in.beginFrame();
        frames(1);
        engine::PointerEventData e;
        if (pressed) swipe->onPointerDown(e);
        in.fingerUp(1, {300 + dx, 500});
        in.beginFrame();
        frames(1);
        in.beginFrame();
        return seen;
    };
    struct Case {
        float dx;
        bool pressed;
        std::string expected;
    };
    // Moving right by 60 calls act_left and moving left by 60 calls act_right. At 59 either way
    // the gesture is too short for a swipe but has moved too far for a tap, so nothing is called.
    for (const Case& c : {Case{59, true, ""}, Case{-59, true, ""}, Case{0, true, "C"}, Case{60, true, "L"},
                          Case{-60, true, "R"}, Case{200, false, ""}})
        EXPECT_EQ(gesture(c.dx, c.pressed), c.expected) << "dx " << c.dx << " pressed " << c.pressed;
}

struct Slot : engine::Cloneable<Slot>, IHeroDropSlot {};

TEST(DragHeroIcon, DropsOnASlotsMaskOrReturnsToItsPlace) {
    setUp();
    engine::Node* canvas = uitest::canvasRoot();
    engine::Node* list = engine::Node::create("list", canvas);
    engine::Node* root = engine::Node::create("drag_root", canvas);
    engine::Node* icon = engine::Node::create("HeroIcon", list);
    icon->addComponent<engine::Image>();
    icon->setAnchoredPosition({40, 60});
    engine::Node* slotNode = engine::Node::create("slot", canvas);
    auto* slot = slotNode->addComponent<Slot>();
    // The pointer event will name this child, not the slot, yet the drop has to report the Slot on
    // the parent node.
    engine::Node* mask = engine::Node::create(DragHeroIcon::kDropTargetName, slotNode);

    auto* drag = icon->addComponent<DragHeroIcon>();
    std::vector<std::pair<std::string, IHeroDropSlot*>> drops;
    drag->UpdateDrag("1001", root, [&](const std::string& id, IHeroDropSlot* s) { drops.emplace_back(id, s); });
    // The test never adds a TestDrag itself; it is on the icon once DragHeroIcon is set up.
    auto* forward = icon->getComponent<TestDrag>().get();
    ASSERT_TRUE(forward);

    engine::PointerEventData e;
    e.position = {100, 100};
    forward->onEndDrag(e);
    EXPECT_TRUE(drops.empty()) << "an end without a begin is ignored";

    forward->onBeginDrag(e);
    // During a drag the icon itself moves under drag_root and a copy holds its place in the list.
    ASSERT_TRUE(drag->placeholder());
    EXPECT_EQ(drag->placeholder()->parent(), list);
    EXPECT_EQ(drag->placeholder()->name(), "HeroIcon(Clone) copy");
    EXPECT_EQ(icon->parent(), root);
    EXPECT_FLOAT_EQ(icon->getComponent<engine::CanvasGroup>()->alpha(), DragHeroIcon::kDraggedAlpha);
    forward->onDrag(e);
    // The list is no drop target, so this end reports nothing and undoes the move.
    e.pointerCurrent = list;
    forward->onEndDrag(e);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(icon->parent(), list);
    EXPECT_EQ(icon->anchoredPosition(), (glm::vec2{40, 60})) << "back at its starting place";
    EXPECT_FALSE(drag->placeholder()->activeSelf());
    EXPECT_TRUE(icon->getComponent<engine::CanvasGroup>()->blocksRaycasts());

    // The same icon is dragged again, which also shows that the cancelled drag left it usable.
    forward->onBeginDrag(e);
    e.pointerCurrent = mask;
    forward->onEndDrag(e);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, "1001");
    EXPECT_EQ(drops[0].second, static_cast<IHeroDropSlot*>(slot));
}

}  // namespace
