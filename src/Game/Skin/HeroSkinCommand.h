#pragma once
// Requests of the hero skins.

#include "engine/core/Callback.h"

namespace HeroSkinCommand {
// Posts "lobby/out/hero_skin_load_info", stores the player's skins, then runs loaded.
void RequestHeroSkinInfo(engine::Callback<void()> loaded = {});
}  // namespace HeroSkinCommand
