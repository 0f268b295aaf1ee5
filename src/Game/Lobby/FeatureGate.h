#pragma once
// The two gates every feature entry passes: the server's function switch and the player's level. The prompting
// forms toast the refusal (the switch's text, or the level row's text) and stop at the first refusal.

#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"

namespace FeatureGate {

bool CheckFunctionOpenAndPrompt(std::string_view name, bool alert = true, std::string_view param = {});
bool CheckFunctionAndLevelOpen(ServerShared::LevelOpenID id, std::string_view name, std::string_view param = {});
bool CheckFunctionAndLevelOpenAndPrompt(ServerShared::LevelOpenID id, std::string_view name,
                                        std::string_view param = {});

}  // namespace FeatureGate
