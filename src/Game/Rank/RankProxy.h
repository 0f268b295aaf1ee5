#pragma once
// The rank lists held by the client.

#include <cstdint>
#include <string>

#include "engine/core/NotBuiltYet.h"

// Rank types the summon requests touch.
enum class RankType : int32_t {
    ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP = 1003,
    ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP = 1006,
};

// The player's own record in one rank list.
class RankInfoSelf {
  public:
    // Adds points, starting from zero again when the running activity differs from the record's.
    void AddScore(int64_t points) { NotBuiltYet("rank"); }
};

class RankProxy {
  public:
    static RankProxy& getInstance() {
        static RankProxy instance;
        return instance;
    }
    RankInfoSelf rank_drop_summon_info_self;
    RankInfoSelf rank_drop_summon_info_self_copy;
    // The user id of the first row of the fight-value list; empty while that list is empty.
    std::string FirstUidOfFightValue() {
        NotBuiltYet("rank");
        return {};
    }
    // Rank rows held for a type; 0 while rank lists are still to come.
    int32_t GetRankInfoCount(RankType type) {
        NotBuiltYet("rank");
        return 0;
    }
};

class RankCommand {
  public:
    // Asks for the zone's top `count` rows of a rank type for an activity config.
    static void RequestRankZoneTopInfo(RankType type, int32_t count, int32_t cfg_id, bool force) {
        NotBuiltYet("rank");
    }
};
