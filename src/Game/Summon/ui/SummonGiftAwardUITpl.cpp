/*
 * Brings two kinds of gift config into one Gift, draws it, and handles the buy click by gift type
 * and charge id. Both SetInfo overloads pass through giftOf to _Show, which picks the sold-out or
 * the buyable look and rebuilds the reward icons. A sold-out daily gift also gets a tick each
 * second, and _counting tells whether that registration stands. Buying does not change the
 * purchases left by itself: the number shown moves only with the next SetInfo.
 */
#include "Game/Summon/ui/SummonGiftAwardUITpl.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
constexpr int32_t kDaySeconds = 86400;

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

// Gift is filled by position, so the order here must match its declaration. Swapping two strings
// such as name and old_price would still compile.
template <class Config>
SummonGiftAwardUITpl::Gift SummonGiftAwardUITpl::giftOf(const Config& config) {
    return Gift{config.gift_id(),   config.name(),      config.charge_cfg_id(),
                config.old_price(), config.buy_count(), config.reward()};
}

// Clearing the other config keeps at most one of the two set, in step with _gift_type.
void SummonGiftAwardUITpl::SetInfo(const ProtoMessage::MsgEventSummonLimitGiftConfig& config, int32_t buy_count) {
    _summon_limit_config = config;
    _summon_day_config.reset();
    _Show(giftOf(config), buy_count, GIFT_TYPE::LIMIT);
}

void SummonGiftAwardUITpl::SetInfo(const ProtoMessage::MsgEventSummonDayGiftConfig& config, int32_t buy_count) {
    _summon_day_config = config;
    _summon_limit_config.reset();
    _Show(giftOf(config), buy_count, GIFT_TYPE::DAY);
}

void SummonGiftAwardUITpl::_Show(const Gift& gift, int32_t buy_count, GIFT_TYPE type) {
    _gift = gift;
    _buy_count = buy_count;
    _gift_type = type;
    setShown(c_image_week, true);
    setShown(c_image_monty, false);
    setShown(c_image_bg_top, type == GIFT_TYPE::LIMIT);
    // The config's buy_count is the limit and the parameter is what has been bought: a limit of 5
    // with 2 bought leaves 3, shown as 3/5.
    const int32_t left = gift.buy_count - buy_count;
    if (c_text_count)
        c_text_count->setText(Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(gift.buy_count));
    if (c_text_old_price) c_text_old_price->setText(gift.old_price);
    if (c_text_name) c_text_name->setText(Lang::get(gift.name));
    auto product = ChargeManager::getInstance().getChargeConfig(gift.charge_cfg_id);
    std::string price = product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string();
    // A daily gift counts as free when it has no charge config or a price of 0. A limited gift
    // never does; without a product its price text stays empty.
    _free = type == GIFT_TYPE::DAY && (!product || product->price() == 0);
    if (_free) price = Lang::get("FREE");
    setShown(c_image_red_point, false);
    if (left < 1) {
        setShown(c_button_buy, false);
        setShown(c_button_buyed, true);
        if (type == GIFT_TYPE::LIMIT && c_text_price_buyed) c_text_price_buyed->setText(price);
        // The flag prevents a second registration when _Show runs again during a countdown. The
        // direct call fills in the time without waiting for the first tick.
        if (type == GIFT_TYPE::DAY && !_counting) {
            _counting = true;
            Tavrel::Scheduler::getInstance().RegisterSecond({this, &SummonGiftAwardUITpl::_UpdateDayGiftTime});
            _UpdateDayGiftTime();
        }
    } else {
        setShown(c_button_buy, true);
        setShown(c_button_buyed, false);
        if (c_text_price) c_text_price->setText(price);
        if (_free) setShown(c_image_red_point, true);
        if (type == GIFT_TYPE::DAY) _StopCountdown();
    }
    // The icons are pooled under this object's id, so the previous gift's icons are given back
    // before new ones are spawned; otherwise they would pile up in the row.
    UIThingPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    if (!c_scroll_view_content) return;
    for (const ThingPtr& thing : ThingFactory::CreateThings(gift.reward, false).value_or(std::vector<ThingPtr>{})) {
        if (!thing) continue;
        UIThing* icon = UIThingPool::getInstance().Spawn(c_scroll_view_content->node(), static_cast<int>(id()));
        if (!icon) continue;
        // Moving each icon to the end keeps the row in the order of the rewards, wherever the pool
        // placed it.
        icon->node()->setAsLastSibling();
        icon->showThing(thing);
        icon->onIconClick = {icon, [icon](const ThingPtr&) { icon->ShowTips(); }};
    }
}

void SummonGiftAwardUITpl::_UpdateDayGiftTime() {
    const int32_t refresh_at = EventManager::Instance().next_refresh_day_gift_timestamp;
    const int32_t left = refresh_at - Tavrel::TimeUtil::now();
    // The double remainder keeps the value between 0 and 86399, also for a time already past:
    // 90000 gives 3600, and -5 gives 86395.
    if (c_text_price_buyed)
        c_text_price_buyed->setText(
            Tavrel::TimeUtil::GetTimeStrHHMMSS(((left % kDaySeconds) + kDaySeconds) % kDaySeconds));
    if (left > 0 || _refresh_asked_for == refresh_at) return;
    // Noted before the request, so later ticks stop at the test above until a different refresh
    // time arrives.
    _refresh_asked_for = refresh_at;
    EventManager::Instance().RequestSummonGiftInfo();
}

// A daily gift with charge id 0 is claimed directly; otherwise an id of 0 or less does nothing.
// The callback given to the purchase asks for the gift info again.
void SummonGiftAwardUITpl::_OnClickButton_buy() {
    ItemGrowAwadUITplGen::_OnClickButton_buy();
    if (_gift_type == GIFT_TYPE::NONE) return;
    if (_gift_type == GIFT_TYPE::DAY && _gift.charge_cfg_id == 0)
        return EventManager::Instance().BuyFreeGift(_gift.gift_id);
    if (_gift.charge_cfg_id <= 0) return;
    GameSDKManager::getInstance().Purchase(_gift.charge_cfg_id,
                                           {this, [] { EventManager::Instance().RequestSummonGiftInfo(); }});
}

void SummonGiftAwardUITpl::_StopCountdown() {
    if (!_counting) return;
    _counting = false;
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &SummonGiftAwardUITpl::_UpdateDayGiftTime});
}

// With the type at NONE a click does nothing, although _gift keeps its old values. The tick has to
// end here too, or an inactive item would still be called each second.
void SummonGiftAwardUITpl::OnDeactivated() {
    _gift_type = GIFT_TYPE::NONE;
    _summon_limit_config.reset();
    _summon_day_config.reset();
    _StopCountdown();
    ItemGrowAwadUITplGen::OnDeactivated();
}
