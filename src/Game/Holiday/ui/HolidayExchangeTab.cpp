// The goods exchange tab: the two holiday goods the player holds, one row per exchange with its remind switch,
// and the dialog that picks how many exchanges to make.
#include <algorithm>

#include "ExchangeGrowAwadCopyUITplGen.h"
#include "ExchangeGrowAwadUITplGen.h"
#include "ExchangeHolidayCopyUIDialogGen.h"
#include "ExchangeHolidayUIDialogGen.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Holiday/ui/HolidayDialogs.h"
#include "Game/Holiday/ui/HolidayExchangeDialog.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Holiday/ui/HolidayWidgets.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "IconGoodsUITplGen.h"
#include "PanelHolidayCopyGoodsExchangeUITplGen.h"
#include "PanelHolidayGoodsExchangeUITplGen.h"
#include "engine/render/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Goods without a record count as 0.
int owned(int32_t goods_id) {
    auto goods = GoodsManager::getInstance().getGoodsInfo(goods_id);
    return goods ? goods->getCount() : 0;
}

}  // namespace

// A small goods icon with its count.
class IconGoodsUITpl : public engine::FreshCloneable<IconGoodsUITpl, UICodeGenerate::IconGoodsUITplGen> {
  public:
    // A null thing leaves the icon as it was. A sprite that fails to load keeps the previous
    // picture, yet the image node is still switched on.
    void showThing(const ThingPtr& thing, bool hide_count) {
        if (!thing) return;
        thing_id = thing->thing_id();
        if (c_image_icon) {
            if (auto sprite = Utils::loadSprite(thing->icon_path(), ownerKey())) c_image_icon->setSprite(sprite);
            c_image_icon->node()->setActive(true);
        }
        if (c_text_count) c_text_count->setText(hide_count ? "" : std::to_string(thing->count()));
        // Quality is raised to at least 1 before the colour lookup, so 0 or a negative value takes
        // the colour of 1.
        const auto color = Tavrel::ColorUtil::getColor(std::max(1, thing->quality()));
        if (c_image_quality_frm) c_image_quality_frm->setColor({color.r, color.g, color.b, 0.9f});
    }
    int32_t thing_id = 0;
};

namespace {

// The two key structs differ just in the name of the row template inside the panel's binding; the
// panel hands it to its row pool.
struct FirstExchangeKeys {
    static constexpr const char* row = "ExchangeGrowAwadUITpl";
};
struct CopyExchangeKeys {
    static constexpr const char* row = "ExchangeGrowAwadCopyUITpl";
};

// One exchange in the list. SetInfo draws it and keeps the event, the config and the done count,
// which the button and the switch need later; both ignore input until those are set.
template <class Gen>
class HolidayExchangeRow : public engine::FreshCloneable<HolidayExchangeRow<Gen>, Gen> {
  public:
    void SetInfo(HolidayEvent& event, const HolidayGoodsExchangeRow& row, int32_t done, bool remind) {
        // Just a pointer is kept, so the event has to outlive the row. The config row must not be
        // null, as its fields are read below.
        _event = &event;
        config = row;
        exchange_count = done;
        // Set without notifying, so that drawing the row does not run the switch handler and send
        // the state back to the server.
        if (this->c_togglecheck_popup_switch) this->c_togglecheck_popup_switch->setIsOnWithoutNotify(remind);
        const std::vector<ThingPtr> needs = holiday::itemsOf(row->goods_need());
        // Exactly two needed items move the arrow 110 to the right, from -161 to -51, and the
        // reward grid by 100; any other number uses the first layout.
        const bool two = needs.size() == 2;
        if (this->c_image_arrow) this->c_image_arrow->node()->setAnchoredPosition({two ? -51.f : -161.f, -21.f});
        if (this->c_scroll_view_content_target)
            this->c_scroll_view_content_target->node()->setAnchoredPosition({two ? 100.f : 0.f, 40.f});
        const int group = static_cast<int>(this->id());
        holidayShowRewards(this->c_scroll_view_content ? this->c_scroll_view_content->node() : nullptr,
                           row->goods_need(), group);
        // Affordable means goods for one exchange. The three conditions exclude each other, so one
        // button shows at a time, and missing goods win over a used-up limit: with 5 of 5 done the
        // row shows c_button_received if the goods are held and c_button_cant_receive if not. The
        // text reads 0/5 in both cases.
        const bool affordable = holiday::holdsAll(needs, 1);
        const int32_t left = row->count_max() - done;
        holidayShow(this->c_button_cant_receive, !affordable);
        holidayShow(this->c_button_receive, affordable && left >= 1);
        holidayShow(this->c_button_received, affordable && left < 1);
        if (this->c_text_remain_count)
            this->c_text_remain_count->setText(std::to_string(left) + "/" + std::to_string(row->count_max()));
        // The rewards join the same group, so one return clears both grids.
        holidayAddRewards(this->c_scroll_view_content_target ? this->c_scroll_view_content_target->node() : nullptr,
                          row->reward(), group);
    }

