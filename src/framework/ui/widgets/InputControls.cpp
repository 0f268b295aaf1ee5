/*
 * Implements a set of small, mostly independent UI components: press and drag handling, a spinning
 * wheel, a self-advancing pager and two size fitters. The long press, wheel and pager keep state
 * between frames and do their work in update, while the drag and click components pass events to
 * callbacks as they come. The pager also uses a delayed call, which sets the target that update
 * then moves towards. The registrations include EventTriggerListener, whose code is otherwise all
 * in its header.
 */
#include "framework/ui/widgets/InputControls.h"
#include "framework/ui/widgets/EventTriggerListener.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollMath.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, LongPressControll> kLongPress{"LongPressControll"};
const engine::Registered<engine::Component, WheelControl> kWheel{"WheelControl"};
const engine::Registered<engine::Component, SliderControl> kSlider{"SliderControl"};
const engine::Registered<engine::Component, TestDrag> kTestDrag{"TestDrag"};
const engine::Registered<engine::Component, UIEventTriggerListenerDrag> kDrag{"UIEventTriggerListenerDrag"};
const engine::Registered<engine::Component, UIElementClickEvent> kClick{"UIElementClickEvent"};
const engine::Registered<engine::Component, MaxContentSizeFitter> kMaxFit{"MaxContentSizeFitter"};
const engine::Registered<engine::Component, UIRectFit> kRectFit{"UIRectFit"};
const engine::Registered<engine::Component, EventTriggerListener> kTrigger{"EventTriggerListener"};

// Makes the object's own graphic catch the pointer (and its canvas group let it through).
void catchPointer(engine::Node* node, bool interactable) {
    if (auto group = node->getComponent<engine::CanvasGroup>()) {
        group->setBlocksRaycasts(true);
        if (interactable) group->setInteractable(true);
    }
    if (auto graphic = node->getComponent<engine::Graphic>()) graphic->setRaycastTarget(true);
}
}  // namespace

// Only the settings are copied; handlers and a press in progress stay with the source.
LongPressControll::LongPressControll(const LongPressControll& other)
    : Cloneable(other), invokeOnce(other.invokeOnce), interval(other.interval) {
    wantUpdate(true);
}

void LongPressControll::awake() { catchPointer(node(), true); }

void LongPressControll::onPointerDown(engine::PointerEventData&) {
    releaseHadInvoke = false;
    isPointDown = true;
    recordTime = engine::Clock::instance().time();
    onDown.invoke();
}

void LongPressControll::update() {
    // With invokeOnce the flag blocks further calls until release clears it; without it,
    // onLongPress runs on every update once the interval has passed.
    if (!isPointDown || (invokeOnce && pressHadInvoke)) return;
    // Strictly longer than the interval: with 0.5 and a press at 10.0, the first call comes on the
    // first update after 10.5.
    if (engine::Clock::instance().time() - recordTime <= interval) return;
    onLongPress.invoke();
    pressHadInvoke = true;
    releaseHadInvoke = false;
}

void LongPressControll::release() {
    isPointDown = false;
    pressHadInvoke = false;
    // A second release without a new press in between raises nothing. A short press still raises
    // onRelease, whether or not onLongPress ran.
    if (releaseHadInvoke) return;
    onRelease.invoke();
    releaseHadInvoke = true;
}

// Calling this during a spin starts the full turn again.
void WheelControl::StartPlay() {
    _default_speed = kSpeed;
    _default_speed_rotation = kTurn;
    _enable = true;
}

void WheelControl::update() {
    if (!_enable) return;
    if (_default_speed_rotation <= 0) {
        _enable = false;
        return;
    }
    // The speed stays constant and the last turn is not trimmed: with 5 left and 8 due this frame,
    // the wheel turns 8 and stops on the next update.
    float turn = _default_speed * static_cast<float>(engine::Clock::instance().deltaTime());
    glm::vec3 euler = node()->localEuler();
    node()->setLocalRotationZ(euler.z - turn);
    _default_speed_rotation -= turn;
}

// The running state and the timer are not copied, so a copy stands still until its own
// StartSlider.
SliderControl::SliderControl(const SliderControl& other)
    : Cloneable(other), m_scrollbar(other.m_scrollbar), m_content(other.m_content), m_togglegroup(other.m_togglegroup) {
    wantUpdate(true);
}

void SliderControl::remapRefs(const engine::CloneMap& map) {
    map.remap(m_scrollbar);
    map.remap(m_content);
    map.remap(m_togglegroup);
}

void SliderControl::schedule() {
    // Killing the earlier call keeps a single timer, so a repeated StartSlider does not double the
    // pace.
    if (pending_) pending_->kill();
    pending_ = &engine::tween::delayedCall(kStepSeconds, {this, [this] { Onscallview(); }});
}

// The first move comes one kStepSeconds later, not at once.
void SliderControl::StartSlider(int count) {
    _count = count;
    _enable = true;
    schedule();
}

void SliderControl::StopSlider() {
    if (pending_) pending_->kill();
    pending_ = nullptr;
    _enable = false;
    _target_value = 0;
    _count = 0;
    // Pages are counted from 1, and the first one is on show at rest.
    _index = 1;
    if (m_scrollbar) m_scrollbar->setValue(0);
    _need_move = false;
}

