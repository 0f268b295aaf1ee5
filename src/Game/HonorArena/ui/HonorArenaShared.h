#pragma once
// What the honor arena's screens share: showing and filling bound widgets that may be missing, a player's
// avatar frame, the arena's own profile request, and the replay of a fight.

#include <string>

#include "BattleProtocol.pb.h"
#include "Game/Common/WidgetRefs.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace honorarena {

using WidgetRefs::setText;
using WidgetRefs::show;

void loadFrame(const engine::Ref<engine::Image>& frame, int32_t frame_id);
// The player's profile as the arena's own request gives it; the reply opens the other-player dialog.
void openProfile(const std::string& uid);
// Replays a fight between two players in the shared replay scene.
void replay(const std::string& attacker, const std::string& defender, ProtoMessage::MsgLobbyBattleReport report,
            bool win);

}  // namespace honorarena
