#include "Game/Holiday/HolidayEvent.h"

#include "engine/core/StartOverInstance.h"

HolidayEvent::HolidayEvent(HolidayEventId id)
    : variant(holidayVariant(id)), config(variant), proxy(id), command(id), utils(id) {}

HolidayEvent& HolidayEvent::get(HolidayEventId id) {
    struct Both {
        HolidayEvent holiday{HolidayEventId::HOLIDAY};
        HolidayEvent copy{HolidayEventId::COPY};
    };
    // Made afresh on the first use after starting over, so that no config, info or pick of an ended start shows.
    // The pair left behind stays in memory for whoever still holds it, and what its holder and requests
    // registered under their own names is skipped from then on.
    static Both* both = nullptr;
    static bool fromTheStart = false;
    static const bool named = engine::onStartOver([] {
        if (!both || fromTheStart) return;
        for (HolidayEvent* left : {&both->holiday, &both->copy}) {
            engine::endLifeLeftBehind(left->proxy);
            engine::endLifeLeftBehind(left->command);
        }
        both = nullptr;
    });
    (void)named;
    if (!both) {
        fromTheStart = !engine::startedOver();
        both = new Both;
    }
    return id == HolidayEventId::HOLIDAY ? both->holiday : both->copy;
}
