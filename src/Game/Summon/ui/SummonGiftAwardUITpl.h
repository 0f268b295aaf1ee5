#pragma once
// One purchasable gift of a summon event, a limited gift or a daily one: its name, purchases left, old and current
// price and rewards. A sold-out daily gift counts down to the next daily refresh and asks for the gift info once
// when that time has come; a free daily gift claims itself without the store.

#include <cstdint>
#include <optional>

#include "EventProtocol.pb.h"
#include "Game/TimedEvent/EventManager.h"
#include "ItemGrowAwadUITplGen.h"

class SummonGiftAwardUITpl : public engine::FreshCloneable<SummonGiftAwardUITpl, UICodeGenerate::ItemGrowAwadUITplGen> {
  public:
    using GIFT_TYPE = EventManager::GIFT_TYPE;

    void SetInfo(const ProtoMessage::MsgEventSummonLimitGiftConfig& config, int32_t buy_count);
    void SetInfo(const ProtoMessage::MsgEventSummonDayGiftConfig& config, int32_t buy_count);
    void OnDeactivated() override;
    GIFT_TYPE giftType() const { return _gift_type; }

    // The buy button, as the binding wires it.
    void _OnClickButton_buy() override;
    // Once a second while a sold-out daily gift is shown.
    void _UpdateDayGiftTime();

  private:
    struct Gift {
        int32_t gift_id = 0;
        std::string name;
        int32_t charge_cfg_id = 0;
        std::string old_price;
        int32_t buy_count = 0;
        std::string reward;
    };
    template <class Config>
    static Gift giftOf(const Config& config);
    void _Show(const Gift& gift, int32_t buy_count, GIFT_TYPE type);
    void _StopCountdown();

    std::optional<ProtoMessage::MsgEventSummonLimitGiftConfig> _summon_limit_config;
    std::optional<ProtoMessage::MsgEventSummonDayGiftConfig> _summon_day_config;
    Gift _gift;
    int32_t _buy_count = 0;
    GIFT_TYPE _gift_type = GIFT_TYPE::NONE;
    bool _free = false;
    bool _counting = false;
    // The refresh time for which the gift info was asked again: ticks skip seconds, so the time counts as
    // reached at 0 or less, and each refresh time is asked for once.
    int32_t _refresh_asked_for = -1;
};
