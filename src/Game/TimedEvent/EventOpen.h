#pragma once
// Opening the screen of a timed event from its config id, as the lobby's banners and the event list do.

#include <cstdint>

namespace Utils {

// Opens the screen of a timed event by its config id: the events' own screens and the holidays here, the others
// through the rule their feature registers (EventManager::AddRule); unknown ids do nothing. The goddess and lucky
// place events toast instead while none of their items is active.
void ShowEvent(int32_t cfg_id);

// Whether the timed event runs (EventManager::IsEventOpen); a closed one toasts "Event not yet opened" when
// `alert` is set.
bool CheckEventOpenAndPrompt(int32_t event_id, bool alert);

}  // namespace Utils
