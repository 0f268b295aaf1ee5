#pragma once
// The timed events' config ids, shared with the server. The events' state is the timed events'
// (Game/TimedEvent/EventManager.h); the lobby's bar and the features that hold an event's state name events by
// these ids.

namespace ServerShared {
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
    EVENT_TREVI_FOUNTAIN = 14,
    EVENT_NOVICE_2 = 4444,
    LUCKY_CAT = 4567,
    EVENT_ANIMALS = 50001,
};
}  // namespace ServerShared
