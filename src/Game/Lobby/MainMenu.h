#pragma once
// What a scene asks of the main menu bar without its class (Game/Lobby/widgets/MainMenuUITpl.h): dock it into
// the scene's slot with one of its buttons lit, or mask its buttons while something plays over them.
//
//   MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/ObserverCode.h"

namespace engine {
class Node;
}
class Observer;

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

// The chat button's red point is the chat's, registered from its own folder (Game/Chat/ChatLobby.cpp): whether
// it is lit, and the chat's own bus with the codes on which the bar asks again while it shows. The button's tap
// is the lobby entry "menu_chat". Unregistered, the point stays dark.
struct ChatDot {
    ChatDot(bool (*lit)(), Observer& (*bus)(), std::vector<ObserverCode> codes);
};

}  // namespace MainMenu
