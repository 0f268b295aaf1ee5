#pragma once
// The wishing fountain's calls. None blocks input or has a failure handler of its own: a refusal takes the usual
// result-code toast and changes nothing.

#include <cstdint>

namespace TreviFountainCommand {

// The configs, then the player's info; run after each summon configuration load.
void Initialize();
void RequestGetConfig();
void RequestGetInfo();
// Claims one feedback reward; the reply is the player's info again.
void RequestGetReward(int32_t reward_id);

}  // namespace TreviFountainCommand
