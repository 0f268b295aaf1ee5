/*
 * Turns pointer positions into values and values back into layout. A press or drag passes through
 * fractionAt to the widget's dragTo, which ends in its set(): the value is limited, stored and
 * laid out by place before listeners run. Fill and handle follow through their anchors along the
 * axis, so the cross axis stays as the scene set it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

SlideBase::SlideBase(const SlideBase& other)
    : Selectable(other), direction_(other.direction_), fill_(other.fill_), handle_(other.handle_) {}

void SlideBase::remapRefs(const CloneMap& map) {
    Selectable::remapRefs(map);
    map.remap(fill_);
    map.remap(handle_);
}

// Stores the direction only; fill and handle keep their old anchors until the next place, which
// enabling or setting a value brings about.
void SlideBase::setDirection(SlideDirection d) { direction_ = d; }
void SlideBase::setFillRect(Node* node) { fill_ = node; }
void SlideBase::setHandleRect(Node* node) { handle_ = node; }

int SlideBase::axis() const {
    return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft ? 0 : 1;
}
bool SlideBase::reversed() const {
    return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
}

bool SlideBase::fractionAt(const PointerEventData& e, float& fraction) const {
    glm::vec2 local;
    if (!events::screenPointToLocal(node(), e.position, local, e.pressCamera.get())) return false;
    Rect r = node()->rect();
    float start = axis() == 0 ? r.x : r.y;
    float length = axis() == 0 ? r.width : r.height;
    // A rectangle without length would divide by zero; returning false leaves the value as it was.
    if (length <= 0) return false;
    // With x from -100 and width 200, local x 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Past either end the clamp holds the result at 0 or 1.
    float at = ((axis() == 0 ? local.x : local.y) - start) / length;
    fraction = std::clamp(reversed() ? 1 - at : at, 0.0f, 1.0f);
    return true;
}

void SlideBase::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    // The base handler's early return ends only that handler, so the check is needed again before
    // the value may move.
    if (!isInteractable()) return;
    float f;
    if (fractionAt(e, f)) dragTo(f, e);
}

void SlideBase::onDrag(PointerEventData& e) {
    if (!isInteractable()) return;
    float f;
    if (fractionAt(e, f)) dragTo(f, e);
}

void SlideBase::place(float normalized, float handleSize) {
    int a = axis();
    // The low-end position on the axis: a reversed 0.25 sits at 0.75, and its fill spans 0.75 to
    // 1.
    float lo = reversed() ? 1 - normalized : normalized;
    if (Node* fill = fill_.get()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        if (reversed()) {
            min[a] = 1 - normalized;
            max[a] = 1;
        } else {
            min[a] = 0;
            max[a] = normalized;
        }
        fill->setAnchors(min, max);
        // Zero size delta along the axis leaves the length to the anchors alone.
        fill->setSizeDelta(a == 0 ? glm::vec2(0, fill->sizeDelta().y) : glm::vec2(fill->sizeDelta().x, 0));
        fill->setAnchoredPosition({0, 0});
    }
    if (Node* handle = handle_.get()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        if (handleSize > 0) {
            // The handle travels over what its size leaves free: size 0.2 at 0.5 covers 0.4 to
            // 0.6, and at 1 covers 0.8 to 1, never passing the end.
            float start = lo * (1 - handleSize);
            min[a] = start;
            max[a] = start + handleSize;
        } else {
            // Both anchors meet in one point, so the handle keeps its own size delta.
            min[a] = max[a] = lo;
        }
        handle->setAnchors(min, max);
        handle->setAnchoredPosition(a == 0 ? glm::vec2(0, handle->anchoredPosition().y)
                                           : glm::vec2(handle->anchoredPosition().x, 0));
        if (handleSize > 0)
            handle->setSizeDelta(a == 0 ? glm::vec2(0, handle->sizeDelta().y) : glm::vec2(handle->sizeDelta().x, 0));
    }
}

// Slider

Slider::Slider(const Slider& other)
    : SlideBase(other), min_(other.min_), max_(other.max_), value_(other.value_), whole_(other.whole_) {}

void Slider::onEnable() {
    SlideBase::onEnable();
    place(normalizedValue(), 0);
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    set(value_, false);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, false);
}

float Slider::clampValue(float v) const {
    // min_ may be above max_, but std::clamp needs ordered bounds. normalizedValue still runs from
    // min_ to max_: in 10..0, a value of 2.5 is 0.75.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    bool changed = next != value_;
    value_ = next;
    // Runs even for an unchanged value, because the range may have moved: 5 goes from 0.5 in 0..10
    // to 0.25 in 0..20.
    place(normalizedValue(), 0);
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::dragTo(float fraction, const PointerEventData& e) { setNormalizedValue(fraction); }

// Scrollbar

Scrollbar::Scrollbar(const Scrollbar& other)
    : SlideBase(other), value_(other.value_), size_(other.size_), steps_(other.steps_) {}

void Scrollbar::onEnable() {
    SlideBase::onEnable();
    place(value_, size_);
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    place(value_, size_);
}

void Scrollbar::setNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    set(value_, false);
}

void Scrollbar::set(float v, bool notify) {
    float next = std::clamp(v, 0.0f, 1.0f);
    // Five steps give 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2, hence 0.5. A single
    // step would divide by zero.
    if (steps_ > 1) next = std::round(next * (steps_ - 1)) / static_cast<float>(steps_ - 1);
    bool changed = next != value_;
    value_ = next;
    place(value_, size_);
    if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::dragTo(float fraction, const PointerEventData& e) {
    // The handle's centre follows the pointer; the travel is the bar minus the handle.
    float travel = 1 - size_;
    // With size 0.2, a fraction of 0.1 gives 0 and 0.9 gives 1; beyond those, set clamps. A handle
    // filling the bar has no travel, so the value is 0.
    setValue(travel <= 0 ? 0 : (fraction - size_ / 2) / travel);
}

}  // namespace engine
