/*
 * Runs the panel of one summon event item, which can switch between a Debris and a GodDebris
 * place: prices, countdown, hero spine, fragment bar and the pull itself. SetEventType resolves
 * the place and must run before OnShow, which loads the place info and picks its callbacks by
 * place. Ticks, goods changes and place updates then redraw parts from that shared info, while
 * _SwitchKind changes the place and redraws everything. Both pull buttons end in _RequestSummon.
 * The fragment bar has its own path: _OnRefershLimitSummonShow resets it, _Refreshjindu sets the
 * goal and update() plays the growth.
 */
#include "Game/Summon/ui/EventSummonUITpl.h"

#include <algorithm>

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/LinkUtils.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/ThingUtils.h"
#include "Game/GiftPack/PackageCenterUIScene.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroComposeSuccessUIScene.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGroupUIDialog.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroSkillItemsUIDialog.h"
#include "Game/HeroGrowth/GodDebrisConfig.h"
#include "Game/HeroGrowth/HeroAwakenCompleteUIScene.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/BuyDebrisUIDialog.h"
#include "Game/Item/ui/UIThing.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopUIScene.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUIScene.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/LimitSummonDiscountGoodsUIDialog.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRewardUIScene.h"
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
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {
constexpr int32_t kDaySeconds = 86400;
constexpr int32_t kTenPulls = 10;
constexpr int kIconSize = 72;
constexpr float kMaskAlpha = 0.5f;
constexpr float kRewardMaskAlpha = 0.78f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyToX = -280;
// Start of the shard's flight in local coordinates; it ends at x kFlyToX and y 0, so it must be
// put back here before each new flight.
constexpr glm::vec2 kFlyFrom{0, 444};
constexpr int32_t kGoldMoneyId = 2;
constexpr int kShopGoldTab = 1;
constexpr const char* kGoldChargePanel = "1";
constexpr const char* kGodAwakeHideFunction = "hero_awake_god_awake_design";
constexpr const char* kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";

// An unbound widget is nothing to do for this helper and the next, which spares the callers a null
// check for each text or node.
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

// Held count first, price second: 3 held at a price of 10 gives "3/10".
std::string heldOverPrice(int32_t goods_id, int32_t price) {
    return std::to_string(GoodsManager::getInstance().getGoodsCount(goods_id)) + "/" + std::to_string(price);
}

// The share of the bar a count fills: nothing stays nothing, anything else shows at least the smallest share.
float barShare(int32_t count, int32_t needed) {
    // Also keeps a goal of 0 from being divided by. The share is not capped at 1: 60 of 50 gives
    // 1.2.
    if (needed <= 0 || count <= 0) return 0;
    return std::max(static_cast<float>(count) / static_cast<float>(needed), EventSummonUITpl::kMinProgress);
}
}  // namespace

void EventSummonUITpl::SetEventType(int32_t event_type) {
    // Has to be stored before the next line, where _Kind() looks the chosen kind up by this field.
    // Nothing is drawn here; OnShow does that with the place found.
    _event_type = event_type;
    _place_id = EventManager::Instance().GetActivitySummonPlaceId(event_type, _Kind());
}

void EventSummonUITpl::OnAwake() {
    PanelSummonUITplGen::OnAwake();
    if (c_debris_thing) {
        _thing_debris_ui_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_debris_thing->node());
        _thing_debris_ui_tpl->func_click = {this, &EventSummonUITpl::_OnDebrisClick};
    }
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Ties each discount ticket to the image that marks it as chosen, with key 0 for no ticket.
    // _UpdateDiscountText lights the image whose key equals the current choice.
    _dic_goods_id__dzq_image = {{0, c_image_dzq},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_1, c_image_dzq5},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_2, c_image_dzq7},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_3, c_image_dzq8},
                                {global.LIMIT_SUMMON_DISCOUNT_GOODS_4, c_image_dzq9}};
}

