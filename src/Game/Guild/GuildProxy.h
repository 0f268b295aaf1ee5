#pragma once
// The player's guild.

#include <optional>
#include <string>

#include "engine/core/NotBuiltYet.h"

class GuildProxy {
  public:
    static GuildProxy& getInstance() {
        static GuildProxy instance;
        return instance;
    }
    // The id of the player's guild, none when the player has no guild.
    std::optional<std::string> myGuildId() const {
        NotBuiltYet("guild");
        return std::nullopt;
    }
    // Forgets the guild rank list held for the rank screens.
    void ClearRankList() { NotBuiltYet("guild"); }
};
