// The week card tab and the gold-priced gift tab: single offers bought through the store or for gold.
#include <cmath>

#include "Game/Common/PictureUtils.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "Game/Holiday/ui/HolidayScene.h"
#include "Game/Holiday/ui/HolidayWidgets.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "PanelHolidayCopyHeiwuUITplGen.h"
#include "PanelHolidayCopyWeekUITplGen.h"
#include "PanelHolidayHeiwuUITplGen.h"
#include "PanelHolidayWeekUITplGen.h"
#include "engine/anim/Clip.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/Global.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

// The week card.
template <class Gen>
class HolidayWeekPanel : public HolidayPanel<Gen> {
  protected:
    std::vector<ObserverCode> RedrawCodes() const override { return {ObserverCode::HOLIDAY_WEEK_INFO_REFREDH}; }
    engine::Text* CountDownLabel() override { return this->c_text_time.get(); }
    void OnHide() override {
        HolidayPanel<Gen>::OnHide();
        holidayReturnRewards(group());
    }

    // Rewards from the previous draw go back first, because this runs again on every week-info
    // code while the panel stays shown. That happens even when the week row is missing, in which
    // case nothing further is drawn.
    void Redraw() override {
        HolidayEvent& event = this->event();
        holidayReturnRewards(group());
        const HolidayWeekGiftRow& week = event.config.week_gift;
        if (!week) return;
        holidayAddRewards(this->c_first_content_thing ? this->c_first_content_thing->node() : nullptr, week->things(),
                          group());
        holidayAddRewards(this->c_everyday_content_thing ? this->c_everyday_content_thing->node() : nullptr,
                          week->every_thing(), group());
        auto& charge = ChargeManager::getInstance();
        if (this->c_local_text) {
            // The first event shows a fixed reference price; the copy the price of a product from its table.
            std::string old = "￥36000";
            if (event.variant.week_old_price_from_table) {
                auto product = charge.getChargeConfig(holidayCopyWeekOldCharge());
                // If the table has no such product, the label becomes empty; the fixed price above
                // is not a fallback for the copy event.
                old = product ? charge.GetLocalizationPriceTextOfText(product, product->price_text()) : std::string();
            }
            this->c_local_text->setText(old);
        }
        const bool bought = event.proxy.if_been_week_buy;
        if (event.variant.week_switches_effect)
            if (engine::Component* effect = this->bound("sdzhouka_effect")) effect->node()->setActive(bought);
        if (this->c_buy_text) {
            auto product = charge.getChargeConfig(week->charge_cfg_id());
            this->c_buy_text->setText(bought ? Lang::get("已购买")
                                             : (product ? charge.GetLocalizationPriceText(product) : std::string()));
        }
        if (this->c_button_ok) this->c_button_ok->setInteractable(!bought);
        // Only the first thing of the list is used: it gives both the icon and the count in the
        // text. If the list is empty, both widgets stay as they are.
        auto shown = ThingFactory::ReadThings(week->show_thing(), "holiday config reply, show_thing");
        if (!shown.empty() && shown.front()) {
            if (this->c_icon_image)
                if (auto sprite = Utils::loadSprite(shown.front()->icon_path(), this->ownerKey()))
                    this->c_icon_image->setSprite(sprite);
            if (this->c_icon_text) {
                this->c_icon_text->setText(Lang::format("week_content", std::to_string(shown.front()->count())));
                // The new text can change the label's size, so the parent is laid out at once.
                if (engine::Node* parent = this->c_icon_text->node()->parent())
                    engine::layout::rebuildImmediate(parent);
            }
        }
        if (this->c_num_text) this->c_num_text->setText(Lang::get("限购1次"));
    }

    void _OnClickButton_ok() override {
        Gen::_OnClickButton_ok();
        HolidayEvent& event = this->event();
        if (!event.config.week_gift) return;
        const int32_t charge = event.config.week_gift->charge_cfg_id();
        engine::log::debug("周卡的id为：{}", charge);
        // Nothing here marks the card as bought. The callback only requests the week info, and
        // Redraw takes the bought state from the proxy when HOLIDAY_WEEK_INFO_REFREDH arrives.
        GameSDKManager::getInstance().Purchase(charge, {this, [&event] { event.command.RequestGetWeekInfo(); }});
    }

