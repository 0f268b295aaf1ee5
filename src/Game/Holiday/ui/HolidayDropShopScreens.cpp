// The drop-summon tab's score shop, for both holiday events.
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"

#include <string>

#include "Game/Common/PushRead.h"
#include "Game/Holiday/ui/HolidayDropParts.h"
#include "Game/Holiday/ui/HolidayNestedKeys.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Shop/ShopUtils.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/PathConst.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaydrop;
using namespace holidaytabs;

// ---- score shop ----

template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::OnAwake() {
    Gen::OnAwake();
    _ui_thing = attach<UIThingClickTips>(this->c_uithinguitpl);
}

// Binds the cell to one shop entry. The count is reset before the empty check, so a cell given no
// entry holds neither a config nor a remaining count, and a tap on it does nothing.
template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::UpdateInfo(const HolidayDropShopRow& config) {
    _config = config;
    _left_count = 0;
    if (!_config) return;
    _thing = ThingFactory::ReadThing(_config->reward(), "holiday config reply, drop shop reward");
    if (_ui_thing && _thing) _ui_thing->showThing(_thing);
    setText(this->c_text_cost, std::to_string(_config->score_need()));
    setText(this->c_text_name, _thing ? _thing->name() : std::string());
    // An unlimited entry leaves _left_count at 0, so that field means "none left" only after
    // unlimited() has been ruled out.
    if (unlimited()) {
        setText(this->c_text_left_count, Lang::get("不限"));
        return;
    }
    // With a maximum of 5 and 2 already bought, 3 are left. The result is not clamped, which is
    // why the tap handler tests for less than 1 and not for 0.
    _left_count = _config->count_max() - ev(E).proxy.GetDropBuyCount(_config->cfg_id());
    setText(this->c_text_left_count, std::to_string(_left_count));
}

// Decides whether a chosen purchase may go ahead, and alerts the player when it may not. It
// receives the total price, not the number of pieces, and works the number back: a total of 150 at
// a price of 30 is 5 pieces, refused if 3 are left. The limit is tested before the score, so when
// both fail only the limit is reported.
template <class Gen, HolidayEventId E>
bool HolidayDropShopCell<Gen, E>::CheckBuy(const HolidayDropShopRow& config, int32_t left_count, int64_t total) {
    if (!config) return false;
    const int32_t price = config->score_need();
    // A price of 0 would divide by zero, so it gives a count of 0 instead.
    const int64_t count = price > 0 ? total / price : 0;
    if (config->count_max() >= 1 && count > left_count) {
        Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT);
        return false;
    }
    // The score is read at the moment of the check, while left_count is the value from when the
    // cell was tapped.
    if (ev(E).proxy.summon_score_by_drop_now < total) {
        Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_SCORE_NOT_ENOUGH);
        return false;
    }
    return true;
}

template <class Gen, HolidayEventId E>
void HolidayDropShopCell<Gen, E>::OnPointerClick() {
    if (!_config) return;
    if (!unlimited() && _left_count < 1)
        return Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT);
    // The callbacks run later, when a redraw may have given this cell another entry. They use this
    // copy, so the purchase stays with the entry that was tapped.
    const HolidayDropShopRow config = _config;
    // The confirm dialog gets 0 as the maximum for an unlimited entry; a limited one reaches this
    // line with at least 1.
    const int32_t max_count = unlimited() ? 0 : _left_count;
    Utils::ShowShopBuyCountConfirm(
        config->reward(), config->score_need(), max_count,
        {this, [config](int32_t count) { ev(E).command.RequestDropShopBuy(config->cfg_id(), count); }}, false, "", true,
        {this, [config, left = _left_count](int64_t total) { return CheckBuy(config, left, total); }},
        std::string(Tavrel::PathConst::PATH_TEXTURES_ACTIVITY_HOLIDAY) +
            Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOLIDAY_SUMMON_SCORE_ICON);
}

template class HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsUITplGen, HolidayEventId::HOLIDAY>;
template class HolidayDropShopCell<UICodeGenerate::ItemDropSummonShopGoodsCopyUITplGen, HolidayEventId::COPY>;

// Called from UpdateInfo and not from an awake step. Once both cells are found it returns at once;
// while either is missing, each update looks them up again. Key 0 is the left cell and key 1 the
// right.
template <class Gen, HolidayEventId E, class Cell>
void HolidayDropShopRowTpl<Gen, E, Cell>::bindCells() {
    if (_l_item && _r_item) return;
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
    _l_item = attachKey<Cell>(this->_ui_binder, keys.shop_cells[0]);
    _r_item = attachKey<Cell>(this->_ui_binder, keys.shop_cells[1]);
}

