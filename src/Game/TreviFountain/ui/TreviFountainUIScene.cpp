/*
 * Runs the wishing page: it draws the chosen big bonus and the ordinary rewards, counts down to
 * the season's end and sends wishes. OnShow copies the season's config and attaches the event
 * handlers, and the countdown, the wish requests and the reward lookup then all read that copy. A
 * wish goes from a button to _RequestSummon, its rewards come back through the stage hook at the
 * end into PlayEffect, and a delayed _ShowResult lists them and redraws the page. That delayed
 * call can outlive the page's time on screen, so _shown decides whether the page may still be
 * touched.
 */
#include "Game/TreviFountain/ui/TreviFountainUIScene.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/TreviFountain/TreviFountainCommand.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "Game/TreviFountain/TreviFountainScreens.h"
#include "Game/TreviFountain/ui/TFBigBonusDialogs.h"
#include "Game/TreviFountain/ui/TFIllusionStoneUIDialog.h"
#include "Game/TreviFountain/ui/TFListDialogs.h"
#include "engine/anim/Clip.h"
#include "engine/core/Log.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ServerShared::QualityType;
using WidgetRefs::show;

const Tavrel::ScreenClass<TreviFountainUIScene> kFountain{TreviFountainUIScene::PREFAB_PATH};
// Opening a TreviFountainScreen anywhere ends up in Open; the screen value itself carries nothing
// that is used here.
const Tavrel::ScreenEntry<TreviFountainScreen> kTreviFountainScreen{
    [](const TreviFountainScreen&) { TreviFountainUIScene::Open(); }};

// The ordinary rewards float gently while the fountain waits, and swell once when a wish is made. They float up
// from where the layout lays their row, below the fountain's rim.
constexpr const char* kIdleClip = R"({"name": "paopao", "length": 2.4, "loop": true, "curves": [
    {"path": "", "property": "y", "keys": [[0, 280], [1.2, 288], [2.4, 280]]}]})";
// Scale ends at 1, where it began, so the row is left at its normal size. The two clip names are
// the strings _PlayAnimation is called with, so they have to change together.
constexpr const char* kWishClip = R"({"name": "choujiang", "length": 0.6, "loop": false, "curves": [
    {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 1.12], [0.6, 1]]}]})";

// A missing widget gives a null icon rather than an error, so users of the result check it first.
// A component already on the node is reused.
engine::Ref<UIThingClickTips> iconOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<UIThingClickTips>();
}

template <class Dialog>
void openDialog() {
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>();
}

// The goods id is asked of the proxy on each call, so the count follows whichever item the proxy
// currently names.
int64_t stonesHeld() {
    return Utils::getThingCount(ServerShared::ThingType::Goods, TreviFountainProxy::getInstance().WishGoodsId());
}

// Holding exactly the cost counts as enough: with a cost of 10, 9 held gives red and 10 gives
// green.
std::string costText(int cost, int64_t held) {
    return Tavrel::ColorUtil::makeRichTextColor(std::to_string(cost),
                                                held < cost ? Tavrel::ColorUtil::RED : Tavrel::ColorUtil::TEXT_GREEN);
}

// Shows a weight row's item with no frame, name or marks, on a bare icon.
void showBonus(UIThingClickTips& icon, const std::string& thing_text) {
    // Text that yields no thing leaves the icon showing whatever it had before.
    ThingPtr thing = ThingFactory::create(thing_text);
    if (!thing) return;
    icon.showThing(thing, false, false, false, false, false);
    icon.ShowQualityBg(false);
}
}  // namespace

void TreviFountainUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<TreviFountainUIScene>();
}

