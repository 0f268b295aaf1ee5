/*
 * Drives the battle horn page together with its pooled day toggles and score-reward rows. Showing
 * the page builds the toggles once, subscribes to score, reward, day and gift-pack changes,
 * requests fresh data and starts a one-second tick; hiding it takes the subscriptions and the tick
 * back. Selecting a day stores its number and rebuilds the rows from the configuration manager's
 * list, while claimed state and progress come from the proxy. Claiming and buying only send
 * requests, and the page redraws when the matching event arrives.
 */
#include "Game/Activity/ui/BattleHornPanel.h"

#include <algorithm>

#include "Game/Common/LinkUtils.h"
#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<ActPageBattleHornUITpl> kPage{"Event/Tpl/ActPageBattleHornUITpl"};
const Tavrel::ScreenClass<ToggleBattleHornDayUITpl> kDay{"Event/Tpl/ToggleBattleHornDayUITpl"};
const Tavrel::ScreenClass<ItemActBattleHornUITpl> kRow{"Event/Tpl/ItemActBattleHornUITpl"};
constexpr const char* kHeroFigure = "LXF2";

ZDHJConfigManager& configs() { return ZDHJConfigManager::getInstance(); }
ZDHJProxy& proxy() { return ZDHJProxy::getInstance(); }

// Seconds left in the current day: ten seconds before midnight it gives 10. The countdowns below
// fall back on it whenever their own counter runs out.
int32_t toMidnight() { return Tavrel::TimeUtil::getTimeOfTomorrow() - Tavrel::TimeUtil::now(); }

// The item icons of an item text under a grid, one per item, as the click-tip pool gives them.
void showIcons(const std::string& things, engine::Node* grid, int group) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // The group is emptied before the grid is checked, so icons of an earlier call go away even
    // when there is no grid to fill.
    icons.DespawnToHideLayer(group);
    if (!grid) return;
    for (const auto& thing : ThingFactory::ReadThings(things, "battle horn config reply, reward")) {
        if (!thing) continue;
        UIThing* icon = icons.Spawn(grid, group);
        if (!icon) continue;
        icon->showThing(thing, false, false, false, false, true);
        // A pooled icon can come back at any place among its siblings; moving each one to the end
        // keeps the icons in the order of the item text.
        icon->node()->setAsLastSibling();
    }
}
}  // namespace

// ---- a day toggle ----

void ToggleBattleHornDayUITpl::setInfo(const ZDHJDayConfig& data) {
    _day = data.day;
    c_text_normal->setText(std::to_string(data.day));
    c_text_checkmark->setText(std::to_string(data.day));
    c_text_title->setText(Lang::get(data.lang_title) + " ");
    // Applies the today look at once, so a freshly filled toggle does not have to wait for the
    // next day change.
    _refreshDay();
}

void ToggleBattleHornDayUITpl::setToogleGroup(engine::ToggleGroup* group) { c_toggle_day->setGroup(group); }

void ToggleBattleHornDayUITpl::OnShow() {
    ToggleBattleHornDayUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &ToggleBattleHornDayUITpl::_refreshDay});
}

void ToggleBattleHornDayUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::DAY_CHANGE, {this, &ToggleBattleHornDayUITpl::_refreshDay});
    // The flag mirrors the registration with the scheduler, so a toggle that is not today's has
    // nothing to unregister.
    if (_ticking) Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ToggleBattleHornDayUITpl::_tick});
    _ticking = false;
    ToggleBattleHornDayUITplGen::OnHide();
}

// Decides whether this toggle stands for today and restarts its countdown. It runs from setInfo
// and on each day change, so yesterday's toggle stops ticking and the new day's toggle starts.
void ToggleBattleHornDayUITpl::_refreshDay(const engine::Any&) {
    // The old registration is dropped before anything else, so repeated refreshes never leave the
    // toggle registered twice.
    if (_ticking) Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ToggleBattleHornDayUITpl::_tick});
    _ticking = false;
    // Zero means setInfo has not run yet, so there is no day to compare with.
    if (_day == 0) return;
    const bool today = configs().getDayNow() == _day;
    c_image_tips->node()->setActive(today);
    // Set without notification, so a refresh is not taken for a click by the toggle's listeners.
    c_toggle_day->setIsOnWithoutNotify(today);
    c_text_checkmark->node()->setActive(today);
    c_text_normal->node()->setActive(!today);
    if (!today) return;
    _time_left = toMidnight();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ToggleBattleHornDayUITpl::_tick});
    _ticking = true;
    // One tick by hand fills the text now instead of a second later.
    _tick();
}

