/*
 * Shows the celebration board of both holiday events, where rows of cells sell rewards for the
 * event's coin. The panel requests the board when shown and rebuilds its pooled rows on each
 * update; a row draws its lock cover and hands each cell its position and the panel's buy
 * callback. A click travels back through that callback to the panel, which checks lock, limit and
 * coins before it asks for confirmation and sends the request. Whether a row's opening animation
 * has already played is remembered in local data.
 */
#include "Game/Holiday/ui/HolidayCelebrationScreens.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Holiday/ui/HolidayNestedKeys.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Shop/ShopUtils.h"
#include "engine/anim/Clip.h"
#include "engine/core/Log.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/effects/SpriteAnimation.h"
#include "framework/ui/effects/SpriteRenderer.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/PanelToggleControl.h"

using RankWidgets::setText;
using RankWidgets::show;
using namespace holidaytabs;

namespace {

// The type number of money in item strings; the id after it says which money.
constexpr int32_t kThingMoney = 1;
// These three names must match the "name" fields of the clips below, since the cover plays its
// clips by name.
constexpr const char* kLock = "Lock";
constexpr const char* kUnlock = "Unlock";
constexpr const char* kLock2Unlock = "Lock2Unlock";
constexpr const char* kCellPicture =
    "Assets/Textures/UIResources/Common/~pictures/ActivityHoliday/img_celebration_cell.png";
constexpr const char* kSoldOutPicture =
    "Assets/Textures/UIResources/Common/~pictures/ActivityHoliday/img_celebration_cell_sold.png";

// The lock cover's three states: shut, open, and opening (the cover fades and lifts away).
constexpr const char* kLockClips[] = {
    R"({"name": "Lock", "length": 0.05, "curves": [{"path": "", "property": "alpha", "keys": [[0, 1]]},
        {"path": "", "property": "scale", "keys": [[0, 1]]}]})",
    R"({"name": "Unlock", "length": 0.05, "curves": [{"path": "", "property": "alpha", "keys": [[0, 0]]}]})",
    R"({"name": "Lock2Unlock", "length": 0.8, "curves": [
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 1], [0.8, 0]]},
        {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 1.06], [0.8, 1.15]]}]})",
};

// Builds an item string: type 1, id 7 and count 0 give "1:7:0".
std::string thingText(int32_t type, int32_t id, int64_t count) {
    return std::to_string(type) + ":" + std::to_string(id) + ":" + std::to_string(count);
}

}  // namespace

// Names the local flag that says a player has already seen this row open. _Lock2UnLockCheck reads
// and writes it. Changing the text would orphan the stored flags, and the opening would play once
// more for every open row.
std::string holidayCelebrationUnlockKey(const std::string& uid, int32_t row_index) {
    return "HolidayCelebrationUnLockPlayed" + uid + std::to_string(row_index);
}

// ---- cell ----

template <class Gen, HolidayEventId E>
void HolidayCelebrationCellView<Gen, E>::OnAwake() {
    Gen::OnAwake();
    if (this->c_item_bg) {
        // The two pictures are ordered to fit the index SetInfo computes: 0 for on sale, 1 for
        // sold out. They are loaded only if the swapper has no sprites of its own.
        _item_bg = this->c_item_bg->node()->template getOrAddComponent<Tavrel::SpriteSwapper>();
        _item_bg->set_native_size = false;
        _item_bg->setSwapType(Tavrel::SwapType::Image);
        if (_item_bg->_sprites.empty())
            _item_bg->_sprites = {Utils::loadSprite(kCellPicture, this->ownerKey()),
                                  Utils::loadSprite(kSoldOutPicture, this->ownerKey())};
    }
    if (this->c_toggle_ex) {
        // Uses the same order as the pictures: item 0 is the buy button and item 1 the sold-out
        // button. A group that already has items keeps them.
        _toggle_group = this->c_toggle_ex->node()->template getOrAddComponent<Tavrel::ToggleGroupEx>();
        if (_toggle_group->_group_items.empty() && this->c_btn_commit && this->c_btn_sell_out)
            _toggle_group->_group_items = {engine::Ref<engine::Node>(this->c_btn_commit->node()),
                                           engine::Ref<engine::Node>(this->c_btn_sell_out->node())};
        // Starts on the buy button until SetInfo knows the real state.
        _toggle_group->SetIndex(0, true);
    }
    _thing = attach<UIThingClickTips>(this->c_uithinguitpl);
}

