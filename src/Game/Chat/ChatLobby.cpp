// The main menu's chat button: it opens the chat, and its red point shows while a channel or a private
// conversation holds unread lines.

#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/ChatScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/MainMenu.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const lobby::Entry kEntry{"menu_chat", {.open = [] { Tavrel::openScreen(ChatScreen{}); }}};

const MainMenu::ChatDot kDot{+[] { return ChatProxy::Instance().RedPoint(); },
                             +[]() -> Observer& { return ChatProxy::Instance().observer(); },
                             {ObserverCode::GET_CHAT_MESSAGE, ObserverCode::UPDATE_CHAT_MESSAGE_COUNT}};
}  // namespace
