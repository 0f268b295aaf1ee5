/*
 * Two overlays count frames in `update` and write the rate to the text of their node, one by real
 * time and the other by summed game time. The notice needs no updates of its own: `start` hands
 * its fades to the tween library, whose completion callback destroys the node.
 */
#include "framework/core/Diagnostics.h"

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/platform/Device.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

namespace Tavrel {
namespace {
constexpr int kStaticsFrameRate = 60;
float realNow() { return static_cast<float>(engine::Clock::instance().realtimeSinceStartup()); }

// Scene data places these by name; each overlay shows its label in the text of its own node.
const engine::Registered<engine::Component, ShowFPS> kShowFPS{"ShowFPS"};
const engine::Registered<engine::Component, Statics> kStatics{"Statics"};
const engine::Registered<engine::Component, HealtyNotify> kHealtyNotify{"HealtyNotify"};

// A node without a text component shows nothing, but the measured rate is still kept.
void showLabel(engine::Node* node, std::string label, bool rich) {
    auto text = node->getComponent<engine::Text>();
    if (!text) return;
    text->setRichText(rich);
    text->setText(std::move(label));
}
}  // namespace

// Without this the first interval would count from time zero and show a rate that is too low.
void ShowFPS::start() { m_LastUpdateShowTime = realNow(); }

void ShowFPS::update() {
    ++m_FrameUpdate;
    const float now = realNow();
    const float elapsed = now - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime) return;
    // Divides by the time that really passed, which the check above keeps from being zero. One
    // frame in 0.016 s gives 62.5, shown as 62.
    m_FPS = static_cast<float>(m_FrameUpdate) / elapsed;
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = now;
    showLabel(node(), label(), true);
}

std::string ShowFPS::label() const {
    return "<color=#00ff00><size=80>FPS:" + std::to_string(static_cast<int>(m_FPS)) + "</size></color>";
}

void Statics::start() {
    engine::device().targetFrameRate = kStaticsFrameRate;
    fps_ = 0, fpstime_ = 0, fpstick_ = 0;
}

void Statics::update() {
    fpstime_ += static_cast<float>(engine::Clock::instance().deltaTime());
    ++fpstick_;
    // The count is shown as it is, not divided by the period: 61 frames in 1.01 s show as 61.
    if (fpstime_ <= 1.0f) return;
    fps_ = fpstick_;
    fpstime_ = 0;
    fpstick_ = 0;
    showLabel(node(), label(), false);
}

std::string Statics::label() const { return engine::format("FPS:{0}", fps_); }

void HealtyNotify::setAlpha(float alpha) {
    if (auto group = node()->getComponent<engine::CanvasGroup>()) group->setAlpha(alpha);
}

void HealtyNotify::finished() { node()->destroy(); }

void HealtyNotify::start() {
    // The group must exist before the next line, which uses it without a check.
    node()->getOrAddComponent<engine::CanvasGroup>();
    const float from = node()->getComponent<engine::CanvasGroup>()->alpha();
    auto& fadeIn = engine::tween::floatFromTo(from, 1, kFadeIn, {this, &HealtyNotify::setAlpha});
    auto& fadeOut = engine::tween::floatFromTo(1, 0, kFadeOut, {this, &HealtyNotify::setAlpha});
    // The two fades are joined and so start together; the delay holds the fade-out back until the
    // fade-in has ended, which makes 2 + 1 = 3 seconds in all.
    fadeOut.setDelay(kFadeIn);
    auto& sequence = engine::tween::sequence();
    sequence.append(fadeIn).join(fadeOut);
    sequence.onComplete({this, &HealtyNotify::finished});
}

}  // namespace Tavrel
