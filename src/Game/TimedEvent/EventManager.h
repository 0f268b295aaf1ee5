#pragma once
// The timed events: which are open, which items of each are active, and their red dots. `observer` fires
// UPDATE_INFO_ALL once the event list has been read.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EventProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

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
    // The kinds of summon gift an event sells.
    enum class GIFT_TYPE { NONE = 0, LIMIT = 1, DAY = 2 };

    // Server second of the next refresh of the summon events' daily gifts.
    int32_t next_refresh_day_gift_timestamp = 0;

    static EventManager& Instance() {
        static EventManager manager;
        return manager;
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
    const engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig>& SummonDebrisConfigMaps() {
        NotBuiltYet("timed events");
        return _summon_debris_configs;
    }

    // Asks for the summon events' gift info again; the gift panels redraw from it.
    void RequestSummonGiftInfo() { NotBuiltYet("timed events"); }
    // Claims a free daily summon gift.
    void BuyFreeGift(int32_t gift_id) { NotBuiltYet("timed events"); }

    Observer observer;

  private:
    std::vector<ProtoMessage::MsgEventConfig> _active;
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig> _summon_debris_configs;
};