void EventSummonUITpl::OnShow() {
    PanelSummonUITplGen::OnShow();
    // Leaves the fragment bar out; that one is redrawn through the DEBRIS_CHANGE observer attached
    // below.
    _RefreshInfo(false);
    // The link place shows how many goods are held, so it follows goods changes. Other places show
    // a running countdown and need the tick, which is also where their prices and free state are
    // redrawn.
    if (_place_id == kLinkPlaceId) {
        GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                    {this, &EventSummonUITpl::_OnGoodsChange});
    } else {
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonUITpl::_UpdateSecond});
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
    // _SwitchKind may have changed _place_id since OnShow, so the place can no longer tell which
    // callback was attached. The goods observer is therefore detached whatever the place, and the
    // tick goes by its own flag.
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
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _cur_spine_hero_name.clear();
    PanelSummonUITplGen::OnHide();
}

bool EventSummonUITpl::_InActivityCentre() const {
    return _activity_type == static_cast<int32_t>(ActivityTplType::SUMMON);
}

ThingType EventSummonUITpl::_Kind() const { return EventManager::Instance().SummonDebrisType(_event_type); }

// Gives 0 while there is no place info or no config, so callers may use it without checking the
// pointer first.
int32_t EventSummonUITpl::_HeroCid() const {
    return _summon_info && _summon_info->config ? _summon_info->config->hero_cid() : 0;
}

// Price after the chosen ticket, remainder dropped: 999 gold at rate 8 and scale 10 is 7992 / 10 =
// 799. Multiplying comes first because 8 / 10 alone would already be 0 in integers. Without a
// ticket, or with one that has no rate row, the full price comes back; a scale of 0 gives 0
// instead of a division by zero.
int64_t EventSummonUITpl::DiscountedPrice(int64_t gold) {
    const int chosen = EggMachineManager::Instance().choose_discount_goods;
    if (chosen <= 0) return gold;
    auto row = GoodsDiscountRateConfig::Get(chosen);
    if (!row) return gold;
    if (row->scale == 0) return 0;
    return gold * row->rate / row->scale;
}

void EventSummonUITpl::_RefreshInfo(bool with_fragments) {
    _summon_info = &SummonProxy::getInstance().GetSummonPlaceInfo(_place_id);
    // _RefreshGoodsInfo, _ShowHeroSpine and _ShowPrices dereference the config unchecked, so
    // whoever calls them must have made this test. Without a config the panel keeps what it
    // showed.
    if (!_summon_info->config) return;
    _RefreshGoodsInfo();
    _RefreshToggleTab(_HeroCid());
    _ShowDebrisProduct();
    _RefreshTime();
    _ShowHeroSpine();
    if (with_fragments) _OnRefershLimitSummonShow();
}

void EventSummonUITpl::_RefreshGoodsInfo() {
    const auto& config = *_summon_info->config;
    // Both ids are set before anything is drawn, as _ShowPrices, reached through _RefreshTime
    // below, reads them for places paid in goods.
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    // At the link place only the two held counts are written here; elsewhere _RefreshTime writes
    // the prices together with the countdown and the free state.
    if (_place_id == kLinkPlaceId) {
        setText(c_text_one_money, heldOverPrice(one_goods_id, config.cost_goods_one()));
        setText(c_text_ten_money, heldOverPrice(ten_goods_id, config.cost_goods_ten()));
    } else {
        _RefreshTime();
    }
    _ShowHeroSpine();
    if (config.can_use_gold()) {
        SummonCost::ShowGoldIcon(c_image_one_icon_money.get());
        SummonCost::ShowGoldIcon(c_image_ten_icon_money.get());
    } else {
        SummonCost::ShowGoodsIcon(c_image_one_icon_money.get(), one_goods_id);
        SummonCost::ShowGoodsIcon(c_image_ten_icon_money.get(), ten_goods_id);
    }
    auto hero = HeroConfig::Get(config.hero_cid());
    const std::string name = hero ? hero->name() : std::string();
    setText(c_text_hero_name, name);
    setText(c_text_hero_name_s, name);
    const ThingType kind = _Kind();
    // The star text comes from the god hero's own row for this kind. If that row is missing the
    // text is left alone; there is no fallback to the ordinary hero's quality.
    if (kind == ThingType::GodDebris) {
        if (auto god = GodHeroConfig::Get(config.hero_cid()))
            setText(c_text_hero_star_s,
                    ServerShared::HeroQualityLevelExtensions::parseQualityLevel(god->quality_level) + "  ");
    } else if (hero) {
        setText(c_text_hero_star_s,
                ServerShared::HeroQualityLevelExtensions::parseQualityLevel(hero->quality_level) + "  ");
    }
    setText(c_text_desc_limit, Lang::get("ACTIVITY_SUMMON_DESC_LIMIT"));
    setText(c_text_hero_desc, Lang::get(config.desc()));
    setShown(c_text_reward_info, false);
}