// Fills the cell for one position on the board. Cells are reused with their pooled row, so the
// position, the callback and the sold-out state are set anew each time.
template <class Gen, HolidayEventId E>
void HolidayCelebrationCellView<Gen, E>::SetInfo(int32_t row_index, int32_t col_index, CelebrationBuyClick buy_click) {
    _row_index = row_index;
    _col_index = col_index;
    _buy_click = std::move(buy_click);
    HolidayEvent& event = ev(E);
    // The config holds what is sold and its price, the info how many purchases are left. The cell
    // needs both.
    const auto* config = event.utils.GetCelebrationConfig(row_index, col_index);
    const auto* state = event.utils.GetCelebrationInfo(row_index, col_index);
    // A cell the configuration does not know has nothing to sell.
    this->node()->setActive(config && state);
    if (!config || !state) return;
    // The limit counts purchases left: 1 gives index 0 and the buy button, 0 gives index 1 and the
    // sold-out look.
    _sold_out = state->limit_num() < 1;
    const int index = _sold_out ? 1 : 0;
    if (_toggle_group) _toggle_group->SetIndex(index);
    if (_item_bg) _item_bg->Swap(index, false);
    if (_thing)
        if (ThingPtr thing = ThingFactory::ReadThing(config->reward_content(), "holiday config reply, reward_content"))
            _thing->showThing(thing, _sold_out);
    setText(this->c_item_cost, std::to_string(config->money_count()));
    if (this->c_item_icon) this->c_item_icon->setSprite(Utils::loadMoneyIcon(config->money_type(), this->ownerKey()));
    // The price is white when the player's coins cover it and red when they do not. This is only a
    // hint: the button stays usable, and the panel checks the coins again on a click.
    if (this->c_item_cost)
        this->c_item_cost->setColor(User::CheckMoneyEnough(event.variant.coin_money, config->money_count())
                                        ? engine::Color{1, 1, 1, 1}
                                        : engine::Color{1, 0.22f, 0.22f, 1});
}

// The cell decides nothing about the purchase; it only reports its position to the panel.
template <class Gen, HolidayEventId E>
void HolidayCelebrationCellView<Gen, E>::_OnClickBtn_Commit() {
    Gen::_OnClickBtn_Commit();
    if (_buy_click) _buy_click(_row_index, _col_index);
}

// Reached from the button that takes the buy button's place once the limit is used up, so it only
// shows a message.
template <class Gen, HolidayEventId E>
void HolidayCelebrationCellView<Gen, E>::_OnClickBtn_Sell_Out() {
    Gen::_OnClickBtn_Sell_Out();
    Prompt::autoAlert(Lang::get("奖励已经兑换"));
}

template class HolidayCelebrationCellView<UICodeGenerate::HolidayCelebrationItemUITplGen, HolidayEventId::HOLIDAY>;
template class HolidayCelebrationCellView<UICodeGenerate::HolidayCopyCelebrationItemUITplGen, HolidayEventId::COPY>;

// ---- row ----

template <class Gen, HolidayEventId E, class Cell>
void HolidayCelebrationRowView<Gen, E, Cell>::OnAwake() {
    Gen::OnAwake();
    _bind();
}

// Finds the row's cells and prepares the lock cover. SetInfo calls it again for each draw, so it
// looks only for cells still missing and sets the cover up just once.
template <class Gen, HolidayEventId E, class Cell>
void HolidayCelebrationRowView<Gen, E, Cell>::_bind() {
    const HolidayNestedKeys& keys = holidayNestedKeys(E);
    for (std::size_t c = 0; c < _items.size(); ++c)
        if (!_items[c]) _items[c] = attachKey<Cell>(this->_ui_binder, keys.celebration_cells[c]);
    if (_lock || !this->c_luck_bg) return;
    _lock = this->c_luck_bg->node()->template getOrAddComponent<engine::ClipPlayer>();
    // The cover is switched on and off by _Lock2UnLockCheck, which picks the clip itself; a clip
    // starting on activation would get in the way of that choice.
    _lock->setPlayOnEnable(false);
    for (const char* json : kLockClips) {
        std::string error;
        // A clip that cannot be parsed is logged and left out, and the remaining ones are still
        // added.
        if (auto clip = engine::Clip::parse(json, error))
            _lock->addClip(clip);
        else
            engine::log::error("celebration lock clip: {}", error);
    }
}

