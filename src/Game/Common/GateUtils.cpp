#include "Game/Common/GateUtils.h"

#include "Game/Player/User.h"
#include "engine/core/Node.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

namespace {

IFunctionGate*& gate() {
    static IFunctionGate* plugged = nullptr;
    return plugged;
}

void toast(const std::string& text) {
    if (!text.empty()) Prompt::autoAlert(text);
}

}  // namespace

void setFunctionGate(IFunctionGate* plugged) { gate() = plugged; }

bool CheckFunctionOpen(const std::string& function_name, const std::string& param) {
    return !gate() || gate()->IsFunctionOpen(function_name, param);
}

bool CheckFunctionOpenAndPrompt(const std::string& function_name, bool alert, const std::string& param) {
    if (CheckFunctionOpen(function_name, param)) return true;
    if (alert) toast(gate()->GetLang(function_name));
    return false;
}

bool CheckFunctionHide(const std::string& function_name, const std::string& param) {
    return gate() && gate()->IsFunctionHide(function_name, param);
}

void CheckAndSetFunctionHide(const std::string& function_name, const std::string& param, engine::Node* object) {
    if (object) object->setActive(!CheckFunctionHide(function_name, param));
}

bool CheckLevelOpen(int32_t id, std::string& desc) {
    int32_t level = kMissingLevelOpen;
    std::string key = "LEVEL_OPEN_FORMAT";
    if (auto row = gate() ? gate()->levelOpenRow(id) : std::nullopt) {
        level = row->level;
        if (!row->need_level_desc_lang.empty()) key = row->need_level_desc_lang;
    }
    if (User::level < level) {
        desc = Lang::format(key, level);
        return false;
    }
    desc.clear();
    return true;
}

bool CheckLevelOpen(int32_t id) { return CheckLevelOpen(id, User::level); }

bool CheckLevelOpen(int32_t id, int32_t user_level) {
    auto row = gate() ? gate()->levelOpenRow(id) : std::nullopt;
    return row && user_level >= row->level;
}

bool CheckLevelOpenAndPrompt(int32_t id, bool alert) {
    std::string desc;
    if (CheckLevelOpen(id, desc)) return true;
    if (alert) toast(desc);
    return false;
}

bool CheckFunctionAndLevelOpen(int32_t id, const std::string& function_name, const std::string& param) {
    return CheckLevelOpen(id) && CheckFunctionOpen(function_name, param);
}

bool CheckFunctionAndLevelOpenAndPrompt(int32_t id, const std::string& function_name, const std::string& param) {
    return CheckLevelOpenAndPrompt(id, true) && CheckFunctionOpenAndPrompt(function_name, true, param);
}

bool CheckEventOpenAndPrompt(int32_t event_id, bool alert) {
    if (gate() && gate()->IsEventOpen(event_id)) return true;
    if (alert) toast(Lang::get("Event not yet opened"));
    return false;
}

bool CheckDungeonIdNeedAndPrompt(int32_t need_dungeon_id) {
    if (gate() && gate()->IsDungeonUnlock(need_dungeon_id)) return true;
    if (gate()) gate()->ShowDungeonNeedTips(need_dungeon_id);
    return false;
}

bool CheckUserLevelNeed(int32_t need_user_level) { return User::level >= need_user_level; }

bool CheckUserLevelNeedAndPrompt(int32_t need_user_level) {
    if (CheckUserLevelNeed(need_user_level)) return true;
    toast(Lang::format("FUNCTION_UNLOCK_USER_LEVEL_NEED_TIPS", need_user_level));
    return false;
}

bool CheckInGuildAndPrompt() {
    if (gate() && gate()->InGuild()) return true;
    toast(Lang::get("GUILD_MEMBER_LEAVE"));
    return false;
}

}  // namespace Utils
