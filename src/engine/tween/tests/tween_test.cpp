/*
 * Checks tweens by running the real world frame by frame on a clock with fixed steps. The fixture
 * gives each test a fresh node and a seeded random source, and frames(n) moves time on by n steps.
 * Tests create tweens, run frames, then compare node values, callback counts and the number still
 * playing. Since a step is 0.1 s, the durations and the frame counts can be matched by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Plays.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace engine;

namespace {

// Seconds per frame: a tween of 1.0 s takes ten frames.
constexpr float kStep = 0.1f;

class Tweens : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::instance().useSteps(kStep, 0);
        // A fixed seed makes the random turns of the shake test repeat from run to run.
        Random::global().seed(7);
        node = Node::create("n");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::instance().frame();
    }
    Node* node = nullptr;
};

// An object that counts the calls it gets, as a callback owner.
struct Counter : Object {
    int calls = 0;
    void hit() { ++calls; }
};

}  // namespace

TEST_F(Tweens, StartsNextFrameAndEndsExactlyWithOneCompletion) {
    Counter done;
    tween::moveLocalX(node, 100, 1.0f).setEase(Ease::Linear).onComplete({&done, &Counter::hit});
    // Creating a tween moves nothing; the first change comes with the next frame.
    EXPECT_EQ(node->localPosition().x, 0);
    frames(1);  // the first step: 0.1 s
    EXPECT_NEAR(node->localPosition().x, 10, 1e-3);
    frames(9);
    EXPECT_NEAR(node->localPosition().x, 100, 1e-3);
    EXPECT_EQ(done.calls, 1);
    // Frames past the end show that the completion is not repeated.
    frames(3);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(tween::playingCount(), 0u);
}

TEST_F(Tweens, ZeroLengthEndsOnTheNextFrame) {
    Counter done;
    tween::scale(node, 2.0f, 0).onComplete({&done, &Counter::hit});
    // Even with no duration the completion waits for a frame, so the caller can still chain
    // settings after creation.
    EXPECT_EQ(done.calls, 0);
    frames(1);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(node->localScale().x, 2);
}

TEST_F(Tweens, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
    Counter killed, completed, ofNode;
    tween::moveAnchoredY(node, 50, 1.0f).setId("a").setEase(Ease::Linear).onComplete({&killed, &Counter::hit});
    Node* other = Node::create("other");
    tween::size(other, {300, 300}, 1.0f).setId("b").onComplete({&completed, &Counter::hit});
    tween::rotateZ(other, 90, 1.0f).onComplete({&ofNode, &Counter::hit});
    // 0.3 s in, all three tweens are part way, so kill and complete act on running ones.
    frames(3);
    EXPECT_EQ(tween::kill("a"), 1);
    float where = node->anchoredPosition().y;
    EXPECT_EQ(tween::complete("b"), 1);
    EXPECT_EQ(other->sizeDelta(), glm::vec2(300, 300));
    // One, not two: the size tween on the same node has already ended through complete("b").
    EXPECT_EQ(tween::killTweensOf(other), 1);
    // Two seconds outlast the one-second tweens, so one that was still running would move the node
    // or raise a count.
    frames(20);
    EXPECT_EQ(node->anchoredPosition().y, where);
    EXPECT_EQ(killed.calls, 0);
    EXPECT_EQ(completed.calls, 1);
    EXPECT_EQ(ofNode.calls, 0);
}

TEST_F(Tweens, GoesOnWhileInactiveAndEndsSilentlyWhenTheTargetDies) {
    Counter done;
    // An inactive node must not pause its tween: 0.3 s later it stands at the end.
    node->setActive(false);
    tween::moveLocalX(node, 10, 0.3f).setEase(Ease::Linear);
    frames(3);
    EXPECT_NEAR(node->localPosition().x, 10, 1e-3);

    Node* doomed = Node::create("doomed");
    tween::moveLocalX(doomed, 10, 1.0f).onComplete({&done, &Counter::hit});
    // One frame lets the tween begin before its node is destroyed.
    frames(1);
    doomed->destroy();
    frames(12);
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(tween::playingCount(), 0u);
}

TEST_F(Tweens, CallbackOwnerGoneEndsAFloatTween) {
    float value = 0;
    // Held by pointer so the owner can be destroyed in mid tween while value, which the callbacks
    // write, lives on.
    auto owner = std::make_unique<Counter>();
    tween::floatTo({owner.get(), [&value] { return value; }}, {owner.get(), [&value](float v) { value = v; }}, 5, 1)
        .setEase(Ease::Linear);
    // 0.2 s of a 1 s tween from 0 to 5 gives 1.
    frames(2);
    EXPECT_NEAR(value, 1, 1e-3);
    owner.reset();
    // Enough time to reach 5 had the tween gone on; the value must stay where the owner left it.
    frames(10);
    EXPECT_NEAR(value, 1, 1e-3);
    EXPECT_EQ(tween::playingCount(), 0u);
}

TEST_F(Tweens, SequencePlacesAppendedJoinedAndDelayedSteps) {
    std::vector<std::string> order;
    struct Log : Object {
        std::vector<std::string>* out;
    } log;
    log.out = &order;
    // Makes a callback that adds a name to order, so the test can compare the sequence in which
    // steps finish.
    auto note = [&log](std::string what) { return Callback<void()>{&log, [&log, what] { log.out->push_back(what); }}; };
    Node* b = Node::create("b");
    auto& s = tween::sequence();
    // Timeline: "a" runs 0 to 0.2 and the joined move starts with it and lasts to 0.4. The
    // interval follows the longer of the two and ends at 0.6, where "cb" fires. The delay then
    // runs to 0.7 and the scale to 0.9, which is the whole duration.
    s.append(tween::moveLocalX(node, 10, 0.2f).onComplete(note("a")))
        .join(tween::moveLocalX(b, 10, 0.4f).onComplete(note("joined")))
        .appendInterval(0.2f)
        .appendCallback(note("cb"))
        .append(tween::scale(node, 2.0f, 0.2f).setDelay(0.1f).onComplete(note("delayed")));
    s.onComplete(note("seq"));
    EXPECT_NEAR(s.duration(), 0.9f, 1e-4);
    // Time 0.2: the first move is done and the joined one is half way.
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "joined"}));
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "joined", "cb"}));
    EXPECT_EQ(node->localScale().x, 1);  // still in its delay
    // Time 0.9: the last step reports before the sequence that holds it.
    frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "joined", "cb", "delayed", "seq"}));
    EXPECT_EQ(node->localScale().x, 2);
}

TEST_F(Tweens, EasesMeetTheirEndsAndShapes) {
    struct Case {
        Ease ease;
        float at;
        float lo, hi;
    };
    // Narrow bands around the known formulas: InQuad at 0.5 is 0.25, InOutQuad at 0.25 is 2 *
    // 0.0625 = 0.125, and OutQuart at 0.5 is 1 - 0.0625 = 0.9375. OutBack gets a wide band above
    // 1, since it passes its end before settling.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.249f, 0.251f},    {Ease::InQuad, 0.5f, 0.249f, 0.251f},
        {Ease::OutQuad, 0.5f, 0.749f, 0.751f},    {Ease::InOutQuad, 0.25f, 0.124f, 0.126f},
        {Ease::OutCubic, 0.5f, 0.874f, 0.876f},   {Ease::InCubic, 0.5f, 0.124f, 0.126f},
        {Ease::InOutCubic, 0.5f, 0.499f, 0.501f}, {Ease::OutQuart, 0.5f, 0.937f, 0.938f},
        {Ease::InQuart, 0.5f, 0.062f, 0.063f},    {Ease::OutQuint, 0.5f, 0.968f, 0.969f},
        {Ease::InOutSine, 0.5f, 0.499f, 0.501f},  {Ease::OutBack, 0.7f, 1.0f, 1.2f},
    };
    for (const Case& c : cases) {
        // Compared exactly, so a tween rests on its end value without a rounding remainder.
        EXPECT_EQ(evaluateEase(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_EQ(evaluateEase(c.ease, 1), 1) << static_cast<int>(c.ease);
        float v = evaluateEase(c.ease, c.at);
        EXPECT_GE(v, c.lo) << static_cast<int>(c.ease);
        EXPECT_LE(v, c.hi) << static_cast<int>(c.ease);
    }
    // Both the hyphenated and the capitalised spelling of a name are accepted.
    EXPECT_EQ(easeFromName("in-out-cubic"), Ease::InOutCubic);
    EXPECT_EQ(easeFromName("OutBack"), Ease::OutBack);
    Curve up = Curve::linear(0, 1);
    EXPECT_NEAR(up.evaluate(0.5f), 0.5f, 1e-4);
}

TEST_F(Tweens, AuthoredCurveReplacesTheEase) {
    // Rises from 0 to 1 at half time and falls back to 0, so the node reaches 100 and then
    // returns. A tween with a curve ends where the curve ends, not at its target value.
    Curve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    tween::moveLocalX(node, 100, 1.0f).setCurve(bump);
    frames(5);
    EXPECT_NEAR(node->localPosition().x, 100, 1e-3);
    frames(5);
    EXPECT_NEAR(node->localPosition().x, 0, 1e-3);
}

TEST_F(Tweens, CountRotatePathAndShake) {
    std::vector<long long> shown;
    Counter owner;
    // Ten steps pass but four whole numbers exist, so repeats must be held back for the list to
    // match.
    tween::countUp(node, 0, 3, 1.0f, {&owner, [&shown](long long v) { shown.push_back(v); }}).setEase(Ease::Linear);
    tween::rotateZ(node, 720, 1.0f).setEase(Ease::Linear);
    Node* mover = Node::create("mover");
    // The mover's own position comes first, so the path has three points though two are given.
    tween::path(mover, {{100, 0}, {100, 100}}, 1.0f, PathKind::CatmullRom).setEase(Ease::Linear);
    Node* shaken = Node::create("shaken");
    shaken->setAnchoredPosition({5, 5});
    float widest = 0;
    // onStep records the widest swing on x, measured from the resting 5, to prove that it moved
    // and stayed within the strength of 20.
    tween::shake(shaken, 1.0f, {20, 10}, 10, 90, true)
        .onStep({&owner, [&] { widest = std::max(widest, std::abs(shaken->anchoredPosition().x - 5)); }});
    frames(5);
    // Half way through 720 degrees; the angle is kept as 360 and not wrapped to 0.
    EXPECT_NEAR(node->localEuler().z, 360, 1e-2);
    // One frame more than the 1 s durations, so rounding in the summed steps cannot leave a tween
    // unfinished.
    frames(6);
    EXPECT_EQ(shown, (std::vector<long long>{0, 1, 2, 3}));
    EXPECT_NEAR(node->localEuler().z, 720, 1e-2);
    EXPECT_NEAR(mover->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(mover->localPosition().y, 100, 1e-3);
    // An exact match: the shake puts back the position it started from.
    EXPECT_EQ(shaken->anchoredPosition(), glm::vec2(5, 5));
    EXPECT_GT(widest, 1);
    EXPECT_LE(widest, 20.001f);
}

TEST_F(Tweens, UnscaledRunsWhileGameTimeIsStopped) {
    Node* other = Node::create("other");
    // Scaled time stands still, so the plain tween stays at 0 while the unscaled one finishes.
    Clock::instance().setTimeScale(0);
    tween::moveLocalX(node, 10, 0.2f).setUnscaled();
    tween::moveLocalX(other, 10, 0.2f);
    frames(3);
    EXPECT_NEAR(node->localPosition().x, 10, 1e-3);
    EXPECT_EQ(other->localPosition().x, 0);
    // The clock is shared by the whole process, so the scale is put back for the tests that
    // follow.
    Clock::instance().setTimeScale(1);
}

// Who watches what starts to move hears of a tween once, as it first changes its target after its delay; not of
// one that goes where its target stands already, or by less than a person sees, nor of a call put off by a tween.
TEST_F(Tweens, ATweenIsToldOnceAsItFirstMovesItsTarget) {
    std::vector<std::string> started;
    plays::observe(
        [&](const Node& on, std::string_view what) { started.push_back(on.name() + ": " + std::string(what)); });
    Node* still = Node::create("still");
    // Starts after 0.35 s, so two frames in nothing may have been reported.
    tween::moveLocalY(node, 40, 0.5f).setDelay(0.35f);
    tween::moveLocalY(still, still->localPosition().y + 0.2f, 0.5f);
    tween::delayedCall(0.1f, {});
    frames(2);
    EXPECT_TRUE(started.empty());
    // One second in total, past the 0.85 s at which the delayed move ends.
    frames(8);
    // The observer refers to the local list, so it is taken out before that list goes out of
    // scope.
    plays::observe({});
    EXPECT_EQ(started, std::vector<std::string>{"n: tween"});
}

TEST_F(Tweens, DelayedCallCanBeCancelled) {
    Counter a, b;
    // 0.25 s falls between two frames, so the call comes with the third one.
    tween::delayedCall(0.25f, {&a, &Counter::hit});
    Tween& cancelled = tween::delayedCall(0.25f, {&b, &Counter::hit});
    frames(1);
    // Killed after 0.1 s, before it was due; the reference is still good because the tween is
    // playing.
    cancelled.kill();
    frames(3);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
}

TEST_F(Tweens, TypingKeepsRichTextAndCompletesEarlyWithItsCallback) {
    Text* text = node->addComponent<Text>();
    Counter done;
    Tween& t = tween::typeText(text, "<color=red>abcd</color>ef", 0.6f).onComplete({&done, &Counter::hit});
    frames(2);  // a third of the six letters
    // The cut text closes the colour tag although its last two letters are not shown yet.
    EXPECT_EQ(text->text(), "<color=red>ab</color>");
    // Finishes at once without a further frame, and the completion runs inside this call.
    t.complete();
    EXPECT_EQ(text->text(), "<color=red>abcd</color>ef");
    EXPECT_EQ(done.calls, 1);

    Image* image = node->addComponent<Image>();
    tween::alpha(image, 0, 0.2f).setEase(Ease::Linear);
    tween::color(text, Color{0, 0, 1, 1}, 0.2f).setEase(Ease::Linear);
    // Half of 0.2 s: the image's alpha has gone from 1 to 0.5.
    frames(1);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-3);
    frames(1);
    EXPECT_NEAR(image->alpha(), 0, 1e-3);
    EXPECT_EQ(text->color(), (Color{0, 0, 1, 1}));
}