void SliderControl::Onscallview() {
    // Fewer than two pages have nowhere to go, and returning here also ends the chain of timers.
    // It guards the division by _count - 1 as well.
    if (_count < 2) return;
    _move_speed = 0;
    _need_move = true;
    // Five pages give steps of 0.25, so the targets run 0.25, 0.5, 0.75 and 1 while _index goes
    // from 2 to 5 and then wraps to 1.
    _target_value += 1.0f / static_cast<float>(_count - 1);
    _index = _index + 1 > _count ? 1 : _index + 1;
    if (m_togglegroup) {
        if (engine::Node* child = m_togglegroup->child(static_cast<std::size_t>(_index - 1)))
            if (auto toggle = child->getComponent<engine::Toggle>()) toggle->setIsOn(true);
    }
    if (_enable) schedule();
}

void SliderControl::update() {
    if (!_need_move || !m_scrollbar) return;
    float v = m_scrollbar->value();
    if (std::abs(v - _target_value) < kNear) {
        m_scrollbar->setValue(_target_value);
        _need_move = false;
        // At the end the value jumps back to 0 and the last page is moved to the front, so the
        // same page stays in view. With five pages the order becomes 5, 1, 2, 3, 4, and the next
        // target of 0.25 shows page 1, matching _index.
        if (_target_value == 1) {
            _target_value = 0;
            m_scrollbar->setValue(0);
            if (m_content && _count >= 1)
                if (engine::Node* last = m_content->child(static_cast<std::size_t>(_count - 1)))
                    last->setAsFirstSibling();
        }
        return;
    }
    float dt = static_cast<float>(engine::Clock::instance().deltaTime());
    // _move_speed carries the damping velocity from frame to frame; each new page resets it to 0.
    m_scrollbar->setValue(engine::scrollmath::smoothDamp(v, _target_value, _move_speed, _smooth_time, dt));
}

void TestDrag::onBeginDrag(engine::PointerEventData& e) {
    is_drag = true;
    if (OnBeginDragAction) OnBeginDragAction(e);
}
void TestDrag::onDrag(engine::PointerEventData& e) {
    if (OnDragAction) OnDragAction(e);
}
void TestDrag::onEndDrag(engine::PointerEventData& e) {
    is_drag = false;
    if (OnEndDragAction) OnEndDragAction(e);
}
void TestDrag::onPointerEnter(engine::PointerEventData& e) {
    if (OnPointerEnterAcion) OnPointerEnterAcion(e);
}
void TestDrag::onCancel(engine::PointerEventData&) {
    is_drag = true;
    if (OnCancelAction) OnCancelAction();
}
void TestDrag::onPointerClick(engine::PointerEventData& e) {
    // A click that arrives while a drag is marked as running is dropped.
    if (!is_drag && OnClickAction) OnClickAction(e);
}

UIEventTriggerListenerDrag* UIEventTriggerListenerDrag::Get(engine::Node* node) {
    return node ? node->getOrAddComponent<UIEventTriggerListenerDrag>() : nullptr;
}
void UIEventTriggerListenerDrag::onBeginDrag(engine::PointerEventData& e) {
    if (onBeginDrag_) onBeginDrag_(e);
}
void UIEventTriggerListenerDrag::onDrag(engine::PointerEventData& e) {
    if (onDrag_) onDrag_(e);
}
void UIEventTriggerListenerDrag::onEndDrag(engine::PointerEventData& e) {
    if (onEndDrag_) onEndDrag_(e);
}

void UIElementClickEvent::awake() {
    if (auto group = node()->getComponent<engine::CanvasGroup>()) group->setBlocksRaycasts(true);
    // Pointer hits need a graphic, so an object without one gets a fully transparent image. This
    // also guarantees that the lookup on the next line finds something.
    if (!node()->getComponent<engine::Graphic>()) node()->addComponent<engine::Image>()->setAlpha(0);
    node()->getComponent<engine::Graphic>()->setRaycastTarget(true);
}

void UIElementClickEvent::click() {
    // The sound name acts as a switch: without one the handler is not called, and the handler
    // itself receives only the node.
    if (soundFileName.empty()) return;
    if (onClickHandle) onClickHandle(node());
}

void MaxContentSizeFitter::fit() {
    // The laid-out rectangle is preferred; when both its sides are zero, sizeDelta stands in for
    // it.
    glm::vec2 size = node()->rect().width > 0 || node()->rect().height > 0
                         ? glm::vec2(node()->rect().width, node()->rect().height)
                         : node()->sizeDelta();
    float w = size.x, h = size.y;
    bool widthChanged = false;
    if (DoMaxHorizontalFit && w > static_cast<float>(MaxHorizontalFit)) {
        w = static_cast<float>(MaxHorizontalFit);
        widthChanged = true;
    }
    if (DoMaxVerticalFit) {
        // Limits only shrink: 420 by 90 under limits of 300 and 200 becomes 300 by 90, and content
        // within both limits is left unwritten.
        if (h > static_cast<float>(MaxVerticalFit) || widthChanged)
            node()->setSizeDelta({w, std::min(h, static_cast<float>(MaxVerticalFit))});
        return;
    }
    if (widthChanged) node()->setSizeDelta({w, h});
}

void UIRectFit::FitUIScale() {
    glm::vec2 screen = engine::screen::size();
    // The rectangle's own size, whether it is stretched between its anchors or sized by itself.
    engine::Rect rect = node()->rect();
    float w = rect.width, h = rect.height;
    // Both widths are divisors below, so an empty rectangle or screen is left alone.
    if (w <= 0 || screen.x <= 0) return;
    // Grows the height until the rectangle is at least as tall in proportion as the screen. On a
    // 1000 by 2000 screen, 500 by 800 has a ratio of 1.6 against 2 and gets the height 2 * 500 + 1
    // = 1001; a taller one is unchanged.
    if (h / w < screen.y / screen.x) node()->setSizeWithCurrentAnchors(1, screen.y / screen.x * w + 1);
}

}  // namespace Tavrel