void ToggleBattleHornDayUITpl::_tick() {
    // A counter at 1 is shown and lowered to 0; the next tick then starts again from the time to
    // the coming midnight, so the text never falls below one second by counting.
    if (_time_left < 1) _time_left = toMidnight();
    c_text_time_left->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(_time_left));
    --_time_left;
}

// ---- a score-reward row ----

void ItemActBattleHornUITpl::UpdateTileListItemData(const ProtoMessage::MsgZDHJScoreRewardConfig& data, int) {
    _config = data;
    const std::string key = configs().getTaskNameLang(data.day());
    c_text_name->setText(key.empty() ? std::string() : Lang::format(key, data.score()));
    // Each row uses its own id as the icon group, so redrawing one row leaves the icons of the
    // others alone.
    showIcons(data.reward(), c_grid_rewards->node(), static_cast<int>(id()));
    _refreshState();
}

void ItemActBattleHornUITpl::_refreshState() {
    if (!_config) return;
    bool claimed = false;
    int percent = 0;
    // Fills claimed and percent through its arguments. At 99 percent the going part is shown, at
    // 100 or more the reached part.
    proxy().getTaskState(*_config, claimed, percent);
    c_image_going->node()->setActive(percent < 100);
    c_image_reached->node()->setActive(percent >= 100);
    c_text_percent->setText(std::to_string(percent) + "%");
    c_button_complete->setInteractable(!claimed);
    c_text_complete->setText(Lang::get(claimed ? "TASK_BUTTON_RECEIVED" : "TASK_BUTTON_RECEIVE"));
}

void ItemActBattleHornUITpl::_OnClickButton_going() {
    // A row without data or without a link ignores the click, before the base handler runs.
    if (!_config || _config->link().empty()) return;
    ItemActBattleHornUITplGen::_OnClickButton_going();
    LinkUtils::linkStart(_config->link());
    Tavrel::LogService::LogButtonClick("activity_zdhj_link");
}

void ItemActBattleHornUITpl::_OnClickButton_complete() {
    ItemActBattleHornUITplGen::_OnClickButton_complete();
    // Nothing on the row changes here: the page rebuilds its rows on ZDHJ_REWARD, and that brings
    // the new button state.
    if (_config) ZDHJCommand::requestGetZDHJReward(_config->reward_id());
}

// ---- the page ----

ActPageBattleHornUITpl::ActPageBattleHornUITpl() = default;
ActPageBattleHornUITpl::~ActPageBattleHornUITpl() = default;

void ActPageBattleHornUITpl::OnAwake() {
    ActPageBattleHornUITplGen::OnAwake();
    if (c_togglebattlehorndayuitpl) {
        // The component has to be on the node before it becomes the pool's template, because the
        // pool hands out clones as this type.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<ToggleBattleHornDayUITpl>(c_togglebattlehorndayuitpl->node());
        _pool_toggle.SetTemplateObjectTemplate(c_togglebattlehorndayuitpl->node());
    }
    if (c_itemactbattlehornuitpl) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemActBattleHornUITpl>(c_itemactbattlehornuitpl->node());
        _lst_task.SetTemplateObjectTemplate(c_itemactbattlehornuitpl->node());
    }
    c_node_rank->node()->setActive(false);
}

void ActPageBattleHornUITpl::OnDestroyed() {
    _pool_toggle.UnloadAllAsset();
    _lst_task.UnloadAllAsset();
    Tavrel::SpineManager::destroySpine(_spine_hero);
    ActPageBattleHornUITplGen::OnDestroyed();
}

void ActPageBattleHornUITpl::OnShowPanel(const engine::Any&) {
    // Removes a figure left by an earlier showing, so showing the page twice without hiding it
    // does not stack two.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kHeroFigure, c_node_hero->node());
    _setUp();
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::ZDHJ_SCORE, {this, &ActPageBattleHornUITpl::_showScore}, false);
    bus.attach(ObserverCode::ZDHJ_REWARD, {this, &ActPageBattleHornUITpl::_refreshList}, false);
    bus.attach(ObserverCode::DAY_CHANGE, {this, &ActPageBattleHornUITpl::_chooseDefaultDay});
    auto& gifts = GiftDataManager::getInstance();
    gifts.DailyPackChange.add({this, &ActPageBattleHornUITpl::_showGift});
    _showGift();
    ZDHJCommand::requestZDHJInfo();
    c_text_time->setText(configs().time_open);
    _time_left = configs().getTimeLeft();
    _time_left_today = toMidnight();
    // Registered after both counters are set, since the tick reads and lowers them; the call at
    // the end draws the first values without a second's delay.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ActPageBattleHornUITpl::_tick});
    c_text_rank->setText(Lang::get("TASK_BUTTON_NOT_OPENING"));
    _tick();
}

