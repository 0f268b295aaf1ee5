/*
 * Unpacks one general rank message into the record for a particular board. The base class reads
 * the player's details and then calls the board's own unpacking, which picks its part out of the
 * message. Some boards have a field of their own there, others share a list of zone entries told
 * apart by type. A part that is absent leaves the record's earlier values in place.
 */
#include "Game/Rank/RankInfo.h"

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "framework/ui/text/Lang.h"

using ProtoMessage::MsgRankInfoAll;

namespace {
constexpr const char* kDefaultAvatar = "1001.png";

// One value shared by all holiday records. As a static inside a function it is created on first
// use, so it can be set even while other static objects are still being built.
RankInfoHolidayDropSummonScore::CurrentActivity& currentHolidayActivity() {
    static RankInfoHolidayDropSummonScore::CurrentActivity current = nullptr;
    return current;
}
}  // namespace

void RankInfoBase::unpackRankInfo(const MsgRankInfoAll& msg) {
    // The player's details must come first: the hero board copies user_name while it unpacks.
    if (msg.has_user_info()) _unpackUserInfo(msg.user_info());
    _unpackRankInfo(msg);
}

void RankInfoBase::_unpackUserInfo(const ProtoMessage::MsgRankUserInfo& msg) {
    user_id = msg.user_id();
    user_name = msg.name();
    level = msg.level();
    // An empty introduction or face is replaced here, so readers of the record need no fallback of
    // their own.
    introduction = msg.introduction().empty() ? Lang::get("USER_INTRODUCTION_DEFAULT") : msg.introduction();
    user_avatar = msg.face().empty() ? kDefaultAvatar : msg.face();
    guild_name = msg.guild_name();
    face_frame_id = msg.face_frame_id();
}

// Gives the first entry of the wanted type, or null. The pointer leads into the message and is
// good only as long as the message is.
const ProtoMessage::MsgZoneRankInfo* RankInfoBase::_findZone(const MsgRankInfoAll& msg, RankType type) {
    for (const auto& zone : msg.rpt_zone_rank_info())
        if (zone.rank_zone_type() == static_cast<int32_t>(type)) return &zone;
    return nullptr;
}

void RankFightValueInfo::_unpackRankInfo(const MsgRankInfoAll& msg) {
    if (msg.has_battle_fight_value_info()) _unpackRankInfo(msg.battle_fight_value_info());
}

void RankFightValueInfo::_unpackRankInfo(const ProtoMessage::MsgBattleFightValueRankInfo& msg) {
    rank = msg.rank();
    battle_fight_value = msg.battle_fight_value();
}

void RankHeroInfo::_unpackRankInfo(const MsgRankInfoAll& msg) {
    // Only the first hero of the list is used; an empty list changes nothing.
    if (msg.hero_fight_value_info_size() > 0) _unpackRankInfo(msg.hero_fight_value_info(0));
}

void RankHeroInfo::_unpackRankInfo(const ProtoMessage::MsgHeroFightValueRankInfo& msg) {
    hero_id = msg.hero_id();
    hero_cfg_id = msg.hero_cfg_id();
    engine::Ptr<HeroConfig> row = HeroConfig::Get(hero_cfg_id);
    hero_avatar = Heroes::avatar(hero_cfg_id, 0);
    // The main hero carries the player's name, any other hero its private name if it has one, and
    // otherwise the name from the hero table.
    if (row && row->isMain())
        hero_name = user_name;
    else if (!msg.hero_private_name().empty())
        hero_name = msg.hero_private_name();
    else
        hero_name = row ? row->name() : std::string{};  // a hero missing from the table shows no name
    rank = msg.rank();
    hero_fight_value = msg.hero_fight_value();
}

void RankSkyTowerLayerInfo::_unpackRankInfo(const MsgRankInfoAll& msg) {
    if (msg.has_sky_tower_layer_info()) _unpackRankInfo(msg.sky_tower_layer_info());
}

void RankSkyTowerLayerInfo::_unpackRankInfo(const ProtoMessage::MsgSkyTowerLayerRankInfo& msg) {
    rank = msg.rank();
    tower_layer = msg.tower_layer();
    fight_time = msg.fight_time();
}

void RankInfoDungeon::_unpackRankInfo(const MsgRankInfoAll& msg) {
    if (msg.has_dungeon_info()) _unpackRankInfo(msg.dungeon_info());
}

void RankInfoDungeon::_unpackRankInfo(const ProtoMessage::MsgDungeonRankInfo& msg) {
    rank = msg.rank();
    dungeon_id = msg.dungeon_id();
}

void RankInfoActivityHotWishScore::_unpackRankInfo(const MsgRankInfoAll& msg) {
    if (auto zone = _findZone(msg, RankType::ZONE_ACTIVITY_HOT_WISH_SCORE)) {
        activity_cfg_id = zone->cfg_id();
        score = zone->value();
        rank = zone->rank();
    }
}

void RankInfoHolidayDropSummonScore::_unpackRankInfo(const MsgRankInfoAll& msg) {
    // The zone type comes from the record and not from a constant, so one class can serve several
    // boards.
    if (auto zone = _findZone(msg, _zone)) {
        _activity_cfg_id = zone->cfg_id();
        _score = zone->value();
        rank = zone->rank();
    }
}

// The constant result lets a call stand as the initialiser of a static variable.
bool RankInfoHolidayDropSummonScore::SetCurrentActivity(CurrentActivity current) {
    currentHolidayActivity() = current;
    return true;
}

int32_t RankInfoHolidayDropSummonScore::_currentActivityId() const {
    const CurrentActivity current = currentHolidayActivity();
    // Without a registered source the current activity is 0; with one, the record's _copy decides
    // which activity is asked for.
    return current ? current(_copy) : 0;
}

// Adds points locally, without a new rank message. If the record holds activity 7 with 120 points,
// adding 30 gives 150 while 7 is current; once 8 is current, the record changes to 8 and starts at
// 30. The rank is not touched and waits for the next message.
void RankInfoHolidayDropSummonScore::AddScore(int64_t points) {
    const int32_t current = _currentActivityId();
    if (_activity_cfg_id == current) {
        _score = static_cast<int32_t>(_score + points);
    } else {
        _activity_cfg_id = current;
        _score = static_cast<int32_t>(points);
    }
}

void RankChallengeBossDamageInfo::_unpackRankInfo(const MsgRankInfoAll& msg) {
    // With no entry of this type, the activity, rank and damage all stay as they were, so the
    // three always come from the same entry.
    if (auto zone = _findZone(msg, RankType::ZONE_CHALLENGE_BOSS_DAMAGE_VALUE)) {
        activity_cfg_id = zone->cfg_id();
        rank = zone->rank();
        damage_value = zone->value();
    }
}
