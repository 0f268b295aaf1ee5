// The gift tab: free day gifts, store gifts and custom gifts whose two rewards the player picks.
#include "Game/Holiday/ui/HolidayCustomGift.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "Game/Holiday/ui/HolidayWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "ItemGrowAwadUITplGen.h"
#include "PanelHolidayCopyGiftUITplGen.h"
#include "PanelHolidayGiftUITplGen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

// Seconds in a day; _writeRefreshClock reduces its time left by this before it writes the label.
constexpr int32_t kDay = 86400;
using Game::UIThingSelectable;

// A null result means no reward to the callers here: showPick falls back to the empty look, and
// the dialog's candidate list skips the entry.
ThingPtr thingOf(const std::string& text) { return ThingFactory::ReadThing(text, "holiday config reply, gift reward"); }

// A slot showing a pick, or the empty look.
void showPick(UIThingSelectable* slot, const std::string& pick, bool picked_look) {
    // The dialog passes its slot fields straight in, and those stay null when the binder has no
    // such cell.
    if (!slot) return;
    ThingPtr thing = thingOf(pick);
    if (!thing) {
        // The tips handlers test slot->thing, so leaving an old thing here would let an empty slot
        // show the tips of a pick already taken back.
        slot->thing = {};
        slot->HideThingAll();
        return slot->SetNoItem();
    }
    slot->showThing(thing, false, false, false, false, true);
    // The two picked slots ask for the selecting icon; the third slot, whose reward is fixed by
    // the config, passes false.
    if (picked_look)
        slot->SetSelectingIcon();
    else
        slot->SetNoSelecting();
}

