#include "Game/Holiday/HolidayEvent.h"

HolidayEvent::HolidayEvent(HolidayEventId id)
    : variant(holidayVariant(id)), config(variant), proxy(id), command(id), utils(id) {}

HolidayEvent& HolidayEvent::get(HolidayEventId id) {
    static HolidayEvent holiday(HolidayEventId::HOLIDAY);
    static HolidayEvent copy(HolidayEventId::COPY);
    return id == HolidayEventId::HOLIDAY ? holiday : copy;
}
