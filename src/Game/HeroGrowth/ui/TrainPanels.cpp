/*
 * Draws a hero's trained attributes and runs the training actions on them. PanelTrainUITpl asks
 * the server for the shown hero's data, draws it from the shared train store when the reply or a
 * store event arrives, and picks the button group that fits the hero's state. PanelTrainViewUITpl
 * draws the same rows without changes for another player's hero. AutoTrainSettingUIDialog edits
 * the shared auto-train settings and raises an event that the train tab listens to while shown.
 * Button handlers mostly just send requests; the screen changes when the data comes back.
 */
#include "Game/HeroGrowth/ui/TrainPanels.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/HeroGrowth/HeroTrainConfigs.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::AttributeBase;
using Tavrel::widgets::setShown;

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<PanelTrainUITpl> kPanel{"Hero/Tpl/PanelTrainUITpl"};
const Tavrel::ScreenClass<PanelTrainViewUITpl> kViewPanel{"Hero/Tpl/PanelTrainViewUITpl"};
const HeroPageTab kTrainTab{HeroConst::TAB_TRAIN, &HeroPageTabs::bindOn<PanelTrainUITpl>};
// Besides binding the panel, this tab passes on the viewed player's id and hero, since the
// read-only panel cannot take them from Heroes::shownHero().
const HeroViewTab kTrainView{HeroConst::TAB_TRAIN, &HeroPageTabs::bindOn<PanelTrainViewUITpl>,
                             [](Tavrel::UITemplate& shown, const OtherHeroView& view) {
                                 if (auto* panel = dynamic_cast<PanelTrainViewUITpl*>(&shown))
                                     panel->UpdateTrainInfo(view.owner.uid(), view.hero);
                             }};
const Tavrel::ScreenClass<ItemTrainAttributeUITpl> kRow{"Hero/Tpl/ItemTrainAttributeUITpl"};
const Tavrel::ScreenClass<AutoTrainSettingUIDialog> kSettings{"Hero/AutoTrainSettingUIDialog"};
constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";

void setBar(const engine::Ref<engine::Slider>& bar, int32_t value) {
    // Moving the bar from code must not fire its change handler.
    if (bar) bar->setValueWithoutNotify(static_cast<float>(value));
}

template <class Panel>
TrainRows bindRows(const std::array<engine::Ref<Tavrel::UIBinder>, 4>& binders) {
    // Binder i belongs to kTrainAttributes[i], so the order in which the panels pass their four
    // binders decides which attribute each row shows. A missing binder leaves its attribute
    // without a row.
    TrainRows rows;
    for (std::size_t i = 0; i < binders.size(); ++i)
        if (binders[i])
            rows[kTrainAttributes[i]] =
                Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemTrainAttributeUITpl>(binders[i]->node());
    return rows;
}

// Attributes without a bound row are skipped, and a row whose attribute is absent from the data
// keeps what it showed before.
void drawRows(const TrainRows& rows, const TrainInfoMap& attrs, bool show_change, const HeroTrainTypeConfig& tier) {
    for (const auto& [type, entry] : attrs)
        if (auto row = rows.find(type); row != rows.end() && row->second)
            row->second->setInfo(entry, show_change, tier);
}

HeroTrainProxy& store() { return HeroTrainProxy::getInstance(); }
}  // namespace

// Attribute row.

void ItemTrainAttributeUITpl::OnAwake() {
    // The bars and the glow stay hidden until setInfo supplies real numbers.
    ItemTrainAttributeUITplGen::OnAwake();
    setShown(c_slider_value.get(), false);
    setShown(c_slider_add.get(), false);
    setShown(c_slider_minus.get(), false);
    setShown(c_jindutiao_effect.get(), false);
}

