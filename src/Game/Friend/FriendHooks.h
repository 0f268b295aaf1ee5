#pragma once
// What a player's row or card in the friend screens offers that another feature keeps: a visit to the player's
// outland. The outland registers it from its own folder (Game/Outland/OutlandVisitProxy.cpp):
//
//   const OutlandVisit kVisit{+[](const std::string& uid) { OutlandVisitCommand::RequestEnterOtherOutland(uid, true);
//   }};
//
// While nothing registers, the outland buttons stay hidden.

#include <string>

struct OutlandVisit {
    explicit OutlandVisit(void (*visit)(const std::string& uid));
};

namespace FriendHooks {
bool canVisitOutland();
void visitOutland(const std::string& uid);
}  // namespace FriendHooks