void EventSummonUITpl::_RefreshToggleTab(int32_t hero_cid) {
    const ThingType kind = _Kind();
    // Set without notifying, since a notified change would run the toggle handlers, which
    // themselves switch the kind and redraw.
    if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(kind == ThingType::Debris);
    if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(kind == ThingType::GodDebris);
    setShown(c_rukou_effect_ssr, kind == ThingType::Debris);
    setShown(c_rukou_effect_ur, kind == ThingType::GodDebris);
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // Two tabs make sense only when the hero's god form is open and this event has a GodDebris
    // place. The second tab can in addition be hidden for a single hero by the function switch
    // below.
    const bool tabs = GodHeroConfig::IsOpen(hero_cid) && god_place != 0;
    setShown(c_toggle_ssr, tabs);
    setShown(c_toggle_ur, tabs && !Utils::CheckFunctionHide(kGodAwakeHideFunction, std::to_string(hero_cid)));
    setShown(c_image_lock, false);
    auto face = Utils::loadUserFace(std::to_string(hero_cid) + ".png", ownerKey());
    for (const auto* icon : {&c_icon_hide_ssr, &c_icon_select_ssr})
        if (*icon && face) (*icon)->setSprite(face);
    auto god_debris = GodDebrisConfig::Get(hero_cid);
    // Without a god debris row the icons of the second tab keep their sprites.
    if (!god_debris) return;
    auto god_face = Utils::loadSprite(kFaceFolder + god_debris->icon, ownerKey());
    // If the god icon does not load, the ordinary face takes its place; if neither loads, the
    // sprite is left unchanged.
    for (const auto* icon : {&c_icon_hide_ur, &c_icon_select_ur})
        if (*icon && (god_face || face)) (*icon)->setSprite(god_face ? god_face : face);
}

void EventSummonUITpl::_ShowDebrisProduct() {
    // Hidden before the checks, so that each early return below leaves no earlier offer on screen.
    // The offer needs the link place, a VIP level of at least kDebrisOfferVipLevel and a
    // configured debris.
    setShown(c_text_buy_debris, false);
    setShown(c_debris_thing, false);
    if (_place_id != kLinkPlaceId || User::vip_level() < kDebrisOfferVipLevel || !_thing_debris_ui_tpl) return;
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(_place_id);
    if (!offer) return;
    _thing_debris_ui_tpl->showThing(ThingFactory::create(offer->debris()));
    _thing_debris_ui_tpl->SetSizeDelta(kIconSize);
    _thing_debris_ui_tpl->SetCountVisible(false);
    setShown(c_text_buy_debris, true);
    setShown(c_debris_thing, true);
}

void EventSummonUITpl::_OnDebrisClick(int) {
    Tavrel::PopUpManager::instance().AddPopUp<BuyDebrisUIDialog>(
        {.param = engine::Any(static_cast<int>(_place_id)), .mask_alpha = kMaskAlpha});
}

// The two fallback values mean different things to the callers. -1 says that no end is known, and
// the time is then left alone. 0, for an activity without its global config, lies before any
// current time and so counts as already over.
int32_t EventSummonUITpl::_EndTime() const {
    if (_InActivityCentre()) {
        const auto& global = ActivityControll::Instance().GetActivityTplGlobalConfig();
        return global ? global->end_time() : 0;
    }
    const auto* item = EventManager::Instance().ItemConfigMaps.find(_event_type);
    return item ? item->end_time() : -1;
}