// The value in info already includes the change. With a maximum of 200, value 120 and change +20,
// the value bar stops at 100, the add bar reaches 120 and the text says "20". With value 120 and
// change -15, the value bar stands at 120, the minus bar reaches the old 135 and the text says
// "-15".
void ItemTrainAttributeUITpl::setInfo(const HeroTrainInfo& info, bool show_change, const HeroTrainTypeConfig& tier) {
    setShown(c_slider_value.get(), true);
    // The ranges are reset just when the maximum differs from the last one drawn, as happens with
    // a hero of another tier. This comes before the bars get their values.
    if (tier.train_max != _train_max) {
        _train_max = tier.train_max;
        for (const auto& bar : {c_slider_value, c_slider_add, c_slider_minus})
            if (bar) bar->setRange(0, static_cast<float>(_train_max));
    }
    setText(c_text_attr_type, Lang::get(trainAttributeKey(info.attr_type)));
    setText(c_text_attr_value, std::to_string(info.attr_value) + "/" + std::to_string(_train_max));
    const bool at_max = info.attr_value >= _train_max;
    // An attribute at its cap that did not move is drawn plain, so it gets the max marks instead
    // of the "no change" sign.
    const bool plain = !show_change || (at_max && info.attr_change == 0);
    // The conditions here exclude one another: outside plain mode exactly one of add, minus and
    // equal is shown, and in plain mode none is.
    setShown(c_slider_add.get(), !plain && info.attr_change >= 1);
    setShown(c_slider_minus.get(), !plain && info.attr_change < 0);
    setShown(c_text_attr_add.get(), !plain && info.attr_change >= 1);
    setShown(c_text_attr_minus.get(), !plain && info.attr_change < 0);
    setShown(c_text_attr_equal.get(), !plain && info.attr_change == 0);
    // The max marks follow the value in the plain mode; in the others a value below its cap hides them, so a
    // row never keeps the marks of the hero shown before.
    if (plain || !at_max) {
        setShown(c_image_max.get(), at_max);
        setShown(c_text_max.get(), at_max);
        setShown(c_jindutiao_effect.get(), at_max);
    }
    if (plain) {
        setBar(c_slider_value, info.attr_value);
    } else if (info.attr_change >= 1) {
        setBar(c_slider_value, info.attr_value - info.attr_change);
        setBar(c_slider_add, info.attr_value);
        setText(c_text_attr_add, std::to_string(info.attr_change));
    } else if (info.attr_change == 0) {
        setBar(c_slider_value, info.attr_value);
    } else {
        setBar(c_slider_value, info.attr_value);
        setBar(c_slider_minus, info.attr_value - info.attr_change);
        setText(c_text_attr_minus, std::to_string(info.attr_change));
    }
}

// Train tab.

void PanelTrainUITpl::OnAwake() {
    PanelTrainUITplGen::OnAwake();
    _dic_item = bindRows<PanelTrainUITpl>({c_itemtrainattributeuitpl1, c_itemtrainattributeuitpl2,
                                           c_itemtrainattributeuitpl3, c_itemtrainattributeuitpl4});
}

void PanelTrainUITpl::OnShow() {
    PanelTrainUITplGen::OnShow();
    // Asks for current data at once; the registrations below cover later changes. A new shown hero
    // goes through _RefreshUI because his data must be requested first, while a train update needs
    // just a redraw.
    _RefreshUI();
    store().observer.attach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO),
                            {this, &PanelTrainUITpl::_DoRefreshUI}, false);
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelTrainUITpl::_RefreshUI}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_MAY_TRY_TIME, {this, &PanelTrainUITpl::_Refresh_max_try_time},
                                   false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelTrainUITpl::_UpdateGoodsCount}, false);
    setShown(c_text_auto_count_left.get(), c_toggle_train_auto && c_toggle_train_auto->isOn());
}

