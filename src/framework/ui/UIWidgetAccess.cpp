#include "framework/ui/UIWidgetAccess.h"

#include "engine/core/Node.h"

namespace Tavrel {

UIWidgetAccess& uiWidgets() {
    static UIWidgetAccess access;
    return access;
}

void setUIWidgetAccess(UIWidgetAccess access) { uiWidgets() = std::move(access); }

namespace widgets {

bool isText(const engine::Component* c) { return c && uiWidgets().isText && uiWidgets().isText(c); }

std::string text(const engine::Component* c) {
    if (!isText(c) || !uiWidgets().getText) return {};
    return uiWidgets().getText(c);
}

void setText(engine::Component* c, const std::string& text) {
    if (isText(c) && uiWidgets().setText) uiWidgets().setText(c, text);
}

bool addClick(engine::Component* c, engine::Callback<void()> listener) {
    return c && uiWidgets().addClick && uiWidgets().addClick(c, std::move(listener));
}

bool addToggleChanged(engine::Component* c, engine::Callback<void(bool)> listener) {
    return c && uiWidgets().addToggleChanged && uiWidgets().addToggleChanged(c, std::move(listener));
}

void setToggle(engine::Component* c, bool on, bool notify) {
    if (c && uiWidgets().setToggle) uiWidgets().setToggle(c, on, notify);
}

bool toggleOn(const engine::Component* c) { return c && uiWidgets().toggleOn && uiWidgets().toggleOn(c); }

void setShown(engine::Component* c, bool shown) {
    if (c && c->node() && c->node()->activeSelf() != shown) c->node()->setActive(shown);
}

}  // namespace widgets

}  // namespace Tavrel
