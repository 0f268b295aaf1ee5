#pragma once
// The friends store: here only what the hero info dialog listens to and asks for.

#include <string>

#include "Game/Hero/HeroProxy.h"
#include "HeroProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"

class FriendProxy {
  public:
    static FriendProxy& getInstance() {
        static FriendProxy proxy;
        return proxy;
    }
    // Another player's hero attributes arrived.
    HeroEvent<const ProtoMessage::MsgHeroAttributeResult&> OnGetOtherUserHeroAttributeSucc;
};

namespace FriendCommand {
// Asks for the attributes of a hero of the player whose info dialog is open; nothing for the player's own id.
inline void GetOtherUserHeroAttributeInfo(const std::string& hid) { NotBuiltYet("friends"); }
}  // namespace FriendCommand