// One gift pack; the same row serves both events.
class HolidayGiftItemAwadUITpl
    : public engine::FreshCloneable<HolidayGiftItemAwadUITpl, UICodeGenerate::ItemGrowAwadUITplGen> {
  public:
    // Binds the row to a gift and redraws it. Rows come from a pool and may have shown another
    // gift, so both button states and the red dot are set explicitly instead of relying on the
    // prefab. bought is the count the panel took from the proxy for this gift.
    void SetInfo(HolidayEvent& event, const HolidayGiftRow& config, int32_t bought) {
        _event = &event;
        _config = config;
        _buy_count = bought;
        // With a buy_count of 3 and 1 bought, left is 2 and the label reads "2/3". At 0 or below
        // the row counts as sold out, which also blocks the custom dialog and the tips.
        const int32_t left = config->buy_count() - bought;
        _is_count_enough = left > 0;
        holidayShow(c_image_week, true);
        holidayShow(c_image_monty, false);
        holidayShow(c_image_bg_top, false);
        auto& charge = ChargeManager::getInstance();
        // The product may be null, for which the code below has fallbacks: the old price shows the
        // raw config text, the price reads as free and the bought button gets an empty price.
        auto product = charge.getChargeConfig(config->charge_cfg_id());
        if (c_text_old_price)
            c_text_old_price->setText(product ? charge.GetLocalizationPriceTextOfText(product, config->old_price())
                                              : config->old_price());
        if (c_text_count)
            c_text_count->setText(Lang::get("剩余次数：") + std::to_string(left) + "/" +
                                  std::to_string(config->buy_count()));
        const bool free = !product || product->price() == 0;
        // Kept in a field because the buy label may first carry the prompt to choose rewards;
        // _RefreshPriceBtnName puts this price back once both picks are saved.
        _price_display = free ? Lang::get("FREE") : charge.GetLocalizationPriceText(product);
        holidayShow(c_image_red_point, false);
        const bool day_gift = config->gift_type() == static_cast<int32_t>(ActivityHolidayGiftType::DAY_GIFT);
        if (left < 1) {
            holidayShow(c_button_buy, false);
            holidayShow(c_button_buyed, true);
            if (c_text_price_buyed)
                c_text_price_buyed->setText(product ? charge.GetLocalizationPriceText(product) : "");
            // Must follow the price text above: the clock writes into the same label, so a
            // sold-out day gift ends up showing the countdown instead of its price.
            if (day_gift) startCountdown();
        } else {
            holidayShow(c_button_buy, true);
            holidayShow(c_button_buyed, false);
            holidayShow(c_image_red_point, free);
            // A day gift with buys left needs no clock, so a tick left from an earlier sold-out
            // showing of this row is dropped.
            if (day_gift) stopCountdown();
        }
        if (c_text_name) c_text_name->setText(Lang::get(config->name()));
        // _Create settles _is_custom_gift for the new config, and _RefreshPriceBtnName reads it,
        // so the label has to come second.
        _Create();
        _RefreshPriceBtnName();
    }

    const HolidayGiftRow& config() const { return _config; }
    bool isCustom() const { return _is_custom_gift; }
    const std::vector<UIThingSelectable*>& slots() const { return _selectables; }

  protected:
    // One button, three ways: a custom gift not ready to buy opens the dialog, a free day gift is
    // claimed by its gift id, and the rest goes to the platform purchase by its charge id. The
    // custom check comes first so that a purchase cannot start before the proxy accepts the picks.
    void _OnClickButton_buy() override {
        ItemGrowAwadUITplGen::_OnClickButton_buy();
        if (!_event || !_config) return;
        // Slot 0 names no particular pick and leaves it to the dialog's Show to start on the first
        // or second one.
        if (_is_custom_gift && !_event->proxy.CustomGiftCanBuy(_config->gift_config_id())) return _ShowCustomDialog(0);
        const bool free_day = _config->gift_type() == static_cast<int32_t>(ActivityHolidayGiftType::DAY_GIFT) &&
                              _config->charge_cfg_id() == 0;
        if (free_day) return _event->proxy.BuyFreeGift(_config->gift_id());
        // The callback captures this local copy, so it does not read row fields that SetInfo may
        // have changed by the time the purchase answers. It then asks for fresh state, from which
        // the buy counts are drawn again.
        HolidayEvent* event = _event;
        GameSDKManager::getInstance().Purchase(_config->charge_cfg_id(),
                                               {this, [event] {
                                                    event->command.requestInfo({});
                                                    Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
                                                }});
    }
    // Dropping the config makes clicks, label refreshes and a late dialog callback return early
    // until SetInfo binds the row again. The reward cells stay with the row until the next _Create
    // or OnDestroyed.
    void OnDeactivated() override {
        stopCountdown();
        _config.reset();
        ItemGrowAwadUITplGen::OnDeactivated();
    }
    // The cells go back before the base class tears the row down, since they were spawned under
    // its content node.
    void OnDestroyed() override {
        returnContents();
        ItemGrowAwadUITplGen::OnDestroyed();
    }

  private:
    // The row's id serves as the key under which plain reward cells are shown and returned, so one
    // row's redraw does not take back the cells of another.
    int group() const { return static_cast<int>(id()); }

    void OnAwake() override {
        ItemGrowAwadUITplGen::OnAwake();
        if (c_uithingselectableuitpl) {
            // The component is added before the node becomes the pool's template, as the pool
            // hands out cells of this component type.
            Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingSelectable>(c_uithingselectableuitpl->node());
            _pool.SetTemplateObjectTemplate(c_uithingselectableuitpl->node());
        }
    }

    // Clears both kinds of content, because a reused row may turn from a custom gift into a plain
    // one or back. _selectables holds borrowed pointers to the pool's cells and must be emptied
    // together with them.
    void returnContents() {
        _pool.DespawnAllToHideLayer();
        holidayReturnRewards(group());
        _selectables.clear();
    }

    // Rebuilds the reward area. A gift_config_id of 0 marks a plain gift, whose reward text goes
    // to the shared reward display; other gifts get three cells from the row's own pool, filled by
    // _RefreshCustomDisplay.
    void _Create() {
        returnContents();
        _is_custom_gift = _config->gift_config_id() != 0;
        engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
        if (!_is_custom_gift) return holidayShowRewards(content, _config->reward(), group());
        if (!content) return;
        // Slots 1 and 2 are the player's picks and slot 3 is the fixed reward. Slot n lands at
        // index n - 1 of _selectables; if a spawn fails the list stays shorter than 3 and
        // _RefreshCustomDisplay leaves the cells unfilled.
        for (int slot = 1; slot <= 3; ++slot) {
            UIThingSelectable* cell = _pool.Spawn(content);
            if (!cell) continue;
            cell->node()->setAsLastSibling();
            // Slot 3 sets neither of these two handlers itself, and a pooled cell may have served
            // as slot 1 or 2 before.
            cell->on_no_thing_click = {};
            cell->on_long_press = {};
            if (slot < 3) {
                // An empty slot and a filled one both lead to the dialog, opened on the slot that
                // was clicked. The slot number is captured by value because the loop variable is
                // gone by then.
                cell->on_no_thing_click = {this, [this, slot] { _ShowCustomDialog(slot); }};
                cell->onIconClick = {this, [this, slot](const ThingPtr&) { _ShowCustomDialog(slot); }};
                cell->on_long_press = {this, [this, cell] { _ShowTips(cell); }};
            }
            _selectables.push_back(cell);
        }
        _RefreshCustomDisplay();
    }

    // Runs from _Create and again when the dialog reports a saved pick. The button label comes
    // before the size check, so it is brought up to date even when the cells could not all be
    // spawned.
    void _RefreshCustomDisplay() {
        _RefreshPriceBtnName();
        if (!_event || !_config || _selectables.size() < 3) return;
        const int32_t id = _config->gift_config_id();
        const HolidayCustomPick& pick = _event->proxy.GetCustomSelect(id);
        showPick(_selectables[0], pick.first_reward(), true);
        showPick(_selectables[1], pick.second_reward(), true);
        showPick(_selectables[2], _event->proxy.GetCustomGiftConfig(id).vip_rewards(), false);
    }

    void _RefreshPriceBtnName() {
        if (!c_text_price || !_event || !_config) return;
        const bool choose = _is_custom_gift && !_event->proxy.CustomGiftCanBuy(_config->gift_config_id());
        c_text_price->setText(choose ? Lang::get("前往自选") : _price_display);
    }

    // A sold-out row gives no tips, and neither does a slot without a pick.
    void _ShowTips(UIThingSelectable* slot) {
        if (_is_count_enough && slot && slot->thing) slot->ShowTips();
    }

    void _ShowCustomDialog(int slot) {
        if (!_is_count_enough || !_event || !_config) return;
        // The dialog may report its save after this row is gone, so the callback holds a Ref and
        // tests it before touching the row.
        openHolidayCustomGift(_event->variant.id, _config->gift_config_id(), slot,
                              [row = engine::Ref<HolidayGiftItemAwadUITpl>(this)] {
                                  if (row) row->_RefreshCustomDisplay();
                              });
    }

    // The clock is written at once; only the second's tick asks for the state, as every state reply draws the
    // row again.
    void startCountdown() {
        // stopCountdown unregisters with the same object and method, so the two calls must keep
        // naming the same pair.
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &HolidayGiftItemAwadUITpl::OnSecondsUpdate});
        _writeRefreshClock();
    }
    void stopCountdown() {
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HolidayGiftItemAwadUITpl::OnSecondsUpdate});
    }
    // A sold-out day gift counts down to the daily refresh, then asks for the state again.
    void OnSecondsUpdate() {
        // The event is tested first because _writeRefreshClock also answers 0 for a row without an
        // event, which must not pass for a refresh that is due.
        if (_event && _writeRefreshClock() == 0) _event->command.requestInfo({});
    }
    // Writes the time left until the daily refresh; answers it.
    int32_t _writeRefreshClock() {
        if (!_event) return 0;
        // A refresh time already past is held at 0. The modulo shapes the text alone: with 90000
        // seconds left the label shows 3600, one hour, while 90000 is returned, so the state
        // request waits for the real refresh.
        const int32_t left = std::max(0, _event->proxy.next_refresh_day_gift_timestamp - Tavrel::TimeUtil::now());
        if (c_text_price_buyed) c_text_price_buyed->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(left % kDay));
        return left;
    }

    HolidayEvent* _event = nullptr;
    // Empty until SetInfo and again after OnDeactivated; the handlers use that as the sign of an
    // unbound row.
    HolidayGiftRow _config;
    int32_t _buy_count = 0;
    bool _is_count_enough = false;
    bool _is_custom_gift = false;
    std::string _price_display;
    // Borrowed from _pool in slot order; filled for custom gifts and left empty for plain ones.
    std::vector<UIThingSelectable*> _selectables;
    Tavrel::SceneObjectPool<UIThingSelectable> _pool;  // the row's own slot cells
};