  private:
    // The panel's own id is its reward group. Adding and returning must use the same number, or
    // the items of an earlier draw would stay behind.
    int group() const { return static_cast<int>(this->id()); }
};

// Turns a card about its vertical axis: the width scale runs from 1 to 0 at 0.25 s and back to 1
// at 0.5 s. The empty path targets the node that carries the player.
constexpr const char* kCardClip = R"({"name": "%s", "length": 0.5, "loop": false, "curves": [
    { "path": "", "property": "scaleX", "keys": [[0, 1], [0.25, 0], [0.5, 1]] } ]})";
// Equals the length in kCardClip; change both together, since the input mask is lifted and the
// effect shown after this time.
constexpr float kTurnSeconds = 0.5f;

// Puts the name into the JSON in place of the two characters "%s". The name is inserted as it is,
// so it must not need JSON escaping. A clip that fails to parse is logged and comes back null.
std::shared_ptr<const engine::Clip> cardClip(const char* name) {
    std::string json = kCardClip;
    json.replace(json.find("%s"), 2, name);
    std::string error;
    auto clip = engine::Clip::parse(json, error);
    if (!clip) engine::log::error("holiday card clip: {}", error);
    return clip;
}

// The list is taken by reference, so an empty one is changed to "0" in the proxy itself before its
// last entry is read.
int16_t lastBought(std::string& list) {
    if (list.empty()) list = "0";
    return holidaySellListLast(list);
}

// The discount as a whole percentage, rounded down: 20 against an old price of 30 gives 100 -
// 66.67 = 33.33, shown as "33%". An old price of 0 gives "0%" and avoids the division.
std::string sale(double price, double old_price) {
    if (old_price == 0) return "0%";
    return std::to_string(static_cast<int>(std::floor(100 - 100 * price / old_price))) + "%";
}

// The gold-priced gift ladder: an upper card sold for gold and a lower card sold through the store.
template <class Gen>
class HolidayHeiwuPanel : public HolidayPanel<Gen> {
  public:
    // The row whose rewards the upper card shows. When sold out it stays at the last row bought,
    // while the proxy's target becomes -1.
    int32_t goldTarget() const { return _targetGoldCfgId; }
    int32_t chargeTarget() const { return _targetChargeCfgId; }

  protected:
    void OnAwake() override {
        HolidayPanel<Gen>::OnAwake();
        // Gives a card image a clip player, or null if the image is not bound. If the clip did not
        // parse, the player is still returned, only without that clip.
        auto player = [](const auto& image, const char* clip) -> engine::ClipPlayer* {
            if (!image) return nullptr;
            auto* found = image->node()->template getOrAddComponent<engine::ClipPlayer>();
            if (auto made = cardClip(clip)) found->addClip(made);
            return found;
        };
        _animator_top = player(this->c_card_up, "card_up");
        _animator_bottom = player(this->c_card_down, "card_down");
    }
    // Reads the event's variant, so it may run only after Setup; the base tests ready() before
    // calling it.
    std::vector<ObserverCode> RedrawCodes() const override {
        return {this->event().variant.heiwu_update, ObserverCode::ACTIVITY_HOLIDAY_INFO};
    }
    engine::Text* CountDownLabel() override { return this->c_text_time_left.get(); }
    void OnShow() override {
        HolidayPanel<Gen>::OnShow();
        if (this->ready()) this->event().proxy.ShowBlackFight();
    }
    void OnHide() override {
        HolidayPanel<Gen>::OnHide();
        Observer::getInstance().detach(ObserverCode::REWARD_DIALOG_GLOSE, {this, &HolidayHeiwuPanel::_OnRewardClose});
        // Back to 0 so that the first Redraw of the next show fills the grids, which it skips
        // while a purchase type is set.
        _current_show_type = 0;
        holidayShow(this->c_heiwu_effect_charge, false);
        holidayShow(this->c_heiwu_effect_gold, false);
        holidayReturnRewards(group());
    }