void TreviFountainUIScene::OnAwake() {
    TreviFountainUISceneGen::OnAwake();
    _big_bonus = iconOn(c_big_bonus);
    // Slots stay in layout order, and one missing from the layout is kept as a null entry so the
    // others do not shift.
    _lst_normal_bonus = {iconOn(c_normal_bonus_1), iconOn(c_normal_bonus_2), iconOn(c_normal_bonus_3),
                         iconOn(c_normal_bonus_4), iconOn(c_normal_bonus_5)};
    if (c_trevifountain_normal_bonus) {
        _animator = c_trevifountain_normal_bonus->node()->getOrAddComponent<engine::ClipPlayer>();
        // Each clip is parsed separately, so a malformed one is logged and skipped while the other
        // still gets added.
        for (const char* json : {kIdleClip, kWishClip}) {
            std::string error;
            if (auto clip = engine::Clip::parse(json, error))
                _animator->addClip(clip);
            else
                engine::log::error("fountain clip: {}", error);
        }
        // Enabling the node must not start a clip by itself; playback is left to _PlayAnimation.
        _animator->setPlayOnEnable(false);
    }
}

void TreviFountainUIScene::OnShow() {
    TreviFountainUISceneGen::OnShow();
    auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();
    // Without a running season the page leaves before _shown is set or any handler is attached.
    if (!season) return _Leave();
    // Copied, not referenced, so the place id and end time stay the same for the whole visit even
    // if the proxy takes in new data.
    _active_config = *season;
    _shown = true;
    // Every pair attached here is detached in OnHide; a handler added to one list belongs in the
    // other too, or it would be called on a hidden page.
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TREVI_FOUNTAIN_SET_BIG_BONUS, {this, &TreviFountainUIScene::_UpdateInfo});
    bus.attach(ObserverCode::TASK_UPDATE, {this, &TreviFountainUIScene::_CheckTaskRedDot});
    bus.attach(ObserverCode::TREVI_FOUNTAIN_GIFT_REDDOT, {this, &TreviFountainUIScene::_CheckGiftRedDot});
    bus.attach(ObserverCode::TREVI_FOUNTAIN_BIG_BONUS_REDDOT, {this, &TreviFountainUIScene::_CheckBigBonusRedDot});
    bus.attach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TreviFountainUIScene::_CheckFeedBackRedDot});
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &TreviFountainUIScene::_CheckBigBonusRedDot}, false);
    // This handler also rewrites the stone count and both cost texts, so spending or gaining
    // stones updates them without a full redraw.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &TreviFountainUIScene::_CheckWishRedDot});
}

void TreviFountainUIScene::OnHide() {
    _shown = false;
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::TREVI_FOUNTAIN_SET_BIG_BONUS, {this, &TreviFountainUIScene::_UpdateInfo});
    bus.detach(ObserverCode::TASK_UPDATE, {this, &TreviFountainUIScene::_CheckTaskRedDot});
    bus.detach(ObserverCode::TREVI_FOUNTAIN_GIFT_REDDOT, {this, &TreviFountainUIScene::_CheckGiftRedDot});
    bus.detach(ObserverCode::TREVI_FOUNTAIN_BIG_BONUS_REDDOT, {this, &TreviFountainUIScene::_CheckBigBonusRedDot});
    bus.detach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TreviFountainUIScene::_CheckFeedBackRedDot});
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &TreviFountainUIScene::_CheckBigBonusRedDot});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &TreviFountainUIScene::_CheckWishRedDot});
    // The countdown is registered in _UpdateInfo rather than OnShow, but it ends here with the
    // other subscriptions.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &TreviFountainUIScene::OnSecondsUpdate});
    TreviFountainUISceneGen::OnHide();
}

void TreviFountainUIScene::_Leave() { Tavrel::SceneManager::instance().popScene(); }

// Does nothing when the layout has no reward row, since OnAwake then never made a player.
void TreviFountainUIScene::_PlayAnimation(const char* clip) {
    if (_animator) _animator->play(clip);
}

