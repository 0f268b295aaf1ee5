#pragma once
// The requests of a holiday event; both events share them and differ by their paths (the variant table).

#include <cstdint>
#include <functional>
#include <string>

#include "Game/Holiday/HolidayVariant.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"

class HolidayCommand : public engine::Object {
  public:
    using Done = std::function<void()>;
    explicit HolidayCommand(HolidayEventId event) : _event(event) {}

    // A transport failure is retried silently after REQUEST_WAIT_TIME_WHEN_RETURN_FAIL seconds, with the same
    // callback; a refusal sent by the server is shown by the request layer and ends the retries.
    void requestConfig(Done done);
    void requestInfo(Done done);
    // Refused with ACTIVITY_HOLIDAY_LOGIN_NOT_ENOUGH when the day is not reached yet.
    void requestGetLoginReward(int32_t day);
    void requestExchangeGoods(int32_t cfg_id, int32_t count);
    void requestExchangeGoodsRemind(int32_t cfg_id, bool remind);
    void RequestGetExchangeScore(int32_t cfg_id);
    void RequestGetWeekInfo();
    void RequestBuyHeiwuZhuanshi(int32_t cfg_id);
    void RequestCelebrationInfo();
    void RequestBuyCelebration(int32_t row_index, int32_t col_index, Done done);
    // Checks the offer, the count limit (none below 1) and the score first, each with its toast.
    void RequestDropShopBuy(int32_t cfg_id, int32_t count);
    void RequestCustomGiftSelected(Done done);
    void RequestSetCustomGift(int32_t config_id, const std::string& first, const std::string& second, Done done);
    // The saved boss lineup, else the battle lineup; refused with HERO_NOT_IN_BATTLE when both are empty.
    void RequestChallengeBoss(int32_t boss_id);
    void BuyFreeGift(int32_t gift_id);
    // Asks for the week card now and after every server day change.
    void InitGetWeekInfo();

  private:
    void _onWeekDayChange(const engine::Any&);
    HolidayEventId _event;
    bool _week_attached = false;
};

// The static faces the rest of the game calls, one per event.
HolidayCommand& holidayCommand(HolidayEventId event);

template <HolidayEventId E>
struct HolidayCommandOf {
    static HolidayCommand& get() { return holidayCommand(E); }
    static void requestConfig(std::function<void()> done) { get().requestConfig(std::move(done)); }
    static void requestInfo(std::function<void()> done) { get().requestInfo(std::move(done)); }
};
class ActivityHolidayCommand : public HolidayCommandOf<HolidayEventId::HOLIDAY> {};
class ActivityHolidayCopyCommand : public HolidayCommandOf<HolidayEventId::COPY> {};
