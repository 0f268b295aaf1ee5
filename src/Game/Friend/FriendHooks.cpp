/*
 * Constructing OutlandVisit or PrivateChat fills the function pointers that FriendHooks calls when
 * set, and since they are constant-initialized to null before static objects are constructed, a
 * registration made during startup is not wiped afterwards.
 */
#include "Game/Friend/FriendHooks.h"

namespace {
void (*outlandVisit)(const std::string&) = nullptr;
PrivateChat::Action openChat = nullptr;
PrivateChat::Action removeChat = nullptr;
}  // namespace

OutlandVisit::OutlandVisit(void (*visit)(const std::string& uid)) { outlandVisit = visit; }

PrivateChat::PrivateChat(Action open, Action remove) {
    openChat = open;
    removeChat = remove;
}

bool FriendHooks::canVisitOutland() { return outlandVisit != nullptr; }

void FriendHooks::visitOutland(const std::string& uid) {
    if (outlandVisit) outlandVisit(uid);
}

void FriendHooks::openPrivateChat(const std::string& uid) {
    if (openChat) openChat(uid);
}

void FriendHooks::removePrivateChat(const std::string& uid) {
    if (removeChat) removeChat(uid);
}
