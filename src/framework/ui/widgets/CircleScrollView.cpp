/*
 * Places child cards on a circle from one shared angle plus a fixed base angle per card. bind
 * works out the base angles, start hooks the view to the carousel's callbacks, and from then on
 * drags and turns only change the shared angle and call render, which derives position, rotation,
 * scale and visibility from it. The card list and the base angle list are parallel, so they have
 * to be filled together.
 */
#include "framework/ui/widgets/CircleScrollView.h"

#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/widgets/DynamicScrollView.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, CircleScrollView> kCircle{"CircleScrollView"};
const engine::Registered<engine::Component, CircleScrollViewItem> kCircleItem{"CircleScrollViewItem"};
constexpr float kPi = 3.1415927f;
constexpr float kFull = 360;

// fmod keeps the sign of its input, so negative angles need the extra full turn: -30 becomes 330,
// and 400 becomes 40.
float reduce(float a) {
    float r = std::fmod(a, kFull);
    return r < 0 ? r + kFull : r;
}
}  // namespace

void CircleScrollView::remapRefs(const engine::CloneMap& map) {
    for (auto& card : list) map.remap(card);
    map.remap(dynamic_scroll_view);
}

void CircleScrollView::bind() {
    list.clear();
    _base_angle_list.clear();
    bound_ = true;
    int n = static_cast<int>(node()->childCount());
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
        engine::Node* child = node()->child(static_cast<std::size_t>(i));
        auto* card = child->getOrAddComponent<CircleScrollViewItem>();
        card->view = this;
        card->idx = i;
        list.push_back(card);
        // Base angles are spread evenly around zero. With a step of 20, five cards get 40, 20, 0,
        // -20, -40; four cards get 40, 20, 0, -20, and the half step below shifts them to 30, 10,
        // -10, -30.
        float base = angle * static_cast<float>(n / 2 - i);
        if (n % 2 == 0) base -= angle / 2;
        _base_angle_list.push_back(base);
    }
    // Cancels the base angle of card n / 2, so that card starts at the front: with four cards its
    // base is -10 and the shared angle becomes 10.
    _cur_angle = reduce(-_base_angle_list[n / 2]);
    render();
}

void CircleScrollView::start() {
    if (!bound_) {
        // The set-up: an invisible image makes the whole view catch the pointer, then the children become cards.
        if (!node()->getComponent<engine::Graphic>()) node()->addComponent<engine::Image>()->setColor({0, 0, 0, 0});
        bind();
    }
    if (!dynamic_scroll_view && node()->parent() && node()->parent()->parent()) {
        auto found = node()->parent()->parent()->getComponentInChildren<DynamicScrollView>(true);
        if (found) dynamic_scroll_view = found.get();
    }
    render();
    if (!dynamic_scroll_view) return;
    // The callbacks stay registered with the carousel, so they hold a Ref and test it before use
    // in case this view is gone by then.
    engine::Ref<CircleScrollView> self = this;
    auto turn = [self](int idx) {
        if (self) self->scrollToIdx(idx);
    };
    dynamic_scroll_view->OnDragCallback.add([self](glm::vec2 d) {
        if (self) self->OnDragCallback(d);
    });
    dynamic_scroll_view->OnClickItemCallback.add(turn);
    dynamic_scroll_view->OnEndDragCallback.add(turn);
    // A click on the focused card raises both the index change and the click callback; the second
    // turn replaces the first because scrollToIdx kills the running one.
    dynamic_scroll_view->OnIndexChange.add(turn);
}

void CircleScrollView::render() {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        engine::Node* card = list[i]->node();
        float theta = reduce(_cur_angle + _base_angle_list[i]);
        if (theta >= 90 && theta <= 270 && !alwaysShow) {
            card->setActive(false);
            continue;
        }
        card->setActive(true);
        card->setPivot({0.5f, 0.5f});
        card->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // At 30 degrees with radius 200 and maxScale 0.2 the card stands at x = 100 with scale
        // 0.9. The height runs from half of maxOffset above the middle at the front to half below
        // it at the sides.
        float rad = theta * kPi / 180;
        card->setAnchoredPosition({radius * std::sin(rad), maxOffset * std::abs(std::cos(rad)) - 0.5f * maxOffset});
        card->setLocalEuler({0, theta, 0});
        float s = 1 - maxScale * std::abs(std::sin(rad));
        card->setLocalScale({s, s, 1});
    }
}

void CircleScrollView::OnDragCallback(glm::vec2 delta) {
    // The sum may leave the range of one turn; render reduces it before use.
    _cur_angle += speed * delta.x;
    render();
}

void CircleScrollView::scrollToIdx(int idx) {
    if (idx < 0 || idx >= static_cast<int>(_base_angle_list.size())) return;
    float target = _base_angle_list[idx];
    if (_cur_angle == target) return;
    std::string id = turnId();
    // Without this an unfinished turn would keep writing _cur_angle against the new one.
    engine::tween::kill(id);
    engine::tween::floatFromTo(_cur_angle, target, clickTween,
                               {this,
                                [this](float v) {
                                    _cur_angle = v;
                                    render();
                                }})
        .setId(id)
        .onComplete({this, [this, target] {
                         // Storing the exact target lets the equality test above skip a repeated
                         // request for the same card.
                         _cur_angle = target;
                         render();
                     }});
}

std::string CircleScrollView::turnId() const { return "circle-turn-" + std::to_string(id()); }

void CircleScrollView::scrollTo(engine::Node* obj) {
    if (!obj) return;
    auto card = obj->getComponent<CircleScrollViewItem>();
    if (!card || card->view.get() != this) return;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == card.get()) scrollToIdx(static_cast<int>(i));
}

}  // namespace Tavrel