void EventSummonUITpl::_RefreshTime() {
    if (!_summon_info || !_summon_info->config) return;
    const int32_t end = _EndTime();
    if (end < 0) return;
    // Never below 0, then split into days and a clock part: 90061 seconds left are 1 day and 3661
    // seconds.
    const int32_t left = std::max(end - Tavrel::TimeUtil::now(), 0);
    setText(c_text_activity_time,
            Lang::format("ACTIVITY_SUMMON_TIME", left / kDaySeconds,
                         Tavrel::TimeUtil::GetTimeStrHHMMSS(left % kDaySeconds, "h ", "m ", "s", false, false, "")));
    _ShowPrices();
    setText(c_money_num, std::to_string(User::gold));
    setShown(c_text_free, false);
    setShown(c_bg_cost, false);
    // One free pull is enough here, because the flag only governs the labels and mark of the
    // single pull.
    const bool free = _summon_info->summon_free_count >= 1;
    if (!free) {
        setShown(c_bg_cost, true);
        setText(c_text_summon_one, Lang::get("ACTIVITY_SUMMON_ONE"));
    } else {
        setText(c_text_summon_one, Lang::get("ACTIVITY_SUMMON_FREE"));
        setShown(c_text_free, true);
    }
    // The mark is found by position, so the button's first child in the prefab has to stay the
    // free mark.
    if (c_button_summon_one)
        if (engine::Node* mark = c_button_summon_one->node()->child(std::size_t{0})) mark->setActive(free);
    setText(c_text_summon_ten, Lang::get("ACTIVITY_SUMMON_TEN"));
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // The GodDebris place can be looked at without owning the hero, but its request button and
    // progress then give way to the notice. Owning the hero unlocks it, which the next refresh
    // picks up.
    const bool locked = _place_id == god_place && !HeroProxy::getInstance().checkHeroHave(_HeroCid());
    setShown(c_button_can_request, !locked);
    setShown(c_sceneobject_progress, !locked);
    setShown(c_image_can_not_request, locked);
    setText(c_text_tips_ur, Lang::get("LIMIT_SUMMON_UR_TIPS"));
}

// Only the price texts drop the remainder of a discount; the pull itself asks the rounded-up price.
void EventSummonUITpl::_ShowPrices() {
    const auto& config = *_summon_info->config;
    // Places paid in goods show held over price and take no ticket discount.
    if (!config.can_use_gold()) {
        setText(c_text_one_money, heldOverPrice(one_goods_id, config.cost_goods_one()));
        setText(c_text_ten_money, heldOverPrice(ten_goods_id, config.cost_goods_ten()));
        return;
    }
    const int chosen = EggMachineManager::Instance().choose_discount_goods;
    // With a ticket that has no rate row the price texts stay as they are, whereas DiscountedPrice
    // would return the full price.
    if (chosen > 0 && !GoodsDiscountRateConfig::Get(chosen)) return;
    setText(c_text_one_money, std::to_string(DiscountedPrice(config.cost_gold_one())));
    setText(c_text_ten_money, std::to_string(DiscountedPrice(config.cost_gold_ten())));
}

void EventSummonUITpl::_ShowHeroSpine() {
    const std::string& name = _summon_info->config->spine_hero_name();
    // One _RefreshInfo comes through here twice, and goods changes come here too, so a spine
    // already showing the right hero is kept; loading it again each time would restart it.
    if (_spine_hero && _cur_spine_hero_name == name) return;
    Tavrel::SpineManager::destroySpine(_spine_hero);
    if (!c_transform_hero) return;
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(name, c_transform_hero->node());
    _cur_spine_hero_name = name;
}

