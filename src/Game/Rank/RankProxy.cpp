/*
 * Sends the rank requests and keeps the replies. Both top-list requests end in
 * `_onRankTopInfoResult`, which picks the list by the rank type in the reply, and the unpackers
 * pass their list, own record and observer code to `store`. The row counts left behind decide
 * whether a later request goes out, so the lists serve as the request cache as well as the data on
 * show. The request functions keep no record of what is pending; only the zone requests share a
 * send time.
 */
#include "Game/Rank/RankProxy.h"

#include <algorithm>
#include <optional>

#include "Game/Guild/GuildProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

using ProtoMessage::MsgRankGetTopInfoResult;
using ProtoMessage::MsgRankInfoAll;

namespace {

constexpr const char* PATH_TOP = "rank/outer/rank_get_top_info";
constexpr const char* PATH_ZONE_TOP = "rank/outer/rank_zone_get_top_info";
constexpr const char* PATH_ZONE_REWARD = "rank/outer/rank_zone_check_reward";
// An unforced zone request repeated within this many seconds, with a full list, is not sent.
constexpr int32_t kZoneThrottleSeconds = 10;
// The own rank for three of the four zone lists when a reply has no own entry; the boss damage
// list passes 0 instead.
constexpr int32_t kZoneDefaultRank = 99999;

// The constant exists for its initialiser, which registers the step during static initialisation;
// the lambda puts the request off until the step is run.
const bool kLoginStep = LoginStartup::add("RankCommand.CheckZoneReward", [] { RankCommand::CheckZoneReward(); });

// `T` must be default constructible and have `unpackRankInfo`, which fills the user info before
// the record's own part.
template <class T>
void fillList(RankList<T>& list, const MsgRankGetTopInfoResult& msg) {
    list.clear();
    for (const auto& element : msg.rank_infos()) {
        // A new record for each row: unpacking leaves absent parts untouched, so a reused one
        // could show an earlier player's values, and it would change under a screen that still
        // holds it.
        auto row = std::make_shared<T>();
        row->unpackRankInfo(element);
        list.push_back(std::move(row));
    }
}

// Stores a reply: the rows in the server's order, then the own record refilled in place (a zone reply without an
// own entry gets the default one), then the code.
template <class T>
void store(RankList<T>& list, T* self, const MsgRankGetTopInfoResult& msg, ObserverCode code,
           std::optional<int32_t> zone_default_rank = std::nullopt) {
    fillList(list, msg);
    // Null for the hero list, which has no own record.
    if (self) {
        if (msg.has_self_info())
            self->unpackRankInfo(msg.self_info());
        else if (zone_default_rank)
            self->unpackRankInfo(
                RankProxy::_CreateSelfZoneRankInfo(static_cast<RankType>(msg.rank_type()), *zone_default_rank));
        // A top list of the other types always carries the own entry; without one the record stays as it was.
    }
    // Comes last because observers read the proxy: by now both the rows and the own record belong
    // to this reply.
    Observer::getInstance().update(code);
}

// With a maximum of 100, a wish for 500 becomes 100 and a wish for 20 stays 20.
int32_t capped(int32_t count) { return std::min(count, Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX); }

}  // namespace

// Makes the own records up front, so the unpackers have an object to refill from the first reply
// on.
RankProxy::RankProxy()
    : rank_fight_value_self(std::make_shared<RankFightValueInfo>()),
      rank_sky_tower_self(std::make_shared<RankSkyTowerLayerInfo>()),
      rank_dungeon_self(std::make_shared<RankInfoDungeon>()),
      rank_activity_hot_wish_score_self(std::make_shared<RankInfoActivityHotWishScore>()),
      rank_challenge_boss_damage_info_self(std::make_shared<RankChallengeBossDamageInfo>()),
      rank_drop_summon_info_self_copy(std::make_shared<RankInfoActivityHolidayCopySummonScoreByDrop>()),
      rank_drop_summon_info_self(std::make_shared<RankInfoActivityHolidaySummonScoreByDrop>()) {}