// Redraws the page from current data and also ends a wish: the mask and the effects are switched
// off and the idle clip replaces the wish clip.
void TreviFountainUIScene::_UpdateInfo(const engine::Any&) {
    show(c_image_mask, false);
    show(c_effect_normal, false);
    show(c_effect_purple, false);
    show(c_effect_orange, false);
    _PlayAnimation("paopao");
    auto stone = TreviFountainProxy::getInstance().LoadGoodsSprite(ownerKey());
    for (const auto& icon : {c_icon_1, c_icon_2, c_icon_3})
        if (icon) icon->setSprite(stone);
    _UpdateCount();

    const int32_t place_id = _active_config.place_id();
    SummonPlaceInfo& place = SummonProxy::getInstance().GetSummonPlaceInfo(place_id);
    const int32_t floors = SummonConfigManager::GetCountFloors(place_id);
    auto wish = place.dic_wish_type.find(place_id);
    // All three must hold: a choice recorded for this place, a non-null row behind it, and an icon
    // to draw it on. Otherwise the page shows the button for setting a bonus instead of the one
    // for changing it.
    bool set = wish != place.dic_wish_type.end() && wish->second && _big_bonus;
    if (set) {
        showBonus(*_big_bonus, wish->second->thing());
        std::string name;
        // The amount is added only from two upwards: one gives " Name", three give " Name*3". The
        // leading space separates it from the text before it.
        if (const ThingPtr& thing = _big_bonus->thing)
            name = thing->count() < 2 ? " " + thing->name() : engine::format(" {0}*{1}", thing->name(), thing->count());
        // Shows what remains, not what was used: with 80 floors and 30 counted, the text says 50.
        c_text_baodi_tips->setText(Lang::format("XUYUAN_COUNT_TIPS", floors - place.count_floors, name));
    }
    show(c_big_bonus, set);
    show(c_text_baodi_tips, set);
    show(c_button_change_big_bonus, set);
    show(c_button_set_big_bonus, !set);
    show(c_image_tips, !set);

    // Hide every slot first, so a list shorter than the previous one leaves no old reward on
    // screen.
    for (const auto& icon : _lst_normal_bonus) show(icon, false);
    if (auto list = SummonConfigManager::GetWeightConfigListByPlaceId(place_id)) {
        std::size_t shown = 0;
        for (const auto& row : *list) {
            if (shown == _lst_normal_bonus.size()) break;
            // Rows whose type equals the place id are kept out of the ordinary slots; that same id
            // is the key the chosen big bonus is looked up by above. A skipped row does not
            // advance the slot, so rows A, skipped, B fill the first two slots with A and B.
            if (!row || row->type() == place_id || !_lst_normal_bonus[shown]) continue;
            show(_lst_normal_bonus[shown], true);
            showBonus(*_lst_normal_bonus[shown], row->thing());
            ++shown;
        }
    }
    _CheckBigBonusRedDot();
    // Register before the direct call: if the season is already over, OnSecondsUpdate unregisters
    // itself, and registering afterwards would undo that. The direct call fills in the time at
    // once instead of a second later.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &TreviFountainUIScene::OnSecondsUpdate});
    OnSecondsUpdate();
}

void TreviFountainUIScene::_UpdateCount() {
    const int64_t held = stonesHeld();
    c_text_wish_goods_count->setText(Tavrel::Num2StrUtil::fromNumber(held, Tavrel::NumberFormatType::UNIT));
    c_text_one->setText(costText(kWishOnce, held));
    c_text_ten->setText(costText(kWishTen, held));
}

// Lit while no big bonus is chosen, and again when the proxy reports new choices. Bonus events,
// level changes and each redraw all come through here.
void TreviFountainUIScene::_CheckBigBonusRedDot(const engine::Any&) {
    const auto& fountain = TreviFountainProxy::getInstance();
    show(c_image_big_bonus_rp, !fountain.BigBonusSet() || fountain.HaveNewBigBonusChoose());
}

