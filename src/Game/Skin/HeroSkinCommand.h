#pragma once
// Requests of the hero skins and of the skin offers. Each posts with input blocked and the waiting animation;
// a refusal leaves the skin store as it was and is reported by the request layer.

#include <cstdint>

#include "engine/core/Callback.h"

namespace HeroSkinCommand {
// Once per process at login: the skin offers, the skin open times, then the skin collections.
void Initialize();
// Posts "lobby/out/hero_skin_load_info", stores the player's skins, then runs loaded.
void RequestHeroSkinInfo(engine::Callback<void()> loaded = {});
// Nothing is sent for a skin that is not usable or is worn already.
void RequestHeroSkinPutup(int32_t skin_cid);
// cost_type: 0 the goods price, 1 the money price, 2 both.
void RequestHeroSkinBuy(int32_t skin_cid, int32_t cost_type);
// Nothing is sent for a skin that is not usable; succ runs before the store tells its listeners.
void RequestHeroSkinUpgrade(int32_t skin_cid, engine::Callback<void()> succ = {});
void RequestSkinGiftBagConfig();
void RequestSkinOpenTimeConfig();
}  // namespace HeroSkinCommand
