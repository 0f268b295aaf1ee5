/*
 * Combines the function switch with the level table for feature entries. The silent check and the
 * prompting one ask in the same order.
 */
#include "Game/Lobby/FeatureGate.h"

#include "framework/ui/text/Prompt.h"

namespace FeatureGate {

bool CheckFunctionOpenAndPrompt(std::string_view name, bool alert, std::string_view param) {
    if (FunctionProxy::Instance().IsFunctionOpen(name, param)) return true;
    if (alert) Prompt::autoAlert(FunctionProxy::Instance().GetLang(name));
    return false;
}

bool CheckFunctionAndLevelOpen(ServerShared::LevelOpenID id, std::string_view name, std::string_view param) {
    return LevelOpenConfig::CheckLevelOpen(id) && FunctionProxy::Instance().IsFunctionOpen(name, param);
}

bool CheckFunctionAndLevelOpenAndPrompt(ServerShared::LevelOpenID id, std::string_view name, std::string_view param) {
    // The level goes first, so a player failing both checks sees just the level prompt.
    return LevelOpenConfig::CheckLevelOpenAndPrompt(id) && CheckFunctionOpenAndPrompt(name, true, param);
}

}  // namespace FeatureGate