// The gift list shared by both events. Gen brings the bound widgets, HolidayPanel brings the event
// and the tab, and Redraw rebuilds the rows from the event's config and the proxy's buy counts.
template <class Gen>
class HolidayGiftPanel : public HolidayPanel<Gen> {
  protected:
    void OnAwake() override {
        HolidayPanel<Gen>::OnAwake();
        if (this->c_itemgrowawaduitpl) _pool.SetTemplateObjectTemplate(this->c_itemgrowawaduitpl->node());
    }
    void OnHide() override {
        HolidayPanel<Gen>::OnHide();
        _pool.DespawnAllToHideLayer();
    }
    // Both notices can change buy counts, and those decide a row's place in the list as well as
    // its look, so the list is rebuilt as a whole.
    std::vector<ObserverCode> RedrawCodes() const override {
        return {ObserverCode::ACTIVITY_HOLIDAY_INFO, ObserverCode::ACTIVITY_HOLIDAY_BUY_FREE_GIFT};
    }
    engine::Text* CountDownLabel() override { return this->c_text_count_down.get(); }

    // Two passes over the same config: the first adds gifts with buys left, the second appends the
    // sold-out ones below. Swapping them would put sold-out plain gifts on top.
    void Redraw() override {
        _pool.DespawnAllToHideLayer();
        this->event().proxy.SetBanner(this->c_image_banner.get(), this->tab());
        _AddGiftItem(false);
        _AddGiftItem(true);
    }