template <class Gen, HolidayEventId E, class Cell>
void HolidayDropShopRowTpl<Gen, E, Cell>::UpdateInfo(const HolidayDropShopRow& first,
                                                     const HolidayDropShopRow& second) {
    bindCells();
    if (_l_item) _l_item->UpdateInfo(first);
    if (!_r_item) return;
    // Set in both directions, because a pooled row that last showed a single entry may now have
    // two.
    _r_item->node()->setActive(second != nullptr);
    if (second) _r_item->UpdateInfo(second);
}

template class HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopUITplGen, HolidayEventId::HOLIDAY,
                                     ItemDropSummonShopGoodsUITpl>;
template class HolidayDropShopRowTpl<UICodeGenerate::ItemDropSummonShopCopyUITplGen, HolidayEventId::COPY,
                                     ItemDropSummonShopGoodsCopyUITpl>;

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::Open() {
    Tavrel::PopUpManager::instance()
        .AddPopUp<typename std::conditional_t<E == HolidayEventId::COPY, ActvityHolidayCopyDropSummonShopUIDialog,
                                              ActvityHolidayDropSummonShopUIDialog>>(kPopUp);
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnAwake() {
    Gen::OnAwake();
    useRowTemplate(_pool, this->_ui_binder, holidayNestedKeys(E).shop_row);
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnShowDialog(const engine::Any& param) {
    Gen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayDropShopDialog::_UpdateInfo},
                                   true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HolidayDropShopDialog::_UpdateSeconds});
    // The first call fills the countdown without waiting for a tick. It comes last because it may
    // close the dialog, and by then both registrations exist for OnHideDialog to undo.
    _UpdateSeconds();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &HolidayDropShopDialog::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HolidayDropShopDialog::_UpdateSeconds});
    Gen::OnHideDialog();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::OnDestroyed() {
    _pool.UnloadAllAsset();
    Gen::OnDestroyed();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::_UpdateInfo(const engine::Any&) {
    HolidayEvent& event = ev(E);
    setText(this->c_text_score, std::to_string(event.proxy.summon_score_by_drop_now));
    // Empty entries are dropped before pairing, so they leave no gap in a row. The copy into a
    // vector gives the positions that the pairing needs.
    std::vector<HolidayDropShopRow> entries;
    for (const auto& [cfg_id, row] : event.config.dic__cfg_id__drop_shop_config)
        if (row) entries.push_back(row);
    _pool.DespawnToHideLayer(0);
    engine::Node* content = contentOf(this->c_scrollview_item);
    // Two entries go to a row: five entries make rows 0 and 1, 2 and 3, then 4 with an empty
    // second, which hides the right cell.
    for (std::size_t i = 0; i < entries.size(); i += 2)
        if (Row* row = _pool.Spawn(content, 0)) {
            row->node()->setAsLastSibling();
            row->UpdateInfo(entries[i], i + 1 < entries.size() ? entries[i + 1] : HolidayDropShopRow{});
        }
}

// At the tab's end the shop closes itself; the panel under it says so and closes the scene, once.
template <class Gen, HolidayEventId E, class Row>
void HolidayDropShopDialog<Gen, E, Row>::_UpdateSeconds() {
    HolidayEvent& event = ev(E);
    // Zero seconds left already counts as over, so the countdown text is written only while time
    // remains.
    if (event.utils.SecondsLeft(ActivityHolidayTab::DROP_SUMMON) <= 0) return this->onBtnCloseClick();
    setText(this->c_text_count_down, event.utils.CountDownText(ActivityHolidayTab::DROP_SUMMON));
}

template class HolidayDropShopDialog<UICodeGenerate::ActvityHolidayDropSummonShopUIDialogGen, HolidayEventId::HOLIDAY,
                                     ItemDropSummonShopUITpl>;
template class HolidayDropShopDialog<UICodeGenerate::ActvityHolidayCopyDropSummonShopUIDialogGen, HolidayEventId::COPY,
                                     ItemDropSummonShopCopyUITpl>;

namespace {
// Both shop dialogs are given their path here, while the ranking and reward dialogs are declared
// without one.
const Tavrel::ScreenClass<ActvityHolidayDropSummonShopUIDialog> kShop{
    "EventHoliday/ActvityHolidayDropSummonShopUIDialog"};
const Tavrel::ScreenClass<ActvityHolidayCopyDropSummonShopUIDialog> kCopyShop{
    "EventHolidayCopy/ActvityHolidayCopyDropSummonShopUIDialog"};
}  // namespace
