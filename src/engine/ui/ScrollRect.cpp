/*
 * Moves a content node inside a viewport and keeps scrollbars and listeners in step with it. Drag
 * and wheel handlers place the content directly, while step, run from lateUpdate, adds the glide
 * and the spring back to an edge and measures the drag's speed. Limits come from offsetFor, which
 * compares content and view in the viewport's space. Both step and the setters for the normalised
 * position end in afterMove, which remembers the last position and bounds, updates the bars and
 * reports a change.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/ui/ScrollMath.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;            // UI units per second below which movement stops
constexpr float kVelocityBlend = 10;       // per second, while dragging
constexpr float kWheelStep = 20;           // UI units per wheel notch
constexpr float kScrollingElasticity = 3;  // slower spring while the wheel scrolls

// The box around all four corners, so a rotated or scaled node gets the upright rectangle
// enclosing it. Needs a non-null space.
Rect boundsIn(const Node* space, const Node* node) {
    auto corners = node->worldCorners();
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (glm::vec2 c : corners) {
        glm::vec2 l = space->toLocal(c);
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

ScrollRect::ScrollRect() { wantLateUpdate(true); }

// Copies settings and references only. Velocity, drag state and onValueChanged's listeners start
// fresh, and the references still name the original's nodes until remapRefs runs.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content_(other.content_),
      viewport_(other.viewport_),
      hBar_(other.hBar_),
      vBar_(other.vBar_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      deceleration_(other.deceleration_),
      sensitivity_(other.sensitivity_) {}

void ScrollRect::remapRefs(const CloneMap& map) {
    map.remap(content_);
    map.remap(viewport_);
    map.remap(hBar_);
    map.remap(vBar_);
}

void ScrollRect::setContent(Node* content) {
    content_ = content;
    // Forgets the old content's position, which would otherwise be read as a jump and turned into
    // drag velocity.
    havePrev_ = false;
}

Node* ScrollRect::viewport() const {
    if (Node* v = viewport_.get()) return v;
    return node();
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    hBar_ = bar;
    havePrev_ = false;  // the bar takes the current position on the next step
    // No feedback loop arises: afterMove writes back to the bar with setValueWithoutNotify.
    if (bar) bar->onValueChanged.add({this, [this](float v) { setNormalizedAxis(0, v); }});
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    vBar_ = bar;
    havePrev_ = false;
    if (bar) bar->onValueChanged.add({this, [this](float v) { setNormalizedAxis(1, v); }});
}

Rect ScrollRect::viewBounds() const {
    Node* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    Node* c = content_.get();
    if (!c) return {};
    return boundsIn(viewport(), c);
}

// How far the content must move to sit inside the view after moving by delta (0 when it already does).
glm::vec2 ScrollRect::offsetFor(glm::vec2 delta) const {
    // The result is a correction to add to the move. With a view of 0..100 and content at
    // -150..50, the content's end falls 50 short, so the offset is +50.
    glm::vec2 offset{0, 0};
    if (movement_ == MovementType::Unrestricted) return offset;
    Rect view = viewBounds();
    Rect content = contentBounds();
    bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        float cMin = (a == 0 ? content.x : content.y) + delta[a];
        float cSize = a == 0 ? content.width : content.height;
        float vMin = a == 0 ? view.x : view.y;
        float vSize = a == 0 ? view.width : view.height;
        float cMax = cMin + cSize, vMax = vMin + vSize;
        // Content smaller than the view stays at the view's top (y) or left (x) edge.
        if (cSize <= vSize) {
            offset[a] = a == 0 ? vMin - cMin : vMax - cMax;
            continue;
        }
        if (cMin > vMin)
            offset[a] = vMin - cMin;
        else if (cMax < vMax)
            offset[a] = vMax - cMax;
    }
    return offset;
}

void ScrollRect::setContentPosition(glm::vec2 position) {
    Node* c = content_.get();
    if (!c) return;
    glm::vec2 now = c->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect view = viewBounds(), content = contentBounds();
    glm::vec2 out{0, 0};
    float hidden[2] = {content.width - view.width, content.height - view.height};
    float lead[2] = {view.x - content.x, view.y - content.y};
    // An axis with nothing hidden reports 0 for x and 1 for y, matching the left and top edges
    // where offsetFor rests small content. Otherwise, a 300 wide content starting 50 left of a 100
    // wide view gives 50 / 200 = 0.25.
    for (int a = 0; a < 2; ++a) out[a] = hidden[a] <= 0 ? (a == 0 ? 0.0f : 1.0f) : lead[a] / hidden[a];
    return out;
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    Node* c = content_.get();
    if (!c) return;
    Rect view = viewBounds(), content = contentBounds();
    float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    if (hidden <= 0) return;
    // The inverse of normalizedPosition: value 0.25 with 200 hidden puts the content's start 50
    // before the view's. The value is not clamped here.
    float wantMin = (axis == 0 ? view.x : view.y) - value * hidden;
    float delta = wantMin - (axis == 0 ? content.x : content.y);
    glm::vec2 pos = c->anchoredPosition();
    pos[axis] += delta;
    if (pos != c->anchoredPosition()) c->setAnchoredPosition(pos);
    // Ends a glide on this axis, which would carry the content away from the requested place.
    velocity_[axis] = 0;
    afterMove();
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    setNormalizedAxis(0, position.x);
    setNormalizedAxis(1, position.y);
}

// A press halts a running glide even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData& e) { velocity_ = {0, 0}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    // From where the press began, so the content stays under the finger through the drag threshold.
    if (!events::screenPointToLocal(viewport(), e.pressPosition, pointerStart_, e.pressCamera.get())) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    glm::vec2 local;
    if (!events::screenPointToLocal(viewport(), e.position, local, e.pressCamera.get())) return;
    // Measured from the drag's start rather than added up per event, so limiting one event leaves
    // no error in the next.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    glm::vec2 offset = offsetFor(position - content_->anchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        Rect view = viewBounds();
        // The position now sits on the edge; this gives back a damped part of the pull. Pulled 100
        // past the edge of a 500 wide view, the content shows about 49.5 past it.
        if (offset.x != 0) position.x -= scrollmath::rubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= scrollmath::rubberDelta(offset.y, view.height);
    }
    setContentPosition(position);
}

// Keeps velocity_, which the next step turns into the glide.
void ScrollRect::onEndDrag(PointerEventData& e) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    glm::vec2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel away from the user shows what is above
    // A view that scrolls on one axis takes the stronger wheel component, so either wheel
    // direction moves it.
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    glm::vec2 position = content_->anchoredPosition() + delta * sensitivity_ * kWheelStep;
    if (movement_ == MovementType::Clamped) position += offsetFor(position - content_->anchoredPosition());
    // Makes the next step use the slower spring; that step then clears it.
    scrolling_ = true;
    setContentPosition(position);
}

void ScrollRect::lateUpdate() { step(static_cast<float>(Clock::instance().unscaledDeltaTime())); }

void ScrollRect::step(float dt) {
    Node* c = content_.get();
    // Also guards the division by dt below.
    if (!c || dt <= 0) return;
    glm::vec2 offset = offsetFor({0, 0});
    if (!dragging_ && (offset != glm::vec2(0, 0) || velocity_ != glm::vec2(0, 0))) {
        glm::vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movement_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = scrolling_ ? elasticity_ * kScrollingElasticity : elasticity_;
                position[a] = scrollmath::smoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                velocity_[a] = std::abs(speed) < kStopSpeed ? 0 : speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second.
                velocity_[a] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[a]) < kStopSpeed) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Limits the glide within the same frame, so clamped content is never left past an edge by
        // it.
        if (movement_ == MovementType::Clamped) position += offsetFor(position - c->anchoredPosition());
        setContentPosition(position);
    }
    if (dragging_ && inertia_ && havePrev_) {
        // Must run before afterMove, which overwrites prevPosition_. A frame of 0.02 s blends in
        // 20% of the fresh speed, and the cap stops frames over 0.1 s from overshooting.
        glm::vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ += (fresh - velocity_) * std::min(1.0f, dt * kVelocityBlend);
    }
    if (!horizontal_) velocity_.x = 0;
    if (!vertical_) velocity_.y = 0;
    scrolling_ = false;
    afterMove();
}

void ScrollRect::afterMove() {
    Node* c = content_.get();
    if (!c) return;
    Rect content = contentBounds(), view = viewBounds();
    // Size changes count as well, since they alter the bars and the normalised position without
    // moving the content.
    bool moved = !havePrev_ || c->anchoredPosition() != prevPosition_ || !sameRect(content, lastContent_) ||
                 !sameRect(view, lastView_);
    prevPosition_ = c->anchoredPosition();
    lastContent_ = content;
    lastView_ = view;
    bool first = !havePrev_;
    havePrev_ = true;
    if (!moved) return;
    glm::vec2 n = normalizedPosition();
    if (Scrollbar* h = hBar_.get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        h->setSize(content.width > 0 ? std::clamp(view.width / content.width, 0.0f, 1.0f) : 1.0f);
        h->setValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = vBar_.get()) {
        v->setSize(content.height > 0 ? std::clamp(view.height / content.height, 0.0f, 1.0f) : 1.0f);
        v->setValueWithoutNotify(n.y);
    }
    // The first pass only records a starting value, so listeners hear of later changes and not of
    // the setup.
    if (first) {
        lastNormalized_ = n;
        return;
    }
    if (n == lastNormalized_) return;
    // Stored before the call, so a listener that sets the same position again does not trigger
    // another event.
    lastNormalized_ = n;
    onValueChanged.invoke(n);
}

}  // namespace engine