  private:
    // Gifts with buys left (custom ones on top), then sold-out ones; day gifts before cycle gifts.
    void _AddGiftItem(bool sold_out) {
        HolidayEvent& event = this->event();
        engine::Node* content = this->c_scroll_view_content ? this->c_scroll_view_content->node() : nullptr;
        if (!content) return;
        // The outer loop over types is what puts day gifts ahead of cycle gifts; the inner loop
        // walks the whole config for both types.
        for (auto type : {ActivityHolidayGiftType::DAY_GIFT, ActivityHolidayGiftType::CYCLE_GIFT}) {
            for (const auto& [id, gift] : event.config.dic__cfg_id__gift_config) {
                if (gift->gift_type() != static_cast<int32_t>(type)) continue;
                // Day and cycle gifts have separate buy counters in the proxy, so the type picks
                // which one to ask.
                const int32_t bought = type == ActivityHolidayGiftType::DAY_GIFT
                                           ? event.proxy.dayGiftBought(gift->gift_id())
                                           : event.proxy.cycleGiftBought(gift->gift_id());
                // Skips gifts that belong to the other pass. With buy_count 2 and 2 bought, the
                // comparison gives false, which equals sold_out in the first pass and differs in
                // the second, so the row is added there.
                if ((gift->buy_count() - bought > 0) == sold_out) continue;
                HolidayGiftItemAwadUITpl* row = _pool.Spawn(content);
                if (!row) continue;
                row->SetInfo(event, gift, bought);
                // Putting custom gifts first reverses their order: if A is handled before B, B
                // ends up above A. A custom cycle gift therefore stands above custom day gifts.
                // Sold-out custom gifts get no such lift.
                if (!sold_out && gift->gift_config_id() != 0)
                    row->node()->setAsFirstSibling();
                else
                    row->node()->setAsLastSibling();
            }
        }
    }

