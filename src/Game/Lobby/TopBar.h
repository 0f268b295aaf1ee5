#pragma once
// What a scene asks of the lobby's top bar without its class (Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h): the
// one instance moves between the pages that show it.
//
//   TopBar::dock(c_topinfo_slot);

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace TopBar {

// Loads the bar on first use and moves it into the slot; nothing without a slot.
void dock(engine::Node* slot);
template <class Widget>
void dock(const engine::Ref<Widget>& slot) {
    if (slot) dock(slot->node());
}
// The bar's node once it is loaded, else null: where reward icons fly to ("icon_coin", "Image_head").
engine::Node* node();

}  // namespace TopBar
