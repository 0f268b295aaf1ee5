/*
 * Answers other features' questions from the guild record GuildProxy holds. An emblem goes from
 * logo text to id, then to its GuildEmblemConfig row, then to a sprite, and a bad id or a missing
 * row ends that path with null.
 */
#include "Game/Guild/GuildUtils.h"

#include <charconv>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildProxy.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace GuildUtils {

bool EmblemIdOf(const std::string& logo, int32_t& id) {
    if (logo.empty()) {
        id = 1;
        return true;
    }
    // Parsing stops at the first character that does not fit, so "12x" ends short of the text and
    // is refused. id may already hold 12 by then, so read it only after a true result.
    auto [end, error] = std::from_chars(logo.data(), logo.data() + logo.size(), id);
    return error == std::errc() && end == logo.data() + logo.size();
}

engine::Shared<engine::Sprite> LoadGuildLogo(const std::string& logo, int64_t owner_key) {
    int32_t id = 0;
    if (!EmblemIdOf(logo, id)) return nullptr;
    auto row = GuildEmblemConfig::Get(id);
    if (!row) return nullptr;
    return Utils::loadSprite(GuildEmblemConfig::kFolder + row->picture, owner_key);
}

bool IsGidMine(const std::string& gid) {
    const auto& guild = GuildProxy::getInstance().Guild();
    return !gid.empty() && guild && !guild->gid().empty() && guild->gid() == gid;
}

bool IsGuildLevelEnough(int32_t level) {
    const auto& guild = GuildProxy::getInstance().Guild();
    return guild && !guild->gid().empty() && guild->level() >= level;
}

void UseNotInGuild(ServerShared::ResultCode code) {
    if (code != ServerShared::ResultCode::GUILD_MEMBER_BE_REMOVED &&
        code != ServerShared::ResultCode::GUILD_MEMBER_LEAVE)
        return;
    GuildProxy::getInstance().OnNoLongerMember.invoke();
}

}  // namespace GuildUtils

bool Utils::CheckInGuildAndPrompt() {
    // Needs just the guild record, while IfInGuild also wants the player's own member record.
    if (GuildProxy::getInstance().Guild()) return true;
    Prompt::autoAlert(Lang::get(ServerShared::resultCodeName(ServerShared::ResultCode::GUILD_MEMBER_LEAVE)));
    return false;
}
