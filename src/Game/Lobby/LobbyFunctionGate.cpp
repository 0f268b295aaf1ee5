// Plugs the lobby's function switches and level-open table into the common gates.

#include "Game/Campaign/DungeonManager.h"
#include "Game/Common/GateUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Adapts the lobby's singletons to the interface that the common gates call. It holds no state of
// its own, so each answer reflects the managers at the time of the call.
class LobbyFunctionGate : public Utils::IFunctionGate {
  public:
    bool IsFunctionOpen(const std::string& name, const std::string& param) override {
        return FunctionProxy::Instance().IsFunctionOpen(name, param);
    }
    bool IsFunctionHide(const std::string& name, const std::string& param) override {
        return FunctionProxy::Instance().IsFunctionHide(name, param);
    }
    std::string GetLang(const std::string& name) override { return FunctionProxy::Instance().GetLang(name); }
    // Gives the common code its own small row type, with just the level and the description's text
    // key. An id without a table row gives nullopt, leaving the caller to decide what that means.
    std::optional<LevelOpenRow> levelOpenRow(int32_t id) override {
        auto row = LevelOpenConfig::Get(static_cast<ServerShared::LevelOpenID>(id));
        if (!row) return std::nullopt;
        return LevelOpenRow{row->level, row->need_level_desc_lang};
    }
    bool IsEventOpen(int32_t event_id) override { return EventManager::Instance().IsEventOpen(event_id); }
    bool IsDungeonUnlock(int32_t dungeon_id) override {
        // Compares ids, so it relies on later stages having higher ones: with progress at 12,
        // stages 12 and below count as unlocked and 13 does not.
        return DungeonManager::getInstance().cur_max_dungeon_id() >= dungeon_id;
    }
    // The stage's own name comes with the campaign's stage table; until then the stage number stands in.
    void ShowDungeonNeedTips(int32_t dungeon_id) override {
        Prompt::autoAlert(Lang::format("FUNCTION_UNLOCK_DUNGEON_NEED_TIPS", dungeon_id));
    }
    bool InGuild() override { return GuildProxy::getInstance().myGuildId().has_value(); }
};

LobbyFunctionGate& gate() {
    static LobbyFunctionGate instance;
    return instance;
}

// Plugs the gate in during static initialisation; the comma expression only supplies a value for
// the constant. gate() builds the instance on this first call.
const bool kPlugged = (Utils::setFunctionGate(&gate()), true);

}  // namespace