void PanelTrainUITpl::OnHide() {
    PanelTrainUITplGen::OnHide();
    // Auto mode does not survive leaving the tab. It is switched off without notifying, so
    // _OnClickToggle_train_auto does not run while the panel is being hidden.
    if (c_toggle_train_auto) c_toggle_train_auto->setIsOnWithoutNotify(false);
    // These four detach calls mirror the attach calls in OnShow; an observer added there needs its
    // counterpart here.
    store().observer.detach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO),
                            {this, &PanelTrainUITpl::_DoRefreshUI});
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelTrainUITpl::_RefreshUI});
    Observer::getInstance().detach(ObserverCode::UPDATE_MAY_TRY_TIME, {this, &PanelTrainUITpl::_Refresh_max_try_time});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelTrainUITpl::_UpdateGoodsCount});
    // Keeps the last hero's buttons from showing on the next visit before the new reply has been
    // drawn.
    _hideGroups();
}

void PanelTrainUITpl::_hideGroups() {
    setShown(c_sceneobject_train.get(), false);
    setShown(c_sceneobject_save.get(), false);
    setShown(c_sceneobject_confirm.get(), false);
    setShown(c_sceneobject_break.get(), false);
}

void PanelTrainUITpl::_RefreshUI(const engine::Any&) {
    // Nothing is drawn here; the rows and buttons change once the request calls back into
    // _DoRefreshUI. Without a shown hero no request goes out.
    if (HeroRef hero = Heroes::shownHero())
        HeroTrainCommand::requestHeroTrainUIInfo(hero->hid, false, {this, [this] { _DoRefreshUI(); }});
}

void PanelTrainUITpl::_DoRefreshUI(const engine::Any&) {
    // Read again rather than passed in, because the shown hero may have changed between the
    // request and its reply.
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    HeroTrainProxy& train = store();
    // An unsaved result comes first: while it is pending, just the save group shows. Otherwise a
    // train count above 0 shows the confirm group. With neither, training is offered unless the
    // hero is full, and breaking if he may break. So pending with a count of 3 shows save alone,
    // and a count of 3 without pending shows confirm alone.
    const bool pending = train.ifHaveChange(hero->hid);
    const int32_t count = train.getTrainCount(hero->hid);
    engine::Ptr<HeroTrainTypeConfig> tier = train.GetTrainConfig(*hero);
    const bool full = train.IsTrainFull(*hero);
    const bool breakable = train.CanBreak(*hero);
    // Changes stay visible until the result is saved or cancelled or the count is confirmed.
    // Without a tier there is no maximum to draw against, so the rows are left alone.
    if (tier) drawRows(_dic_item, train.getTrainInfo(hero->hid), pending || count > 0, *tier);
    setShown(c_sceneobject_save.get(), pending);
    setShown(c_sceneobject_train.get(), !pending && count < 1 && !full);
    const bool confirm = count > 0 && !pending;
    setShown(c_sceneobject_confirm.get(), confirm);
    setShown(c_sceneobject_break.get(), breakable && !pending && count < 1);
    // Goods can be null, through a missing tier or a missing goods row; the text then gets an
    // empty name and the icon is cleared.
    engine::Ptr<IGoodsConfig> goods = tier ? GoodsConfigManager::getInstance().getConfig(tier->goods_cost) : nullptr;
    if (confirm) {
        setText(c_text_confirm, Lang::format("HERO_TRAIN_CONFIRM", count, count, goods ? goods->name() : ""));
    } else if (!full) {
        _UpdateGoodsCount();
        if (c_image_coin)
            c_image_coin->setSprite(goods ? Utils::loadSprite(kGoodsIconFolder + goods->icon(), ownerKey()) : nullptr);
    }
}

void PanelTrainUITpl::_UpdateGoodsCount(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    engine::Ptr<HeroTrainTypeConfig> tier = store().GetTrainConfig(*hero);
    const int have = tier ? GoodsManager::getInstance().getGoodsCount(tier->goods_cost) : 0;
    const int need = c_toggle_train_auto && c_toggle_train_auto->isOn() ? AutoTrainSetting::max_try_time : 1;
    // In auto mode the need shrinks to what the player owns: with 20 tries set and 7 items it
    // shows 7, as training can still run on those. With none owned it stays at 20, so the shortage
    // is visible, and with 30 owned it is 20 as well.
    const int shown_need = have >= 1 && have < need ? have : need;
    setText(c_text_cost, Tavrel::ColorUtil::makeRichTextCountNeed(shown_need, have));
}