// Takes back what OnShowPanel registered. A new subscription there needs its counterpart here, or
// a hidden page would go on receiving calls.
void ActPageBattleHornUITpl::OnHidePanel() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ActPageBattleHornUITpl::_tick});
    GiftDataManager::getInstance().DailyPackChange.remove({this, &ActPageBattleHornUITpl::_showGift});
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::DAY_CHANGE, {this, &ActPageBattleHornUITpl::_chooseDefaultDay});
    bus.detach(ObserverCode::ZDHJ_SCORE, {this, &ActPageBattleHornUITpl::_showScore});
    bus.detach(ObserverCode::ZDHJ_REWARD, {this, &ActPageBattleHornUITpl::_refreshList});
}

void ActPageBattleHornUITpl::_setUp() {
    if (_if_initialize) return;
    // The toggles are built once, at the first showing that has days: a page shown before the configuration
    // arrived builds them when it is shown again. Days that arrive later get no toggle on this page.
    if (configs().lst_day_config.empty()) return;
    const int group = static_cast<int>(id());
    for (const auto& day : configs().lst_day_config) {
        ToggleBattleHornDayUITpl* toggle = _pool_toggle.Spawn(c_content_toggle_group->node(), group);
        if (!toggle) continue;
        toggle->node()->setAsLastSibling();
        toggle->setInfo(day);
    }
    // The templates are hidden only after the clones exist, and the flag is set last, so a showing
    // without days leaves the whole step to be done later.
    if (c_togglebattlehorndayuitpl) c_togglebattlehorndayuitpl->node()->setActive(false);
    if (c_itemactbattlehornuitpl) c_itemactbattlehornuitpl->node()->setActive(false);
    _if_initialize = true;
}

// Selects today's record. Days count from 1 and the list is indexed from 0, so day 3 of 7 takes
// days[2]; day 0 or day 9 falls back to the first record. This relies on the list being in day
// order.
void ActPageBattleHornUITpl::_chooseDefaultDay(const engine::Any&) {
    auto& days = configs().lst_day_config;
    const int32_t now = configs().getDayNow();
    if (days.empty())
        _onSelectDay(nullptr);
    else
        _onSelectDay(now >= 1 && now <= static_cast<int32_t>(days.size()) ? &days[now - 1] : &days.front());
    // The offer depends on the day as well, so the pack is reloaded here; DailyPackChange leads to
    // _showGift.
    GiftDataManager::getInstance().ReloadDailyPackInfo();
}

void ActPageBattleHornUITpl::_onSelectDay(const ZDHJDayConfig* config_day) {
    // Zero stands for no selection.
    _day_select = config_day ? config_day->day : 0;
    _refreshList();
}

void ActPageBattleHornUITpl::_showScore(const engine::Any&) {
    // The score is that of today, whichever day is selected.
    c_text_score->setText(std::to_string(proxy().getScoreByDay(configs().getDayNow())));
}

void ActPageBattleHornUITpl::_refreshList(const engine::Any&) {
    const int group = static_cast<int>(id());
    // Looked up again by number on each refresh, so a replaced configuration is picked up. When no
    // record matches, the rows on screen stay as they are.
    ZDHJDayConfig* day = configs().getDayConfig(_day_select);
    if (!day) return;
    auto& list = day->lst_reward_config;
    // Sorts by state first and by reward id within a state. If ids 9 and 2 share the lower state
    // and id 1 has a higher one, the order is 2, 9, 1. The sort changes the manager's own list,
    // not a copy.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        auto sa = proxy().getTaskState(a), sb = proxy().getTaskState(b);
        if (sa != sb) return sa < sb;
        return a.reward_id() < b.reward_id();
    });
    _lst_task.DespawnToHideLayer(group);
    int index = 0;
    for (const auto& reward : list) {
        ItemActBattleHornUITpl* row = _lst_task.Spawn(c_content_rewards->node(), group);
        if (!row) continue;
        row->node()->setAsLastSibling();
        row->UpdateTileListItemData(reward, index++);
    }
}

