#pragma once
// What a player's row or card in the friend screens (and the guild's member dialog) offers that another feature
// keeps: a visit to the player's outland, and the private conversation with the player. The outland and the chat
// register them from their own folders (Game/Outland/OutlandVisitProxy.cpp, Game/Chat/ChatPrivateProxy.cpp):
//
//   const OutlandVisit kVisit{+[](const std::string& uid) { OutlandVisitCommand::RequestEnterOtherOutland(uid, true);
//   }};
//   const PrivateChat kPrivateChat{&ChatPrivateCommand::GetPrivateMessage, &ChatPrivateCommand::RemovePrivateMessage};
//
// While nothing registers, the outland buttons stay hidden and the chat buttons do nothing.

#include <string>

struct OutlandVisit {
    explicit OutlandVisit(void (*visit)(const std::string& uid));
};

// Opens the private conversation with a player, and deletes the one held with a player.
struct PrivateChat {
    using Action = void (*)(const std::string& uid);
    PrivateChat(Action open, Action remove);
};

namespace FriendHooks {
bool canVisitOutland();
void visitOutland(const std::string& uid);
void openPrivateChat(const std::string& uid);
void removePrivateChat(const std::string& uid);
}  // namespace FriendHooks