void EventSummonUITpl::_OnRefershLimitSummonShow(const engine::Any&) {
    if (!c_m_heroshow) return;
    // Spawns the icon once, into an empty container. If the container already has children of its
    // own, _item stays null, hence the checks further down.
    if (!_item && c_m_heroshow->node()->childCount() == 0) {
        _item = UIThingClickTipsPool::getInstance().Spawn(c_m_heroshow->node(), static_cast<int>(id()));
        if (_item) {
            _item->node()->setAsLastSibling();
            _item->SetSizeDelta(kIconSize);
        }
    }
    // With no debris configured for the place, the bar and a flight in progress are left
    // untouched.
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(_place_id);
    if (!offer) return;
    if (_item) {
        _item->showThing(ThingFactory::create(offer->debris()));
        _item->SetCountVisible(false);
        _item->node()->setLocalPosition({0, 0});
    }
    // Ends an animation still under way before the new numbers are read. A shard left flying would
    // later finish and set _start_jindu_run in the middle of the next run; it is also moved back,
    // as its last flight may have left it at the bar.
    _start_jindu_run = false;
    if (c_suipianhecheng_effect) {
        engine::tween::killTweensOf(c_suipianhecheng_effect->node());
        c_suipianhecheng_effect->node()->setActive(false);
        c_suipianhecheng_effect->node()->setLocalPosition(kFlyFrom);
    }
    _Refreshjindu();
}

// Compares the fragments held now with the count last shown and lets the bar grow from one to the
// other. With 50 needed, 10 last shown and 20 held, the shares are 0.2 and 0.4: the shard flies
// first, then update() moves the bar. Without a gain the bar is set at once.
void EventSummonUITpl::_Refreshjindu() {
    const ThingType kind = _Kind();
    const int32_t hero_cid = _HeroCid();
    const HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, kind);
    const int32_t count = goal.held;
    const int32_t last_seen = goal.last_shown;
    // For now the smaller of the two counts, used only to decide whether the forward effect shows
    // at the start; further down it becomes the held count.
    _qian_sui_pian = std::min(count, last_seen);
    setShown(c_jindutiaoqianjin_effect, _qian_sui_pian > 0);
    const int32_t needed = goal.need;
    if (goal.owned) {
        setText(c_zh_txt, Lang::get("觉醒"));
        // An owned hero is never composed again, also at its top awake level.
        _is_zh = false;
        // At the top level there is no goal left to count towards, so the bar is simply full. The
        // return comes before the count is recorded or shares are set, and update() stays idle
        // because the caller has cleared _start_jindu_run.
        if (goal.at_max) {
            setText(c_m_jindu_text, "--/--");
            if (c_m_slider) c_m_slider->setValueWithoutNotify(1);
            setText(c_m_miaoshu, Lang::get("已觉醒至最大"));
            setShown(c_zh_btn_grep, false);
            if (c_zh_btn) c_zh_btn->setInteractable(true);
            setShown(c_jindutiaoman_effect, true);
            setShown(c_jindutiaoqianjin_effect, false);
            return;
        }
        setText(c_m_miaoshu, goal.text);
    } else {
        auto debris = DebrisConfig::Get(hero_cid);
        setText(c_m_miaoshu, debris ? debris->description() : std::string());
        setText(c_zh_txt, Lang::get("召唤"));
        // Remembered for the button: _OnClickzh_btn passes it on, true for a hero not yet owned
        // and false for an owned one.
        _is_zh = true;
    }
    _max_sui_pian = needed;
    // A goal of 0 would divide by zero; both shares then become 0, which also means no flight.
    _qian_jin_du = needed > 0 ? static_cast<float>(last_seen) / static_cast<float>(needed) : 0;
    _hou_jin_du = needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 0;
    setShown(c_zh_btn, true);
    _qian_sui_pian = count;
    // The earlier count was read into last_seen above, so recording the new one here does not
    // disturb the comparison below.
    SummonProxy::getInstance().SetSuiPian(hero_cid, count, kind);
    // Lifts a tiny share to the smallest visible one. If nothing was gained the start must rise
    // with it: at 1 of 1000 before and after, lifting only the end from 0.001 would look like a
    // gain and send the shard flying.
    if (_hou_jin_du != 0 && _hou_jin_du <= kMinProgress) {
        if (_qian_jin_du == _hou_jin_du) _qian_jin_du = kMinProgress;
        _hou_jin_du = kMinProgress;
    }
    // Only a gain is animated. A count that fell or stayed the same, or a panel without the shard
    // effect, goes straight to the final bar below.
    if (_qian_jin_du < _hou_jin_du && c_suipianhecheng_effect) {
        engine::Node* shard = c_suipianhecheng_effect->node();
        shard->setActive(true);
        engine::tween::moveLocalX(shard, kFlyToX, kFlySeconds);
        // Both moves take equally long, so one completion callback is enough. It hides the shard
        // and lets update() start; the return below keeps the bar at its old value until then.
        engine::tween::moveLocalY(shard, 0, kFlySeconds).onComplete({this, [this] {
                                                                         setShown(c_suipianhecheng_effect, false);
                                                                         _start_jindu_run = true;
                                                                     }});
        return;
    }
    if (c_m_slider) c_m_slider->setValueWithoutNotify(barShare(count, needed));
    _ShowCount();
    _isShowEffect();
}