int32_t RankProxy::GetRankInfoCount(RankType type) const {
    auto size = [](const auto& list) { return static_cast<int32_t>(list.size()); };
    switch (type) {
        case RankType::BATTLE_FIGHT_VALUE:
            return size(lst_fight_value);
        case RankType::HERO_FIGHT_VALUE:
            return size(lst_hero_info);
        case RankType::SKY_TOWER_LAYER:
        case RankType::SOLDIER_TOWER_LAYER:
        case RankType::ARCHER_TOWER_LAYER:
        case RankType::WIZARD_TOWER_LAYER:
            return size(lst_sky_tower_layer_info);
        case RankType::DUNGEON:
            return size(lst_dungeon);
        case RankType::ZONE_ACTIVITY_HOT_WISH_SCORE:
            return size(lst_activity_hot_wish_score);
        case RankType::ZONE_CHALLENGE_BOSS_DAMAGE_VALUE:
            return size(lst_challenge_boss_damage_info);
        case RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP:
            return size(lst_activity_holiday_summon_score_by_drop);
        case RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP:
            return size(lst_activity_holiday_copy_summon_score_by_drop);
        // NONE and the two ZONE_NV_WU_HE_CHENG types end here.
        default:
            return 0;
    }
}

int32_t RankProxy::HeldRowsFor(RankType type) const {
    // After 100 rows arrive for SKY_TOWER_LAYER, SOLDIER_TOWER_LAYER counts 0 here although
    // `GetRankInfoCount` gives 100, so switching towers sends a request.
    if (ServerShared::IsTowerRank(type) && type != sky_tower_rank_type) return 0;
    return GetRankInfoCount(type);
}

// First in the server's order; the rows' ranks are not compared.
std::string RankProxy::FirstUidOfFightValue() const {
    return lst_fight_value.empty() ? std::string{} : lst_fight_value.front()->user_id;
}

void RankProxy::UnpackFightValueInfo(const MsgRankGetTopInfoResult& msg) {
    store(lst_fight_value, rank_fight_value_self.get(), msg, ObserverCode::RANK_FIGHT_VALUE);
}

void RankProxy::UnpackHeroInfo(const MsgRankGetTopInfoResult& msg) {
    // The type is spelled out because `T` cannot be deduced from a null pointer literal.
    store<RankHeroInfo>(lst_hero_info, nullptr, msg, ObserverCode::RANK_HERO);
}

void RankProxy::UnpackSkyTowerLayerInfo(const MsgRankGetTopInfoResult& msg) {
    // Set before `store`, which fires the code: an observer asking `HeldRowsFor` must already find
    // the new kind.
    sky_tower_rank_type = static_cast<RankType>(msg.rank_type());
    store(lst_sky_tower_layer_info, rank_sky_tower_self.get(), msg, ObserverCode::RANK_SKY_TOWER_LAYER);
}

void RankProxy::UnpackDungeonInfo(const MsgRankGetTopInfoResult& msg) {
    store(lst_dungeon, rank_dungeon_self.get(), msg, ObserverCode::RANK_DUNGEON);
}

void RankProxy::UnpackActivityHotWishScore(const MsgRankGetTopInfoResult& msg) {
    store(lst_activity_hot_wish_score, rank_activity_hot_wish_score_self.get(), msg,
          ObserverCode::RANK_ACTIVITY_HOT_WISH_SCORE, kZoneDefaultRank);
}

void RankProxy::UnpackActivityChallengeBossDamageValue(const MsgRankGetTopInfoResult& msg) {
    store(lst_challenge_boss_damage_info, rank_challenge_boss_damage_info_self.get(), msg,
          ObserverCode::RANK_CHALLENGE_BOSS_DAMAGE_VALUE, 0);
}

void RankProxy::UnpackActivityHolidaySummonScoreByDrop(const MsgRankGetTopInfoResult& msg) {
    store(lst_activity_holiday_summon_score_by_drop, rank_drop_summon_info_self.get(), msg,
          ObserverCode::RANK_ACTIVITY_HOLIDAY_DROP_SUMMON, kZoneDefaultRank);
}

void RankProxy::UnpackActivityHolidayCopySummonScoreByDrop(const MsgRankGetTopInfoResult& msg) {
    store(lst_activity_holiday_copy_summon_score_by_drop, rank_drop_summon_info_self_copy.get(), msg,
          ObserverCode::RANK_ACTIVITY_HOLIDAY_COPY_DROP_SUMMON, kZoneDefaultRank);
}