    void Redraw() override {
        HolidayEvent& event = this->event();
        _RedrawGoldCard(event.proxy, event.variant.id);
        _RedrawChargeCard(event.proxy, event.variant.id);
        // With a purchase type set, a redraw updates prices and targets but leaves the old rewards
        // in the grids. PlayItemAnimator swaps them once the reward dialog closes, so the new
        // goods appear together with the card turn.
        if (_current_show_type <= 0) showItems();
    }

    // Only the row right after the last one bought is offered for gold; once none is, the last one shows as sold.
    void _RedrawGoldCard(HolidayProxy& proxy, HolidayEventId id) {
        // Every draw starts from the purchasable state, because an earlier draw may have left the
        // card greyed out and marked as sold.
        enable(this->c_button_receive_zhuanshi.get(), true);
        holidayShow(this->c_text_gold_finish, false);
        holidayShow(this->c_canvas_gold_price, true);
        const int32_t gold_last = lastBought(proxy.sell_gift_by_gold);
        const HolidayGiftSellConfig* gold_next = holidayGiftSell(id, gold_last + 1);
        const HolidayGiftSellConfig* gold_shown = gold_next;
        // With row 3 bought last, row 4 is offered if its type is 1. If row 4 is a store row or
        // does not exist, row 3 is shown as sold, even if a gold row follows further on.
        if (gold_next && gold_next->type == 1) {
            _targetGoldCfgId = proxy.targetGoldCfgId = gold_last + 1;
        } else {
            // The two targets part here: the panel keeps the last row to show its rewards, while
            // -1 in the proxy means there is nothing to buy and no card turn to play.
            _targetGoldCfgId = gold_last;
            proxy.targetGoldCfgId = -1;
            enable(this->c_button_receive_zhuanshi.get(), false);
            holidayShow(this->c_text_gold_finish, true);
            holidayShow(this->c_canvas_gold_price, false);
            gold_shown = holidayGiftSell(id, gold_last);
        }
        if (gold_shown) {
            setText(this->c_text_current_gold_price, std::to_string(gold_shown->price));
            setText(this->c_text_old_gold_price, std::to_string(gold_shown->old_price));
            setText(this->c_text_gold_sale, sale(gold_shown->price, gold_shown->old_price));
        }
    }

    // The store card takes the next row of its kind, skipping the gold rows; once none is left, the last one
    // shows as sold.
    void _RedrawChargeCard(HolidayProxy& proxy, HolidayEventId id) {
        enable(this->c_button_receive_chongzhi.get(), true);
        holidayShow(this->c_text_charge_finish, false);
        holidayShow(this->c_canvas_price_charge, true);
        const int32_t charge_last = lastBought(proxy.sell_gift_by_charge);
        const HolidayGiftSellConfig* charge_shown = nullptr;
        int32_t next = charge_last + 1;
        // With row 2 bought last, row 3 of type 1 and row 4 of type 2, the loop stops with next at
        // 4. It ends at the first id without a row, so ids must run without gaps for later rows to
        // be found.
        for (const HolidayGiftSellConfig* row = holidayGiftSell(id, next); row; row = holidayGiftSell(id, ++next)) {
            if (row->type != 2) continue;
            charge_shown = row;
            _targetChargeCfgId = proxy.targetChargeCfgId = next;
            break;
        }
        if (!charge_shown) {
            enable(this->c_button_receive_chongzhi.get(), false);
            holidayShow(this->c_text_charge_finish, true);
            holidayShow(this->c_canvas_price_charge, false);
            // As on the gold card, the panel keeps the last row for display and the proxy gets -1.
            _targetChargeCfgId = charge_last;
            proxy.targetChargeCfgId = -1;
            charge_shown = holidayGiftSell(id, charge_last);
        }
        if (charge_shown) {
            auto& charge = ChargeManager::getInstance();
            auto product = charge.getChargeConfig(charge_shown->charge_cfg_id);
            // In a store row old_price is the id of another charge product, whose price serves as
            // the old one; in a gold row it is the amount itself.
            auto old = charge.getChargeConfig(charge_shown->old_price);
            setText(this->c_text_current_charge_price, product ? charge.GetLocalizationPriceText(product) : "");
            setText(this->c_text_old_charge_price,
                    old ? charge.GetLocalizationPriceTextOfText(old, old->price_text()) : "");
            // The percentage comes from the products' numeric prices, not from the localized
            // texts. A missing product counts as 0, so without an old product the label reads
            // "0%".
            setText(this->c_text_charge_sale, sale(product ? product->price() : 0, old ? old->price() : 0));
        }
    }