// Draws one row of the board. The cover is settled before the cells are looked up, so it is right
// even when the row has no data and the method returns early.
template <class Gen, HolidayEventId E, class Cell>
void HolidayCelebrationRowView<Gen, E, Cell>::SetInfo(int32_t index, bool is_lock, CelebrationBuyClick buy_click) {
    _bind();
    row_index = index;
    _Lock2UnLockCheck(index, is_lock);
    HolidayEvent& event = ev(E);
    const auto* cells = event.utils.GetCelebrationRowInfos(index);
    if (!cells) return;
    show(this->c_image_red_point, event.utils.CelebrationRedDot(index, true));
    // Columns count from 0 and serve both as the index of the cell and as the key in the row's
    // data.
    for (std::size_t c = 0; c < _items.size(); ++c) {
        Cell* cell = _items[c];
        if (!cell) continue;
        // A column the row lacks shows nothing rather than what the pooled row drew before.
        const bool present = cells->find(static_cast<int32_t>(c)) != nullptr;
        cell->node()->setActive(present);
        // Each cell gets its own copy of the callback, so it must not be moved from inside this
        // loop.
        if (present) cell->SetInfo(index, static_cast<int32_t>(c), buy_click);
    }
}

// Chooses among three states. A locked row shows the shut cover. An open row whose flag is not set
// plays the opening and sets the flag. An open row whose flag is set hides the cover. A row that
// opens between two draws therefore goes from shut to opening, and from the next draw on has no
// cover.
template <class Gen, HolidayEventId E, class Cell>
void HolidayCelebrationRowView<Gen, E, Cell>::_Lock2UnLockCheck(int32_t index, bool is_lock) {
    engine::Node* cover = this->c_luck_bg ? this->c_luck_bg->node() : nullptr;
    if (!cover) return;
    const std::string key = holidayCelebrationUnlockKey(User::uid, index);
    Tavrel::LocalData& local = Tavrel::LocalData::getInstance();
    if (!is_lock && local.getBool(key)) {
        if (_lock) _lock->play(kUnlock);
        cover->setActive(false);
        return;
    }
    // A pooled row may come from an open row that hid its cover.
    cover->setActive(true);
    if (is_lock) {
        if (_lock) _lock->play(kLock);
        return;
    }
    if (_lock) _lock->play(kLock2Unlock);
    // Stored when the animation starts, not when it ends, so a redraw or a closed panel in the
    // middle of it does not make it play again.
    local.setBool(key, true);
}

// The row's member functions are defined only in this file, so each event's version has to be
// instantiated here for other files to link against it.
template class HolidayCelebrationRowView<UICodeGenerate::HolidayCelebrationRowUITplGen, HolidayEventId::HOLIDAY,
                                         HolidayCelebrationItemUITpl>;
template class HolidayCelebrationRowView<UICodeGenerate::HolidayCopyCelebrationRowUITplGen, HolidayEventId::COPY,
                                         HolidayCopyCelebrationItemUITpl>;

// ---- panel ----

template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::OnAwake() {
    HolidayPanel<Gen>::OnAwake();
    useRowTemplate(_rows, this->_ui_binder, holidayNestedKeys(E).celebration_row);
    _thing = attach<UIThing>(this->c_uithinguitpl);
    setText(this->c_text_content, Lang::get("ACTIVITY_HOLIDAY_CELEBRATION_BANNER"));
}

// Attaches the observers before the request goes out, so an answer cannot arrive while nobody is
// listening.
template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::OnShow() {
    HolidayEvent& event = ev(E);
    Observer::getInstance().attach(event.variant.celebration_update, {this, &HolidayCelebrationPanelView::_OnUpdate},
                                   true);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &HolidayCelebrationPanelView::_RefreshThing}, true);
    HolidayPanel<Gen>::OnShow();
    event.command.RequestCelebrationInfo();
}

// Has to detach the same codes and methods that OnShow attached, or a hidden panel would go on
// rebuilding rows and each new show would add to its observers.
template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::OnHide() {
    HolidayPanel<Gen>::OnHide();
    Observer::getInstance().detach(ev(E).variant.celebration_update, {this, &HolidayCelebrationPanelView::_OnUpdate});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &HolidayCelebrationPanelView::_RefreshThing});
}

