/*
 * Fills and drives one tab in either of two modes, chosen by which UpdateInfo overload runs. Both
 * leave texts and sprites to _ShowLooks; the event overload then takes its dot from EventManager,
 * while the activity overload stores a reward callback and posts its answer to the red-dot tree. A
 * tap passes the stored id to the action that was set. OnAwake has to come first, because the dot
 * is left out as long as its node has not been found.
 */
#include "Game/TimedEvent/widgets/EventButtonIconUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

namespace {
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    // A null widget is skipped, so callers can pass their references unchecked.
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

void EventButtonIconUITpl::OnAwake() {
    EventButtonIconUITplGen::OnAwake();
    // The dot is found by node name, so the name has to match the prefab. Later uses test the
    // reference for null.
    _red_dot = node()->child("ImageRP");
}

void EventButtonIconUITpl::_ShowLooks(const std::string& name, const std::string& icon_none,
                                      const std::string& icon_select) {
    // The name is a language key, looked up once for both labels.
    const std::string text = Lang::get(name);
    if (c_text_none) c_text_none->setText(text);
    if (c_text_select) c_text_select->setText(text);
    // A sprite that does not load leaves the image with the picture it had.
    if (c_image_none)
        if (auto sprite = Utils::loadSprite(kIconFolder + icon_none, ownerKey())) c_image_none->setSprite(sprite);
    if (c_image_select)
        if (auto sprite = Utils::loadSprite(kIconFolder + icon_select, ownerKey())) c_image_select->setSprite(sprite);
}

void EventButtonIconUITpl::UpdateInfo(int32_t event_type, const std::string& name, const std::string& icon_none,
                                      const std::string& icon_select, engine::Callback<void(int32_t)> on_click) {
    _on_click = std::move(on_click);
    // Stored before UpdateRedDot, which reads it.
    _event_type = event_type;
    _ShowLooks(name, icon_none, icon_select);
    UpdateRedDot();
}

void EventButtonIconUITpl::UpdateInfo(int32_t activity_id, std::function<bool()> has_reward, const std::string& name,
                                      const std::string& icon_none, const std::string& icon_select,
                                      engine::Callback<void(int32_t)> on_activity_click) {
    _on_activity_click = std::move(on_activity_click);
    _activity_id = activity_id;
    _activity_reward = std::move(has_reward);
    _ShowLooks(name, icon_none, icon_select);
    // The tree keeps the dot, so that it can update it without the tab asking.
    auto& dots = Tavrel::RedDotManager::instance();
    const std::string sub_type = std::to_string(activity_id);
    if (_red_dot) dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::LONGHUN_ITEM, sub_type, _red_dot.get());
    // Calling an empty std::function throws, hence the test first; without a callback the posted
    // state is false.
    dots.postEvent(Tavrel::RedDotNodes::LONGHUN_ITEM, _activity_reward && _activity_reward(), sub_type);
}

void EventButtonIconUITpl::UpdateRedDot() {
    if (!_red_dot) return;
    // A stored reward callback decides the mode: when there is one, the event type is not
    // consulted.
    if (_activity_reward) {
        _red_dot->setActive(_activity_reward());
        return;
    }
    _red_dot->setActive(EventManager::Instance().GetEventItemRedDot(_event_type));
}

void ShowTabIconSelection(const engine::Ref<engine::RectTransform>& light_none,
                          const engine::Ref<engine::Image>& image_select,
                          const engine::Ref<engine::RectTransform>& light_select, bool selected) {
    if (selected) {
        setShown(light_none, false);
        setShown(image_select, true);
        setShown(light_select, true);
        return;
    }
    setShown(light_none, true);
    setShown(light_select, false);
}

void EventButtonIconUITpl::SetSelect(bool selected) {
    ShowTabIconSelection(c_light_none, c_image_select, c_light_select, selected);
}

// With true all three parts show together, whatever was selected before, so a SetSelect call has
// to follow to bring back one look.
void EventButtonIconUITpl::SetButtonActive(bool active) {
    setShown(c_light_none, active);
    setShown(c_image_select, active);
    setShown(c_light_select, active);
}

// The selection has no field of its own: it is read back from the lit glow, and a tab without that
// glow counts as unselected.
bool EventButtonIconUITpl::selected() const { return c_light_select && c_light_select->node()->activeSelf(); }

bool EventButtonIconUITpl::redDotShown() const { return _red_dot && _red_dot->activeSelf(); }

void EventButtonIconUITpl::_OnClickButton_click() {
    EventButtonIconUITplGen::_OnClickButton_click();
    if (_on_click) _on_click(_event_type);
    if (_on_activity_click) _on_activity_click(_activity_id);
}
