#pragma once
// The trial's requests. Each checks what the client can check, toasts the result text of a refusal and sends
// nothing then; the replies go to TrialProxy.

#include <cstdint>
#include <string>

class TrialCommand {
  public:
    static void requestTrialInfo();
    // Asks the player to confirm first.
    static void selectTrialDifficulty(int32_t difficulty);
    // team: the six slot ids joined by "|", an empty slot an empty piece.
    static void requestTrialFight(int32_t stage, const std::string& team);
    static void getTrialReward(int32_t stage);
    static void requestTrialSweep();
    // Asks the player to confirm first.
    static void requestTrialRefresh();
};
