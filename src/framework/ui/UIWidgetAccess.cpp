#include "framework/ui/UIWidgetAccess.h"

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

}  // namespace widgets

}  // namespace Tavrel