void TreviFountainUIScene::_CheckTaskRedDot(const engine::Any&) {
    show(c_image_task_rp, TreviFountainProxy::getInstance().TaskRedDot());
}

void TreviFountainUIScene::_CheckGiftRedDot(const engine::Any&) {
    show(c_image_gift_rp, TreviFountainProxy::getInstance().GiftRedDot());
}

void TreviFountainUIScene::_CheckFeedBackRedDot(const engine::Any&) {
    show(c_image_feed_back_rp, TreviFountainProxy::getInstance().FeedBackTaskRedDot());
}

void TreviFountainUIScene::_CheckWishRedDot(const engine::Any&) {
    _UpdateCount();
    const int64_t held = stonesHeld();
    // At most one dot is lit. Holding exactly kWishTen lights only the second, because the first
    // test stops just short of it.
    show(c_image_wish_once_rp, held >= kWishOnce && held < kWishTen);
    show(c_image_wish_ten_rp, held >= kWishTen);
}

void TreviFountainUIScene::OnSecondsUpdate() {
    auto& seconds = Tavrel::Scheduler::getInstance();
    // A page that is no longer shown neither counts down nor closes whatever page stands on top now.
    if (!_shown) return seconds.UnregisterSecond({this, &TreviFountainUIScene::OnSecondsUpdate});
    const int32_t left = _active_config.end_time() - Tavrel::TimeUtil::now();
    if (left < 1) {
        // Unregister before leaving, so the end is announced once and not again on the next tick.
        seconds.UnregisterSecond({this, &TreviFountainUIScene::OnSecondsUpdate});
        _Leave();
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    }
    // When the season has just ended, control still reaches this line with zero or less left; the
    // clamp turns -3 into 0 rather than formatting a negative time.
    c_text_time_left->setText(Tavrel::ColorUtil::makeRichTextColor(
        Lang::get("活动剩余时间：") +
            Tavrel::TimeUtil::GetTimeStrDDHHMMSS(std::max(0, left), Lang::get("TIME_UNIT_DAY"), ":", ":", ""),
        Tavrel::ColorUtil::GREEN));
}

void TreviFountainUIScene::_OpenChooseBigBonus() { openDialog<TFChooseBigBonusUIDialog>(); }

// Checks for a chosen bonus first, so a player without one gets the chooser even when short of
// stones. The count is both the number of wishes and the number of stones required.
void TreviFountainUIScene::_RequestSummon(int count) {
    auto& fountain = TreviFountainProxy::getInstance();
    if (!fountain.BigBonusSet()) return _OpenChooseBigBonus();
    if (!Utils::checkThingEnough(ServerShared::ThingType::Goods, fountain.WishGoodsId(), count, false)) {
        Prompt::autoAlert(Lang::get("许愿石不足"));
        return;
    }
    // Raised before the request goes out, so a callback that lowers the mask cannot be overridden
    // by this line. _UpdateInfo lowers it as well.
    show(c_image_mask, true);
    _PlayAnimation("choujiang");
    postSound("wishpool_reward");
    // The first callback only asks for fresh fountain data and the second lowers the mask; the
    // rewards themselves reach the page through PlayEffect. Both callbacks are bound to this page.
    SummonCommand::RequestSummon(_active_config.place_id(), count, 0, true, true, 0,
                                 {this, [] { TreviFountainCommand::RequestGetInfo(); }},
                                 {this, &TreviFountainUIScene::_HideMask});
}

void TreviFountainUIScene::_HideMask() { show(c_image_mask, false); }