  protected:
    void _OnClickButton_receive() override {
        Gen::_OnClickButton_receive();
        // The done count goes along because the dialog works out the remaining exchanges from it.
        if (_event && config) openHolidayExchange(_event->variant.id, config, exchange_count);
    }
    // The switch plays no click sound: it only tells the server.
    void _OnClickToggleCheck_popup_switch(bool on) override {
        if (_event && config) _event->command.requestExchangeGoodsRemind(config->cfg_id(), on);
    }
    void OnDestroyed() override {
        // The id is the group SetInfo used, so this gives back the icons of both grids before the
        // row itself goes.
        holidayReturnRewards(static_cast<int>(this->id()));
        Gen::OnDestroyed();
    }

  private:
    HolidayEvent* _event = nullptr;
    HolidayGoodsExchangeRow config;
    int32_t exchange_count = 0;
};

// The panel for either event, built from the generated panel, the generated row and the template
// key. Redraw rebuilds the whole list from the config and the proxy; it also runs on a goods
// change, since the goods held decide which button a row shows.
template <class Gen, class RowGen, class Keys>
class HolidayExchangePanel : public HolidayPanel<Gen> {
    using Row = HolidayExchangeRow<RowGen>;

  protected:
    void OnAwake() override {
        HolidayPanel<Gen>::OnAwake();
        // The pool gets its template here, before Redraw can spawn from it.
        holidaytabs::useRowTemplate(_rows, this->_ui_binder, Keys::row);
        // The icon component is added to the bound node if it is not there yet. A missing binding
        // gives null, which Redraw tolerates.
        auto icon = [](const auto& binder) {
            return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<IconGoodsUITpl>(binder->node()) : nullptr;
        };
        _goods_candy = icon(this->c_icongoodsuitpl_candy);
        _goods_pumpkin = icon(this->c_icongoodsuitpl_pumpkin);
    }
    void OnShow() override {
        HolidayPanel<Gen>::OnShow();
        // The goods observer is attached only when the panel is ready; OnHide detaches without
        // repeating that test.
        if (this->ready())
            GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                        {this, &HolidayExchangePanel::_onGoods}, false);
    }
    void OnHide() override {
        HolidayPanel<Gen>::OnHide();
        GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                    {this, &HolidayExchangePanel::_onGoods});
        // The rows go back to the pool while the panel is hidden, and the next Redraw spawns them
        // again.
        _rows.DespawnAllToHideLayer();
    }
    engine::Text* CountDownLabel() override { return this->c_text_count_down.get(); }

    void Redraw() override {
        HolidayEvent& event = this->event();
        const HolidayConfigStore& config = event.config;
        // Draws one of the two goods in stock. The icon's own count is hidden because the amount
        // is written to the separate text next to it, which is updated even without an icon.
        auto stock = [](IconGoodsUITpl* icon, const engine::Ref<engine::Text>& text, int32_t goods_id) {
            const int count = owned(goods_id);
            if (icon)
                icon->showThing(ThingFactory::create("5:" + std::to_string(goods_id) + ":" + std::to_string(count)),
                                true);
            if (text) text->setText(std::to_string(count));
        };
        stock(_goods_candy, this->c_text_count_candy, config.goods_candy_id);
        stock(_goods_pumpkin, this->c_text_count_pumpkin, config.goods_pumpkin_id);
        event.proxy.SetBanner(this->c_image_banner.get(), this->tab());
        // An id without a config row gives an empty name, so the sentence is still built.
        auto name = [](int32_t goods_id) {
            auto row = GoodsConfigManager::getInstance().getConfig(goods_id);
            return row ? row->name() : std::string();
        };
        if (this->c_text_content)
            this->c_text_content->setText(Lang::format("GOODS_EXCHANGE_TEXT_CONTENT",
                                                       config.GetDuringTime(HolidayEndType::END),
                                                       name(config.goods_candy_id), name(config.goods_pumpkin_id)));
        // Old rows are withdrawn before the content test, so each redraw starts from an empty list
        // and none appear twice.
        _rows.DespawnAllToHideLayer();
        engine::Node* content = this->c_scroll_view_content ? this->c_scroll_view_content->node() : nullptr;
        if (!content) return;
        const HolidayProxy& proxy = event.proxy;
        for (const auto& [id, row] : config.dic__cfg_id__goods_exchange_config) {
            Row* view = _rows.Spawn(content);
            if (!view) continue;
            // An exchange with no entry in the proxy has not been made yet and counts as 0.
            const int32_t* done = proxy.dic__cfg_id__goods_exchange_count.find(id);
            view->SetInfo(event, row, done ? *done : 0, proxy.hash_set_exchange_remind.count(id) > 0);
            // Pooled rows can come back at any place among their siblings. Moving each one to the
            // end makes the order on screen follow the order of the config.
            view->node()->setAsLastSibling();
        }
    }

  private:
    void _onGoods(const engine::Any&) {
        // A goods change while the panel is not showing is ignored.
        if (this->IsShow()) Redraw();
    }
    Tavrel::SceneObjectPool<Row> _rows;
    IconGoodsUITpl* _goods_candy = nullptr;
    IconGoodsUITpl* _goods_pumpkin = nullptr;
};

}  // namespace

