/*
 * Routes widget reads and changes through one replaceable table of functions, so callers need not
 * know the concrete widget class. The table starts with the engine's implementations and is shared
 * by the whole program. The short forms that use it check the component and the entry before
 * calling; code that calls the text entries directly must pass a real text, because they use the
 * lookup's result unchecked.
 */
#include "framework/ui/UIWidgetAccess.h"

#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Tavrel {

namespace {
// The engine's own texts, buttons and toggles; other kinds plug in through setUIWidgetAccess.
UIWidgetAccess engineDefaults() {
    // setGray gets no default and stays empty, so callers have to test it before use.
    UIWidgetAccess a;
    // By the kind bit, not a type test: asked of every component of every node that a screen binds.
    auto text = [](const engine::Component* c) {
        // The static cast does no check of its own; the kind bit alone makes it valid.
        return c && c->isKind(engine::kind::kText) ? static_cast<const engine::Text*>(c) : nullptr;
    };
    auto editable = [](engine::Component* c) { return engine::componentAs<engine::Text>(c); };
    a.isText = [text](const engine::Component* c) { return text(c) != nullptr; };
    a.getText = [text](const engine::Component* c) { return text(c)->text(); };
    a.setText = [editable](engine::Component* c, const std::string& t) { editable(c)->setText(t); };
    a.fontName = [text](const engine::Component* c) { return text(c)->font(); };
    a.setFont = [editable](engine::Component* c, const std::string& f) { editable(c)->setFont(f); };
    a.fontSize = [text](const engine::Component* c) { return text(c)->fontSize(); };
    a.setFontSize = [editable](engine::Component* c, int s) { editable(c)->setFontSize(s); };
    a.addClick = [](engine::Component* c, engine::Callback<void()> listener) {
        auto* button = dynamic_cast<engine::Button*>(c);
        if (button) button->onClick.add(std::move(listener));
        return button != nullptr;
    };
    a.isToggle = [](const engine::Component* c) { return dynamic_cast<const engine::Toggle*>(c) != nullptr; };
    a.setToggle = [](engine::Component* c, bool on, bool notify) {
        auto* toggle = dynamic_cast<engine::Toggle*>(c);
        if (!toggle) return;
        if (notify)
            toggle->setIsOn(on);
        else
            toggle->setIsOnWithoutNotify(on);
    };
    a.toggleOn = [](const engine::Component* c) {
        auto* toggle = dynamic_cast<const engine::Toggle*>(c);
        return toggle && toggle->isOn();
    };
    a.addToggleChanged = [](engine::Component* c, engine::Callback<void(bool)> listener) {
        auto* toggle = dynamic_cast<engine::Toggle*>(c);
        if (toggle) toggle->onValueChanged.add(std::move(listener));
        return toggle != nullptr;
    };
    return a;
}
}  // namespace

UIWidgetAccess& uiWidgets() {
    // Built on the first call, so static initialisers in other files can use the table too.
    static UIWidgetAccess access = engineDefaults();
    return access;
}

// Replaces every entry, with no fallback to the engine defaults for those left empty. To change a
// single entry, assign it through uiWidgets().
void setUIWidgetAccess(UIWidgetAccess access) { uiWidgets() = std::move(access); }

namespace widgets {

bool isText(const engine::Component* c) { return c && uiWidgets().isText && uiWidgets().isText(c); }

std::string text(const engine::Component* c) {
    // isText also rejects null. An empty result can therefore mean no text widget, no reader, or a
    // text that is empty.
    if (!isText(c) || !uiWidgets().getText) return {};
    return uiWidgets().getText(c);
}

void setText(engine::Component* c, const std::string& text) {
    if (isText(c) && uiWidgets().setText) uiWidgets().setText(c, text);
}

bool addClick(engine::Component* c, engine::Callback<void()> listener) {
    // False covers a null component, an empty entry and a component of the wrong kind alike.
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
    // Compares the object's own flag, not its visibility in the hierarchy, so a child can be
    // switched while its parent is hidden.
    if (c && c->node() && c->node()->activeSelf() != shown) c->node()->setActive(shown);
}

}  // namespace widgets

}  // namespace Tavrel