    void _OnClickButton_receive_zhuanshi() override {
        Gen::_OnClickButton_receive_zhuanshi();
        HolidayEvent& event = this->event();
        // Looks up the proxy's target, not the panel's: the panel's still names the last row
        // bought after the ladder is sold out.
        const HolidayGiftSellConfig* row = holidayGiftSell(event.variant.id, event.proxy.targetGoldCfgId);
        if (!row) return Prompt::autoAlert(Lang::get("礼包已经购买完!"));
        _current_show_type = row->type;
        if (!Utils::checkThingEnough(ServerShared::ThingType::Money,
                                     static_cast<int32_t>(ServerShared::MoneyType::GOLD), row->price, true))
            return;
        Prompt::OKCancel options;
        options.ok_text = Lang::get("BUY");
        options.cancel_text = Lang::get("CANCEL");
        // Runs only on confirmation. The observer is attached before the request goes out, so that
        // the closing of the reward dialog cannot be missed. The row id is read from the proxy at
        // this moment, not kept from the click.
        options.ok_click_callback = {this, [this] {
                                         Tavrel::PopUpManager::instance().RemoveAllPopUp();
                                         Observer::getInstance().attach(ObserverCode::REWARD_DIALOG_GLOSE,
                                                                        {this, &HolidayHeiwuPanel::_OnRewardClose},
                                                                        false);
                                         HolidayEvent& event = this->event();
                                         event.command.RequestBuyHeiwuZhuanshi(event.proxy.targetGoldCfgId);
                                     }};
        Prompt::alertOKCancel(Lang::get("确认购买礼包?"), std::move(options));
    }

    // Goes straight to the store without the confirmation the gold card asks for. The type is set
    // and the observer attached before Purchase, so that redraws in the meantime hold back the
    // grids and the closing reward dialog starts the card turn.
    void _OnClickButton_receive_chongzhi() override {
        Gen::_OnClickButton_receive_chongzhi();
        HolidayEvent& event = this->event();
        const HolidayGiftSellConfig* row = holidayGiftSell(event.variant.id, event.proxy.targetChargeCfgId);
        if (!row) return;
        _current_show_type = row->type;
        Observer::getInstance().attach(ObserverCode::REWARD_DIALOG_GLOSE, {this, &HolidayHeiwuPanel::_OnRewardClose},
                                       false);
        GameSDKManager::getInstance().Purchase(row->charge_cfg_id, {this, [&event] { event.command.requestInfo({}); }});
    }

  private:
    int group() const { return static_cast<int>(this->id()); }

