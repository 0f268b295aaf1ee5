#pragma once
// The guild war's helpers: the field size of a step (the guild core labels the round with it), the lineup
// editor behind every team button, and the cache of matches by id with its own refresh rule.
//
//   GuildWarUtils::EditTeam();   // the lineup dialog on the entered team; its commit sends the change

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/GuildBattle/GuildBattleSteps.h"
#include "GuildWarProtocol.pb.h"

namespace GuildWarUtils {

inline int32_t GetNumberByStep(int32_t step) { return GuildBattle::GetNumberByStep(step); }
// The config ids of a team text ("1001|1002|..."); a piece that is no number is left out.
std::vector<int32_t> TeamCids(const std::string& team);
// Opens the lineup dialog on the player's entered team (the heroes still owned), main hero locked.
void EditTeam();
// The lineup dialog's commit: exactly six heroes send the team change; fewer or more only toast.
void CommitTeam(const std::vector<std::string>& hero_ids);

}  // namespace GuildWarUtils

// Matches by id, filled from a bracket list; asks the holder for a new bracket when its fill is due.
class GuildWarPKContainner {
  public:
    static GuildWarPKContainner& Instance();
    void Update(const std::vector<ProtoMessage::MsgGuildWarPKInfo>& list);
    const ProtoMessage::MsgGuildWarPKInfo* GetPK(const std::string& pk_id);
    // Before the due time only a cache never filled asks; after it, a fill older than 60 s during the first
    // 300 s, else one older than 300 s.
    bool IfDoRefresh();
    int32_t refreshTime() const { return _refresh_time; }

  private:
    std::map<std::string, ProtoMessage::MsgGuildWarPKInfo> _pk_maps;
    int32_t _refresh_time = 0;
};
