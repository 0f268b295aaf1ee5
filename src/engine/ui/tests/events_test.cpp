/*
 * Checks how pointer events travel from raw mouse input to widgets. The fixture's down, moveTo and
 * up each feed one input change and run one frame, so an event is delivered by the time the call
 * returns. Handlers write to a log, and most cases compare its content or order, which shows both
 * what arrived and what did not. Boxes are centred on their position, in UI units with y upwards.
 * The last case runs without the fixture and steps the input by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/StartOver.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/tests/UiFixture.h"

using namespace engine;
using namespace engine::uitest;

class Events : public UiTest {};

// The label covers the point {10, 0}, so the tap hits the text first and the click has to climb to
// the parent.
TEST_F(Events, ClickReachesTheButtonThroughItsLabelAndListenersRunInOrder) {
    Node* n = box("ok", {0, 0}, {200, 80});
    Button* b = n->addComponent<Button>();
    Node* labelNode = ui->add("label", {0, 0}, {180, 60}, n);
    labelNode->addComponent<Text>()->setText("OK");  // a text hits too, and bubbles to the button
    Probe p;
    b->onClick.add({&p, [&p] { p.note("first"); }});
    b->onClick.add({&p, [&p] { p.note("second"); }});
    tap({10, 0});
    EXPECT_EQ(p.log, (std::vector<std::string>{"first", "second"}));

    // Released elsewhere: no click.
    down({0, 0});
    // The button reaches only 100 sideways and 40 up, so this release is well outside it.
    up({300, 300});
    EXPECT_EQ(p.log.size(), 2u);
}

// The icon covers y 10 to 90 and the hold part y -90 to -30, both 50 to each side of the centre.
// That leaves {120, 0} as a point on the button alone.
TEST_F(Events, ATapOnAClickHandlerInsideAButtonGoesToItAndNotToTheButton) {
    Node* n = box("cell", {0, 0}, {300, 200});
    Button* b = n->addComponent<Button>();
    Probe p;
    b->onClick.add({&p, [&p] { p.note("button"); }});
    // An icon with its own tap on the button's upper half, and a hold-only part on its lower half.
    Node* icon = box("icon", {0, 50}, {100, 80}, n);
    auto* tips = icon->addComponent<EventTrigger>();
    tips->on(TriggerType::PointerClick).add({&p, [&p](PointerEventData&) { p.note("icon"); }});
    Node* hold = box("hold", {0, -60}, {100, 60}, n);
    // The empty callback is enough: having a PointerDown entry is what makes this node take the
    // press.
    hold->addComponent<EventTrigger>()->on(TriggerType::PointerDown).add({&p, [](PointerEventData&) {}});

    tap({0, 50});
    EXPECT_EQ(p.log, (std::vector<std::string>{"icon"}));
    tap({120, 0});
    EXPECT_EQ(p.log, (std::vector<std::string>{"icon", "button"}));
    // The part that keeps the press for itself clicks nothing, as before.
    tap({0, -60});
    EXPECT_EQ(p.log.size(), 2u);
    // Pressed on the icon, released on the button beside it: no click.
    down({0, 50});
    // Press and release resolve to different click handlers, the icon and the button, so neither
    // may log.
    up({120, 0});
    EXPECT_EQ(p.log.size(), 2u);
}

// Each obstacle is lifted before the next is set up, so every silent tap has a single cause.
TEST_F(Events, CoveredDisabledAndGroupBlockedButtonsAreNotClicked) {
    Node* n = box("b", {0, 0}, {200, 80});
    Button* b = n->addComponent<Button>();
    Probe p;
    b->onClick.add({&p, [&p] { p.note("click"); }});

    // Added after the button and larger than it, the cover lies on top and takes the hit. It is no
    // child of the button, so nothing bubbles there.
    Node* cover = box("cover", {0, 0}, {400, 400});
    tap({0, 0});
    EXPECT_TRUE(p.log.empty());
    cover->setActive(false);

    b->setInteractable(false);
    tap({0, 0});
    EXPECT_TRUE(p.log.empty());
    b->setInteractable(true);

    auto* group = n->addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap({0, 0});
    EXPECT_TRUE(p.log.empty());
    group->setInteractable(true);
    // With all obstacles lifted the same tap must click, which proves that the silence before came
    // from them and not from a dead button.
    tap({0, 0});
    EXPECT_EQ(p.log.size(), 1u);
}

// One node listens for the whole gesture, first with a movement too short to be a drag, then with
// a real one.
TEST_F(Events, DragPastTheThresholdEndsTheClickAndCarriesEventData) {
    Node* n = box("area", {0, 0}, {400, 400});
    auto* trigger = n->addComponent<EventTrigger>();
    Probe p;
    Ref<Camera> pressCamera;
    glm::vec2 lastDelta{0, 0};
    Node* under = nullptr;
    auto note = [&](std::string what) {
        // The name is captured by value because the callback runs after note has returned; the
        // rest refers to locals of the test. Each event overwrites the three captured fields, so
        // after a gesture they describe its last event.
        return Callback<void(PointerEventData&)>{&p, [&, what](PointerEventData& e) {
                                                     p.note(what);
                                                     pressCamera = e.pressCamera;
                                                     lastDelta = e.delta;
                                                     under = e.objectUnderPointer();
                                                 }};
    };
    for (auto [type, name] : {std::pair{TriggerType::PointerDown, "down"},
                              {TriggerType::PointerUp, "up"},
                              {TriggerType::PointerClick, "click"},
                              {TriggerType::BeginDrag, "begin"},
                              {TriggerType::Drag, "drag"},
                              {TriggerType::EndDrag, "end"}})
        trigger->on(type).add(note(name));

    down({0, 0});
    moveTo({5, 0});  // under the threshold: no drag yet
    up({5, 0});
    EXPECT_EQ(p.log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(pressCamera.get(), ui->camera);
    EXPECT_EQ(under, n);

    p.log.clear();
    // Four moves of 25 units, each in its own frame. The first already passes the threshold, so it
    // brings begin and a drag together, and the count of drags equals the count of moves.
    drag({0, 0}, {100, 0}, 4);
    EXPECT_EQ(p.log.front(), "down");
    EXPECT_EQ(p.log[1], "begin");
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "drag"), 4);
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "click"), 1);  // the trigger is both press and drag target
    EXPECT_EQ(p.log.back(), "end");
    EXPECT_NEAR(lastDelta.x, 0, 1e-3);  // the release frame did not move
}

// The trigger has only a click entry, so it must not claim the drag that starts on it; the scroll
// view above should get it.
TEST_F(Events, AClickOnlyTriggerLetsDragsBubbleToTheScrollView) {
    Node* view = box("view", {0, 0}, {400, 400});
    auto* scroll = view->addComponent<ScrollRect>();
    Node* content = ui->add("content", {0, 0}, {400, 1200}, view);
    // Anchored to the view's top edge with the pivot at its own top, the content rests at y 0, and
    // the anchored y grows as it scrolls up.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1200});
    scroll->setContent(content);
    scroll->setHorizontal(false);
    // Without inertia the content stops with the pointer, so its offset can be compared with the
    // drag length. The 1200 high content has 800 to scroll in a 400 high view, so 150 stays clear
    // of the end.
    scroll->setInertia(false);
    Node* cell = box("cell", {0, -50}, {300, 80}, content);
    auto* trigger = cell->addComponent<EventTrigger>();
    Probe p;
    trigger->on(TriggerType::PointerClick).add({&p, [&p](PointerEventData&) { p.note("click"); }});
    frames();
    // The cell's place depends on the content's anchors, so it is read from the world position
    // instead of being worked out by hand.
    glm::vec2 cellAt = ui->root->toLocal(cell->worldPosition());
    drag(cellAt, cellAt + glm::vec2(0, 150), 5);
    EXPECT_TRUE(p.log.empty());
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1);
    // The cell moved up by 150 and is only 80 high, so the old point would miss it.
    tap(ui->root->toLocal(cell->worldPosition()));
    EXPECT_EQ(p.log.size(), 1u);
}

// Enter comes before down although both arise in the same frame. Moving away exits a, yet the
// cancel still goes to a, the node that was pressed, and not to b under the pointer.
TEST_F(Events, EnterExitAndCancelGoToTheRightNodes) {
    Node* a = box("a", {-100, 0}, {100, 100});
    Node* b = box("b", {100, 0}, {100, 100});
    Probe p;
    auto* ta = a->addComponent<EventTrigger>();
    auto* tb = b->addComponent<EventTrigger>();
    ta->on(TriggerType::PointerEnter).add({&p, [&p](PointerEventData&) { p.note("enter a"); }});
    ta->on(TriggerType::PointerExit).add({&p, [&p](PointerEventData&) { p.note("exit a"); }});
    ta->on(TriggerType::PointerDown).add({&p, [&p](PointerEventData&) { p.note("down a"); }});
    ta->on(TriggerType::Cancel).add({&p, [&p](PointerEventData&) { p.note("cancel a"); }});
    tb->on(TriggerType::PointerEnter).add({&p, [&p](PointerEventData&) { p.note("enter b"); }});
    down({-100, 0});
    moveTo({100, 0});
    Input::instance().fingerCancel(Input::kMouseFinger);
    frames();
    EXPECT_EQ(p.log, (std::vector<std::string>{"enter a", "down a", "exit a", "enter b", "cancel a"}));
}

TEST_F(Events, SelectionSendsDeselectBeforeSelectAndPointHelpersConvert) {
    // Logs through a pointer without a default value, so log must be assigned before the node is
    // first selected.
    struct Sel : Component, ISelectHandler, IDeselectHandler {
        std::vector<std::string>* log;
        std::string name;
        void OnSelect() override { log->push_back("select " + name); }
        void OnDeselect() override { log->push_back("deselect " + name); }
    };
    std::vector<std::string> log;
    Node* a = box("a", {-100, 0}, {100, 100});
    Node* b = box("b", {100, 0}, {100, 100});
    auto* sa = a->addComponent<Sel>();
    sa->log = &log;
    sa->name = "a";
    auto* sb = b->addComponent<Sel>();
    sb->log = &log;
    sb->name = "b";
    EventSystem::instance().setSelected(a);
    EventSystem::instance().setSelected(b);
    // Both boxes end at y 50, so this point hits neither.
    tap({0, 300});  // a press on nothing deselects
    EXPECT_EQ(log, (std::vector<std::string>{"select a", "deselect a", "select b", "deselect b"}));

    glm::vec2 local;
    // The result is relative to b, whose centre is at {100, 0}: {110, 20} becomes {10, 20}.
    ASSERT_TRUE(events::screenPointToLocal(b, px({110, 20}), local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    // b spans x 50 to 150, so 140 is inside and 160 outside.
    EXPECT_TRUE(events::rectContainsScreenPoint(b, px({140, 40})));
    EXPECT_FALSE(events::rectContainsScreenPoint(b, px({160, 40})));
    // The slanted side is x + y = 10. The point {8, 8} lies within the bounding box but beyond
    // that side, so a plain box test would fail here.
    std::vector<glm::vec2> tri{{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(events::pointInPolygon({2, 2}, tri));
    EXPECT_FALSE(events::pointInPolygon({8, 8}, tri));
}

// A case that follows one which used pointer events builds its input frames itself, as in a process of its own.
TEST(EventsStartOver, TheFrameHooksGoUntilPointerEventsAreUsedAgain) {
    // Makes sure the hooks exist first, so that startOver has something to remove.
    EventSystem::instance();
    engine::startOver();
    Input& in = Input::instance();
    in.mouseDown({10, 20});
    // Builds the input frame by hand. If a hook were still there, World's frame would build
    // another and the touch would no longer be in Began.
    in.beginFrame();
    World::instance().frame();
    // An assert, not an expect, because the lines below dereference touch 0.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Began) << "no hook built the frame a second time";
    // Asking for the instance again brings the hooks back. The next frame then advances the touch,
    // and as the mouse has not moved, it turns Stationary.
    EventSystem::instance();
    World::instance().frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary) << "the hooks are back";
}
