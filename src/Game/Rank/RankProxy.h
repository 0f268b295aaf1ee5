#pragma once
// The rank lists held by the client: for each rank type the rows of the latest top list, in the server's order,
// and for most types a record of the player's own entry. Own records are made once and refilled in place by every
// reply of their type, so a screen may keep one; rows and own records are shared, so whatever still holds one
// after `RankCommand::ReleaseRankProxy` keeps it alive. Every stored reply fires its type's code on the global bus.
//
//   RankProxy& ranks = RankProxy::getInstance();
//   for (auto& row : ranks.lst_fight_value) show(row->user_name, row->battle_fight_value);
//   RankCommand::requestRankTopInfo(RankType::BATTLE_FIGHT_VALUE, 100);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Rank/RankInfo.h"
#include "RankProtocol.pb.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/Singleton.h"

template <class T>
using RankList = std::vector<std::shared_ptr<T>>;

class RankProxy : public Singleton<RankProxy> {
  public:
    RankProxy();

    RankList<RankFightValueInfo> lst_fight_value;
    RankList<RankHeroInfo> lst_hero_info;
    // One tower kind at a time; `sky_tower_rank_type` names the kind the rows were received for.
    RankList<RankSkyTowerLayerInfo> lst_sky_tower_layer_info;
    RankType sky_tower_rank_type = RankType::NONE;
    RankList<RankInfoDungeon> lst_dungeon;
    RankList<RankInfoActivityHotWishScore> lst_activity_hot_wish_score;
    RankList<RankInfoActivityHolidaySummonScoreByDrop> lst_activity_holiday_summon_score_by_drop;
    RankList<RankInfoActivityHolidayCopySummonScoreByDrop> lst_activity_holiday_copy_summon_score_by_drop;
    RankList<RankChallengeBossDamageInfo> lst_challenge_boss_damage_info;

    std::shared_ptr<RankFightValueInfo> rank_fight_value_self;
    std::shared_ptr<RankSkyTowerLayerInfo> rank_sky_tower_self;
    std::shared_ptr<RankInfoDungeon> rank_dungeon_self;
    std::shared_ptr<RankInfoActivityHotWishScore> rank_activity_hot_wish_score_self;
    std::shared_ptr<RankChallengeBossDamageInfo> rank_challenge_boss_damage_info_self;
    std::shared_ptr<RankInfoActivityHolidayCopySummonScoreByDrop> rank_drop_summon_info_self_copy;
    std::shared_ptr<RankInfoActivityHolidaySummonScoreByDrop> rank_drop_summon_info_self;

    // Rows held for a type (the shared tower list for every tower kind); 0 for a type without a list.
    int32_t GetRankInfoCount(RankType type) const;
    // Rows held for a type that count as its list: tower rows only for the tower kind they were received for.
    int32_t HeldRowsFor(RankType type) const;
    // The user id of the first fight-value row; empty while that list is empty.
    std::string FirstUidOfFightValue() const;

    void UnpackFightValueInfo(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackHeroInfo(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackSkyTowerLayerInfo(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackDungeonInfo(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackActivityHotWishScore(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackActivityChallengeBossDamageValue(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackActivityHolidaySummonScoreByDrop(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    void UnpackActivityHolidayCopySummonScoreByDrop(const ProtoMessage::MsgRankGetTopInfoResult& msg);

    // The own entry of a zone type when the reply carries none: the player's own name and avatar at `rank`.
    static ProtoMessage::MsgRankInfoAll _CreateSelfZoneRankInfo(RankType type, int32_t rank);
};

class RankCommand {
  public:
    // Server seconds when the last zone request went out; one for every zone type, kept across releases.
    inline static int32_t _request_rank_zone_top_info_time = 0;

    // Asks for a top list of types 1 to 7, unless exactly that many rows of the type are held.
    static void requestRankTopInfo(RankType rank_type, int32_t request_count);
    // Asks for an activity's zone top list; an unforced repeat within 10 s with a full list sends nothing.
    static void RequestRankZoneTopInfo(RankType rank_type, int32_t count, int32_t cfg_id, bool if_force);
    static void _onRankTopInfoResult(const ProtoMessage::MsgRankGetTopInfoResult& msg);
    // Asks the server to grant due zone-rank rewards; the reply is not read.
    static void CheckZoneReward();
    // Drops every held list and own record, and the guild rank list.
    static void ReleaseRankProxy();
};
