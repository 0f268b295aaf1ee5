/*
 * Fills and runs the gift pages that can stand on their own: the charge offer, daily offers,
 * first-charge pack, VIP packages, VIP bonus and week card. The pages hold little state: they draw
 * what GiftDataManager has now, and those that follow live data subscribe to its change events in
 * OnShow and leave them in OnHide. Purchases go through GameSDKManager with a callback on the data
 * manager, whose change events bring the subscribed pages back to their draw method. Base class
 * handlers run first when waking or showing and last when hiding, so a page's own clean-up happens
 * before the base hides it.
 */
#include "Game/GiftPack/ui/StandalonePanels.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/Thing.h"

#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/ui/GiftCells.h"
#include "Game/GiftPack/ui/GiftPanels.h"
#include "Game/GiftPack/ui/VIPUIDialog.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

namespace {
using WidgetRefs::setText;
constexpr int32_t kSecondsPerDay = 86400;
constexpr const char* kChargeFigure = "lxf2";
constexpr const char* kDailyOfferFigure = "ad0";

using WidgetRefs::show;
template <class W>
void setClickable(const engine::Ref<W>& widget, bool on) {
    // A prefab may lack the widget, so an empty reference is passed over and callers need no check
    // of their own.
    if (widget) widget->setInteractable(on);
}

using giftcells::thingsOf;

template <class W>
void figure(Tavrel::ISpineHero*& spine, const engine::Ref<W>& holder, const std::string& name) {
    // The old figure goes before a new one is made, so showing a page twice does not stack two
    // figures under the holder. The pointer is taken by reference because the page keeps it for
    // its own OnHide.
    Tavrel::SpineManager::destroySpine(spine);
    if (holder && !name.empty()) spine = Tavrel::SpineManager::getInstance().getSpine(name, holder->node());
}

// Gives an empty string when the id has no product, which leaves the button label blank.
std::string priceOf(int32_t charge_cfg_id) {
    auto product = ChargeManager::getInstance().getChargeConfig(charge_cfg_id);
    return product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string();
}
}  // namespace

// The goddess road as a page.
void GiftChargeUITpl::OnAwake() {
    EvenGiftChargeUITplGen::OnAwake();
    // The four slots are gathered once here; _RefreshUI then refills the same list on each draw.
    _ui_thing_list = giftcells::make({c_uithinguitpl_1, c_uithinguitpl_2, c_uithinguitpl_3, c_uithinguitpl_4});
}

void GiftChargeUITpl::OnShow() {
    EvenGiftChargeUITplGen::OnShow();
    figure(_spine_hero, c_transform_hero, kChargeFigure);
    auto& gifts = GiftDataManager::getInstance();
    // Removing before adding keeps a single subscription even if OnShow runs twice with no OnHide
    // between; otherwise one change would redraw the page twice. The other subscribing pages use
    // the same pair.
    gifts.ChargeChange.remove({this, &GiftChargeUITpl::_showItem});
    gifts.ChargeChange.add({this, &GiftChargeUITpl::_showItem});
    gifts.ReloadGiftChargeInfo();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GiftChargeUITpl::OnSecondUpdate});
    // Called once by hand so the countdown is right at once instead of waiting for the first tick.
    OnSecondUpdate();
    _showItem();
}

void GiftChargeUITpl::OnHide() {
    GiftDataManager::getInstance().ChargeChange.remove({this, &GiftChargeUITpl::_showItem});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GiftChargeUITpl::OnSecondUpdate});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    // With the product dropped, a late click does nothing; _showItem fetches it again on the next
    // show.
    _product.reset();
    EvenGiftChargeUITplGen::OnHide();
}

void GiftChargeUITpl::_showItem() {
    // The product is cached so that the price on the button and the product bought by the click
    // are the same one.
    _product = GiftDataManager::getInstance().GetCurChargeProductInfo();
    _RefreshUI();
}

void GiftChargeUITpl::_RefreshUI() {
    // No product is the sold-out state. Only the button and its label change; the icons and
    // amounts keep what they last showed.
    if (!_product) {
        setClickable(c_button_btn, false);
        setText(c_text_btn_label, Lang::get("SOLD_OUT"));
        return;
    }
    setClickable(c_button_btn, true);
    // The award row is looked up separately from the product, so it can be missing while the price
    // is still known. The icons then get an empty list and both amounts go blank.
    auto row = GiftChargeConfig::Get(GiftDataManager::getInstance().GetCurCanBuyGiftChargeConfigID());
    giftcells::fill(_ui_thing_list, row ? thingsOf(row->award) : std::vector<ThingPtr>{});
    setText(c_text_btn_label, ChargeManager::getInstance().GetLocalizationPriceText(_product));
    const std::string money = row ? std::to_string(row->money) : std::string();
    setText(c_text_diamond_value1, money);
    setText(c_text_diamond_value2, money);
}

void GiftChargeUITpl::OnSecondUpdate() {
    const std::int64_t left = GiftDataManager::GetFirstChargeLeftTime();
    setText(c_c_text_left_time, giftcells::leftTimeText(left));
    // Checked on each tick, so an offer that runs out while the page is open closes without a
    // reload.
    if (left <= 0) setClickable(c_button_btn, false);
}

void GiftChargeUITpl::_OnClickButton_btn() {
    EvenGiftChargeUITplGen::_OnClickButton_btn();
    if (!_product) return;
    // The callback is bound to the data manager and not to this page, so the reload does not
    // depend on the page still being shown when the purchase ends.
    GameSDKManager::getInstance().Purchase(_product->cfg_id(),
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadGiftChargeInfo});
}

// The daily offers.
void DailyOfferAwardUITpl::showConfig(const GiftDailyOfferConfig* config) {
    // Only the bare pointer is kept, so the config must stay owned elsewhere for as long as the
    // cell uses it. A null config is stored too, which turns showAward and the click into no-ops.
    _config = config;
    if (!config) return;
    setText(c_text_desc, config->description());
    setText(c_text_btn_label, priceOf(config->charge_cfg_id));
}

void DailyOfferAwardUITpl::setDetail(const ProtoMessage::MsgGiftDailyOfferInfo::MsgGiftDailyOfferDetail* detail) {
    // An offer counts as bought when its last award time is not before today's mark. If
    // getTimeOfToday returns 1000000, a stamp of 1000000 is bought and 999999 can be bought again.
    // No detail means not bought.
    const bool bought = detail && detail->get_award_timestamp() >= Tavrel::TimeUtil::getTimeOfToday();
    show(c_button_received, bought);
    show(c_button_receive, !bought);
}

void DailyOfferAwardUITpl::showAward() const {
    if (_config) Tavrel::openScreen(TitleRewardScreen{_config->award});
}

void DailyOfferAwardUITpl::_OnClickButton_receive() {
    DailyOfferItemUITplGen::_OnClickButton_receive();
    if (!_config) return;
    GameSDKManager::getInstance().Purchase(_config->charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadDailyOfferInfo});
}

void GiftDailyOfferPannelUITpl::OnAwake() {
    EvenDailyOfferUITplGen::OnAwake();
    // The number is the offer type. It picks the config here and is the key into the manager's
    // daily_offer_detail_dic in _showItem, so the two must agree.
    const std::pair<int32_t, engine::Ref<engine::Button>*> cells[] = {
        {1, &c_dailyofferitemuitpl}, {2, &c_dailyofferitemuitpl2}, {3, &c_dailyofferitemuitpl3}};
    for (const auto& [type, button] : cells) {
        if (!*button) continue;
        // The cell sits on the button's first child, not on the button itself. A button without a
        // child gets no entry in _tpl_dic, and _showItem and showAward then pass over that type.
        engine::Node* holder = (*button)->node()->childCount() > 0 ? (*button)->node()->child(std::size_t{0}) : nullptr;
        if (!holder) continue;
        auto* cell = Tavrel::SceneObjectEx::AddComponentIfNeeded<DailyOfferAwardUITpl>(holder);
        cell->showConfig(GiftDailyOfferConfigManager::getInstance().getConfigByType(type).get());
        _tpl_dic[type] = cell;
    }
}

void GiftDailyOfferPannelUITpl::OnShow() {
    EvenDailyOfferUITplGen::OnShow();
    figure(_spine_hero, c_transform_hero, kDailyOfferFigure);
    auto& gifts = GiftDataManager::getInstance();
    gifts.DailyOfferChange.remove({this, &GiftDailyOfferPannelUITpl::_showItem});
    gifts.DailyOfferChange.add({this, &GiftDailyOfferPannelUITpl::_showItem});
    gifts.ReloadDailyOfferInfo();
    _showItem();
}

void GiftDailyOfferPannelUITpl::OnHide() {
    GiftDataManager::getInstance().DailyOfferChange.remove({this, &GiftDailyOfferPannelUITpl::_showItem});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    EvenDailyOfferUITplGen::OnHide();
}

void GiftDailyOfferPannelUITpl::_showItem() {
    auto& gifts = GiftDataManager::getInstance();
    const bool free_left = gifts.ifHasFreeDailyOfferUnreceived();
    show(c_image_rotation, free_left);
    show(c_text_receive, free_left);
    show(c_text_already_received, !free_left);
    setClickable(c_button_free_award, free_left);
    // The loop runs over the cells and not over the details, so an offer whose detail has gone is
    // set back to unbought instead of keeping its old look.
    for (const auto& [type, cell] : _tpl_dic) {
        auto found = gifts.daily_offer_detail_dic.find(type);
        cell->setDetail(found == gifts.daily_offer_detail_dic.end() ? nullptr : &found->second);
    }
}

void GiftDailyOfferPannelUITpl::showAward(int32_t type) const {
    auto found = _tpl_dic.find(type);
    if (found != _tpl_dic.end()) found->second->showAward();
}

void GiftDailyOfferPannelUITpl::_OnClickButton_free_award() {
    EvenDailyOfferUITplGen::_OnClickButton_free_award();
    GiftDataManager::getInstance().GetDailyFreeAward();
}

// The first-charge pack.
void GiftFirstChargeUITpl::OnAwake() {
    EventFirstTimePackegeUITplGen::OnAwake();
    const auto& row = GiftFirstChargeConfig::Instance();
    const auto things = thingsOf(row.things);
    const engine::Ref<Tavrel::UIBinder>* slots[] = {&c_uithinguitpl_1, &c_uithinguitpl_2, &c_uithinguitpl_3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!*slots[i]) continue;
        engine::Node* cell = (*slots[i])->node();
        // The index test must come first, as it guards the read of things[i]. With two things,
        // slots 0 and 1 are filled and slot 2 is hidden.
        const bool shown = i < things.size() && things[i];
        cell->setActive(shown);
        if (!shown) continue;
        Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(cell)->showThing(things[i], false, true);
        if (things[i]->thing_type() == static_cast<int>(ThingType::Hero)) {
            // Remembered for OnShow, which loads the figure. If several slots hold heroes, the
            // last one gives both the figure and the names.
            _hero_cfg_id = things[i]->thing_id();
            setText(c_text_hero_name, things[i]->name());
            setText(c_text_hero_name_s, things[i]->name());
        }
    }
    setText(c_text_btn_label,
            ChargeManager::getInstance().GetLocalizationPriceText(row.charge_cfg_id, row.button_label));
}

void GiftFirstChargeUITpl::OnShow() {
    EventFirstTimePackegeUITplGen::OnShow();
    // Zero means no slot held a hero, and the page then shows no figure.
    if (_hero_cfg_id != 0) figure(_spine_hero, c_transform_hero, SpineHeroUtil::GetSpineNameByHeroCid(_hero_cfg_id));
}

void GiftFirstChargeUITpl::OnHide() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    EventFirstTimePackegeUITplGen::OnHide();
}

void GiftFirstChargeUITpl::_OnClickButton_btn() {
    EventFirstTimePackegeUITplGen::_OnClickButton_btn();
    GameSDKManager::getInstance().Purchase(GiftFirstChargeConfig::Instance().charge_cfg_id,
                                           {&GiftDataManager::getInstance(), &GiftDataManager::ReloadFirstChargeInfo});
}

// The VIP package list: redrawn when shown and when the packages change.
void GiftVipPackagePannelUITpl::OnAwake() {
    EventVIPpackageUITplGen::OnAwake();
    if (c_giftvippackageitemuitpl) {
        // The template gets its cell component before the pool takes it, as Spawn is expected to
        // hand back cells of that type.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<GiftVipPackageItemUITpl>(c_giftvippackageitemuitpl->node());
        _pool.SetTemplateObjectTemplate(c_giftvippackageitemuitpl->node());
    }
}

void GiftVipPackagePannelUITpl::OnShow() {
    EventVIPpackageUITplGen::OnShow();
    auto& change = GiftDataManager::getInstance().VipPackageChange;
    change.remove({this, &GiftVipPackagePannelUITpl::redraw});
    change.add({this, &GiftVipPackagePannelUITpl::redraw});
    _showItem();
}

void GiftVipPackagePannelUITpl::OnHide() {
    GiftDataManager::getInstance().VipPackageChange.remove({this, &GiftVipPackagePannelUITpl::redraw});
    EventVIPpackageUITplGen::OnHide();
}

void GiftVipPackagePannelUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    EventVIPpackageUITplGen::OnDestroyed();
}

void GiftVipPackagePannelUITpl::_showItem(const engine::Any&) {
    // The list is rebuilt in full on each draw. Without returning the old cells first, a redraw
    // would add a second set below them.
    _pool.DespawnAllToHideLayer();
    if (!c_scroll_view_content) return;
    const auto& info = GiftDataManager::getInstance().vip_package_info;
    // With no package info yet, the mask is 0 and the packages are drawn as unclaimed.
    const int64_t mask = info ? info->award_received() : 0;
    std::vector<const GiftVipPackageConfig*> rows;
    for (const auto& [id, row] : GiftVipPackageConfig::ConfigMap()) rows.push_back(row.get());
    // Unclaimed packages come first, and each group is in id order. With ids 1 to 4 and 1 and 3
    // claimed, the list reads 2, 4, 1, 3.
    std::stable_sort(rows.begin(), rows.end(), [mask](const GiftVipPackageConfig* a, const GiftVipPackageConfig* b) {
        const bool a_done = GiftDataManager::maskHas(mask, a->id), b_done = GiftDataManager::maskHas(mask, b->id);
        if (a_done != b_done) return !a_done;
        return a->id < b->id;
    });
    for (const GiftVipPackageConfig* row : rows) {
        GiftVipPackageItemUITpl* cell = _pool.Spawn(c_scroll_view_content->node());
        if (!cell) continue;
        cell->ShowVipPackage(row, row->vip_require);
        cell->updateStatus(mask);
        // A reused cell may still sit at its old place under the content node; moving each one to
        // the end in turn makes the screen order match the sorted rows.
        cell->node()->setAsLastSibling();
    }
}

// The VIP bonus: every level's preview once, and the current level's bonus redrawn with the bonus state.
void GiftVipBonusPannelUITpl::OnAwake() {
    EventVIPbonusUITplGen::OnAwake();
    if (!c_vipbonuspreviewuitpl) return;
    // The same node is both the live cell for the current bonus and the template for the previews.
    // It is set up before the scroll view check, so the current bonus works even without a preview
    // list.
    _cur_bonus = Tavrel::SceneObjectEx::AddComponentIfNeeded<VipBonusPreviewUITpl>(c_vipbonuspreviewuitpl->node());
    _pool.SetTemplateObjectTemplate(c_vipbonuspreviewuitpl->node());
    if (!c_scroll_view_preivew) return;
    // Previews depend on config alone, so they are spawned once and _showItem leaves them be.
    // Their buttons are hidden, as they are there only to be looked at.
    for (const auto& [key, row] : GiftVipBonusConfigManager::getInstance().ConfigMap()) {
        VipBonusPreviewUITpl* preview = _pool.Spawn(c_scroll_view_preivew->node());
        if (!preview) continue;
        preview->node()->setAsLastSibling();
        preview->ShowBonusConfig(row->award, row->vip_level);
        preview->HideBtn();
    }
}

void GiftVipBonusPannelUITpl::OnShow() {
    EventVIPbonusUITplGen::OnShow();
    auto& change = GiftDataManager::getInstance().VipBonusChange;
    change.remove({this, &GiftVipBonusPannelUITpl::redraw});
    change.add({this, &GiftVipBonusPannelUITpl::redraw});
    _showItem();
}

void GiftVipBonusPannelUITpl::OnHide() {
    GiftDataManager::getInstance().VipBonusChange.remove({this, &GiftVipBonusPannelUITpl::redraw});
    EventVIPbonusUITplGen::OnHide();
}

void GiftVipBonusPannelUITpl::OnDestroyed() {
    // Repeats the removal in OnHide, so the event cannot keep a handler to a destroyed panel if it
    // is torn down without being hidden first.
    GiftDataManager::getInstance().VipBonusChange.remove({this, &GiftVipBonusPannelUITpl::redraw});
    _pool.UnloadUnusedAsset();
    EventVIPbonusUITplGen::OnDestroyed();
}

void GiftVipBonusPannelUITpl::_showItem(const engine::Any&) {
    const auto& state = GiftDataManager::getInstance().vip_bonus_info;
    // Until the bonus state arrives nothing is drawn; VipBonusChange calls this again.
    if (!state || !_cur_bonus) return;
    const int32_t level = User::vip_level();
    setText(c_text_vip_level, "VIP" + std::to_string(level));
    // Picks the row after the lower of the two levels. At VIP 5 with vip_level_getted 3 it is row
    // 4; with 5 it is row 6, the next level's bonus. If there is no such row, the cell is hidden.
    auto row = GiftVipBonusConfigManager::getInstance().GetConfig(std::min(level, state->vip_level_getted()) + 1);
    _cur_bonus->node()->setActive(static_cast<bool>(row));
    if (row) _cur_bonus->ShowBonusConfig(row->award, row->vip_level);
}

// The week card.
void WeekAwardUITpl::showConfig(const GiftWeekConfig* config) {
    _config = config;
    if (!config) return;
    // The icon pool is shared, and id() marks the icons this card took. Returning them first stops
    // a second call from doubling the icons, and leaves those of other cards alone.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    if (c_scroll_view_content)
        for (const ThingPtr& thing : thingsOf(config->award))
            if (thing)
                if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_scroll_view_content->node(), id()))
                    icon->showThing(thing, false, false);
    setText(c_text_name, config->name());
    auto& charge = ChargeManager::getInstance();
    _product = charge.getChargeConfig(config->charge_cfg_id);
    if (_product) {
        setText(c_text_old_price, charge.GetLocalizationPriceTextOfText(_product, config->old_price));
        setText(c_text_buton_buy_price, charge.GetLocalizationPriceText(_product));
    } else {
        // Without a product there is no local price, so the buy price is cleared and the old price
        // falls back to the plain config text.
        setText(c_text_buton_buy_price, std::string());
        setText(c_text_old_price, config->old_price);
    }
    const auto& cards = GiftDataManager::getInstance().week_info_dic;
    auto found = cards.find(config->type);
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    // A card whose expiry equals today's mark still runs and shows 0 days left. The found entry
    // may be read below only when this is true, which is why each later test has running on its
    // left.
    const bool running = found != cards.end() && found->second.expiry_time() >= today;
    show(c_button_buy, !running);
    show(c_expire_time_tips, running);
    show(c_text_old_price, !running);
    // Exactly one of buy, receive and received shows. A running card can be claimed once today
    // reaches get_award_time, and counts as received while that time is still ahead.
    show(c_button_receive, running && today >= found->second.get_award_time());
    show(c_button_received, running && today < found->second.get_award_time());
    // Whole days, rounded down: with today at 864000, an expiry of 1123200 gives 3 and one of
    // 1120000 gives 2.
    if (running) setText(c_text_expire_time, std::to_string((found->second.expiry_time() - today) / kSecondsPerDay));
}

void WeekAwardUITpl::_OnClickButton_buy() {
    WeekAwardUITplGen::_OnClickButton_buy();
    if (!_config) return;
    // The lambda captures nothing and is bound to the data manager, so it does not touch this card
    // if the card is gone when the purchase ends.
    GameSDKManager::getInstance().Purchase(_config->charge_cfg_id, {&GiftDataManager::getInstance(), [] {
                                                                        GiftDataManager::getInstance().ReloadWeekInfo();
                                                                        Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
                                                                    }});
}

void WeekAwardUITpl::_OnClickButton_receive() {
    WeekAwardUITplGen::_OnClickButton_receive();
    // The claim is sent by card type, the same key that showConfig uses to find the card in
    // week_info_dic.
    if (_config) GiftDataManager::getInstance().GetWeekAward(_config->type);
}