    Tavrel::SceneObjectPool<HolidayGiftItemAwadUITpl> _pool;
};

class PanelHolidayGiftUITpl : public HolidayGiftPanel<UICodeGenerate::PanelHolidayGiftUITplGen> {};
class PanelHolidayCopyGiftUITpl : public HolidayGiftPanel<UICodeGenerate::PanelHolidayCopyGiftUITplGen> {};

// The panel classes live in an unnamed namespace and cannot be named from other source files;
// these constants tie them to their event and to the gift tab.
const HolidayPanelClass<PanelHolidayGiftUITpl> kGift{HolidayEventId::HOLIDAY, ActivityHolidayTab::GIFT};
const HolidayPanelClass<PanelHolidayCopyGiftUITpl> kCopyGift{HolidayEventId::COPY, ActivityHolidayTab::GIFT};
const Tavrel::ScreenClass<CustomizeGiftUIDialog> kCustom{CustomizeGiftUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ActivityHolidayCopyCustomizeGiftUIDialog> kCopyCustom{
    ActivityHolidayCopyCustomizeGiftUIDialog::PREFAB_PATH};

}  // namespace

// An event other than HOLIDAY gets the copy event's dialog, so a further event would need its own
// branch here.
void openHolidayCustomGift(HolidayEventId event, int32_t config_id, int slot, std::function<void()> on_saved) {
    if (event == HolidayEventId::HOLIDAY) return CustomizeGiftUIDialog::Open(config_id, slot, std::move(on_saved));
    ActivityHolidayCopyCustomizeGiftUIDialog::Open(config_id, slot, std::move(on_saved));
}

// The custom gift dialog.

template <class Gen>
void HolidayCustomGiftDialog<Gen>::Open(int32_t config_id, int slot, std::function<void()> on_saved) {
    using Self = std::conditional_t<std::is_same_v<Gen, UICodeGenerate::CustomizeGiftUIDialogGen>,
                                    CustomizeGiftUIDialog, ActivityHolidayCopyCustomizeGiftUIDialog>;
    // Self is the concrete dialog that belongs to Gen, as this template is merely its base. If the
    // load fails, nothing is added as a pop-up and on_saved is dropped uncalled.
    auto* dialog = Tavrel::UIManager::instance().LoadUI<Self>();
    if (!dialog) return;
    Tavrel::PopUpManager::instance().AddPopUp<Self>({.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
    dialog->Show(config_id, slot, std::move(on_saved));
}

// Sets up three fixed slot cells, which stay for the dialog's life, and the pool that supplies the
// candidates. Handlers are bound once here because they read the current choice from the fields
// when they run.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::OnAwake() {
    Gen::OnAwake();
    // Answers null for an unbound widget, which is why the slots are tested before use throughout
    // the dialog.
    auto cell = [](const auto& binder) -> UIThingSelectable* {
        return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingSelectable>(binder->node()) : nullptr;
    };
    if (this->c_uithingselectableuitpl) {
        cell(this->c_uithingselectableuitpl);
        _pool.SetTemplateObjectTemplate(this->c_uithingselectableuitpl->node());
    }
    _select_1 = cell(this->c_selecting_1);
    _select_2 = cell(this->c_selecting_2);
    _vip = cell(this->c_selecting_3);
    if (this->c_content_root)
        if (auto group = this->c_content_root->node()->template getComponent<engine::CanvasGroup>())
            _canvas_group = group.get();
    if (_select_1) {
        // An empty slot and a filled one share one handler with clear set: clicking the slot being
        // chosen takes its pick back, clicking the other one just moves the choosing there.
        _select_1->on_no_thing_click = {this, [this] { _OnNoThingFirstClick(true); }};
        _select_1->onIconClick = {this, [this](const ThingPtr&) { _OnNoThingFirstClick(true); }};
        _select_1->on_long_press = {this, [this] { _OnLongPress(_select_1); }};
    }
    if (_select_2) {
        _select_2->on_no_thing_click = {this, [this] { _OnNoThingSecondClick(true); }};
        _select_2->onIconClick = {this, [this](const ThingPtr&) { _OnNoThingSecondClick(true); }};
        _select_2->on_long_press = {this, [this] { _OnLongPress(_select_2); }};
    }
}

// Loads the saved picks into working copies that the clicks change; the proxy's saved pick is not
// touched here, and the server hears of changes through the ok button.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::Show(int32_t config_id, int slot, std::function<void()> on_saved) {
    HolidayProxy& proxy = HolidayEvent::get(eventId()).proxy;
    _config = proxy.GetCustomGiftConfig(config_id);
    const HolidayCustomPick& saved = proxy.GetCustomSelect(config_id);
    _on_select_over = std::move(on_saved);
    selecting_first = saved.first_reward();
    selecting_second = saved.second_reward();
    // Slot 1 or 2 is taken as asked. For slot 0, a saved first pick with an empty second starts on
    // the second; with both empty or both saved it starts on the first.
    const bool second = slot == 2 || (slot != 1 && !selecting_first.empty() && selecting_second.empty());
    _is_selecting_first = !second;
    selecting_vip = saved.vip_reward();
    _DisplaySelecting();
    if (_select_1) _select_1->TabSelecting(_is_selecting_first);
    if (_select_2) _select_2->TabSelecting(!_is_selecting_first);
    _SpawnRewards();
}