    // Greys the button's image, if it has one, and blocks input together, so that look and
    // behaviour agree. A null button is ignored.
    static void enable(engine::Button* button, bool on) {
        if (!button) return;
        if (auto image = button->node()->template getComponent<engine::Image>())
            Tavrel::EngineUIEx::SetGrey(image.get(), !on);
        button->setInteractable(on);
    }
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->setText(value);
    }

    // Both grids share one reward group, so it is returned once, before either is filled;
    // returning it inside _showItems would take away the upper card's items when the lower one is
    // filled.
    void showItems() {
        holidayReturnRewards(group());
        _showItems(_targetGoldCfgId, this->c_gridcontent_up ? this->c_gridcontent_up->node() : nullptr);
        _showItems(_targetChargeCfgId, this->c_gridcontent_down ? this->c_gridcontent_down->node() : nullptr);
    }
    void _showItems(int32_t id, engine::Node* grid) {
        // Row ids start at 1. This skips the initial -1 as well as a last-bought value of 0, when
        // there is no row to show.
        if (id < 1) return;
        if (const HolidayGiftSellConfig* row = holidayGiftSell(this->event().variant.id, id))
            holidayAddRewards(grid, row->reward, group());
    }

    // Works once per purchase: it detaches itself first, so reward dialogs closed later for other
    // reasons do not turn a card.
    void _OnRewardClose(const engine::Any&) {
        Observer::getInstance().detach(ObserverCode::REWARD_DIALOG_GLOSE, {this, &HolidayHeiwuPanel::_OnRewardClose});
        PlayItemAnimator();
    }
    // Fills both grids from the current targets, then turns only the card the purchase was made
    // on: type 1 the upper, type 2 the lower. A proxy target of -1 means that card has no next
    // row, so it does not turn.
    void PlayItemAnimator() {
        if (_current_show_type <= 0) return;
        showItems();
        const HolidayProxy& proxy = this->event().proxy;
        if (_current_show_type == 2 && proxy.targetChargeCfgId != -1)
            _PlayAnimator(_animator_bottom, "card_down", this->c_heiwu_effect_charge.get());
        if (_current_show_type == 1 && proxy.targetGoldCfgId != -1)
            _PlayAnimator(_animator_top, "card_up", this->c_heiwu_effect_gold.get());
    }
    // Masks the scene's input while the card turns. The effect is switched off now and on again
    // when the turn ends, so that it appears afresh even if it was still active from the last
    // purchase.
    void _PlayAnimator(engine::ClipPlayer* player, const char* state, engine::RectTransform* effect) {
        HolidayEventId id = this->event().variant.id;
        setSceneMask(id, true);
        if (player) player->play(state);
        if (effect) effect->node()->setActive(false);
        // The callback runs half a second later, so it keeps a Ref to the effect and tests it
        // before use instead of relying on the raw pointer.
        engine::Ref<engine::RectTransform> shown(effect);
        Tavrel::Global::Instance()->registerScheduleOnce(kTurnSeconds, {this, [this, shown, id] {
                                                                            if (shown) shown->node()->setActive(true);
                                                                            setSceneMask(id, false);
                                                                            // The purchase is over; from here on Redraw fills
                                                                            // the grids itself again.
                                                                            _current_show_type = 0;
                                                                        }});
    }
    static void setSceneMask(HolidayEventId id, bool on) {
        if (HolidaySceneBehaviour* scene = holidayScene(id)) scene->SetUIMask(on);
    }

    engine::ClipPlayer* _animator_top = nullptr;
    engine::ClipPlayer* _animator_bottom = nullptr;
    // The type of the row being bought: 1 for gold, 2 for the store, 0 for none. Any value above 0
    // keeps Redraw away from the reward grids.
    int _current_show_type = 0;
    int32_t _targetGoldCfgId = -1;
    int32_t _targetChargeCfgId = -1;
};

class PanelHolidayWeekUITpl : public HolidayWeekPanel<UICodeGenerate::PanelHolidayWeekUITplGen> {};
class PanelHolidayCopyWeekUITpl : public HolidayWeekPanel<UICodeGenerate::PanelHolidayCopyWeekUITplGen> {};
class PanelHolidayHeiwuUITpl : public HolidayHeiwuPanel<UICodeGenerate::PanelHolidayHeiwuUITplGen> {};
class PanelHolidayCopyHeiwuUITpl : public HolidayHeiwuPanel<UICodeGenerate::PanelHolidayCopyHeiwuUITplGen> {};

// These constants exist for their constructors, which register each panel's maker during static
// initialization; nothing refers to them by name.
const HolidayPanelClass<PanelHolidayWeekUITpl> kWeek{HolidayEventId::HOLIDAY, ActivityHolidayTab::WEEK_GIFT};
const HolidayPanelClass<PanelHolidayCopyWeekUITpl> kCopyWeek{HolidayEventId::COPY, ActivityHolidayTab::WEEK_GIFT};
const HolidayPanelClass<PanelHolidayHeiwuUITpl> kHeiwu{HolidayEventId::HOLIDAY, ActivityHolidayTab::BLACK_FIVE_GIFT};
const HolidayPanelClass<PanelHolidayCopyHeiwuUITpl> kCopyHeiwu{HolidayEventId::COPY,
                                                               ActivityHolidayTab::BLACK_FIVE_GIFT};

}  // namespace
