/*
 * Lets the player choose a count for one exchange row and sends it as a single request. Open
 * stores the row and the exchanges already made, resets the count and fills the two item grids.
 * The buttons then move the count within what the goods held and the remaining exchanges allow,
 * and the confirm button checks both again before sending. The grid icons are tracked under the
 * dialog's id, so they are given back before each refill and on hide.
 */
#pragma once
// The exchange count dialog of a holiday event: how many exchanges of one row to make at once.

#include <algorithm>
#include <vector>

#include "ExchangeHolidayCopyUIDialogGen.h"
#include "ExchangeHolidayUIDialogGen.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Holiday/ui/HolidayWidgets.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace holiday {
// Text that does not parse gives an empty list, so callers need no failure case of their own.
inline std::vector<ThingPtr> itemsOf(const std::string& text) {
    return ThingFactory::CreateThings(text, false).value_or(std::vector<ThingPtr>{});
}

// Whether the player holds every needed item times.
inline bool holdsAll(const std::vector<ThingPtr>& needs, int times) {
    for (const ThingPtr& need : needs) {
        if (!need) continue;
        auto goods = GoodsManager::getInstance().getGoodsInfo(need->thing_id());
        // The product is taken in 64 bits, so a large count cannot overflow. A need of 3 for 4
        // times asks for 12 held; goods without a record fail at once.
        if (!goods || goods->getCount() < static_cast<int64_t>(need->count()) * times) return false;
    }
    return true;
}

}  // namespace holiday

// The count dialog.
template <class Gen>
class HolidayExchangeDialog : public Gen {
  public:
    // A row replaces the one shown before; without one the dialog keeps it.
    void Open(HolidayEventId event, const HolidayGoodsExchangeRow& row, int32_t exchange_count) {
        _event = event;
        if (row) {
            _config = row;
            _exchange_count = exchange_count;
        }
        // The count starts over at the configured minimum on each opening, even when the earlier
        // row is kept.
        _cur_count = Tavrel::CommonGlobalConfig::Instance().ARENA_SHOP_BUY_GOODS_MIN_COUNT;
        SetInfo();
        updateBuyCountShow();
    }
    int32_t count() const { return _cur_count; }

  protected:
    void SetInfo() {
        if (holidayVariant(_event).exchange_hides_fixed_slots)
            for (const char* key : {"IconArmor01UITpl_from_1", "IconArmor01UITpl_from_2", "IconArmor01UITpl_to_1",
                                    "IconArmor01UITpl_to_2"})
                if (engine::Component* slot = this->bound(key)) slot->node()->setActive(false);
        // Both grids share this group, so the old icons have to go back before either is filled.
        // That happens ahead of the row test, which leaves the grids empty when there is no row.
        const int group = static_cast<int>(this->id());
        holidayReturnRewards(group);
        if (!_config) return;
        holidayAddRewards(this->c_scroll_view_content_from ? this->c_scroll_view_content_from->node() : nullptr,
                          _config->goods_need(), group);
        holidayAddRewards(this->c_scroll_view_content_to ? this->c_scroll_view_content_to->node() : nullptr,
                          _config->reward(), group);
    }
    void updateBuyCountShow() {
        if (this->c_text_buy_count) this->c_text_buy_count->setText(std::to_string(_cur_count));
    }
    // Based on the number passed to Open; it does not follow exchanges made while the dialog is
    // up.
    int32_t left() const { return _config ? _config->count_max() - _exchange_count : 0; }
    std::vector<ThingPtr> needs() const {
        return _config ? holiday::itemsOf(_config->goods_need()) : std::vector<ThingPtr>{};
    }
    bool checkEnouh(int extra) const { return holiday::holdsAll(needs(), _cur_count + extra); }
    // How many more exchanges the goods allow, at most 10; an item of count 0 sets no bound.
    int32_t _GetCanAdd() const {
        // Here 0 means no bound found yet, which is why a real 0 has to return at once: the next
        // item would otherwise replace it. Needing 2 and 5 with 30 and 40 held and a count of 3,
        // the items allow 15 - 3 = 12 and 8 - 3 = 5, so the step is 5.
        int32_t step = 0;
        for (const ThingPtr& need : needs()) {
            if (!need) continue;
            auto goods = GoodsManager::getInstance().getGoodsInfo(need->thing_id());
            if (!goods) return 0;
            if (need->count() <= 0) continue;
            const int32_t can = goods->getCount() / need->count() - _cur_count;
            if (can == 0) return 0;
            step = step == 0 ? can : std::min(step, can);
        }
        return std::min(step, 10);
    }

    void _OnClickButton_add() override {
        Gen::_OnClickButton_add();
        // The goods must cover one more exchange; the limit of the row is then applied by the
        // clamp, so at 4 of 4 left the count stays 4.
        if (!checkEnouh(1)) return;
        _cur_count = std::min(_cur_count + 1, left());
        updateBuyCountShow();
    }
    void _OnClickButton_minus() override {
        Gen::_OnClickButton_minus();
        _cur_count = std::max(_cur_count - 1, 1);
        updateBuyCountShow();
    }
    void _OnClickbtn_add_count_10() override {
        Gen::_OnClickbtn_add_count_10();
        const int32_t step = _GetCanAdd();
        if (step == 0) return;
        _cur_count = std::min(_cur_count + step, left());
        updateBuyCountShow();
    }
    void _OnClickbtn_reduce_count_10() override {
        Gen::_OnClickbtn_reduce_count_10();
        // From 7 the subtraction gives -3, so the count is lifted back to the configured minimum.
        _cur_count = std::max(_cur_count - 10, Tavrel::CommonGlobalConfig::Instance().ARENA_SHOP_BUY_GOODS_MIN_COUNT);
        updateBuyCountShow();
    }
    void _OnClickButton_ok() override {
        Gen::_OnClickButton_ok();
        // The remaining exchanges are tested before the goods. Either failure shows its toast,
        // sends nothing and leaves the dialog open.
        if (left() < _cur_count) return Prompt::autoAlert(Lang::get("ACTIVITY_HOLIDAY_EXCHANGE_NOT_ENOUGH"));
        if (!checkEnouh(0)) return Prompt::autoAlert(Lang::get("ACTIVITY_GOODS_NOT_ENOUGH"));
        HolidayEvent::get(_event).command.requestExchangeGoods(_config->cfg_id(), _cur_count);
        // The dialog closes without waiting for the server's answer. The flag decides whether the
        // binding's own close handler runs as well.
        if (holidayVariant(_event).exchange_ok_runs_close) return _OnClickButton_close();
        this->onBtnCloseClick();
    }
    void _OnClickButton_close() override {
        Gen::_OnClickButton_close();
        this->onBtnCloseClick();
    }
    void OnHideDialog() override {
        holidayReturnRewards(static_cast<int>(this->id()));
        Gen::OnHideDialog();
    }

  private:
    HolidayEventId _event = HolidayEventId::HOLIDAY;
    HolidayGoodsExchangeRow _config;
    int32_t _exchange_count = 0;
    int32_t _cur_count = 1;
};

class ExchangeHolidayUIDialog : public HolidayExchangeDialog<UICodeGenerate::ExchangeHolidayUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHoliday/ExchangeHolidayUIDialog";
};
class ExchangeHolidayCopyUIDialog : public HolidayExchangeDialog<UICodeGenerate::ExchangeHolidayCopyUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHolidayCopy/ExchangeHolidayCopyUIDialog";
};