void TreviFountainUIScene::PlayEffect(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& things) {
    auto [quality, index] =
        TreviFountainProxy::getInstance().CalculateMaxBonusQuality(things, _active_config.place_id());
    // Stays null for any quality other than these three, in which case no effect plays but the
    // rewards are still listed after the delay.
    engine::Ref<engine::RectTransform> effect;
    if (quality == QualityType::BLUE) effect = c_effect_normal;
    if (quality == QualityType::PURPLE) effect = c_effect_purple;
    if (quality == QualityType::ORANGE) effect = c_effect_orange;
    if (effect) {
        // Switching off and on again restarts an effect that is still active from an earlier wish.
        effect->node()->setActive(false);
        effect->node()->setActive(true);
    }
    // The rewards are copied because _ShowResult runs after this call has returned, when the
    // caller's list may be gone.
    _result_things = things;
    _result_index = index;
    // OnHide does not cancel this call, so leaving the page during the delay does not lose the
    // reward list.
    Tavrel::Global::Instance()->registerScheduleOnce(kResultDelay, {this, &TreviFountainUIScene::_ShowResult});
}

void TreviFountainUIScene::_ShowResult() {
    ThingManager::ShowThingsInDialog(_result_things, true, "", false, _result_index);
    // The rewards show wherever the player went meanwhile; the page itself refreshes only while it is shown.
    if (_shown) _UpdateInfo();
}

// As in the other button handlers, the generated base handler runs first and the page's own action
// follows.
void TreviFountainUIScene::_OnClickButton_help() {
    TreviFountainUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void TreviFountainUIScene::_OnClickButton_close() {
    TreviFountainUISceneGen::_OnClickButton_close();
    _Leave();
}

void TreviFountainUIScene::_OnClickButton_bonus_preview() {
    TreviFountainUISceneGen::_OnClickButton_bonus_preview();
    openDialog<TFBigBonusPreviewUIDialog>();
}

void TreviFountainUIScene::_OnClickButton_gift() {
    TreviFountainUISceneGen::_OnClickButton_gift();
    openDialog<TFGiftUIDialog>();
}

void TreviFountainUIScene::_OnClickButton_task() {
    TreviFountainUISceneGen::_OnClickButton_task();
    openDialog<TFTaskUIDialog>();
}

void TreviFountainUIScene::_OnClickButton_set_big_bonus() {
    TreviFountainUISceneGen::_OnClickButton_set_big_bonus();
    _OpenChooseBigBonus();
}

// Opens the same chooser as the set button; _UpdateInfo shows only one of the two at a time.
void TreviFountainUIScene::_OnClickButton_change_big_bonus() {
    TreviFountainUISceneGen::_OnClickButton_change_big_bonus();
    _OpenChooseBigBonus();
}

void TreviFountainUIScene::_OnClickButton_stone() {
    TreviFountainUISceneGen::_OnClickButton_stone();
    TFIllusionStoneUIDialog::Open();
}

void TreviFountainUIScene::_OnClickButton_feed_back() {
    TreviFountainUISceneGen::_OnClickButton_feed_back();
    openDialog<TFFeedBackUIDialog>();
}

// kWishOnce is also the cost shown on the page and the lower bound for its red dot, so changing it
// moves all three together.
void TreviFountainUIScene::_OnClickButton_wish_once() {
    TreviFountainUISceneGen::_OnClickButton_wish_once();
    _RequestSummon(kWishOnce);
}

void TreviFountainUIScene::_OnClickButton_wish_ten() {
    TreviFountainUISceneGen::_OnClickButton_wish_ten();
    _RequestSummon(kWishTen);
}

namespace {
// A wish's result plays on the fountain page while it is loaded.
const WishResultStage kWishStage{+[](const ThingHooks::Things& things) {
    // The cast turns both an absent page and a page of another type into null, so one check covers
    // the two cases.
    auto* fountain = dynamic_cast<TreviFountainUIScene*>(
        Tavrel::UIManager::instance().peekUI(Tavrel::screenClassName<TreviFountainUIScene>()));
    if (!fountain) return false;
    // This asks for a loaded page, not a visible one, so PlayEffect can run while _shown is false;
    // _ShowResult then lists the rewards without redrawing.
    fountain->PlayEffect(things);
    return true;
}};
}  // namespace
