#include "framework/ui/text/ButtonEx.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, ButtonEx> kButtonEx{"ButtonEx"};
}

void ButtonEx::remapRefs(const engine::CloneMap& map) {
    engine::Button::remapRefs(map);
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
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > 3) throw std::out_of_range("state");
    const auto& sprite = active ? _active_img : _inactive_img;
    if (sprite && node()) {
        if (auto image = node()->getComponent<engine::Image>()) {
            image->setSprite(sprite);
            if (_set_native_size) image->setNativeSize();
        }
    }
    if (_with_text && _text) {
        _text->setText(Lang::get(active ? _active_key : _inactive_key));
        _text->setColor(active ? _active_color : _inactive_color);
        if (_with_outline)
            _text->setOutline(active ? _active_outline_color : _inactive_outline_color, _text->outlineWidth());
    }
    setInteractable(clickable);
}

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
    _next_valid_time = now + _threshold;
    return false;
}

void ButtonEx::onPointerClick(engine::PointerEventData& e) {
    if (throttled()) return;
    engine::Button::onPointerClick(e);
}

void ButtonEx::click() {
    if (throttled()) return;
    press();
}

}  // namespace Tavrel
