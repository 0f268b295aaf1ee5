#pragma once
// What other features ask about the player's guild, and the guild emblem picture.
//
//   image->setSprite(GuildUtils::LoadGuildLogo(guild.logo(), ownerKey()));

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/net/ResultCode.h"

namespace GuildUtils {

// The emblem of the logo text (emblem 1 for an empty text); none without an emblem row or for a text that is
// not a number.
engine::Shared<engine::Sprite> LoadGuildLogo(const std::string& logo, int64_t owner_key);
// The emblem id of a logo text, 1 for an empty text; none for a text that is not a whole decimal number.
bool EmblemIdOf(const std::string& logo, int32_t& id);
bool IsGidMine(const std::string& gid);
bool IsGuildLevelEnough(int32_t level);
// For the codes that say the player is no longer in the guild, turns the open guild scene to the join panel.
void UseNotInGuild(ServerShared::ResultCode code);

}  // namespace GuildUtils