void EventSummonUITpl::_ShowCount() {
    setText(c_m_jindu_text, std::to_string(_qian_sui_pian) + "/" + std::to_string(_max_sui_pian));
}

// Moves the bar by kProgressStep a call once the shard has landed. The last step is cut to the
// target, so the bar never overshoots, and the next call goes on to the exact count and button
// state.
void EventSummonUITpl::update() {
    if (!_start_jindu_run) return;
    if (_qian_jin_du < _hou_jin_du) {
        _qian_jin_du = std::min(_qian_jin_du + kProgressStep, _hou_jin_du);
        if (c_m_slider) c_m_slider->setValueWithoutNotify(_qian_jin_du);
        // The running number is derived from the share and cut to a whole: 0.33 of 50 shows 16.
        // Since the share may have been lifted to the minimum, _ShowCount writes the true count at
        // the end.
        setText(c_m_jindu_text, std::to_string(static_cast<int32_t>(_qian_jin_du * _max_sui_pian)) + "/" +
                                    std::to_string(_max_sui_pian));
        return;
    }
    _ShowCount();
    _isShowEffect();
}

// Sets button and effects from the final counts. 50 of 50 enables the button and shows the full
// effect; 20 of 50 disables it and shows the forward effect; 0 of 50 disables it with neither
// effect. The counts must be up to date, so this runs after both fields were set.
void EventSummonUITpl::_isShowEffect() {
    const bool enough = _qian_sui_pian >= _max_sui_pian;
    setShown(c_jindutiaoman_effect, enough);
    setShown(c_zh_btn_grep, !enough);
    if (c_zh_btn) c_zh_btn->setInteractable(enough);
    setShown(c_jindutiaoqianjin_effect, !enough && _qian_sui_pian >= 1);
}

void EventSummonUITpl::_UpdateDiscountText(const engine::Any&) {
    EggMachineManager& egg = EggMachineManager::Instance();
    // Runs before the choice is read, so that the badge and the markers show the state it leaves
    // behind.
    egg.UpdateChooseGoods();
    setShown(c_image_on_use, egg.choose_discount_goods > 0);
    for (const auto& [goods_id, marker] : _dic_goods_id__dzq_image) setShown(marker, false);
    // A chosen ticket without an entry in the map lights no marker, though the badge above still
    // shows.
    for (const auto& [goods_id, marker] : _dic_goods_id__dzq_image)
        if (goods_id == egg.choose_discount_goods) setShown(marker, true);
}

void EventSummonUITpl::_OnGoodsChange(const engine::Any&) {
    if (_summon_info && _summon_info->config) _RefreshGoodsInfo();
}

void EventSummonUITpl::_OnPlaceUpdate(const engine::Any&) {
    if (_place_id == kLinkPlaceId && !_InActivityCentre()) return;
    _RefreshTime();
}

