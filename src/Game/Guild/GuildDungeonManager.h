#pragma once
// The guild dungeon's state: the current stage, the attacks used, the damage figure and the last damage
// ranking, the four dungeon calls and the two dungeon pushes. Every change is told on the holder's own bus:
// UPDATE_GUILD_DUNGEON_IFNO after the state was replaced, UPDATE_GUILD_DUNGEON_RANK_INFO after the ranking,
// UPDATE_GUILD_DUNGEON_FIGHT (with the whole fight reply) right after the state a fight brought.
//
//   GuildDungeonManager::getInstance().observer.attach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO, {...});

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GuildDungeon.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

namespace Tavrel {
class NetData;
}

class GuildDungeonManager : public engine::Object {
  public:
    static constexpr int UPDATE_GUILD_DUNGEON_IFNO = 1;
    static constexpr int UPDATE_GUILD_DUNGEON_RANK_INFO = 2;
    static constexpr int UPDATE_GUILD_DUNGEON_FIGHT = 3;

    static GuildDungeonManager& getInstance();
    // The pushes and the first state; once, when the lobby is first entered.
    static void Initialize();

    std::shared_ptr<ProtoMessage::MsgGuildDungeonInfo> Info;
    std::optional<std::vector<ProtoMessage::MsgGuildDungeonMemberdModel>> Ranks;
    Observer observer;

    // An attack is left under the player's VIP allowance.
    bool HasBattleCount() const;
    // The day's allowance of the player's VIP level; none without a VIP row.
    std::optional<int32_t> BattleCountAllowance() const;

    void RequestInfo();
    void RequestChangeTeam(const std::string& team);
    void RequestFight(const std::string& team);
    void RequestGetRank();

    void onGuildDungeonOpen();
    void onDevClearCount(const std::string& payload);

  private:
    GuildDungeonManager() = default;
    void _OnGetGuildDungeonInfo(const ProtoMessage::MsgGuildDungeonInfoResult& result);
    void _OnFight(const ProtoMessage::MsgGuildDungeonFightResult& result);
    void _OnGetRank(const ProtoMessage::MsgGuildDungeonRankResult& result);
    bool _initialized = false;
};
