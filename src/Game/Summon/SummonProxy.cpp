/*
 * Holds the player's state at the summon places and turns it into observer events and red points.
 * UpdateSummonPlaceInfo applies a server reply, starts the countdown of the free times on first
 * use, then notifies listeners and calls RedDot. RedDot works everything out again from the stored
 * states, the gift table and the goods held, so it can run at any time and also runs after a goods
 * sync. The configuration has to be loaded before the states, since each state picks up its row as
 * it is applied.
 */
#include "Game/Summon/SummonProxy.h"

#include <algorithm>

#include "Game/Hero/HeroConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonGiftConfig.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using ServerShared::HeroQualityLevel;
using ServerShared::QualityType;
using ServerShared::SummonPlaceID;
using ServerShared::SummonQualityColor;

namespace {
namespace RedDotNodes = Tavrel::RedDotNodes;

struct PlaceDots {
    SummonPlaceID place;
    std::string_view free_key, gift_key, ten_key;
};

// An empty key means the place has no such point, and post skips it. A new place needs an entry
// here and in kSummonPlaceIds, because RedDot walks that list and looks the keys up here.
constexpr PlaceDots kPlaceDots[] = {
    {SummonPlaceID::PLACE_ID_1, RedDotNodes::SUMMON_HERO_FREE_1, RedDotNodes::SUMMON_HERO_GIFT_1,
     RedDotNodes::SUMMON_HERO_TEN_1},
    {SummonPlaceID::PLACE_ID_2, RedDotNodes::SUMMON_HERO_FREE_2, RedDotNodes::SUMMON_HERO_GIFT_2,
     RedDotNodes::SUMMON_HERO_TEN_2},
    {SummonPlaceID::PLACE_ID_3, RedDotNodes::SUMMON_HERO_FREE_3, RedDotNodes::SUMMON_HERO_GIFT_3,
     RedDotNodes::SUMMON_HERO_TEN_3},
    {SummonPlaceID::PLACE_ID_4, RedDotNodes::SUMMON_HERO_FREE_4, RedDotNodes::SUMMON_HERO_GIFT_4, {}},
    {SummonPlaceID::PLACE_ID_5, RedDotNodes::SUMMON_HERO_FREE_5, RedDotNodes::SUMMON_HERO_GIFT_5, {}},
    {SummonPlaceID::PLACE_ID_RELIC, {}, {}, RedDotNodes::SUMMON_RELIC_TEN},
};

const PlaceDots* dotsOf(SummonPlaceID place) {
    for (const auto& dots : kPlaceDots)
        if (dots.place == place) return &dots;
    return nullptr;
}

void post(std::string_view key, bool lit) {
    if (!key.empty()) Tavrel::RedDotManager::instance().postEvent(key, lit);
}

constexpr int32_t kTenPulls = 10;

}  // namespace

SummonProxy& SummonProxy::getInstance() {
    return engine::instanceUntilStartOver<SummonProxy>([] { return new SummonProxy; });
}

// Creates a blank record for an unknown id, so callers need no null check but must expect a null
// config. Each record is a separate allocation, so a returned reference survives later insertions
// into the map.
SummonPlaceInfo& SummonProxy::GetSummonPlaceInfo(int32_t place_id) {
    auto& slot = _dic_place_info[place_id];
    if (!slot) {
        slot = std::make_unique<SummonPlaceInfo>();
        slot->SetPlaceId(place_id);
    }
    return *slot;
}

void SummonProxy::UpdateSummonPlaceInfo(const ProtoMessage::MsgSummonInfoResult& msg) {
    // Places absent from the reply keep their earlier state.
    for (const auto& info : msg.summon_info_list()) GetSummonPlaceInfo(info.summon_place()).FromMsg(info);
    // Only ever rises: after 7, a reply carrying 6 or 0 leaves it at 7, so an unlocked place is
    // not locked again.
    max_place_id = std::max(max_place_id, msg.max_place_id());
    // Registered once, since a second registration would count the free times down twice per tick.
    if (!_if_register_update) {
        _if_register_update = true;
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &SummonProxy::_UpdateTime});
    }
    // Sent after every state in the reply has been applied, so a listener that reads several
    // places sees them all updated.
    Observer::getInstance().update(ObserverCode::SUMMON_PLACE_INFO_UPDATE);
    Observer::getInstance().update(ObserverCode::SUMMON_PLACE_FREE_TIME);
    RedDot();
}

void SummonProxy::_UpdateTime() {
    bool reached = false;
    // The loop must not stop at the first hit, because CheckFreeTime is also what lowers each
    // place's counter. Several places finishing together cause one event.
    for (auto& [id, place] : _dic_place_info)
        if (place->CheckFreeTime()) reached = true;
    if (reached) Observer::getInstance().update(ObserverCode::SUMMON_PLACE_FREE_TIME);
}

void SummonProxy::RedDot() {
    SummonProxy& self = getInstance();
    for (SummonPlaceID id : ServerShared::kSummonPlaceIds) {
        SummonPlaceInfo& place = self.GetSummonPlaceInfo(id);
        // A skipped place gets no post at all, so its points keep whatever was last posted. This
        // also covers the blank records that the lookup above creates before any state has
        // arrived.
        if (!place.config || !self.IsUnlock(place.place_id, place.config->need_level())) continue;
        const PlaceDots* dots = dotsOf(id);
        if (!dots) continue;
        post(dots->free_key, place.FreeReady());
        // Place 6 at step 3 looks up row 6003; with a condition of 20 the point lights at a
        // progress of 20. Without such a row the point is posted as unlit.
        auto gift = SummonGiftConfig::Get(SummonGiftConfig::IdOf(place.place_id, place.gift_num_id));
        post(dots->gift_key, gift && place.gift_process >= gift->condition);
        post(dots->ten_key, place.NeedBuyGoodsCount(kTenPulls) < 1);
    }
}

