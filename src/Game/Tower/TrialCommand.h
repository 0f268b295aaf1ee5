#pragma once
// Requests of the trial. The request goes out; keeping its reply is still to come.

#include "Game/Player/User.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/net/GameService.h"

class TrialCommand {
  public:
    static void requestTrialInfo() {
        GameService::HttpPost("lobby/out/trial_get_info", User::packHttpParam(), {}, {}, false);
        NotBuiltYet("trial");
    }
};
