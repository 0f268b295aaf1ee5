#pragma once
// The client's model of one leaderboard row: who the player is and the value that ranks them. Records are filled
// from one `MsgRankInfoAll`; a part of the message that is absent leaves the fields it would fill as they were,
// which is what lets the holder refill the player's own records in place.
//
//   auto row = std::make_shared<RankFightValueInfo>();
//   row->unpackRankInfo(msg);  // user info first, then the record's own part

#include <cstdint>
#include <memory>
#include <string>

#include "RankProtocol.pb.h"

namespace ServerShared {
// Shared with the server. Zone types (from 1001) are the rankings of timed activities.
enum class RankType : int32_t {
    NONE = 0,
    BATTLE_FIGHT_VALUE = 1,
    HERO_FIGHT_VALUE = 2,
    SKY_TOWER_LAYER = 3,
    DUNGEON = 4,
    SOLDIER_TOWER_LAYER = 5,
    ARCHER_TOWER_LAYER = 6,
    WIZARD_TOWER_LAYER = 7,
    ZONE_ACTIVITY_HOT_WISH_SCORE = 1001,
    ZONE_CHALLENGE_BOSS_DAMAGE_VALUE = 1002,
    ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP = 1003,
    ZONE_NV_WU_HE_CHENG_ONCE_SCORE = 1004,
    ZONE_NV_WU_HE_CHENG_TOTAL_SCORE = 1005,
    ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP = 1006,
};
// The four tower kinds share one list and one own record.
inline bool IsTowerRank(RankType type) {
    return type == RankType::SKY_TOWER_LAYER || type == RankType::SOLDIER_TOWER_LAYER ||
           type == RankType::ARCHER_TOWER_LAYER || type == RankType::WIZARD_TOWER_LAYER;
}
}  // namespace ServerShared
using ServerShared::RankType;

class RankInfoBase {
  public:
    virtual ~RankInfoBase() = default;

    std::string user_id;
    std::string user_name;
    std::string user_avatar;
    std::string guild_name;
    std::string introduction;
    int32_t level = 0;
    int32_t face_frame_id = 0;
    // Every record has a rank; the hero and zone records read it from their own part.
    int32_t rank = 0;

    // Fills the record from one row: the user info, then the record's own part.
    void unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg);
    int32_t Rank() const { return rank; }

  protected:
    void _unpackUserInfo(const ProtoMessage::MsgRankUserInfo& msg);
    virtual void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) = 0;
    // The first zone entry of the type, or null.
    static const ProtoMessage::MsgZoneRankInfo* _findZone(const ProtoMessage::MsgRankInfoAll& msg, RankType type);
};
using RankInfoPtr = std::shared_ptr<RankInfoBase>;

class RankFightValueInfo : public RankInfoBase {
  public:
    int64_t battle_fight_value = 0;
    void _unpackRankInfo(const ProtoMessage::MsgBattleFightValueRankInfo& msg);

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};

class RankHeroInfo : public RankInfoBase {
  public:
    std::string hero_id;
    int32_t hero_cfg_id = 0;
    int64_t hero_fight_value = 0;
    std::string hero_name;
    std::string hero_avatar;
    void _unpackRankInfo(const ProtoMessage::MsgHeroFightValueRankInfo& msg);

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};

class RankSkyTowerLayerInfo : public RankInfoBase {
  public:
    int32_t tower_layer = 0;
    int32_t fight_time = 0;
    void _unpackRankInfo(const ProtoMessage::MsgSkyTowerLayerRankInfo& msg);

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};

class RankInfoDungeon : public RankInfoBase {
  public:
    int32_t dungeon_id = 0;
    void _unpackRankInfo(const ProtoMessage::MsgDungeonRankInfo& msg);

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};

class RankInfoActivityHotWishScore : public RankInfoBase {
  public:
    int32_t activity_cfg_id = 0;
    int32_t score = 0;

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};

// The drop-summon score of a holiday activity. The two holiday activities differ only in their zone type and in
// whose current activity id the score is tested against.
class RankInfoHolidayDropSummonScore : public RankInfoBase {
  public:
    // The score of the current holiday activity; 0 while the record holds another activity's.
    int32_t score() const { return _activity_cfg_id == _currentActivityId() ? _score : 0; }
    // Adds points of a drop summon, starting again from the points when the current activity differs.
    void AddScore(int64_t points);
    int32_t activity_cfg_id() const { return _activity_cfg_id; }

    // The current activity id of the holiday (copy false) or of its copy (copy true). The holidays install it
    // at start-up (Game/Holiday/HolidayVariant.cpp); while none is installed no activity is current (id 0).
    using CurrentActivity = int32_t (*)(bool copy);
    static bool SetCurrentActivity(CurrentActivity current);

  protected:
    explicit RankInfoHolidayDropSummonScore(RankType zone, bool copy) : _zone(zone), _copy(copy) {}
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;

  private:
    int32_t _currentActivityId() const;
    RankType _zone;
    bool _copy;
    int32_t _activity_cfg_id = 0;
    int32_t _score = 0;
};

class RankInfoActivityHolidaySummonScoreByDrop : public RankInfoHolidayDropSummonScore {
  public:
    RankInfoActivityHolidaySummonScoreByDrop()
        : RankInfoHolidayDropSummonScore(RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP, false) {}
};

class RankInfoActivityHolidayCopySummonScoreByDrop : public RankInfoHolidayDropSummonScore {
  public:
    RankInfoActivityHolidayCopySummonScoreByDrop()
        : RankInfoHolidayDropSummonScore(RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP, true) {}
};

// The hero-practice boss damage of a season; the hero practice activity reads it, the rank holder fills it.
class RankChallengeBossDamageInfo : public RankInfoBase {
  public:
    int32_t activity_cfg_id = 0;
    int64_t damage_value = 0;

  protected:
    void _unpackRankInfo(const ProtoMessage::MsgRankInfoAll& msg) override;
};
