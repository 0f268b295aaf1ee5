#pragma once
// The gates in front of every feature entry: server function switches, the level-open table and the player's
// level. Each gate answers true when the caller may pass; the prompting forms (ending in AndPrompt) also toast
// the reason. Combined gates test the level first and stop at the first refusal, so at most one toast shows.
// The gates keep no state. The switches and the level-open table sit beside them (`FunctionProxy`,
// `LevelOpenConfig`); the campaign's stage gate is the campaign's (Game/Campaign/DungeonGate.h). The gates lie
// below every feature: the player's level reaches them through the source the player's record installs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace Utils {

// The player's level as the gates read it; one static object installs the source (Game/Player/User.cpp). Reads
// 0 until it is installed, which no level gate passes.
struct PlayerLevelSource {
    explicit PlayerLevelSource(std::function<int32_t()> level);
};
int32_t playerLevel();

bool CheckFunctionOpen(const std::string& function_name, const std::string& param = {});
bool CheckFunctionOpenAndPrompt(const std::string& function_name, bool alert = true, const std::string& param = {});
bool CheckFunctionHide(const std::string& function_name, const std::string& param = {});
// Shows the object exactly when the feature is not hidden.
void CheckAndSetFunctionHide(const std::string& function_name, const std::string& param, engine::Node* object);

// User::level against the row; a missing row counts as level 999. `desc` gets the refusal text, or empty.
bool CheckLevelOpen(int32_t id, std::string& desc);
bool CheckLevelOpen(int32_t id);
// A missing row refuses.
bool CheckLevelOpen(int32_t id, int32_t user_level);
bool CheckLevelOpenAndPrompt(int32_t id, bool alert = true);
bool CheckFunctionAndLevelOpen(int32_t id, const std::string& function_name, const std::string& param = {});
bool CheckFunctionAndLevelOpenAndPrompt(int32_t id, const std::string& function_name, const std::string& param = {});

bool CheckUserLevelNeed(int32_t need_user_level);
bool CheckUserLevelNeedAndPrompt(int32_t need_user_level);

// The player has a guild record (an empty one counts); otherwise toasts that the player is in no guild. Defined
// beside the guild record (Game/Guild/GuildUtils.cpp).
bool CheckInGuildAndPrompt();

}  // namespace Utils