void ActPageBattleHornUITpl::_tick() {
    c_text_time_left->setText(
        Tavrel::TimeUtil::GetTimeStrDDHHMMSS(_time_left, Lang::get("TIME_UNIT_DAY"), ":", ":", ""));
    --_time_left;
    int32_t t = _time_left_today;
    // At zero the daily counter starts again from the coming midnight, so a page left open runs on
    // into the next day.
    if (t <= 0) t = toMidnight();
    // Written only while there is an offer; otherwise the tick would overwrite the text _clearGift
    // puts in this label. The counter itself goes on either way.
    if (_have_gift) c_text_gift_time_left->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(t));
    _time_left_today = t - 1;
}

void ActPageBattleHornUITpl::_showGift() {
    const int group = static_cast<int>(id());
    // The old icons go first, so the early exits through _clearGift need not remove them.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(group);
    auto& gifts = GiftDataManager::getInstance();
    if (!gifts.daily_pack_info) return _clearGift();
    const auto* rows =
        GiftDailyPackConfigManager::getInstance().getConfigByDayOfWeek(gifts.daily_pack_info->day_of_week());
    if (!rows || rows->empty()) return _clearGift();
    const GiftDailyPackConfig* offer = nullptr;
    bool bought = false;
    // Offers the first tier not yet bought at the current step: with the first of three bought,
    // the second is shown. When all are bought, the last one is shown as purchased with its button
    // off.
    for (const GiftDailyPackConfig* row : *rows) {
        if (row && !row->ifBuy(gifts.daily_pack_info->step())) {
            offer = row;
            break;
        }
    }
    if (!offer) {
        offer = rows->back();
        bought = true;
    }
    if (!offer) return _clearGift();
    _gift_charge_cfg_id = offer->charge_cfg_id;
    auto& charge = ChargeManager::getInstance();
    // With a known product both prices are localized. Without one, the old price text of the offer
    // serves as the price and the crossed label is hidden.
    if (auto product = charge.getChargeConfig(offer->charge_cfg_id)) {
        c_text_old_price->setText(charge.GetLocalizationPriceTextOfText(product, offer->old_price));
        c_text_old_price->node()->setActive(true);
        c_text_price->setText(charge.GetLocalizationPriceText(product));
    } else {
        c_text_old_price->node()->setActive(false);
        c_text_price->setText(offer->old_price);
    }
    showIcons(offer->award, c_grid_gift->node(), group);
    // Has to come after the price branch, because it replaces the price written there.
    if (bought) c_text_price->setText(Lang::get("PURCHASED"));
    c_button_buy->setInteractable(!bought);
    _have_gift = true;
}

// Puts the page in its no-offer state; the cleared flag also stops the buy handler and the
// countdown text.
void ActPageBattleHornUITpl::_clearGift() {
    _have_gift = false;
    _gift_charge_cfg_id = 0;
    c_text_gift_time_left->setText(Lang::get("ZDHJ_GIFT_UNHAVE"));
    c_text_price->setText("--");
    c_text_old_price->node()->setActive(false);
    c_button_buy->setInteractable(false);
}

void ActPageBattleHornUITpl::_OnClickButton_help() {
    ActPageBattleHornUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void ActPageBattleHornUITpl::_OnClickButton_rank() {
    ActPageBattleHornUITplGen::_OnClickButton_rank();
    Prompt::autoAlert(Lang::get("TASK_BUTTON_NOT_OPENING"));
}

void ActPageBattleHornUITpl::_OnClickButton_buy() {
    ActPageBattleHornUITplGen::_OnClickButton_buy();
    if (!_have_gift) return;
    // The callback only reloads the pack; the next tier or the purchased mark appears when
    // DailyPackChange calls _showGift.
    GameSDKManager::getInstance().Purchase(_gift_charge_cfg_id,
                                           {this, [] { GiftDataManager::getInstance().ReloadDailyPackInfo(); }});
}

std::vector<ToggleBattleHornDayUITpl*> ActPageBattleHornUITpl::toggles() const {
    return _pool_toggle.GetActive(static_cast<int>(id()));
}

// The rows belong to the pool and go back to it at the next _refreshList, so the pointers should
// not be kept beyond that.
std::vector<ItemActBattleHornUITpl*> ActPageBattleHornUITpl::rows() const {
    return _lst_task.GetActive(static_cast<int>(id()));
}