void PanelTrainUITpl::_Refresh_max_try_time(const engine::Any&) {
    setText(c_text_auto_count_left, std::to_string(AutoTrainSetting::max_try_time));
}

void PanelTrainUITpl::_OnClickToggle_train_auto(bool on) {
    PanelTrainUITplGen::_OnClickToggle_train_auto(on);
    // The tries label belongs to auto mode, and the cost depends on the mode as well, so both are
    // refreshed along with the toggle.
    setShown(c_text_auto_count_left.get(), on);
    _Refresh_max_try_time();
    _UpdateGoodsCount();
}

void PanelTrainUITpl::_OnClickButton_train() {
    PanelTrainUITplGen::_OnClickButton_train();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    // The checks run in order: a full hero, then the goods, then the VIP level, and the first to
    // fail ends the click.
    if (store().IsTrainFull(*hero)) return Prompt::autoAlert(Lang::get("HERO_TRAIN_MAX"));
    engine::Ptr<HeroTrainTypeConfig> tier = store().GetTrainConfig(*hero);
    // One item is enough even in auto mode, where the number of tries may be larger than the
    // stock.
    if (!tier || !Utils::checkThingEnough(ServerShared::ThingType::Goods, tier->goods_cost, 1, true)) return;
    VipConfigManager& vips = VipConfigManager::getInstance();
    engine::Ptr<VipConfig> vip = vips.getConfigByExp(User::vip_exp);
    // A missing VIP row is treated like a level that is too low.
    if (!vip || tier->type > vip->hero_train_type_open) {
        std::string text = Lang::get("VIP_LEVEL_NOT_ENOUGH");
        const std::string placeholder = "{lv}";
        // Puts the VIP level that opens this tier in place of "{lv}". A text without the
        // placeholder is shown unchanged.
        if (auto at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), std::to_string(vips.getHeroTrainOpenLevel(tier->type)));
        return Utils::ShowBuyVipDialog(Utils::vipLimitText(text));
    }
    // Neither request is given a callback, so in this class the result reaches the screen through
    // the observers attached in OnShow.
    if (c_toggle_train_auto && c_toggle_train_auto->isOn())
        HeroTrainCommand::requestOneKeyHeroTrain(hero->hid, tier->type);
    else
        HeroTrainCommand::requestHeroTrain(hero->hid, tier->type);
}

void PanelTrainUITpl::_OnClickButton_save() {
    PanelTrainUITplGen::_OnClickButton_save();
    _save(true);
}

void PanelTrainUITpl::_OnClickButton_cancel() {
    PanelTrainUITplGen::_OnClickButton_cancel();
    _save(false);
}

// Save and cancel send the same request and differ in the flag alone: true keeps the pending
// result, false drops it.
void PanelTrainUITpl::_save(bool keep) {
    if (HeroRef hero = Heroes::shownHero()) HeroTrainCommand::requestHeroTrainSave(hero->hid, keep);
}

void PanelTrainUITpl::_OnClickButton_confirm() {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    PanelTrainUITplGen::_OnClickButton_confirm();
    // The count is cleared before the refresh, since a count above 0 would make _DoRefreshUI show
    // the confirm group again.
    store().setTrainCount(hero->hid, 0);
    _RefreshUI();
}

void PanelTrainUITpl::_OnClickButton_break() {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    PanelTrainUITplGen::_OnClickButton_break();
    setShown(c_peiyang_effect.get(), true);
    // The effect starts with the click, without waiting for the server, and this one-shot timer
    // hides it again.
    Tavrel::Global::Instance()->registerScheduleOnce(kBreakEffectSeconds,
                                                     {this, [this] { setShown(c_peiyang_effect.get(), false); }});
    HeroTrainCommand::requestHeroTrainBreak(hero->hid);
}

void PanelTrainUITpl::_OnClickButton_train_auto_setting() {
    PanelTrainUITplGen::_OnClickButton_train_auto_setting();
    AutoTrainSettingUIDialog::Open();
}

