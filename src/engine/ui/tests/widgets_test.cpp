/*
 * Drives toggles, a slider, an input field and a scroll view with simulated taps, drags and
 * typing, then checks their state and the events they raise. Positions are measured from the
 * centre of the screen area, with y growing upwards, so a 400-wide box at the origin spans -200 to
 * 200. Input is queued and handled when frames run, which is why many steps are followed by a call
 * to frames before anything is checked.
 */
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/tests/UiFixture.h"

using namespace engine;
using namespace engine::uitest;

class Widgets : public UiTest {
  protected:
    Toggle* toggle(const char* name, glm::vec2 pos, ToggleGroup* group, Probe& p) {
        Toggle* t = box(name, pos, {80, 80})->addComponent<Toggle>();
        t->setGroup(group);
        // The listener outlives this call, so it keeps its own copy of the name; the probe is held
        // by reference and has to stay alive while events can arrive.
        std::string n = name;
        t->onValueChanged.add({&p, [&p, n](bool on) { p.note(n + (on ? " on" : " off")); }});
        return t;
    }
};

TEST_F(Widgets, ToggleGroupTurnsTheOldOneOffFirstAndKeepsOneOn) {
    Node* g = ui->add("group", {0, 0}, {400, 100});
    auto* group = g->addComponent<ToggleGroup>();
    Probe p;
    Toggle* a = toggle("a", {-100, 0}, group, p);
    Toggle* b = toggle("b", {100, 0}, group, p);
    frames();  // the group wakes with none on: the first comes on
    EXPECT_TRUE(a->isOn());
    // Drops whatever the automatic switch-on logged, so the next check sees the tap alone.
    p.log.clear();

    tap({100, 0});
    EXPECT_EQ(p.log, (std::vector<std::string>{"a off", "b on"}));
    tap({100, 0});  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(p.log.size(), 2u);

    // Setting a toggle silently still enforces the group's rule: the other one goes off, and
    // neither change is logged.
    a->setIsOnWithoutNotify(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(p.log.size(), 2u);

    // With switching off allowed, tapping the only toggle that is on leaves the group with none
    // on. Both listeners are removed first, each in a different way, so the log must stay at two
    // entries.
    group->setAllowSwitchOff(true);
    a->onValueChanged.removeAll();
    b->onValueChanged = {};
    tap({-100, 0});
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(p.log.size(), 2u);
}

TEST_F(Widgets, SliderFollowsThePointerInWholeNumbersUnlessNotInteractable) {
    Node* n = box("slider", {0, 0}, {400, 40});
    auto* s = n->addComponent<Slider>();
    Node* fill = ui->add("fill", {0, 0}, {0, 0}, n);
    s->setFillRect(fill);
    s->setRange(0, 10);
    s->setWholeNumbers(true);
    std::vector<float> seen;
    Probe p;
    s->onValueChanged.add({&p, [&seen](float v) { seen.push_back(v); }});
    tap({100, 0});  // three quarters along
    // The pointer is at 300 of 400 units, which gives 7.5 on the 0 to 10 range and rounds to 8.
    // The fill follows the rounded value, hence 0.8 and not 0.75.
    EXPECT_EQ(s->value(), 8);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    drag({100, 0}, {-200, 0}, 3);
    EXPECT_EQ(s->value(), 0);
    s->setValueWithoutNotify(5);
    s->setInteractable(false);
    // On an interactable slider this tap would give 9.75, rounded to 10. The value stays 5, and
    // the last event is still the 0 from the drag, as the silent set raised none.
    tap({190, 0});
    EXPECT_EQ(s->value(), 5);
    EXPECT_EQ(seen.front(), 8);
    EXPECT_EQ(seen.back(), 0);
}

TEST_F(Widgets, InputFieldTakesTypedAndComposedTextAndEndsEditing) {
    Node* n = box("input", {0, 0}, {400, 60});
    auto* f = n->addComponent<InputField>();
    Node* t = ui->add("text", {0, 0}, {380, 50}, n);
    f->setTextComponent(t->addComponent<Text>());
    Probe p;
    f->onValueChanged.add({&p, [&p](const std::string& s) { p.note("change " + s); }});
    f->onEndEdit.add({&p, [&p](const std::string& s) { p.note("end " + s); }});
    f->setCharacterLimit(4);

    tap({0, 0});
    EXPECT_TRUE(f->focused());
    EXPECT_TRUE(Input::instance().textInputWanted());
    Input::instance().typeText("ab");
    frames();
    Input::instance().compose("に");
    frames();
    EXPECT_EQ(f->text(), "ab");  // the composition shows but is not text yet
    Input::instance().compose("");
    Input::instance().typeText("日本語");
    // Each of these characters is one UTF-16 unit but three bytes in UTF-8, so two of them fit
    // after "ab" and the third is dropped.
    frames();
    EXPECT_EQ(f->text(), "ab日本");  // the limit counts UTF-16 units
    Input::instance().pressKey(Key::Backspace);
    frames();
    Input::instance().pressKey(Key::Return);
    frames();
    EXPECT_FALSE(f->focused());
    EXPECT_EQ(p.log.back(), "end ab日");

    f->setContentType(ContentType::IntegerNumber);
    f->setTextWithoutNotify("");
    tap({0, 0});
    // The letter and the point are filtered out one by one while the rest is kept. The result,
    // "-125", is exactly four units long and so just meets the limit set earlier.
    f->type("-1a2.5");
    tap({0, 300});  // a press elsewhere ends editing
    EXPECT_EQ(f->text(), "-125");
    EXPECT_EQ(p.log.back(), "end -125");
}

class Scrolling : public UiTest {
  protected:
    // The base SetUp has to run first, since box and ui come from it. The content hangs from the
    // view's top edge by its top pivot, so its anchored y is 0 at the top and 2000 - 400 = 1600 at
    // the bottom.
    void SetUp() override {
        UiTest::SetUp();
        Node* view = box("view", {0, 0}, {400, 400});
        scroll = view->addComponent<ScrollRect>();
        content = ui->add("content", {0, 0}, {0, 2000}, view);
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged.add({&probe, [this](glm::vec2 v) { seen.push_back(v); }});
        frames();
    }
    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    Probe probe;
    std::vector<glm::vec2> seen;
};

TEST_F(Scrolling, InertiaGlidesOnAndSlowsDown) {
    drag({0, -100}, {0, 100}, 4);  // fast flick upwards
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    frames(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    float v1 = scroll->velocity().y;
    frames(10);
    EXPECT_LT(scroll->velocity().y, v1);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.back().y, 1);  // moving down the list lowers the vertical position from 1 (top)
    EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(Scrolling, ElasticEdgeSpringsBackAndClampedStops) {
    // Without inertia, the spring is what moves the content after release.
    scroll->setInertia(false);
    drag({0, 100}, {0, -100}, 4);  // pull down past the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200);  // rubber band: less than the pull
    frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->setMovementType(MovementType::Clamped);
    drag({0, 100}, {0, -100}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);

    scroll->setVerticalNormalizedPosition(0);  // the bottom
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-2);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
}

TEST_F(Scrolling, ScrollbarFollowsTheContentAndMovesIt) {
    // The bar spans x 240 to 260, outside the view, so the drag at x 0 below lands on the view and
    // not on the bar.
    Node* barNode = box("bar", {250, 0}, {20, 400});
    auto* bar = barNode->addComponent<Scrollbar>();
    bar->setDirection(SlideDirection::BottomToTop);
    Node* handle = ui->add("handle", {0, 0}, {0, 0}, barNode);
    bar->setHandleRect(handle);
    scroll->setVerticalScrollbar(bar);
    frames();
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4);  // 400 of 2000 in view
    EXPECT_NEAR(bar->value(), 1, 1e-4);    // at the top
    bar->setValue(0.5f);
    // Half of the 1600 units of travel.
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-2);
    scroll->setVertical(false);
    drag({0, -100}, {0, 100}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-2);  // the axis is off
}