// Builds a message rather than setting fields, so the default entry takes the same unpacking path
// as a real one. The zone entry carries `type` because records look their entry up by it.
MsgRankInfoAll RankProxy::_CreateSelfZoneRankInfo(RankType type, int32_t rank) {
    MsgRankInfoAll info;
    auto* user = info.mutable_user_info();
    user->set_user_id(User::uid);
    user->set_face(User::face);
    user->set_face_frame_id(User::face_frame_id);
    user->set_level(User::level);
    user->set_name(User::name);
    user->set_guild_name(User::guild_name);
    auto* zone = info.add_rpt_zone_rank_info();
    zone->set_rank_zone_type(static_cast<int32_t>(type));
    zone->set_rank(rank);
    zone->set_cfg_id(0);
    zone->set_value(0);
    return info;
}

void RankCommand::requestRankTopInfo(RankType rank_type, int32_t request_count) {
    const int32_t count = capped(request_count);
    // Compared with the capped count: with 100 rows held and a maximum of 100, a wish for 500
    // sends nothing. A list the server could not fill, say 6 rows of 100, is asked for again on
    // each call.
    if (RankProxy::getInstance().HeldRowsFor(rank_type) == count) return;
    GameService::HttpPost<MsgRankGetTopInfoResult>(
        PATH_TOP, User::packHttpParam({{"rank_type", static_cast<int32_t>(rank_type)}, {"count", count}}),
        &RankCommand::_onRankTopInfoResult, {}, true, false, true);
}

void RankCommand::RequestRankZoneTopInfo(RankType rank_type, int32_t request_count, int32_t cfg_id, bool if_force) {
    const int32_t count = capped(request_count);
    const int32_t now = Tavrel::TimeUtil::now();
    // The limit is inclusive: a repeat after 10 seconds is still held back, one after 11 goes out.
    // A differing row count sends at once.
    if (!if_force && now - _request_rank_zone_top_info_time <= kZoneThrottleSeconds &&
        RankProxy::getInstance().GetRankInfoCount(rank_type) == count)
        return;
    // Taken when the request leaves, not when its reply arrives.
    _request_rank_zone_top_info_time = now;
    GameService::HttpPost<MsgRankGetTopInfoResult>(
        PATH_ZONE_TOP,
        User::packHttpParam({{"rank_type", static_cast<int32_t>(rank_type)}, {"count", count}, {"cfg_id", cfg_id}}),
        &RankCommand::_onRankTopInfoResult, {}, true, false, true);
}

void RankCommand::_onRankTopInfoResult(const MsgRankGetTopInfoResult& reply) {
    // Copied because the own level may have to be filled in below and the reply is const.
    MsgRankGetTopInfoResult msg = reply;
    // The presence checks matter: the mutable accessors create what is absent, and an own entry
    // created here would keep `store` from using the zone default.
    if (msg.has_self_info() && msg.self_info().has_user_info() && msg.self_info().user_info().level() == 0)
        msg.mutable_self_info()->mutable_user_info()->set_level(User::level);
    RankProxy& proxy = RankProxy::getInstance();
    // The enum has a fixed underlying type, so a number it does not name is still a valid value
    // and falls to the default case.
    switch (static_cast<RankType>(msg.rank_type())) {
        case RankType::BATTLE_FIGHT_VALUE:
            proxy.UnpackFightValueInfo(msg);
            break;
        case RankType::HERO_FIGHT_VALUE:
            proxy.UnpackHeroInfo(msg);
            break;
        case RankType::SKY_TOWER_LAYER:
        case RankType::SOLDIER_TOWER_LAYER:
        case RankType::ARCHER_TOWER_LAYER:
        case RankType::WIZARD_TOWER_LAYER:
            proxy.UnpackSkyTowerLayerInfo(msg);
            break;
        case RankType::DUNGEON:
            proxy.UnpackDungeonInfo(msg);
            break;
        case RankType::ZONE_ACTIVITY_HOT_WISH_SCORE:
            proxy.UnpackActivityHotWishScore(msg);
            break;
        case RankType::ZONE_CHALLENGE_BOSS_DAMAGE_VALUE:
            proxy.UnpackActivityChallengeBossDamageValue(msg);
            break;
        case RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP:
            proxy.UnpackActivityHolidaySummonScoreByDrop(msg);
            break;
        case RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP:
            proxy.UnpackActivityHolidayCopySummonScoreByDrop(msg);
            break;
        default:
            break;  // a type without a list
    }
}

void RankCommand::CheckZoneReward() {
    GameService::HttpPost(PATH_ZONE_REWARD, User::packHttpParam(), {}, {}, true, false, true);
}

void RankCommand::ReleaseRankProxy() {
    RankProxy::Release();
    // The guild rank list lives in another holder, so releasing this one does not reach it.
    GuildProxy::getInstance().ClearRankList();
}
