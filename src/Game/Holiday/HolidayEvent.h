#pragma once
// One holiday event: its row of the variant table and its own store, holder, requests and helpers. There are
// two, made on first use and made afresh on the first use after starting over.

#include "Game/Holiday/ActivityHolidayCommand.h"
#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "Game/Holiday/ActivityHolidayProxy.h"
#include "Game/Holiday/ActivityHolidayUtils.h"

struct HolidayEvent {
    explicit HolidayEvent(HolidayEventId id);

    const HolidayVariant& variant;
    HolidayConfigStore config;
    HolidayProxy proxy;
    HolidayCommand command;
    HolidayUtils utils;

    static HolidayEvent& get(HolidayEventId id);
    static HolidayEvent& holiday() { return get(HolidayEventId::HOLIDAY); }
    static HolidayEvent& copy() { return get(HolidayEventId::COPY); }
};