namespace {

// Loads the dialog, fills it and only then adds it as a pop-up, so it never appears with the
// previous row. If loading fails, nothing opens.
template <class Dialog>
void openDialog(HolidayEventId event, const HolidayGoodsExchangeRow& row, int32_t exchange_count) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<Dialog>();
    if (!dialog) return;
    dialog->Open(event, row, exchange_count);
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

class PanelHolidayGoodsExchangeUITpl
    : public HolidayExchangePanel<UICodeGenerate::PanelHolidayGoodsExchangeUITplGen,
                                  UICodeGenerate::ExchangeGrowAwadUITplGen, FirstExchangeKeys> {};
class PanelHolidayCopyGoodsExchangeUITpl
    : public HolidayExchangePanel<UICodeGenerate::PanelHolidayCopyGoodsExchangeUITplGen,
                                  UICodeGenerate::ExchangeGrowAwadCopyUITplGen, CopyExchangeKeys> {};

// Constructed at static initialisation: the first two objects tie the panels to their event and
// tab, the next two tie the dialog classes to their prefab paths.
const HolidayPanelClass<PanelHolidayGoodsExchangeUITpl> kExchange{HolidayEventId::HOLIDAY,
                                                                  ActivityHolidayTab::GOODS_EXCHANGE};
const HolidayPanelClass<PanelHolidayCopyGoodsExchangeUITpl> kCopyExchange{HolidayEventId::COPY,
                                                                          ActivityHolidayTab::GOODS_EXCHANGE};
const Tavrel::ScreenClass<ExchangeHolidayUIDialog> kDialog{ExchangeHolidayUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ExchangeHolidayCopyUIDialog> kCopyDialog{ExchangeHolidayCopyUIDialog::PREFAB_PATH};

}  // namespace

// Used by the receive button of a row. It turns the event value into a dialog type; any value
// other than HOLIDAY opens the copy dialog.
void openHolidayExchange(HolidayEventId event, const HolidayGoodsExchangeRow& row, int32_t exchange_count) {
    if (event == HolidayEventId::HOLIDAY) return openDialog<ExchangeHolidayUIDialog>(event, row, exchange_count);
    openDialog<ExchangeHolidayCopyUIDialog>(event, row, exchange_count);
}