// Makes the first slot the one being chosen. Its pick is cleared solely when it was already the
// chosen slot, so coming over from the second slot keeps it.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnNoThingFirstClick(bool clear) {
    if (clear && _is_selecting_first && !selecting_first.empty()) selecting_first.clear();
    // Set before _SpawnRewards, which reads it to decide whose candidates to list.
    _is_selecting_first = true;
    _SpawnRewards();
    _DisplaySelecting();
    if (_select_1) _select_1->TabSelecting(true);
    if (_select_2) _select_2->TabSelecting(false);
}

// The mirror of _OnNoThingFirstClick for the second slot; a change to one most likely belongs in
// the other too.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnNoThingSecondClick(bool clear) {
    if (clear && !_is_selecting_first && !selecting_second.empty()) selecting_second.clear();
    _is_selecting_first = false;
    _SpawnRewards();
    _DisplaySelecting();
    if (_select_1) _select_1->TabSelecting(false);
    if (_select_2) _select_2->TabSelecting(true);
}

template <class Gen>
void HolidayCustomGiftDialog<Gen>::_DisplaySelecting() {
    showPick(_select_1, selecting_first, true);
    showPick(_select_2, selecting_second, true);
    // The third slot is not picked by the player, so it is drawn from the config and not from the
    // working copies.
    showPick(_vip, _config.vip_rewards(), false);
}

// Lists the candidates of the slot being chosen and fades them in, marking the one that matches
// the current pick.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::_SpawnRewards() {
    _pool.DespawnAllToHideLayer();
    if (_canvas_group) {
        // A fade still running from an earlier click would keep writing the alpha, so it is
        // stopped before the reset to 0. The new tween is given the same node as target, which
        // lets the next call find it.
        engine::TweenRunner::instance().killTweensOf(_canvas_group->node());
        _canvas_group->setAlpha(0);
        engine::tween::alpha(_canvas_group, 1, 0.3f).setTarget(_canvas_group->node());
    }
    if (!this->c_content_root) return;
    const std::string& list = _is_selecting_first ? _config.first_rewards() : _config.second_rewards();
    const std::string& pick = _is_selecting_first ? selecting_first : selecting_second;
    // The list holds rewards joined by '|': "1:100:5|1:200:1" gives two candidates. The parts are
    // views into the config's own text, so the config must stay unchanged during the loop.
    for (std::string_view part : Tavrel::splitViews(list, '|')) {
        if (part.empty()) continue;
        ThingPtr thing = thingOf(std::string(part));
        // Spawned under the dialog's id as group, the same key candidates() uses to find the cells
        // again.
        UIThingSelectable* cell =
            thing ? _pool.Spawn(this->c_content_root->node(), static_cast<int>(this->id())) : nullptr;
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->showThing(thing, false, true, false, false, true);
        // The match is by text, so a candidate is marked when the config writes it exactly as
        // _OnItemClick builds a pick, for example "1:100:5".
        if (part == pick)
            cell->SetSelecting();
        else
            cell->SetNoSelecting();
        cell->on_long_press = {};
        cell->on_no_thing_click = {};
        cell->onIconClick = {this, [this, cell](const ThingPtr&) { _OnCandidate(cell); }};
    }
}

