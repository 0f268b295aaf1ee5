#include "Game/Friend/FriendHooks.h"

namespace {
void (*outlandVisit)(const std::string&) = nullptr;
}  // namespace

OutlandVisit::OutlandVisit(void (*visit)(const std::string& uid)) { outlandVisit = visit; }

bool FriendHooks::canVisitOutland() { return outlandVisit != nullptr; }

void FriendHooks::visitOutland(const std::string& uid) {
    if (outlandVisit) outlandVisit(uid);
}
