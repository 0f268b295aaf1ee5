#pragma once
// Requests of the hero skins. The request goes out; keeping the player's skins is still to come.

#include "Game/Player/User.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/net/GameService.h"

class HeroSkinCommand {
  public:
    static void RequestHeroSkinInfo() {
        GameService::HttpPost("lobby/out/hero_skin_load_info", User::packHttpParam(), {}, {}, true, false, true);
        NotBuiltYet("hero skin");
    }
};
