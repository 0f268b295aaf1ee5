#pragma once
// The count-down of an event tab: the item's time left in its text, and at its end the toast and the closing of
// the tab's dialog.

#include <cstdint>

#include "Game/TimedEvent/EventManager.h"
#include "engine/text/Text.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

// The dialog when it is loaded; null otherwise (asking for it would load it).
template <class Dialog>
Dialog* LoadedEventDialog() {
    auto& ui = Tavrel::UIManager::instance();
    if (!ui.isLoaded(Tavrel::screenClassName<Dialog>())) return nullptr;
    return ui.GetUI<Dialog>();
}

// False once the item's time has run out; the dialog is then closed.
template <class Dialog>
bool ShowEventItemTimeLeft(int32_t event_type, engine::Text* text) {
    auto [left_text, left] = EventManager::Instance().GetEventItemCountDownText(event_type);
    if (text) text->setText(left_text);
    if (left > 0) return true;
    Prompt::autoAlert(Lang::get("ACTIVITY_TIME_END"));
    if (auto* dialog = LoadedEventDialog<Dialog>()) Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    return false;
}
