#pragma once
// The timed events: which are open, which items of each are active, and their red dots. `observer` fires
// UPDATE_INFO_ALL once the event list has been read.
//
// The configuration maps are filled by the event list reply; until it is read they are empty and every event
// is closed. The summon look-ups below read only these maps and the summon places.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EventProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"
#include "protocol/ServerShared.h"

namespace ServerShared {
// Shared with the server.
enum class EventId {
    EVENT_GOD = 1,
    EVENT_HOLIDAY = 2,
    EVENT_LUCKY_PLACE = 3,
    EVENT_NOVICE_1 = 4,
    EVENT_SUMMON = 5,
    EVENT_HOT_ACTIVITY = 6,
    EVENT_AURIVEL = 11,
    EVENT_KFHD = 12,
    EVENT_HOLIDAY_COPY = 13,
    EVENT_NOVICE_2 = 4444,
    LUCKY_CAT = 4567,
    EVENT_ANIMALS = 50001,
};
}  // namespace ServerShared

class EventManager {
  public:
    static constexpr int UPDATE_INFO_ALL = 7;
    static constexpr int BUY_FREE_GIFT = 66;
    static constexpr int UPDATE_SUMMON_GIFT_INFO = 68;
    // The summon-gift event, whose first open item stands in for a missing gift tab of the summon event.
    static constexpr int EVENT_SUMMON_GIFT_ID = 7;
    static constexpr int EVENT_SUMMON_GIFT = 57;
    // The kinds of summon gift an event sells.
    enum class GIFT_TYPE { NONE = 0, LIMIT = 1, DAY = 2 };

    // Server second of the next refresh of the summon events' daily gifts.
    int32_t next_refresh_day_gift_timestamp = 0;

    // Configuration by event id and by item type, in the order the server listed them.
    engine::OrderedMap<int, ProtoMessage::MsgEventConfig> EventConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventItemConfig> ItemConfigMaps;
    // The summon events' gifts by gift id, and how many of each the player has bought (absent: none).
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDayGiftConfig> DayGiftConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonLimitGiftConfig> LimitGiftConfigMaps;
    std::map<int32_t, int32_t> dic_day_gift_buy;
    std::map<int32_t, int32_t> dic_limit_gift_buy;

    // Per summon item type: the fragment kind of its chosen tab (Debris or GodDebris; absent counts as Debris),
    // and whether its tab has been opened.
    std::map<int32_t, ServerShared::ThingType> event_summon_debris_type;
    std::map<int32_t, bool> event_summon_redpoint_has_show;
    // The item type last shown in the limited summon scene; 0 for none.
    int32_t current_show_type = 0;
    // The notice before the first switch to a god-fragment tab is still to be shown.
    bool need_show_tips = true;

    static EventManager& Instance() {
        static EventManager manager;
        return manager;
    }
    // Loads every event configuration, once, or again when forced.
    void RequestAll(bool force = false) { NotBuiltYet("timed events"); }

    // Summon items are 51 to 59 without 57, and 510 to 521; their gift tabs are 57 and 71 to 75.
    static bool IsSummonType(int32_t event_type);
    static bool IsSummonGiftType(int32_t event_type);
    // The fragment kind remembered for the item type; Debris when none is.
    ServerShared::ThingType SummonDebrisType(int32_t event_type) const;
    // The item's summon place for a fragment kind: the god place for GodDebris, the ordinary one for Debris,
    // else 0; 0 when the item type is not configured.
    int32_t GetActivitySummonPlaceId(int32_t event_type, ServerShared::ThingType kind) const;
    // The items of an event that are switched on and running now, owned by it and whose summon place is
    // unlocked, by sort_id (ties keep the server's order). Only the summon events are listed here.
    std::vector<ProtoMessage::MsgEventItemConfig> GetEventItemActiveList(int event_id);
    // Of the items, the summon-gift item and those whose summon place is configured, by sort_id.
    static std::vector<ProtoMessage::MsgEventItemConfig> GetActiveSummon(
        const std::vector<ProtoMessage::MsgEventItemConfig>& items);
    // The first open item of the summon-gift event, or none.
    std::optional<ProtoMessage::MsgEventItemConfig> GetFirstOpenSummonGiftConfig();
    // The latest end among the open summon items; 0 for none.
    int32_t GetLatestEventSummonEndTime();
    // "ACTIVITY_TIME" with the whole days and the rest of the day, and the seconds left (never below 0). The
    // gift tabs count to the latest summon item's end.
    std::pair<std::string, int32_t> GetEventItemCountDownText(int32_t event_type);
    // Whether the tab of an item type has something waiting.
    bool GetEventItemRedDot(int32_t event_type) {
        NotBuiltYet("timed events");
        return false;
    }
    // Whether the event is open now; false while timed events are still to come.
    bool IsEventOpen(int event_id) {
        NotBuiltYet("timed events");
        return false;
    }
    int ActiveItemCount(int event_id) {
        NotBuiltYet("timed events");
        return 0;
    }
    int GetEventActiveCount() { return static_cast<int>(_active.size()); }
    const std::vector<ProtoMessage::MsgEventConfig>& GetEventActiveList() const { return _active; }
    bool GetEventRedDot(ServerShared::EventId id) { return false; }

    // Whether the animal offer should greet the player: its pop-up is on, the animals are not yet bought, the
    // outland entrance is open and the animal event runs.
    bool ShowAnimalOffer() {
        NotBuiltYet("animal offer");
        return false;
    }

    // The event's config, or null when it is not configured.
    const ProtoMessage::MsgEventConfig* GetEvent(int event_id) {
        NotBuiltYet("timed events");
        return nullptr;
    }
    // The text of the time left until the event ends, and those seconds (never below 0).
    std::pair<std::string, int> GetEventCountDownText(int event_id) {
        NotBuiltYet("timed events");
        return {};
    }
    // The shard offers of the event summon places, by offer id in the order the server sent them.
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig>& SummonDebrisConfigMaps() {
        return _summon_debris_configs;
    }
    // The first shard offer of a summon place, or null.
    const ProtoMessage::MsgEventSummonDebrisConfig* FirstSummonDebrisConfig(int32_t summon_place_id);

    // Asks for the summon events' gift info again; the gift panels redraw from it.
    void RequestSummonGiftInfo() { NotBuiltYet("timed events"); }
    // Claims a free daily summon gift.
    void BuyFreeGift(int32_t gift_id) { NotBuiltYet("timed events"); }

    Observer observer;

  private:
    std::vector<ProtoMessage::MsgEventConfig> _active;
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig> _summon_debris_configs;
};
