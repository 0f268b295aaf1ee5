/*
 * Draws one event's button with a normal and a selected look and a red dot, and reports clicks by
 * event type. UpdateInfo must run before the button can be clicked, since it stores the callback
 * and the type that the click and the red dot use. The selected state has no field of its own: it
 * lives in the widgets, and selected() reads it back.
 */
#include "Game/TimedEvent/ui/EventButtonIconUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/text/Lang.h"

namespace {
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

void EventButtonIconUITpl::OnAwake() {
    EventButtonIconUITplGen::OnAwake();
    // Found by child name; if the prefab has no such child, the dot is never drawn and
    // redDotShown() is false.
    _red_dot = node()->child("ImageRP");
}

void EventButtonIconUITpl::UpdateInfo(int32_t event_type, const std::string& name, const std::string& icon_none,
                                      const std::string& icon_select, engine::Callback<void(int32_t)> on_click) {
    _on_click = std::move(on_click);
    // Must be set before UpdateRedDot below, which looks the dot up by this type.
    _event_type = event_type;
    const std::string text = Lang::get(name);
    if (c_text_none) c_text_none->setText(text);
    if (c_text_select) c_text_select->setText(text);
    if (c_image_none)
        if (auto sprite = Utils::loadSprite(kIconFolder + icon_none, ownerKey())) c_image_none->setSprite(sprite);
    if (c_image_select)
        if (auto sprite = Utils::loadSprite(kIconFolder + icon_select, ownerKey())) c_image_select->setSprite(sprite);
    UpdateRedDot();
}

void EventButtonIconUITpl::UpdateRedDot() {
    if (_red_dot) _red_dot->setActive(EventManager::Instance().GetEventItemRedDot(_event_type));
}

void EventButtonIconUITpl::SetSelect(bool selected) {
    if (selected) {
        setShown(c_light_none, false);
        setShown(c_image_select, true);
        setShown(c_light_select, true);
        return;
    }
    setShown(c_light_none, true);
    setShown(c_light_select, false);
}

void EventButtonIconUITpl::SetButtonActive(bool active) {
    // Switches both looks together; with true both lights are on until SetSelect picks one.
    setShown(c_light_none, active);
    setShown(c_image_select, active);
    setShown(c_light_select, active);
}

bool EventButtonIconUITpl::selected() const { return c_light_select && c_light_select->node()->activeSelf(); }

bool EventButtonIconUITpl::redDotShown() const { return _red_dot && _red_dot->activeSelf(); }

void EventButtonIconUITpl::_OnClickButton_click() {
    EventButtonIconUITplGen::_OnClickButton_click();
    _on_click(_event_type);
}
