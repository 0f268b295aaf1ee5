#pragma once
// Requests of the sky tower (type 0) and the profession towers (any other type). The request goes out; keeping
// its reply is still to come.

#include "Game/Player/User.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/net/GameService.h"

class SkyTowerCommand {
  public:
    static void requestSkyTowerInfo(int tower_type) {
        const char* path = tower_type == 0 ? "lobby/out/sky_tower_get_info" : "lobby/out/profression_tower_get_info";
        GameService::HttpPost(path, User::packHttpParam(), {}, {}, false);
        NotBuiltYet("sky tower");
    }
};
