#pragma once
// The gates in front of every feature entry: server function switches, the level-open table, the player's
// level, timed events, campaign stages and guild membership. Each gate answers true when the caller may pass;
// the prompting forms (ending in AndPrompt) also toast the reason. Combined gates test the level first and
// stop at the first refusal, so at most one toast shows. The gates keep no state.
//
// The switches and the level-open table are the lobby's; it plugs them in at start-up with
// `setFunctionGate`. Until then every switch counts as open and every level-open row as missing.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace Utils {

// What the gates need of the server switches and the level-open table.
class IFunctionGate {
  public:
    struct LevelOpenRow {
        int32_t level = 0;
        std::string need_level_desc_lang;  // text key with one placeholder; empty: "LEVEL_OPEN_FORMAT"
    };
    virtual ~IFunctionGate() = default;
    virtual bool IsFunctionOpen(const std::string& function_name, const std::string& param) = 0;
    virtual bool IsFunctionHide(const std::string& function_name, const std::string& param) = 0;
    // The closed switch's own refusal text, localised.
    virtual std::string GetLang(const std::string& function_name) = 0;
    virtual std::optional<LevelOpenRow> levelOpenRow(int32_t id) = 0;
    // Timed events, campaign stages and guild membership, from their holders.
    virtual bool IsEventOpen(int32_t event_id) = 0;
    virtual bool IsDungeonUnlock(int32_t dungeon_id) = 0;
    virtual void ShowDungeonNeedTips(int32_t dungeon_id) = 0;
    virtual bool InGuild() = 0;
};
void setFunctionGate(IFunctionGate* gate);

inline constexpr int32_t kMissingLevelOpen = 999;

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

bool CheckEventOpenAndPrompt(int32_t event_id, bool alert = true);
bool CheckDungeonIdNeedAndPrompt(int32_t need_dungeon_id);
bool CheckUserLevelNeed(int32_t need_user_level);
bool CheckUserLevelNeedAndPrompt(int32_t need_user_level);
bool CheckInGuildAndPrompt();

}  // namespace Utils
