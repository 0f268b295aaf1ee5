#pragma once
// The holiday events' dialogs, opened for one event.

#include <functional>

#include "Game/Holiday/ActivityHolidayConfigManager.h"

class ExchangeHolidayUIDialog;
class ExchangeHolidayCopyUIDialog;

// The exchange count dialog for a row and the exchanges already made.
void openHolidayExchange(HolidayEventId event, const HolidayGoodsExchangeRow& row, int32_t exchange_count);
// The custom gift dialog (see HolidayCustomGift.h).
void openHolidayCustomGift(HolidayEventId event, int32_t config_id, int slot, std::function<void()> on_saved);
// The login poster.
void openHolidayLoginFace(HolidayEventId event);