bool SummonProxy::IsUnlock(int32_t place_id, int32_t need_level) const {
    // Either way of unlocking is enough. A max_place_id of 7 opens places 1, 2, 6 and 7 at any
    // level, while place 11 still needs its level. At 0 only the level counts.
    if (place_id > 0 && max_place_id > 0 && max_place_id >= place_id) return true;
    return User::level >= need_level;
}

// Id 0 passes without a lookup. A place without a configuration is locked, even when max_place_id
// would cover it.
bool SummonProxy::IsPlaceOneUnlock(int32_t place_id) {
    if (place_id == 0) return true;
    const auto& config = GetSummonPlaceInfo(place_id).config;
    if (!config) return false;
    return IsUnlock(config->place_id(), config->need_level());
}

// Only the countdown is tested, not summon_free_count, so this is a different question from
// FreeReady.
bool SummonProxy::IfHaveFreeTime(ServerShared::SummonPlaceType type) const {
    for (const auto& [id, place] : _dic_place_info)
        if (place->config && place->config->type() == static_cast<int32_t>(type) && place->free_time_left <= 0)
            return true;
    return false;
}

int SummonProxy::GetSummonFreeCount(int32_t place_id) { return GetSummonPlaceInfo(place_id).summon_free_count; }

// The 0 for an unconfigured place looks the same as a configured level of 0.
int SummonProxy::GetPlaceNeedLevel(int32_t place_id) {
    const auto& config = GetSummonPlaceInfo(place_id).config;
    return config ? config->need_level() : 0;
}

// A hero's level comes from its table row, and heroes without a row are passed over. The result is
// 0 when nothing in the list counts.
int32_t SummonProxy::GetSummonMaxHeroQualityLevel(const std::vector<ThingPtr>& things) {
    int32_t best = 0;
    for (const auto& thing : things) {
        if (!thing || thing->thing_type() != static_cast<int>(ServerShared::ThingType::Hero)) continue;
        if (auto row = HeroConfig::Get(thing->thing_id())) best = std::max(best, row->quality_level);
    }
    return best;
}

// Unlike heroes, relics carry their quality on the thing itself, so no table is consulted.
int32_t SummonProxy::GetSummonMaxRelicQualiity(const std::vector<ThingPtr>& things) {
    int32_t best = 0;
    for (const auto& thing : things)
        if (thing && thing->thing_type() == static_cast<int>(ServerShared::ThingType::Relic))
            best = std::max(best, thing->quality());
    return best;
}

// A plus level shares the colour of its base level, and any level not listed falls back to LAN.
SummonQualityColor SummonProxy::GetColorByHeroQualityLevel(HeroQualityLevel level) {
    switch (level) {
        case HeroQualityLevel::R:
        case HeroQualityLevel::R_PLUS:
            return SummonQualityColor::ZI;
        case HeroQualityLevel::SR:
        case HeroQualityLevel::SR_PLUS:
            return SummonQualityColor::HUANG;
        case HeroQualityLevel::SSR:
        case HeroQualityLevel::SSR_PLUS:
            return SummonQualityColor::HONG;
        default:
            return SummonQualityColor::LAN;
    }
}

SummonQualityColor SummonProxy::GetColorByRelicQuality(QualityType quality) {
    switch (quality) {
        case QualityType::PURPLE:
            return SummonQualityColor::ZI;
        case QualityType::ORANGE:
            return SummonQualityColor::HUANG;
        case QualityType::RED:
            return SummonQualityColor::HONG;
        default:
            return SummonQualityColor::LAN;
    }
}

// The labels run parallel to SummonConfigManager::FloorRewardTypeOfPlace: place 1 has "R+" and
// HERO_PURPLE_PLUS, place 7 "SSR" and HERO_RED. A change to one belongs in the other.
std::string SummonProxy::GetQualityLevelStr(SummonPlaceID place) {
    switch (place) {
        case SummonPlaceID::PLACE_ID_1:
            return "R+";
        case SummonPlaceID::PLACE_ID_2:
            return "SR";
        case SummonPlaceID::PLACE_ID_3:
            return "SR+";
        case SummonPlaceID::PLACE_ID_4:
            return "SSR";
        case SummonPlaceID::PLACE_ID_5:
            return "SSR+";
        default:
            return {};
    }
}

// Replaces the stored count instead of adding to it: 3 followed by 2 leaves 2.
void SummonProxy::SetSuiPian(int32_t hero_cid, int32_t count, ServerShared::ThingType type) {
    _qian_suipian_dic[hero_cid][type] = count;
}

// Uses find at both levels so that asking for an unknown hero or type returns 0 without adding an
// entry.
int32_t SummonProxy::GetSuiPian(int32_t hero_cid, ServerShared::ThingType type) const {
    auto hero = _qian_suipian_dic.find(hero_cid);
    if (hero == _qian_suipian_dic.end()) return 0;
    auto found = hero->second.find(type);
    return found == hero->second.end() ? 0 : found->second;
}

namespace {
// Tickets and shards held change what the summon places can pay for.
const AfterGoodsSync kSummonDots{+[] { SummonProxy::RedDot(); }};
}  // namespace
