#pragma once
// What a scene asks of the main menu bar without its class (Game/Lobby/widgets/MainMenuUITpl.h): dock it into
// the scene's slot with one of its buttons lit, or mask its buttons while something plays over them.
//
//   MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

enum class MainMenuHighLightPos {
    NONE = 0,
    MAIN = 1,
    HERO = 2,
    BATTLE = 3,
    INVEN = 4,
    MISSION = 5,
    GUILD = 6,
    CHAT = 7
};

namespace MainMenu {

// Loads the bar on first use and moves it into the slot; nothing without a slot.
void dock(engine::Node* slot, MainMenuHighLightPos lit);
template <class Widget>
void dock(const engine::Ref<Widget>& slot, MainMenuHighLightPos lit) {
    if (slot) dock(slot->node(), lit);
}
void setButtonsMask(bool shown);
// Hides the bar where it is docked, for a scene that shows without it.
void hide();

}  // namespace MainMenu
