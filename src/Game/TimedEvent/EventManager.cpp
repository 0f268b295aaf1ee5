#include "Game/TimedEvent/EventManager.h"

#include <algorithm>

#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

using ProtoMessage::MsgEventItemConfig;
using ServerShared::ThingType;

namespace {
constexpr int32_t kDaySeconds = 86400;
constexpr const char* kCountDownColour = "#00FF00";

// Item types 11 to 99 belong to the event of their tens, 101 to 999 to that of their hundreds.
int OwnerOf(int32_t event_type) {
    if (event_type >= 11 && event_type <= 99) return event_type / 10;
    if (event_type >= 101 && event_type <= 999) return event_type / 100;
    return 0;
}

void SortById(std::vector<MsgEventItemConfig>& items) {
    std::stable_sort(items.begin(), items.end(), [](const MsgEventItemConfig& a, const MsgEventItemConfig& b) {
        return a.sort_id() < b.sort_id();
    });
}
}  // namespace

bool EventManager::IsSummonType(int32_t event_type) {
    return (event_type >= 51 && event_type <= 59 && event_type != EVENT_SUMMON_GIFT) ||
           (event_type >= 510 && event_type <= 521);
}

bool EventManager::IsSummonGiftType(int32_t event_type) {
    return event_type == EVENT_SUMMON_GIFT || (event_type >= 71 && event_type <= 75);
}

ThingType EventManager::SummonDebrisType(int32_t event_type) const {
    auto found = event_summon_debris_type.find(event_type);
    return found == event_summon_debris_type.end() ? ThingType::Debris : found->second;
}

int32_t EventManager::GetActivitySummonPlaceId(int32_t event_type, ThingType kind) const {
    const MsgEventItemConfig* item = ItemConfigMaps.find(event_type);
    if (!item) return 0;
    if (kind == ThingType::GodDebris) return item->activity_summon_place_id_ur();
    if (kind == ThingType::Debris) return item->activity_summon_place_id();
    return 0;
}

std::vector<MsgEventItemConfig> EventManager::GetEventItemActiveList(int event_id) {
    const bool summon_event =
        event_id == static_cast<int>(ServerShared::EventId::EVENT_SUMMON) || event_id == EVENT_SUMMON_GIFT_ID;
    if (!summon_event) {
        NotBuiltYet("timed events");
        return {};
    }
    const int32_t now = Tavrel::TimeUtil::now();
    std::vector<MsgEventItemConfig> listed;
    for (const auto& [type, item] : ItemConfigMaps) {
        if (!item.is_open() || item.start_time() >= now || now >= item.end_time()) continue;
        if (OwnerOf(item.event_type()) != event_id) continue;
        if (!SummonProxy::getInstance().IsPlaceOneUnlock(item.place_id())) continue;
        listed.push_back(item);
    }
    SortById(listed);
    return listed;
}

std::vector<MsgEventItemConfig> EventManager::GetActiveSummon(const std::vector<MsgEventItemConfig>& items) {
    std::vector<MsgEventItemConfig> summons;
    for (const auto& item : items) {
        const bool configured = static_cast<bool>(SummonConfigManager::GetConfigPlace(item.activity_summon_place_id()));
        if (item.event_type() == EVENT_SUMMON_GIFT || configured) summons.push_back(item);
    }
    SortById(summons);
    return summons;
}

std::optional<MsgEventItemConfig> EventManager::GetFirstOpenSummonGiftConfig() {
    auto items = GetEventItemActiveList(EVENT_SUMMON_GIFT_ID);
    if (items.empty()) return std::nullopt;
    return items.front();
}

int32_t EventManager::GetLatestEventSummonEndTime() {
    int32_t latest = 0;
    for (const auto& item : GetEventItemActiveList(static_cast<int>(ServerShared::EventId::EVENT_SUMMON)))
        if (IsSummonType(item.event_type())) latest = std::max(latest, item.end_time());
    return latest;
}

std::pair<std::string, int32_t> EventManager::GetEventItemCountDownText(int32_t event_type) {
    int32_t left = 0;
    if (const MsgEventItemConfig* item = ItemConfigMaps.find(event_type)) {
        const int32_t end = IsSummonGiftType(event_type) ? GetLatestEventSummonEndTime() : item->end_time();
        left = std::max(end - Tavrel::TimeUtil::now(), 0);
    }
    const std::string clock =
        Tavrel::TimeUtil::GetTimeStrHHMMSS(left % kDaySeconds, "h ", "m ", "s", false, false, kCountDownColour);
    return {Lang::format("ACTIVITY_TIME", left / kDaySeconds, clock), left};
}

const ProtoMessage::MsgEventSummonDebrisConfig* EventManager::FirstSummonDebrisConfig(int32_t summon_place_id) {
    for (const auto& [id, offer] : _summon_debris_configs)
        if (offer.summon_place_id() == summon_place_id) return &offer;
    return nullptr;
}