void EventSummonUITpl::_UpdateSecond() {
    _RefreshTime();
    if (!_summon_info || !_summon_info->config) return;
    const int32_t end = _EndTime();
    // An unknown end (-1) never counts as over, while an end equal to the current second already
    // does.
    if (end < 0 || end > Tavrel::TimeUtil::now()) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    if (!_InActivityCentre()) return;
    // Pop-ups are cleared before the scene goes, so none is left standing over the scene beneath
    // it.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::SceneManager::instance().popScene();
}

void EventSummonUITpl::_OnClickButton_summon_one() {
    PanelSummonUITplGen::_OnClickButton_summon_one();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    // Passing 0 for a missing config cannot lead to a pull for nothing, because _RequestSummon
    // turns down a missing config before it looks at the cost.
    const bool configured = _summon_info && _summon_info->config;
    _RequestSummon(1, configured ? _summon_info->config->cost_gold_one() : 0);
}

void EventSummonUITpl::_OnClickButton_summon_ten() {
    PanelSummonUITplGen::_OnClickButton_summon_ten();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SUMMON)) return;
    const bool configured = _summon_info && _summon_info->config;
    _RequestSummon(kTenPulls, configured ? _summon_info->config->cost_gold_ten() : 0);
}

// Common end of both pull buttons: checks that the place is open, then that the pull can be paid,
// then records the state for the reward scene and sends the request. Each failed check prompts and
// returns, so nothing is recorded or sent for a pull that cannot go through.
void EventSummonUITpl::_RequestSummon(int32_t count, int32_t gold_cost) {
    if (!_summon_info || !_summon_info->config || !_summon_info->IfOpen())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    const auto& config = *_summon_info->config;
    EggMachineManager& egg = EggMachineManager::Instance();
    // The same amount is compared with the player's gold and sent in the request, so the check and
    // the charge cannot drift apart.
    const int32_t gold = egg.GetEndDiscountGoldCount(gold_cost);
    // A free pull left does not pay for a ten pull: only free pulls that cover the count make it free.
    const bool free = _InActivityCentre() && _summon_info->summon_free_count >= count;
    if (!config.can_use_gold()) {
        const int32_t asked = count == 1 ? 1 : config.cost_goods_ten();
        const int32_t goods_id = _summon_info->GetBuyGoodsId(count);
        if (Utils::GetSummonNeedBuyGoodsCount(asked, _summon_info->summon_free_count, goods_id, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods_id, asked, true);
            return;
        }
    } else if (!free && User::gold < gold) {
        Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold, true);
        return;
    }
    // Place and heroes are recorded before the request goes out, so that the reward scene holds
    // the state from before the pull.
    SummonRewardUIScene::SetPlaceId(_place_id);
    SummonRewardUIScene::RecordHero();
    // Where goods pay, the gold amount is sent as 0.
    SummonCommand::RequestActivitySummon(_place_id, count, config.can_use_gold() ? gold : 0, !free, !free,
                                         egg.choose_discount_goods);
}

void EventSummonUITpl::_OnClickButton_show_reward() {
    PanelSummonUITplGen::_OnClickButton_show_reward();
    SummonPlaceRewardUIDialog::Open(_place_id, kRewardMaskAlpha);
}

void EventSummonUITpl::_OnClickButton_skin() {
    PanelSummonUITplGen::_OnClickButton_skin();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(kHeroSkinLevelOpenId, ServerShared::FunctionName::HERO_SKIN)) return;
    if (!_summon_info || !_summon_info->config) return;
    // If the skin is already known the scene opens at once. Otherwise the info is requested and
    // _OnSkinInfoLoaded looks again, opening nothing if the hero's default skin is still not
    // there.
    if (HeroSkinProxy::GetSkin(HeroProxy::DefaultSkinId(_HeroCid()))) return _OpenSkin();
    HeroSkinCommand::RequestHeroSkinInfo({this, &EventSummonUITpl::_OnSkinInfoLoaded});
}

void EventSummonUITpl::_OnSkinInfoLoaded() {
    if (HeroSkinProxy::GetSkin(HeroProxy::DefaultSkinId(_HeroCid()))) _OpenSkin();
}