template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::OnDestroyed() {
    // The pooled rows are unloaded while the panel's own nodes still exist, before the base class
    // tears it down.
    _rows.UnloadAllAsset();
    HolidayPanel<Gen>::OnDestroyed();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::_OnUpdate(const engine::Any&) {
    // All rows go back to the pool before _ShowItem spawns them again; otherwise each update would
    // add a second set below the first.
    _rows.DespawnToHideLayer(0);
    _ShowItem();
}

template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::_ShowItem() {
    HolidayEvent& event = ev(E);
    // Nothing is drawn until the proxy holds a board, as may be the case before the first answer
    // has arrived.
    if (event.proxy.dic_celebration.empty()) return;
    _RefreshThing();
    engine::Node* content = this->c_content_root ? this->c_content_root->node() : nullptr;
    // The board is copied first: the coin line fires the info code, whose listeners may run anything.
    std::vector<int32_t> row_indexes;
    // Only the row indexes are copied. Each row reads its cells afresh in SetInfo, so the loop
    // below holds no reference into the board.
    for (const auto& [index, cells] : event.proxy.dic_celebration) row_indexes.push_back(index);
    for (int32_t index : row_indexes)
        if (Row* row = _rows.Spawn(content, 0)) {
            // A row taken from the pool may sit anywhere among its siblings. Moving each one to
            // the end in turn keeps the display in the order of the indexes.
            row->node()->setAsLastSibling();
            row->SetInfo(index, event.utils.IsCelebrationRowLock(index),
                         {this, &HolidayCelebrationPanelView::_OnBuyClick});
        }
}

// Draws the coin icon, the amount held and the banner. It runs on each change of money as well as
// with each rebuild of the rows.
template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::_RefreshThing(const engine::Any&) {
    HolidayEvent& event = ev(E);
    const int32_t coin = event.variant.coin_money;
    // The icon is made with a count of 0, since the amount held is written in the text line below.
    if (_thing)
        if (ThingPtr thing = ThingFactory::create(thingText(kThingMoney, coin, 0)))
            _thing->showThing(thing, false, false, false, false, true);
    setText(this->c_text_money_count, std::to_string(User::getMoney(coin)));
    if (this->c_image_banner) event.proxy.SetBanner(this->c_image_banner.get(), ActivityHolidayTab::CELEBRATION);
    // Tells the listeners of the info code, among them the boss scenes, to redraw. This method
    // must never be attached to that code itself, or it would trigger itself without end.
    Observer::getInstance().update(ObserverCode::ACTIVITY_HOLIDAY_INFO);
}

// Checks everything again at the moment of the click, as the board or the coins may have changed
// since the cell was drawn. The order sets which message the player sees: a locked row comes
// before a used-up limit, and both come before a lack of coins.
template <class Gen, HolidayEventId E, class Row>
void HolidayCelebrationPanelView<Gen, E, Row>::_OnBuyClick(int32_t row_index, int32_t col_index) {
    HolidayEvent& event = ev(E);
    if (event.utils.IsCelebrationRowLock(row_index)) return Prompt::autoAlert(Lang::get("物品尚未解锁，不能购买"));
    // Despite its name, the call returns true while the cell can still be bought; false leads to
    // the message that the reward has been redeemed.
    if (!event.utils.IsCelebrationBuyLimit(row_index, col_index)) return Prompt::autoAlert(Lang::get("奖励已经兑换"));
    const auto* config = event.utils.GetCelebrationConfig(row_index, col_index);
    if (!config) return;
    const int32_t coin = event.variant.coin_money;
    // Too few coins open the dialog on how to get more, and the purchase ends here.
    if (!User::CheckMoneyEnough(coin, config->money_count()))
        return Utils::ShowHowToGetDialog(kThingMoney, coin, User::getMoney(coin));
    // The request is sent only from the confirmation's callback. The callback ignores the count it
    // is given, as the request needs just the row and the column.
    Utils::ShowShopBuyCountConfirm(
        config->reward_content(), config->money_type(), config->money_count(), 1,
        {this, [row_index, col_index](int32_t) { ev(E).command.RequestBuyCelebration(row_index, col_index, nullptr); }},
        false, "", false);
}

// Instantiated after all the panel's members are defined, since an instantiation covers only those
// defined before it.
template class HolidayCelebrationPanelView<UICodeGenerate::PanelHolidayCelebrationUITplGen, HolidayEventId::HOLIDAY,
                                           HolidayCelebrationRowUITpl>;
template class HolidayCelebrationPanelView<UICodeGenerate::PanelHolidayCopyCelebrationUITplGen, HolidayEventId::COPY,
                                           HolidayCopyCelebrationRowUITpl>;

namespace {
// Constructed at static initialization to register each panel class for the celebration tab of its
// event.
const HolidayPanelClass<PanelHolidayCelebrationUITpl> kPanel{HolidayEventId::HOLIDAY, ActivityHolidayTab::CELEBRATION};
const HolidayPanelClass<PanelHolidayCopyCelebrationUITpl> kCopyPanel{HolidayEventId::COPY,
                                                                     ActivityHolidayTab::CELEBRATION};
}  // namespace
