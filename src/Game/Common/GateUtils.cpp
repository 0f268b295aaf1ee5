/*
 * Puts the function switches, the level table and the player's level behind plain functions that
 * features can call. Switch questions go to FunctionProxy and level questions to LevelOpenConfig,
 * which in turn reads the level back through playerLevel here. That level comes from an installed
 * callback, so this code needs no knowledge of the player's record.
 */
#include "Game/Common/GateUtils.h"

#include "Game/Common/FunctionProxy.h"
#include "Game/Common/LevelOpenConfig.h"
#include "engine/core/Node.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

namespace {

void toast(const std::string& text) {
    if (!text.empty()) Prompt::autoAlert(text);
}

// A number without an enumerator is still a valid value of the enum; it simply has to find its row
// like the others.
ServerShared::LevelOpenID levelOpenId(int32_t id) { return static_cast<ServerShared::LevelOpenID>(id); }

std::function<int32_t()>& levelSource() {
    // Built on first use, so a static object in another source file can install its callback
    // during start-up, whatever the initialization order.
    static std::function<int32_t()> source;
    return source;
}

}  // namespace

// The callback is stored outside this object and stays after it is gone; a later install replaces
// it.
PlayerLevelSource::PlayerLevelSource(std::function<int32_t()> level) { levelSource() = std::move(level); }

int32_t playerLevel() { return levelSource() ? levelSource()() : 0; }

bool CheckFunctionOpen(const std::string& function_name, const std::string& param) {
    return FunctionProxy::Instance().IsFunctionOpen(function_name, param);
}

bool CheckFunctionOpenAndPrompt(const std::string& function_name, bool alert, const std::string& param) {
    if (CheckFunctionOpen(function_name, param)) return true;
    if (alert) toast(FunctionProxy::Instance().GetLang(function_name));
    return false;
}

bool CheckFunctionHide(const std::string& function_name, const std::string& param) {
    return FunctionProxy::Instance().IsFunctionHide(function_name, param);
}

void CheckAndSetFunctionHide(const std::string& function_name, const std::string& param, engine::Node* object) {
    // Sets the state both ways, so an object hidden earlier is shown again once the function is no
    // longer hidden. A null object is ignored.
    if (object) object->setActive(!CheckFunctionHide(function_name, param));
}

bool CheckLevelOpen(int32_t id, std::string& desc) { return LevelOpenConfig::CheckLevelOpen(levelOpenId(id), desc); }

bool CheckLevelOpen(int32_t id) { return LevelOpenConfig::CheckLevelOpen(levelOpenId(id)); }

bool CheckLevelOpen(int32_t id, int32_t user_level) {
    return LevelOpenConfig::CheckLevelOpen(levelOpenId(id), user_level);
}

bool CheckLevelOpenAndPrompt(int32_t id, bool alert) {
    return LevelOpenConfig::CheckLevelOpenAndPrompt(levelOpenId(id), alert);
}

bool CheckFunctionAndLevelOpen(int32_t id, const std::string& function_name, const std::string& param) {
    return CheckLevelOpen(id) && CheckFunctionOpen(function_name, param);
}

bool CheckFunctionAndLevelOpenAndPrompt(int32_t id, const std::string& function_name, const std::string& param) {
    return CheckLevelOpenAndPrompt(id, true) && CheckFunctionOpenAndPrompt(function_name, true, param);
}

// The needed level itself passes: 30 meets a need of 30, 29 does not.
bool CheckUserLevelNeed(int32_t need_user_level) { return playerLevel() >= need_user_level; }

bool CheckUserLevelNeedAndPrompt(int32_t need_user_level) {
    if (CheckUserLevelNeed(need_user_level)) return true;
    toast(Lang::format("FUNCTION_UNLOCK_USER_LEVEL_NEED_TIPS", need_user_level));
    return false;
}

}  // namespace Utils
