#pragma once
// How the framework reads and changes text, button and toggle widgets. It starts out serving the engine's own
// Text, Button and Toggle; other kinds (or stand-ins) can be plugged in with setUIWidgetAccess(). Every entry
// may be empty: an empty entry means "not a widget of that kind".

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Component;
}

namespace Tavrel {

struct UIWidgetAccess {
    // Texts.
    std::function<bool(const engine::Component*)> isText;
    std::function<std::string(const engine::Component*)> getText;
    std::function<void(engine::Component*, const std::string&)> setText;
    std::function<std::string(const engine::Component*)> fontName;
    std::function<void(engine::Component*, const std::string& font)> setFont;
    std::function<int(const engine::Component*)> fontSize;
    std::function<void(engine::Component*, int)> setFontSize;
    // Buttons: adds a click listener; false when the component is not a button.
    std::function<bool(engine::Component*, engine::Callback<void()>)> addClick;
    // Toggles: switch without (notify false) or with the change event, and listen to changes.
    std::function<bool(const engine::Component*)> isToggle;
    std::function<void(engine::Component*, bool on, bool notify)> setToggle;
    std::function<bool(const engine::Component*)> toggleOn;
    std::function<bool(engine::Component*, engine::Callback<void(bool)>)> addToggleChanged;
    // Images: grey look on or off.
    std::function<void(engine::Component*, bool)> setGray;
};

UIWidgetAccess& uiWidgets();
void setUIWidgetAccess(UIWidgetAccess access);

// Short forms that tolerate missing entries and null components.
namespace widgets {
bool isText(const engine::Component* c);
std::string text(const engine::Component* c);
void setText(engine::Component* c, const std::string& text);
bool addClick(engine::Component* c, engine::Callback<void()> listener);
bool addToggleChanged(engine::Component* c, engine::Callback<void(bool)> listener);
void setToggle(engine::Component* c, bool on, bool notify);
bool toggleOn(const engine::Component* c);
// Shows or hides the component's scene object.
void setShown(engine::Component* c, bool shown);
}  // namespace widgets

}  // namespace Tavrel