// Read-only tab.

void PanelTrainViewUITpl::OnAwake() {
    PanelTrainViewUITplGen::OnAwake();
    _dic_item = bindRows<PanelTrainViewUITpl>({c_itemtrainattributeuitpl1, c_itemtrainattributeuitpl2,
                                               c_itemtrainattributeuitpl3, c_itemtrainattributeuitpl4});
}

// The hero is remembered even when null, but the request needs his id, so a null hero leaves the
// rows as they were.
void PanelTrainViewUITpl::UpdateTrainInfo(const std::string& uid, const HeroRef& hero) {
    _hero_info = hero;
    if (!hero) return;
    HeroTrainCommand::requestOtherHeroTrainInfo(uid, hero->hid, {this, &PanelTrainViewUITpl::_updateTrainInfo});
}

void PanelTrainViewUITpl::_updateTrainInfo(const ProtoMessage::MsgHeroTrainInfoResult& result) {
    const TrainInfoMap& attrs = store().PackTrainInfo(result);
    // The tier is worked out from the received attributes themselves, not from the hero as on the
    // train tab. Without one, no row is drawn.
    if (engine::Ptr<HeroTrainTypeConfig> tier = HeroTrainProxy::tierOf(attrs)) drawRows(_dic_item, attrs, false, *tier);
    Tavrel::uiHost().postSound("dialog_open", node());
}

// Settings dialog.

void AutoTrainSettingUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<AutoTrainSettingUIDialog>({.mask_alpha = 0.5f});
}

void AutoTrainSettingUIDialog::OnAwake() {
    AutoTrainSettingUIDialogGen::OnAwake();
    setText(c_text_desc, Lang::get("TRAIN_SETTING_DESC"));
}

void AutoTrainSettingUIDialog::OnShow() {
    AutoTrainSettingUIDialogGen::OnShow();
    // The fields are reloaded from the settings on each show, so numbers typed earlier but not
    // saved are dropped.
    if (c_max_count_input) c_max_count_input->setText(std::to_string(AutoTrainSetting::max_try_time));
    if (c_main_attr_weight_input) c_main_attr_weight_input->setText(std::to_string(AutoTrainSetting::main_attr_weight));
    if (c_toggle_auto_cancel) c_toggle_auto_cancel->setIsOnWithoutNotify(AutoTrainSetting::use_auto_cancel);
}

void AutoTrainSettingUIDialog::_OnClickButton_save() {
    AutoTrainSettingUIDialogGen::_OnClickButton_save();
    auto tries = engine::tryParseNumber<int32_t>(c_max_count_input ? c_max_count_input->text() : "");
    auto weight = engine::tryParseNumber<int32_t>(c_main_attr_weight_input ? c_main_attr_weight_input->text() : "");
    // Both numbers must parse or neither is saved, and the dialog closes in both cases. "20" with
    // an empty weight field therefore leaves the old settings in place.
    if (tries && weight) {
        HeroTrainCommand::saveAutoTrainSetting(*tries, *weight, c_toggle_auto_cancel && c_toggle_auto_cancel->isOn());
        // Raised after saving, because the train tab answers by reading
        // AutoTrainSetting::max_try_time for its label.
        Observer::getInstance().update(ObserverCode::UPDATE_MAY_TRY_TIME);
    }
    close();
}

// Both close buttons leave without saving, including a changed auto-cancel toggle.
void AutoTrainSettingUIDialog::_OnClickButton_close1() {
    AutoTrainSettingUIDialogGen::_OnClickButton_close1();
    close();
}

void AutoTrainSettingUIDialog::_OnClickButton_close2() {
    AutoTrainSettingUIDialogGen::_OnClickButton_close2();
    close();
}

void AutoTrainSettingUIDialog::_OnClickButton_help() {
    AutoTrainSettingUIDialogGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// Takes the dialog off the popup manager, so callers make this their last step and touch no member
// afterwards.
void AutoTrainSettingUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }
