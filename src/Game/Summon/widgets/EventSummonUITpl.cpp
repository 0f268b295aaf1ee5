/*
 * Drives the summon panel of a timed event: it finds the place for the event type and debris kind,
 * draws countdown, prices and discount markers, and turns a pull into a request once its cost is
 * covered. SetEventType has to run before OnShow, because the place id decides whether the panel
 * follows goods changes or ticks each second. The SSR and UR toggles change kind and place
 * together through _SwitchKind and redraw. The chosen discount item lives in EggMachineManager and
 * is shared by the price texts, the markers and the request.
 */
#include "Game/Summon/widgets/EventSummonUITpl.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {
constexpr float kMaskAlpha = 0.5f;
constexpr int32_t kGoldMoneyId = 2;
constexpr int kShopGoldTab = 1;
constexpr const char* kGoldChargePanel = "1";
constexpr const char* kGodAwakeHideFunction = "hero_awake_god_awake_design";

// Holding 3 of an item that costs 10 gives "3/10".
std::string heldOverPrice(int32_t goods_id, int32_t price) {
    return std::to_string(GoodsManager::getInstance().getGoodsCount(goods_id)) + "/" + std::to_string(price);
}
}  // namespace

void EventSummonUITpl::SetEventType(int32_t event_type) {
    // Stored first because _Kind(), used on the next line, looks the kind up by _event_type.
    _event_type = event_type;
    _place_id = EventManager::Instance().GetActivitySummonPlaceId(event_type, _Kind());
}

void EventSummonUITpl::OnAwake() {
    Panel::OnAwake();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Maps a chosen discount item to its marker image. Key 0 is the state with no item chosen, so
    // that state has an image of its own.
    _dic_goods_id__dzq_image = {{0, c_image_dzq},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_1, c_image_dzq5},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_2, c_image_dzq7},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_3, c_image_dzq8},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_4, c_image_dzq9}};
}

void EventSummonUITpl::OnShow() {
    PanelSummonUITplGen::OnShow();
    _RefreshInfo(false);
    if (_place_id == kLinkPlaceId) {
        GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                    {this, &EventSummonUITpl::_OnGoodsChange});
    } else {
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonUITpl::_UpdateSecond});
        // Remembers that the tick was registered. OnHide goes by this flag and not by the place
        // id, since _SwitchKind can change the place while the panel is shown.
        _second_registered = true;
    }
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &EventSummonUITpl::_OnPlaceUpdate},
                                   false);
    DebrisProxy::getInstance().observer.attach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &EventSummonUITpl::_OnRefershLimitSummonShow});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventSummonUITpl::_UpdateDiscountText});
    Observer::getInstance().attach(ObserverCode::LIMIT_SUMMON_USE_DISCOUNT_GOODS,
                                   {this, &EventSummonUITpl::_UpdateDiscountText});
}

void EventSummonUITpl::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventSummonUITpl::_OnGoodsChange});
    if (_second_registered) Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventSummonUITpl::_UpdateSecond});
    _second_registered = false;
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE, {this, &EventSummonUITpl::_OnPlaceUpdate});
    DebrisProxy::getInstance().observer.detach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &EventSummonUITpl::_OnRefershLimitSummonShow});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &EventSummonUITpl::_UpdateDiscountText});
    Observer::getInstance().detach(ObserverCode::LIMIT_SUMMON_USE_DISCOUNT_GOODS,
                                   {this, &EventSummonUITpl::_UpdateDiscountText});
    _DestroyHeroSpine();
    PanelSummonUITplGen::OnHide();
}

// The end-time callback doubles as the mode flag: when it is set, the panel runs in the activity
// centre and _EndTime asks the callback for the end.
bool EventSummonUITpl::_InActivityCentre() const { return static_cast<bool>(_activity_end); }

ThingType EventSummonUITpl::_Kind() const { return EventManager::Instance().SummonDebrisType(_event_type); }

std::string EventSummonUITpl::_ComposeText(int32_t hero_cid, int32_t) const {
    auto debris = DebrisConfig::Get(hero_cid);
    return debris ? debris->description() : std::string();
}

// Takes the price times rate over scale and drops the remainder: 2500 at 85 over 100 gives 2125,
// and 99 gives 84. The product is formed before the division so that no fraction is lost early.
// With no item chosen, or one without a rate row, the full price comes back; a scale of 0 answers
// 0 instead of dividing by it.
int64_t EventSummonUITpl::DiscountedPrice(int64_t gold) {
    const int chosen = EggMachineManager::Instance().choose_discount_goods;
    if (chosen <= 0) return gold;
    auto row = GoodsDiscountRateConfig::Get(chosen);
    if (!row) return gold;
    if (row->scale == 0) return 0;
    return gold * row->rate / row->scale;
}

// OnShow leaves the fragments out, while _SwitchKind asks for them because the offer belongs to
// the place. Nothing is drawn when the place cannot be refreshed.
void EventSummonUITpl::_RefreshInfo(bool with_fragments) {
    if (!_RefreshPlace()) return;
    _RefreshTime();
    _ShowHeroSpine(true);
    if (with_fragments) _OnRefershLimitSummonShow();
}

void EventSummonUITpl::_RefreshGoodsInfo() {
    // Reads _summon_info and its config without a test, so the caller has to check both first, as
    // _OnGoodsChange does.
    const auto& config = *_summon_info->config;
    // Both ids are set before any price is written, because the price texts count the held goods
    // by them, here and in _ShowPrices.
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    if (_place_id == kLinkPlaceId) {
        _setText(c_text_one_money, heldOverPrice(one_goods_id, config.cost_goods_one()));
        _setText(c_text_ten_money, heldOverPrice(ten_goods_id, config.cost_goods_ten()));
    } else {
        _RefreshTime();
    }
    _ShowHeroSpine(true);
    _ShowPullIcons(config.can_use_gold());
    _ShowHeroInfo(_Kind() == ThingType::GodDebris);
}

void EventSummonUITpl::_RefreshToggleTab(int32_t hero_cid) {
    const ThingType kind = _Kind();
    _SetTabs(kind == ThingType::GodDebris);
    _setShown(c_rukou_effect_ssr, kind == ThingType::Debris);
    _setShown(c_rukou_effect_ur, kind == ThingType::GodDebris);
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // The tabs need both a hero open for the god form and a UR place in this event; a place id of
    // 0 means the event has none, and then neither tab shows. The UR tab can also be hidden for a
    // single hero.
    const bool tabs = GodHeroConfig::IsOpen(hero_cid) && god_place != 0;
    _setShown(c_toggle_ssr, tabs);
    _setShown(c_toggle_ur, tabs && !Utils::CheckFunctionHide(kGodAwakeHideFunction, std::to_string(hero_cid)));
    _setShown(c_image_lock, false);
    auto face = Utils::loadUserFace(std::to_string(hero_cid) + ".png", ownerKey());
    // A face that did not load leaves the icons with the sprite they have.
    for (const auto* icon : {&c_icon_hide_ssr, &c_icon_select_ssr})
        if (*icon && face) (*icon)->setSprite(face);
    auto god_debris = GodDebrisConfig::Get(hero_cid);
    // Without a god debris row the UR icons stay untouched.
    if (!god_debris) return;
    auto god_face = god_debris->icon.empty() ? nullptr : Utils::loadUserFace(god_debris->icon, ownerKey());
    // The UR tab prefers the god debris icon and falls back to the hero's ordinary face when that
    // icon is unnamed or did not load.
    for (const auto* icon : {&c_icon_hide_ur, &c_icon_select_ur})
        if (*icon && (god_face || face)) (*icon)->setSprite(god_face ? god_face : face);
}

void EventSummonUITpl::_ShowDebrisProduct() {
    // Only the linked place offers fragments.
    const auto* offer =
        _place_id == kLinkPlaceId ? EventManager::Instance().FirstSummonDebrisConfig(_place_id) : nullptr;
    // A null is passed on when there is no offer, so _ShowDebrisOffer runs for each place and not
    // only for the linked one.
    _ShowDebrisOffer(offer ? ThingFactory::ReadThing(offer->debris(), "event config reply, summon debris") : nullptr);
}

void EventSummonUITpl::_OnDebrisClick(int) {
    Tavrel::openScreen(BuyDebrisScreen{static_cast<int>(_place_id), kMaskAlpha});
}

// The activity centre's callback comes first, then the event's own row. The -1 means that no end
// is known, and callers test for a negative value before counting down.
int32_t EventSummonUITpl::_EndTime() const {
    if (_InActivityCentre()) return _activity_end();
    const auto* item = EventManager::Instance().ItemConfigMaps.find(_event_type);
    return item ? item->end_time() : -1;
}

void EventSummonUITpl::_RefreshTime() {
    // The tick and the place update call this without checking the summon info themselves, so the
    // test has to be here.
    if (!_summon_info || !_summon_info->config) return;
    const int32_t end = _EndTime();
    // Without an end (the linked summon's scene counts down on its own) the countdown and the gold are never
    // written: their boxes are not left on screen empty.
    _setShown(c_text_activity_time, end >= 0);
    _setShown(c_row_gold, end >= 0);
    if (end < 0) return;
    // Held at 0 so that a redraw after the end shows no negative time: an end of 1000 seen at 1003
    // gives 0 and not -3.
    const int32_t left = std::max(end - Tavrel::TimeUtil::now(), 0);
    _setText(c_text_activity_time, Utils::GetDayCountDownText("ACTIVITY_SUMMON_TIME", left, Utils::DayRest::Units));
    _ShowPrices();
    _setText(c_money_num, std::to_string(User::gold));
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // The flag is true only on the UR place and while the player does not own the hero yet.
    _ShowPullTexts(_place_id == god_place && !Heroes::owned(_HeroCid()));
    // The hint speaks of the UR shards' tab: a place without one (the linked summon) does not show it.
    _setShown(c_text_tips_ur, god_place != 0);
    // The one-pull button's own mark shows while a free pull is left.
    if (c_button_summon_one)
        if (engine::Node* mark = c_button_summon_one->node()->child(std::size_t{0}))
            mark->setActive(_summon_info->summon_free_count >= 1);
}

// Only the price texts drop the remainder of a discount; the pull itself asks the rounded-up price.
void EventSummonUITpl::_ShowPrices() {
    const auto& config = *_summon_info->config;
    // Pulls paid with goods show the count held over the price, and the discount does not touch
    // them.
    if (!config.can_use_gold()) {
        _setText(c_text_one_money, heldOverPrice(one_goods_id, config.cost_goods_one()));
        _setText(c_text_ten_money, heldOverPrice(ten_goods_id, config.cost_goods_ten()));
        return;
    }
    const int chosen = EggMachineManager::Instance().choose_discount_goods;
    // A chosen item without a rate row leaves both texts as they were.
    if (chosen > 0 && !GoodsDiscountRateConfig::Get(chosen)) return;
    _setText(c_text_one_money, std::to_string(DiscountedPrice(config.cost_gold_one())));
    _setText(c_text_ten_money, std::to_string(DiscountedPrice(config.cost_gold_ten())));
}

void EventSummonUITpl::_OnRefershLimitSummonShow(const engine::Any&) {
    // Runs on debris changes as well as on a switch of kind, so it has to cope with a panel that
    // has no hero box.
    if (!c_m_heroshow) return;
    _SpawnFragmentIcon();
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(_place_id);
    if (!offer) return;
    _ShowFragments(ThingFactory::ReadThing(offer->debris(), "event config reply, summon debris"));
}

void EventSummonUITpl::_UpdateDiscountText(const engine::Any&) {
    EggMachineManager& egg = EggMachineManager::Instance();
    // Has to come before the reads below, as it may change which item is chosen.
    egg.UpdateChooseGoods();
    _setShown(c_image_on_use, egg.choose_discount_goods > 0);
    // All markers are hidden first and then the matching one is shown, so the marker of an earlier
    // choice cannot stay. A chosen id outside the table leaves them all hidden.
    for (const auto& [goods_id, marker] : _dic_goods_id__dzq_image) _setShown(marker, false);
    for (const auto& [goods_id, marker] : _dic_goods_id__dzq_image)
        if (goods_id == egg.choose_discount_goods) _setShown(marker, true);
}

void EventSummonUITpl::_OnGoodsChange(const engine::Any&) {
    // Goods can change before the place has its data; this test is what _RefreshGoodsInfo relies
    // on.
    if (_summon_info && _summon_info->config) _RefreshGoodsInfo();
}

void EventSummonUITpl::_OnPlaceUpdate(const engine::Any&) {
    // The linked place outside the activity centre takes its redraws from goods changes instead.
    if (_place_id == kLinkPlaceId && !_InActivityCentre()) return;
    _RefreshTime();
}

void EventSummonUITpl::_UpdateSecond() {
    _RefreshTime();
    if (!_summon_info || !_summon_info->config) return;
    const int32_t end = _EndTime();
    // The end second itself counts as over: with an end of 1000 nothing happens at 999, and the
    // rest runs at 1000.
    if (end < 0 || end > Tavrel::TimeUtil::now()) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    // Only the activity centre closes itself at the end. Its pop-ups go before the scene does, so
    // none is left over the scene beneath.
    if (!_InActivityCentre()) return;
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::SceneManager::instance().popScene();
}

// Checks in order that the place is open, that the pull is free or covered, and only then records
// and sends it. Each refusal returns before the record is touched.
void EventSummonUITpl::_RequestSummon(int32_t count, int32_t gold_cost) {
    if (!_summon_info || !_summon_info->config || !_summon_info->IfOpen())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    const auto& config = *_summon_info->config;
    EggMachineManager& egg = EggMachineManager::Instance();
    // The rounded-up price serves both the check and the request. For 99 at 85 over 100 the button
    // reads 84 while 85 is asked for.
    const int32_t gold = egg.GetEndDiscountGoldCount(gold_cost);
    // A free pull left does not pay for a ten pull: only free pulls that cover the count make it free. In the
    // limited summon scene the free pull must also be ready, as its caption and red dot say.
    const bool free = _summon_info->summon_free_count >= count && (_InActivityCentre() || _summon_info->FreeReady());
    if (!config.can_use_gold()) {
        // A single pull asks for one item; any other count asks for the configured ten-pull price
        // in goods.
        const int32_t asked = count == 1 ? 1 : config.cost_goods_ten();
        const int32_t goods_id = _summon_info->GetBuyGoodsId(count);
        // The free pulls and the time of the next one go into the sum, so goods are missing only
        // when the result is above 0. The dialog then opens for the full amount asked and no
        // request is sent.
        if (Utils::GetSummonNeedBuyGoodsCount(asked, _summon_info->summon_free_count, goods_id, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods_id, asked, true);
            return;
        }
    } else if (!free && User::gold < gold) {
        Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold, true);
        return;
    }
    // Recorded before the request goes out, so that the record holds the state from before the
    // pull.
    SummonRecord::SetPlaceId(_place_id);
    SummonRecord::RecordHero();
    // Gold is sent only for a paid pull at a place that takes gold; a free pull and one paid with
    // goods both send 0.
    SummonCommand::RequestActivitySummon(_place_id, count, config.can_use_gold() && !free ? gold : 0, !free, !free,
                                         egg.choose_discount_goods);
}

void EventSummonUITpl::_OnClickButton_skin() {
    PanelSummonUITplGen::_OnClickButton_skin();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(kHeroSkinLevelOpenId, ServerShared::FunctionName::HERO_SKIN)) return;
    if (!_summon_info || !_summon_info->config) return;
    // Opens at once when the skin is already known. Otherwise the skin info is requested first and
    // _OnSkinInfoLoaded makes the same test again, so an answer without this hero's skin opens
    // nothing.
    if (HeroSkinProxy::GetSkin(Heroes::defaultSkin(_HeroCid()))) return _OpenSkin();
    HeroSkinCommand::RequestHeroSkinInfo({this, &EventSummonUITpl::_OnSkinInfoLoaded});
}

void EventSummonUITpl::_OnSkinInfoLoaded() {
    if (HeroSkinProxy::GetSkin(Heroes::defaultSkin(_HeroCid()))) _OpenSkin();
}

void EventSummonUITpl::_OpenSkin() { Tavrel::openScreen(HeroSkinScreen{Heroes::defaultSkin(_HeroCid())}); }

void EventSummonUITpl::_OnClickButton_skill_attr() {
    PanelSummonUITplGen::_OnClickButton_skill_attr();
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(_place_id);
    // Without an offer the screen gets an empty value, so it opens in either case.
    Tavrel::openScreen(HeroSkillItemsScreen{offer ? engine::Any(*offer) : engine::Any()});
}

void EventSummonUITpl::_OnClickbtn_shop() {
    PanelSummonUITplGen::_OnClickbtn_shop();
    if (_place_id == kLinkPlaceId) return Tavrel::openScreen(ShopScreen{std::to_string(kShopGoldTab)});
    Tavrel::openScreen(PackageCenterScreen{kGoldChargePanel});
}

void EventSummonUITpl::_OnClickButton_Discount() {
    PanelSummonUITplGen::_OnClickButton_Discount();
    Tavrel::openScreen(LimitSummonDiscountGoodsScreen{});
}

void EventSummonUITpl::_OnClickToggle_ssr(bool on) {
    PanelSummonUITplGen::_OnClickToggle_ssr(on);
    // A toggle reports being switched off as well; acting only on the switch to on keeps one
    // change of tab from being handled twice.
    if (on) _SwitchKind(ThingType::Debris);
}

void EventSummonUITpl::_OnClickToggle_ur(bool on) {
    PanelSummonUITplGen::_OnClickToggle_ur(on);
    if (!on || !_summon_info || !_summon_info->config) return;
    // Unlike the SSR tab, which switches directly, this one passes through a question first, with
    // need_show_tips telling whether it is to be asked.
    _AskBeforeUr(EventManager::Instance().need_show_tips);
}

void EventSummonUITpl::_SwitchToUr() {
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // A place that is turned down here leaves kind and place as they were, so the panel keeps
    // showing its current tab.
    if (_RefuseMissingUr(god_place)) return;
    _SwitchKind(ThingType::GodDebris);
}

void EventSummonUITpl::_SwitchKind(ThingType kind) {
    const int32_t place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, kind);
    // A toggle event for the tab already shown ends here and causes no second refresh.
    if (place == _place_id) return;
    // Kind and place are both set before the redraw, so that _RefreshInfo already works on the new
    // pair. The kind is stored per event type in EventManager, so other events keep theirs.
    EventManager::Instance().event_summon_debris_type[_event_type] = kind;
    _place_id = place;
    _RefreshInfo(true);
}
