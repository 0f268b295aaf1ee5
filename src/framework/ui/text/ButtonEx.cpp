/*
 * Builds the button from layout attributes and applies the look and clickability of its state.
 * Building has two stages: settings are read when the element is made, and the label's colours and
 * the starting state follow once the children exist. Later changes go through SetState to
 * RefreshState, which picks the active or inactive set of picture, tint, text key and colours.
 * Clicks from the pointer and from code share one throttle, which they pass before the base button
 * acts.
 */
#include "framework/ui/text/ButtonEx.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, ButtonEx> kButtonEx{"ButtonEx"};

constexpr std::array<std::pair<std::string_view, ButtonExState>, 4> kStates{{
    {"ActivateClick", ButtonExState::ActivateClick},
    {"ActiveNoneClick", ButtonExState::ActiveNoneClick},
    {"InActiveClick", ButtonExState::InActiveClick},
    {"InActiveNoneClick", ButtonExState::InActiveNoneClick},
}};

// The settings each look takes from its element; the label and the colours it starts with are taken once its
// children are built.
engine::Component* buildButtonEx(engine::Node* node, const engine::layout::Attributes& a,
                                 engine::layout::BuildContext& ctx) {
    // Made on the first call and reused; its factory adds a ButtonEx, which is what makes the cast
    // below valid.
    static const engine::layout::KindBuilder button =
        engine::layout::buttonKind([](engine::Node* n) { return n->addComponent<ButtonEx>(); });
    auto* b = static_cast<ButtonEx*>(button.build(node, a, ctx));
    b->_threshold = a.number("threshold", ButtonEx::kDefaultThreshold);
    b->_set_native_size = a.flag("nativeSize", false);
    b->_active_key = a.text("activeKey");
    b->_inactive_key = a.text("inactiveKey");
    b->_with_text = a.has("activeKey") || a.has("inactiveKey");
    if (a.has("activeSprite")) b->_active_img = engine::layout::sprite(a.text("activeSprite"), a.where());
    if (a.has("inactiveSprite")) b->_inactive_img = engine::layout::sprite(a.text("inactiveSprite"), a.where());
    b->_active_tint = a.color("activeColor");
    b->_inactive_tint = a.color("inactiveColor");
    // An inactive look alone comes back to the look the button was built with.
    if (auto image = node->getComponent<engine::Image>()) {
        if (!b->_active_tint && b->_inactive_tint) b->_active_tint = image->color();
        if (!b->_active_img && b->_inactive_img) b->_active_img = image->sprite();
    }
    return b;
}

void finishButtonEx(engine::Node* node, const engine::layout::Attributes& a, engine::layout::BuildContext&) {
    auto b = node->getComponent<ButtonEx>();
    if (!b) return;
    if (auto label = node->getComponentInChildren<engine::Text>(true)) {
        b->_text = label.get();
        b->_active_color = a.color("activeTextColor").value_or(label->color());
        // Missing colours fall back in a chain: inactive takes the active one, and active takes
        // what the label was built with. The outlines below do the same, and either outline
        // attribute turns outlining on for both looks.
        b->_inactive_color = a.color("inactiveTextColor").value_or(b->_active_color);
        auto activeOutline = a.color("activeOutline"), inactiveOutline = a.color("inactiveOutline");
        b->_with_outline = activeOutline || inactiveOutline;
        b->_active_outline_color = activeOutline.value_or(label->outlineColor());
        b->_inactive_outline_color = inactiveOutline.value_or(b->_active_outline_color);
    }
    ButtonExState start = ButtonExState::ActivateClick;
    if (const std::string* named = a.find("state")) {
        auto it = std::find_if(kStates.begin(), kStates.end(), [&](const auto& s) { return s.first == *named; });
        if (it == kStates.end()) {
            // An unknown name leaves the button as built, so its label is not set from the keys
            // either.
            engine::log::error("{}: state=\"{}\" is not a button state", a.where(), *named);
            return;
        }
        start = it->second;
    } else if (!b->_with_text) {
        return;  // nothing to apply: the button looks as built
    }
    // SetState ignores the state the button already has, so a start in ActivateClick, the initial
    // value, needs RefreshState to be applied at all.
    if (start == b->State())
        b->RefreshState(start);
    else
        b->SetState(start);
}

}  // namespace

void ButtonEx::registerLayoutKind() {
    if (!engine::layout::hasKind("ButtonEx"))
        engine::layout::registerKind("ButtonEx", {buildButtonEx, nullptr, finishButtonEx});
}

void ButtonEx::remapRefs(const engine::CloneMap& map) {
    engine::Button::remapRefs(map);
    // A copied button still refers to the label of its source; the map redirects it to the copy's
    // own. The image needs no such step, as it is looked up on the node at each refresh.
    map.remap(_text);
}

void ButtonEx::SetState(ButtonExState state) {
    if (state == _state) return;
    _state = state;
    RefreshState(state);
}

void ButtonEx::RefreshState(ButtonExState state) {
    bool active = state == ButtonExState::ActivateClick || state == ButtonExState::ActiveNoneClick;
    bool clickable = state == ButtonExState::ActivateClick || state == ButtonExState::InActiveClick;
    // Checked before the image, label or clickability is touched, so a value outside 0 to 3
    // changes none of them.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > 3) throw std::out_of_range("state");
    // A look with neither picture nor tint leaves the image as it stands: a button given only an
    // active picture keeps it when inactive.
    const auto& sprite = active ? _active_img : _inactive_img;
    const auto& tint = active ? _active_tint : _inactive_tint;
    if ((sprite || tint) && node()) {
        if (auto image = node()->getComponent<engine::Image>()) {
            if (tint) image->setColor(*tint);
            if (sprite) image->setSprite(sprite);
            if (sprite && _set_native_size) image->setNativeSize();
        }
    }
    // Without _with_text the label keeps its colour and outline too, not just its words.
    if (_with_text && _text) {
        _text->setText(Lang::get(active ? _active_key : _inactive_key));
        _text->setColor(active ? _active_color : _inactive_color);
        if (_with_outline)
            _text->setOutline(active ? _active_outline_color : _inactive_outline_color, _text->outlineWidth());
    }
    setInteractable(clickable);
}

// Lasts until the next refresh that sets the label from its key.
void ButtonEx::ForceSetText(const std::string& text) {
    if (_text) _text->setText(text);
}

bool ButtonEx::throttled() {
    if (_threshold <= 0) return false;
    double now = engine::Clock::instance().realtimeSinceStartup();
    if (now < _next_valid_time) {
        OnPrevent.invoke();
        return true;
    }
    // Only an accepted click moves the limit. With a threshold of 0.5, a click at 10.0 is
    // accepted, one at 10.3 is swallowed without extending the wait, and one at 10.5 is accepted.
    _next_valid_time = now + _threshold;
    return false;
}

void ButtonEx::onPointerClick(engine::PointerEventData& e) {
    if (throttled()) return;
    engine::Button::onPointerClick(e);
}

void ButtonEx::click() {
    if (throttled()) return;
    // Not through onPointerClick, whose own throttle check would swallow the click just accepted
    // here.
    press();
}

}  // namespace Tavrel