template <class Gen>
const std::vector<UIThingSelectable*> HolidayCustomGiftDialog<Gen>::candidates() const {
    return _pool.GetActive(static_cast<int>(this->id()));
}

template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnCandidate(UIThingSelectable* cell) {
    // Read before the loop below, which wipes the marks. Clicking the candidate already marked
    // takes the pick back instead of choosing it again.
    const bool was_picked = cell->cur_state() == UIThingSelectable::State::Selecting_Arrow;
    for (UIThingSelectable* other : candidates()) other->SetNoSelecting();
    if (was_picked) return _OnItemClick({});
    cell->SetSelecting();
    // Kept last: _OnItemClick may rebuild the candidate list, after which this cell may be back in
    // the pool or show another reward.
    _OnItemClick(cell->thing);
}

// Stores a pick in the slot being chosen, or empties that slot when given no thing. It then moves
// on to a slot still lacking a pick; with both filled, the list and its marks stay as they are.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnItemClick(const ThingPtr& thing) {
    std::string& pick = _is_selecting_first ? selecting_first : selecting_second;
    // Builds type, id and count joined by colons: type 1, id 100, count 5 becomes "1:100:5".
    pick = thing ? std::to_string(thing->thing_type()) + ":" + std::to_string(thing->thing_id()) + ":" +
                       std::to_string(thing->count())
                 : std::string();
    // Needed for the case where both slots are filled, as neither branch below runs then to draw
    // the new pick.
    _DisplaySelecting();
    // A pick or a pick taken back alike moves the choosing to the first empty slot.
    if (selecting_first.empty())
        _OnNoThingFirstClick(true);
    else if (selecting_second.empty())
        _OnNoThingSecondClick(true);
}

template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnLongPress(UIThingSelectable* slot) {
    if (slot && slot->thing) slot->ShowTips();
}

template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnClickButton_ok() {
    // The event's variant decides whether the generated click handler runs as well; the close
    // button follows the same flag.
    if (holidayVariant(eventId()).custom_dialog_clicks) Gen::_OnClickButton_ok();
    // Sends both picks as they stand, an unfilled one as empty text. The reply may come after the
    // dialog is gone, hence the tested Ref; the opener is told before the dialog closes, so its
    // row redraws from the saved pick.
    HolidayEvent::get(eventId()).command.RequestSetCustomGift(_config.id(), selecting_first, selecting_second,
                                                              [dialog = engine::Ref<HolidayCustomGiftDialog>(this)] {
                                                                  if (!dialog) return;
                                                                  if (dialog->_on_select_over)
                                                                      dialog->_on_select_over();
                                                                  dialog->onBtnCloseClick();
                                                              });
}

// Leaves without sending anything, so the working picks are lost and the opener's callback is not
// run.
template <class Gen>
void HolidayCustomGiftDialog<Gen>::_OnClickButton_close() {
    if (holidayVariant(eventId()).custom_dialog_clicks) Gen::_OnClickButton_close();
    this->onBtnCloseClick();
}

// The template's bodies live in this source file, so both forms are instantiated here for the code
// that uses them elsewhere.
template class HolidayCustomGiftDialog<UICodeGenerate::CustomizeGiftUIDialogGen>;
template class HolidayCustomGiftDialog<UICodeGenerate::ActivityHolidayCopyCustomizeGiftUIDialogGen>;
