/*
 * Runs the frame-rate overlays and the fading notice through whole world frames on a clock with
 * fixed steps, which makes readings and alpha values predictable. The step is set before nodes are
 * built, because the expected numbers follow from it.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "framework/core/Diagnostics.h"

using namespace Tavrel;

namespace {
void frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::instance().frame();
}
}  // namespace

TEST(Diagnostics, FrameRateOverlays) {
    engine::Clock::instance().useSteps(1.0 / 60, 1'800'000'000);
    ShowFPS* fps = ShowFPS::Instance();
    // Set after the overlay exists, so reading 60 later proves the overlay put its own rate back
    // during the frames.
    engine::device().targetFrameRate = 30;
    auto* statics = engine::Node::create("Stats")->addComponent<Statics>();
    frames(62);
    EXPECT_EQ(engine::device().targetFrameRate, 60);
    EXPECT_NEAR(fps->fps(), 60, 0.5);
    EXPECT_EQ(fps->label().substr(0, 31), "<color=#00ff00><size=80>FPS:60<");
    // Sixty steps of 1/60 s only reach one second; the 61st passes it, so 61 frames are counted.
    EXPECT_EQ(statics->fps(), 61) << "the first period longer than one second";
    EXPECT_EQ(statics->label(), "FPS:61");
}

TEST(Diagnostics, SceneDataPlacesTheOverlaysAndTheyShowTheirLabels) {
    engine::Clock::instance().useSteps(1.0 / 60, 1'800'000'000);
    auto& components = engine::Factory<engine::Component>::instance();
    for (const char* name : {"ShowFPS", "Statics", "HealtyNotify"}) EXPECT_TRUE(components.has(name)) << name;
    engine::Node* overlay = engine::Node::create("Overlay");
    auto* text = overlay->addComponent<engine::Text>();
    overlay->addComponent(components.make("Statics"));
    frames(62);
    EXPECT_EQ(text->text(), "FPS:61");
}

TEST(Diagnostics, HealthNoticeFadesAndGoes) {
    engine::Clock::instance().useSteps(0.1, 1'800'000'000);
    engine::Node* notice = engine::Node::create("HealthNotice");
    notice->addComponent<engine::CanvasGroup>()->setAlpha(0.3f);
    notice->addComponent<HealtyNotify>();
    // The node destroys itself during the frames, so the end is checked through this Ref, not the
    // raw pointer.
    engine::Ref<engine::Node> ref(notice);
    // At 0.1 s a step the checks fall near 2.1 s, 2.6 s and 3.4 s.
    frames(21);
    EXPECT_NEAR(notice->getComponent<engine::CanvasGroup>()->alpha(), 1, 0.06);
    frames(5);
    EXPECT_LT(notice->getComponent<engine::CanvasGroup>()->alpha(), 0.6);
    frames(8);
    EXPECT_FALSE(ref) << "gone after three seconds";
}
