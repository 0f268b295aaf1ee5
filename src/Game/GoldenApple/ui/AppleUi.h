#pragma once
// Small widget helpers the golden-apple screens share: each tolerates a widget its layout left out.

#include <string>

#include "Game/Common/WidgetRefs.h"
#include "GuildAppleProtocol.pb.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

namespace appleui {

using WidgetRefs::setText;
using WidgetRefs::show;

inline void sprite(const engine::Ref<engine::Image>& image, engine::Shared<engine::Sprite> picture) {
    if (!image) return;
    image->setSprite(picture);
    image->node()->setActive(static_cast<bool>(picture));
}
inline void interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}
using WidgetRefs::attach;

// The player's guild id, empty without a guild.
std::string myGuildId();
// The player's office in the guild: 0 an ordinary member (or none), 1 vice leader, 2 leader.
int32_t myPosition();

}  // namespace appleui