void EventSummonUITpl::_OpenSkin() { HeroSkinUIScene::Open(std::to_string(HeroProxy::DefaultSkinId(_HeroCid()))); }

void EventSummonUITpl::_OnClickButton_skill_attr() {
    PanelSummonUITplGen::_OnClickButton_skill_attr();
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(_place_id);
    HeroSkillItemsUIDialog::Open(offer ? engine::Any(*offer) : engine::Any());
}

void EventSummonUITpl::_OnClickButton_hero_group() {
    PanelSummonUITplGen::_OnClickButton_hero_group();
    HeroGroupUIDialog::ShowDialog(_HeroCid());
}

void EventSummonUITpl::_OnClickbtn_shop() {
    PanelSummonUITplGen::_OnClickbtn_shop();
    if (_place_id == kLinkPlaceId) return ShopUIScene::Open(std::to_string(kShopGoldTab));
    PackageCenterUIScene::Open(kGoldChargePanel);
}

void EventSummonUITpl::_OnClickButton_Discount() {
    PanelSummonUITplGen::_OnClickButton_Discount();
    LimitSummonDiscountGoodsUIDialog::Open();
}

void EventSummonUITpl::_OnClickToggle_ssr(bool on) {
    PanelSummonUITplGen::_OnClickToggle_ssr(on);
    // Switching tabs turns one toggle off and the other on; acting only on the one turned on keeps
    // it to a single switch.
    if (on) _SwitchKind(ThingType::Debris);
}

void EventSummonUITpl::_OnClickToggle_ur(bool on) {
    PanelSummonUITplGen::_OnClickToggle_ur(on);
    if (!on || !_summon_info || !_summon_info->config) return;
    EventManager& events = EventManager::Instance();
    if (!events.need_show_tips) return _SwitchToUr();
    // Until the notice is confirmed the tabs go back to the first one, silently so that no handler
    // runs. Confirming calls _SwitchToUr, and its redraw then selects the second tab. The flag
    // lives in the event manager, so having seen the notice in one panel counts for the others
    // too.
    if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(true);
    if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(false);
    events.need_show_tips = false;
    Prompt::alertOK(Lang::get("HERO_GOD_AWAKE_NEED_AWAKE_LEVEL_CONTENT"), Lang::get("温馨提示"),
                    {this, &EventSummonUITpl::_SwitchToUr});
}

void EventSummonUITpl::_SwitchToUr() {
    const int32_t god_place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, ThingType::GodDebris);
    // The tab was already flipped by the tap, so with no GodDebris place it has to be set back by
    // hand before the prompt.
    if (god_place == 0) {
        if (c_toggle_ssr) c_toggle_ssr->setIsOnWithoutNotify(true);
        if (c_toggle_ur) c_toggle_ur->setIsOnWithoutNotify(false);
        return Prompt::autoAlert(Lang::get("THIS_HERO_GOD_AWAKE_NOT_OPEN"));
    }
    _SwitchKind(ThingType::GodDebris);
}

void EventSummonUITpl::_SwitchKind(ThingType kind) {
    const int32_t place = EventManager::Instance().GetActivitySummonPlaceId(_event_type, kind);
    // Choosing the tab already shown, or a kind that leads to the same place, needs no redraw.
    if (place == _place_id) return;
    // Stored before the redraw, because _RefreshInfo asks _Kind(), which gets its answer from the
    // event manager. The choice is kept per event type.
    EventManager::Instance().event_summon_debris_type[_event_type] = kind;
    _place_id = place;
    // Includes the fragment bar this time, since held count and goal depend on the kind.
    _RefreshInfo(true);
}

void EventSummonUITpl::_OnClickzh_btn() {
    PanelSummonUITplGen::_OnClickzh_btn();
    // _is_zh holds what the last _Refreshjindu found, so the button acts on the state the panel is
    // showing.
    composeOrAwaken(this, _HeroCid(), _Kind(), _is_zh);
}
