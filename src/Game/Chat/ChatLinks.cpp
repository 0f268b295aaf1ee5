/*
 * Maps each link type to a function; the map is built on first use, so static ChatLink objects may
 * register in any order.
 */
#include "Game/Chat/ChatLinks.h"

#include <map>

namespace {
std::map<ChatLinkType, void (*)()>& links() {
    static std::map<ChatLinkType, void (*)()> registered;
    return registered;
}
}  // namespace

ChatLink::ChatLink(ChatLinkType type, void (*follow)()) { links()[type] = follow; }

bool followChatLink(ChatLinkType type) {
    auto found = links().find(type);
    if (found == links().end() || !found->second) return false;
    found->second();
    return true;
}
