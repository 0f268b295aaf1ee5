/*
 * Fills the three list panels from the shared proxy and config manager and turns taps into claim,
 * purchase or tab-change actions. Showing a panel registers a per-second callback and two state
 * events, and hiding it removes them. Either event runs the panel's _UpdateInfo, which puts the
 * old rows back in the pool, reads the sub-activity configuration again, refreshes the countdown
 * and spawns the rows in list order. Rows are recycled, so filling one must set each widget that
 * differs between tasks. Reward icons sit in a separate shared pool, grouped by row id, and a row
 * gives its icons back when it is destroyed.
 */
#include "Game/HeroPractice/ui/HeroPracticePanels.h"

#include "Game/Common/TextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/ui/ActivityHeroPracticeUIScene.h"
#include "Game/HeroPractice/ui/HeroPracticeUI.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

using HeroPracticeUI::setShown;
using T = HeroPracticeActivityType;

HeroPracticeProxy& practice() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }

// Returns 0 when there is no current global configuration, so callers must cope with lookups that
// find no hero.
int32_t featuredCid() {
    auto global = configs().CurrentGlobalConfig();
    return global ? global->hero_cid() : 0;
}

// Puts the row template into the pool and hides it; the template gets its class when it has none.
template <class Row, class Binder>
void poolTemplate(Tavrel::SceneObjectPool<Row>& pool, const Binder& binder) {
    if (!binder) return;
    engine::Node* row = binder->node();
    Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(row);
    pool.SetTemplateObjectTemplate(row);
    row->setActive(false);
}

// The sprite is loaded under the owner's key. If loading yields nothing, the image keeps the
// sprite it already had.
void loadBanner(const engine::Ref<engine::Image>& image, const std::string& picture, int64_t owner) {
    if (!image) return;
    if (auto sprite = practice().LoadSprite(picture, owner)) image->setSprite(sprite);
}

// An unknown hero gives an empty name, so titles are still built, just without it.
std::string heroName(int32_t cid) {
    auto hero = HeroConfig::Get(cid);
    return hero ? hero->name() : std::string{};
}

// Configuration and state events share one redraw. Attach and detach must be given the same object
// and method, and both codes have to be handled in both branches, or a hidden panel would go on
// redrawing.
void observe(const engine::Callback<void(const engine::Any&)>& redraw, bool attach) {
    auto& bus = Observer::getInstance();
    if (attach) {
        bus.attach(ObserverCode::HERO_PRACTICE_GET_CONFIG, redraw, false);
        bus.attach(ObserverCode::HERO_PRACTICE_GET_INFO, redraw, true);
    } else {
        bus.detach(ObserverCode::HERO_PRACTICE_GET_CONFIG, redraw);
        bus.detach(ObserverCode::HERO_PRACTICE_GET_INFO, redraw);
    }
}

}  // namespace

// ---- awakening row ----

void ItemAwakeTaskUITpl::ShowInfo(int32_t hero_cid, const AwakeTaskConfig& task) {
    using S = ServerShared::TaskState;
    // Copied because the tap handler needs the ids and counts long after the caller's loop has
    // moved on.
    _config = task;
    const std::string name = heroName(hero_cid);
    // A count below zero means the task does not use that kind of awakening. The normal count is
    // tested first, so it wins if both are set; zero has a wording of its own in either kind.
    const int32_t normal = task.normal_awake_count, god = task.god_awake_count;
    std::string title;
    if (normal == 0)
        title = Lang::format("ACTIVE_SUMMON_FIRSTWEEK_AWAKE_TASK3", name);
    else if (normal > 0)
        title = Lang::format("ACTIVE_SUMMON_FIRSTWEEK_AWAKE_TASK1", name, normal);
    else if (god == 0)
        title = Lang::format("ACTIVE_SUMMON_FIRSTWEEK_AWAKE_TASK4", name);
    else if (god > 0)
        title = Lang::format("ACTIVE_SUMMON_FIRSTWEEK_AWAKE_TASK2", name, god);
    c_text_task_name->setText(title);
    HeroPracticeUI::ShowRewardIcons(c_layout_reward ? c_layout_reward->node() : nullptr, static_cast<int>(id()),
                                    task.reward);

    HeroRef hero = HeroProxy::getInstance().getHero(hero_cid);
    // Neither kind is used, so there is no progress to show. The day text and all three buttons
    // are cleared because a recycled row may still carry those of its previous task.
    if (normal < 0 && god < 0) {
        c_text_day->setText("");
        setShown(c_button_not_complete, false);
        setShown(c_button_receive, false);
        setShown(c_button_received, false);
        return;
    }
    const bool is_normal = normal >= 0;
    const int32_t target = is_normal ? normal : god;
    std::string progress;
    bool complete = false;
    // The state starts as not complete, and only the branch for a usable hero can raise it.
    S state = S::ACCEPT;
    // Owning the hero is enough for a normal task, but a god task also needs if_advance. Otherwise
    // progress stays at zero: a target of 3 reads "0/3", and a target of 0 reads "0/1".
    if (hero && (is_normal || hero->if_advance)) {
        // A hero without awake_info counts as level 0 rather than being read through a null
        // pointer.
        const int32_t level =
            hero->awake_info ? (is_normal ? hero->awake_info->awake() : hero->awake_info->god_awake()) : 0;
        // A target of 0 is met by the hero alone, so "1/1" stands in for "0/0". With target 3 and
        // level 2 the text is "2/3" and complete is false; at level 3 it is "3/3" and complete.
        progress = target == 0 ? "1/1" : std::to_string(level) + "/" + std::to_string(target);
        complete = level >= target;
        const bool claimed =
            is_normal ? practice().IfGetNoramlAwakeReward(target) : practice().IfGetGodAwakeReward(target);
        // Claimed is tested before complete, since a claimed task usually still meets its target
        // and would otherwise offer its reward again.
        state = claimed ? S::GET_REWARD : (complete ? S::COMPLETE : S::ACCEPT);
    } else {
        progress = target == 0 ? "0/1" : "0/" + std::to_string(target);
    }
    c_text_day->setText(Utils::GetDayRecordText(progress, complete));
    // The three buttons test one state value, so exactly one of them is shown.
    setShown(c_button_not_complete, state == S::ACCEPT);
    setShown(c_button_receive, state == S::COMPLETE);
    setShown(c_button_received, state == S::GET_REWARD);
}

void ItemAwakeTaskUITpl::_OnClickButton_receive() {
    ItemAwakeTaskUITplGen::_OnClickButton_receive();
    // The claim state is read again at the tap, because it may have changed since the row was
    // drawn. The checks for zero or more keep an unused negative count out of the lookup.
    const bool claimed =
        (_config.normal_awake_count >= 0 && practice().IfGetNoramlAwakeReward(_config.normal_awake_count)) ||
        (_config.god_awake_count >= 0 && practice().IfGetGodAwakeReward(_config.god_awake_count));
    if (claimed) return Prompt::autoAlert(Lang::get("已领取"));
    // Only the config id is sent. The row does not mark itself as claimed; its buttons change when
    // the panel next redraws.
    HeroPracticeCommand::RquestGetAwakeTaskReward(_config.cfg_id);
}

void ItemAwakeTaskUITpl::OnDestroyed() {
    // The icons belong to the shared pool, so they go back before the base class tears this row
    // down.
    HeroPracticeUI::ReturnRewardIcons(static_cast<int>(id()));
    ItemAwakeTaskUITplGen::OnDestroyed();
}

// ---- awakening panel ----

void PanelAwakeTaskUITpl::OnAwake() {
    PanelAwakeTaskUITplGen::OnAwake();
    poolTemplate(_pool, c_itemawaketaskuitpl);
    if (c_activity_hero) {
        // The component is added only when the node lacks it, and stays unset when the prefab has
        // no hero node; _ShowHeroIcon checks for that.
        _activity_hero = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(c_activity_hero->node());
        // Set once: redraws refill the icon but never add a second action.
        if (_activity_hero) _activity_hero->OnClickIcon = {this, &PanelAwakeTaskUITpl::OnClickIcon};
    }
}

// Nothing is drawn directly here: _UpdateInfo runs only through the observed events. A tick may
// come before the first of them, which is why OnSecondsUpdate tests for a configuration.
void PanelAwakeTaskUITpl::OnShow() {
    PanelAwakeTaskUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelAwakeTaskUITpl::OnSecondsUpdate});
    observe({this, &PanelAwakeTaskUITpl::_UpdateInfo}, true);
}

// Undoes both registrations of OnShow with the same object and method pairs, so a hidden panel
// neither redraws nor counts down.
void PanelAwakeTaskUITpl::OnHide() {
    PanelAwakeTaskUITplGen::OnHide();
    observe({this, &PanelAwakeTaskUITpl::_UpdateInfo}, false);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelAwakeTaskUITpl::OnSecondsUpdate});
}

void PanelAwakeTaskUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    PanelAwakeTaskUITplGen::OnDestroyed();
}

std::vector<ItemAwakeTaskUITpl*> PanelAwakeTaskUITpl::rows() const { return _pool.GetActive(static_cast<int>(id())); }

void PanelAwakeTaskUITpl::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(id());
    // Old rows must leave before new ones are spawned, or each redraw would append a second copy
    // of the list.
    _pool.DespawnToHideLayer(group);
    c_text_activity_name->setText(Lang::get("新女神专属福利"));
    const int32_t cid = featuredCid();
    // The icon wakes after this panel on its first showing: it is filled once it is awake.
    Tavrel::Global::Instance()->nextFrame({this, &PanelAwakeTaskUITpl::_ShowHeroIcon});
    _activity_config = configs().GetOneActivityConfig(T::AWAKE_TASK);
    // Without a configuration the previous banner stays, and the countdown below does nothing.
    if (_activity_config) loadBanner(c_image_banner, _activity_config->img_banner(), ownerKey());
    // Called at once so that the remaining time is right without waiting up to a second for the
    // next tick.
    OnSecondsUpdate();
    for (const auto& task : practice().GetSortAwakeTask())
        if (auto* row = _pool.Spawn(c_content_task->node(), group)) {
            row->ShowInfo(cid, task);
            // A recycled row can sit anywhere among its siblings. Moving each one to the end in
            // turn makes the display order match the sorted task order.
            row->node()->setAsLastSibling();
            row->node()->setName("Task_" + std::to_string(task.cfg_id));
        }
}

// Runs a frame after the redraw, so it looks the hero up again instead of relying on values from
// then. An owned hero is shown with its own data, an unowned one from its config with zeros, and
// with neither the icon is left as it was.
void PanelAwakeTaskUITpl::_ShowHeroIcon() {
    if (!_activity_hero) return;
    const int32_t cid = featuredCid();
    if (HeroRef hero = HeroProxy::getInstance().getHero(cid))
        _activity_hero->UpdateTileListItemData(hero);
    else if (auto config = HeroConfig::Get(cid))
        _activity_hero->UpdateTileListItemData(config, 0, 0, 0);
}

void PanelAwakeTaskUITpl::OnSecondsUpdate() {
    if (_activity_config) HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_time_left.get());
}

// Takes the player to the summon tab, choosing the summon type by how far the featured hero has
// come. A hero not owned, or not yet at its awakening limit, leads to kDebrisSummon; one at the
// limit leads to kGodDebrisSummon, if that is available.
void PanelAwakeTaskUITpl::OnClickIcon() {
    auto& manager = configs();
    if (!manager.IsActivityOpen(T::LIMIT_TIME_SUMMON)) return;
    auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHeroPracticeUIScene>();
    if (!scene) return;
    // Kept as a Ref because the switch may run later, from the prompt, when the scene could be
    // gone; the lambda tests it again before use.
    engine::Ref<ActivityHeroPracticeUIScene> target = scene;
    const int32_t cid = featuredCid();
    HeroRef hero = HeroProxy::getInstance().getHero(cid);
    auto& proxy = practice();
    if (hero && HeroProxy::getInstance().ifHeroAwakeMax(cid)) {
        auto god = GodHeroConfig::Get(cid);
        auto wish = manager.CurrentLimitTimeSummonConfig();
        // The god path needs an open god config and a limited summon with a non-zero
        // summon_place_id_ur. If either is lacking, the tap does nothing and does not fall back to
        // the ordinary summon.
        if (!god || !god->is_open || !wish || wish->summon_place_id_ur() == 0) return;
        // An advanced hero that is also at its god awakening limit has nothing more to gain, so no
        // tab is opened.
        if (hero->if_advance && HeroProxy::getInstance().IfHeroGodAwakeMax(cid)) return;
        // The summon type is set before the tab is shown, so that the panel opens with the right
        // one selected. It is a lambda because the switch happens either at once or when the
        // prompt is confirmed.
        auto to_ur = [target] {
            practice().current_summon_type = HeroPracticeProxy::kGodDebrisSummon;
            if (auto* open = target.get()) open->ShowPanel(T::LIMIT_TIME_SUMMON);
        };
        if (proxy.need_show_tips) {
            // Cleared before the prompt opens, so later taps go straight to the tab until
            // something sets the flag again.
            proxy.need_show_tips = false;
            return Prompt::alertOK(Lang::get("HERO_GOD_AWAKE_NEED_AWAKE_LEVEL_CONTENT"), Lang::get("温馨提示"),
                                   {this, to_ur});
        }
        return to_ur();
    }
    proxy.current_summon_type = HeroPracticeProxy::kDebrisSummon;
    scene->ShowPanel(T::LIMIT_TIME_SUMMON);
}

// ---- summon-count node ----

void ItemSummonCountAwardUITpl::ShowConfig(const ProtoMessage::MsgActivityHeroPracticeSummonCountConfig& task,
                                           bool first, bool last) {
    // The id is all the tap needs, so the message itself is not copied.
    _task_id = task.task_id();
    const int32_t count = practice().info.summon_count();
    const int32_t need = task.need_summon_count();
    const bool reached = count >= need;
    const bool claimed = practice().IfGetSummonCountReward(task.task_id());
    // The first node has nothing above it and the last nothing below, so those line pieces are
    // hidden. A single node is both and shows neither.
    setShown(c_progress_top, !first);
    setShown(c_progress_bottom, !last);
    setShown(c_icon_yellow, reached);
    setShown(c_progress_top_yellow, reached);
    // The lower piece lights only beyond this node's count. With need 10, a count of 10 lights the
    // icon and the upper piece, and 11 lights the lower piece too.
    setShown(c_progress_bottom_yellow, count > need);
    c_text_condition->setText(std::to_string(need));
    HeroPracticeUI::ShowRewardIcons(c_group_reward ? c_group_reward->node() : nullptr, static_cast<int>(id()),
                                    task.reward(), claimed);
    setShown(c_button_process, count < need);
    setShown(c_button_received, claimed);
    // Claimed must be excluded here, since a claimed task is normally still reached and both
    // buttons would show.
    setShown(c_button_receive, reached && !claimed);
    if (c_button_receive) c_button_receive->setInteractable(reached);
}

void ItemSummonCountAwardUITpl::_OnClickButton_receive() {
    ItemSummonCountAwardUITplGen::_OnClickButton_receive();
    // Guards against a second request when the reward was claimed after this row was drawn.
    if (practice().IfGetSummonCountReward(_task_id)) return Prompt::autoAlert(Lang::get("已领取"));
    HeroPracticeCommand::RequestGetSummonCountTaskReward(_task_id);
}

void ItemSummonCountAwardUITpl::OnDestroyed() {
    HeroPracticeUI::ReturnRewardIcons(static_cast<int>(id()));
    ItemSummonCountAwardUITplGen::OnDestroyed();
}

// ---- summon-count panel ----

void PanelSummonCountTaskUITpl::OnAwake() {
    PanelSummonCountTaskUITplGen::OnAwake();
    poolTemplate(_pool, c_itemsummoncountawarduitpl);
}

void PanelSummonCountTaskUITpl::OnShow() {
    PanelSummonCountTaskUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelSummonCountTaskUITpl::OnSecondsUpdate});
    observe({this, &PanelSummonCountTaskUITpl::_UpdateInfo}, true);
}

void PanelSummonCountTaskUITpl::OnHide() {
    PanelSummonCountTaskUITplGen::OnHide();
    observe({this, &PanelSummonCountTaskUITpl::_UpdateInfo}, false);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelSummonCountTaskUITpl::OnSecondsUpdate});
}

void PanelSummonCountTaskUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    PanelSummonCountTaskUITplGen::OnDestroyed();
}

std::vector<ItemSummonCountAwardUITpl*> PanelSummonCountTaskUITpl::rows() const {
    // Uses the same group as the spawns in _UpdateInfo, so it returns the rows of this panel.
    return _pool.GetActive(static_cast<int>(id()));
}

void PanelSummonCountTaskUITpl::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    auto& manager = configs();
    _activity_config = manager.GetOneActivityConfig(T::SUMMON_COUNT_TASK);
    if (_activity_config) loadBanner(c_image_banner, _activity_config->img_banner(), ownerKey());
    OnSecondsUpdate();
    auto summon = manager.GetOneActivityConfig(T::LIMIT_TIME_SUMMON);
    // The title starts with the name of the limited summon, which is a different sub-activity from
    // the one counted down here; without it only the count text is shown.
    c_text_summon_count->setText(
        (summon ? Lang::get(summon->name()) : std::string{}) +
        Lang::format("ACTIVE_SUMMON_FIRSTWEEK_SUMMONTASK_TITLE", practice().info.summon_count()));
    auto tasks = manager.CurrentLstSummonCountConfig();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (auto* row = _pool.Spawn(c_scroll_view_content->node(), group)) {
            // Position in the list decides which ends of the track are drawn. The comparison adds
            // to i instead of subtracting from the unsigned size, so it cannot wrap.
            row->ShowConfig(tasks[i], i == 0, i + 1 == tasks.size());
            row->node()->setAsLastSibling();
            row->node()->setName("Node_" + std::to_string(tasks[i].task_id()));
        }
}

void PanelSummonCountTaskUITpl::OnSecondsUpdate() {
    if (_activity_config) HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_time_left.get());
}

// ---- gift row ----

void ItemHeroPracticeGiftUITpl::SetInfo(const ProtoMessage::MsgActivityHeroPracticeGiftConfig& gift, int32_t bought) {
    _config = gift;
    // With a limit of 3 and 2 bought, 1 is left and the text reads "1/3" in green; after the third
    // purchase it reads "0/3" in red and the buy button gives way to the bought one.
    const int32_t left = gift.limit_buy_count() - bought;
    const bool sold_out = left < 1;
    c_text_old_price->setText(gift.old_price());
    setShown(c_image_red_point, false);
    setShown(c_button_buy, !sold_out);
    setShown(c_button_buyed, sold_out);
    if (!sold_out) {
        auto& charge = ChargeManager::getInstance();
        auto product = charge.getChargeConfig(gift.charge_cfg_id());
        // A charge id with no product yields an empty price, which also replaces the price of the
        // recycled row's previous gift.
        c_text_price->setText(product ? charge.GetLocalizationPriceText(product) : std::string{});
    }
    c_text_count->setText(
        Lang::get("剩余次数：") +
        Tavrel::ColorUtil::makeRichTextColor(std::to_string(left) + "/" + std::to_string(gift.limit_buy_count()),
                                             sold_out ? Tavrel::ColorUtil::TEXT_RED : Tavrel::ColorUtil::TEXT_GREEN));
    c_text_name->setText(Lang::get(gift.gift_name()));
    HeroPracticeUI::ShowRewardIcons(c_group_gift ? c_group_gift->node() : nullptr, static_cast<int>(id()),
                                    gift.reward());
}

void ItemHeroPracticeGiftUITpl::_OnClickButton_buy() {
    ItemHeroPracticeGiftUITplGen::_OnClickButton_buy();
    // The count is not raised locally. The callback asks for the state again, so the remaining
    // number comes from the proxy and not from a guess made here.
    GameSDKManager::getInstance().Purchase(_config.charge_cfg_id(), {this, [] {
                                                                         HeroPracticeCommand::RequestHeroPracticeInfo();
                                                                         Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
                                                                     }});
}

void ItemHeroPracticeGiftUITpl::OnDestroyed() {
    HeroPracticeUI::ReturnRewardIcons(static_cast<int>(id()));
    ItemHeroPracticeGiftUITplGen::OnDestroyed();
}

// ---- gift panel ----

int32_t PanelHeroPracticeGiftUITpl::BoughtCount(const ProtoMessage::MsgActivityHeroPracticeGiftConfig& gift) {
    // Daily and seasonal purchases are kept under separate counters, so reading the wrong one
    // would show a wrong remainder.
    return gift.is_every_day() ? practice().GetEveryDayGiftBuyCount(gift.gift_id())
                               : practice().GetGiftBuyCount(gift.gift_id());
}

void PanelHeroPracticeGiftUITpl::OnAwake() {
    PanelHeroPracticeGiftUITplGen::OnAwake();
    poolTemplate(_pool, c_itemheropracticegiftuitpl);
}

void PanelHeroPracticeGiftUITpl::OnShow() {
    PanelHeroPracticeGiftUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelHeroPracticeGiftUITpl::OnSecondsUpdate});
    observe({this, &PanelHeroPracticeGiftUITpl::_UpdateInfo}, true);
}

void PanelHeroPracticeGiftUITpl::OnHide() {
    PanelHeroPracticeGiftUITplGen::OnHide();
    observe({this, &PanelHeroPracticeGiftUITpl::_UpdateInfo}, false);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelHeroPracticeGiftUITpl::OnSecondsUpdate});
}

void PanelHeroPracticeGiftUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    PanelHeroPracticeGiftUITplGen::OnDestroyed();
}

std::vector<ItemHeroPracticeGiftUITpl*> PanelHeroPracticeGiftUITpl::rows() const {
    return _pool.GetActive(static_cast<int>(id()));
}

void PanelHeroPracticeGiftUITpl::_UpdateInfo(const engine::Any&) {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _activity_config = configs().GetOneActivityConfig(T::GIFT);
    if (_activity_config) loadBanner(c_image_banner, _activity_config->img_banner(), ownerKey());
    OnSecondsUpdate();
    // Two passes over the same list put the gifts still on sale first and the sold-out ones after
    // them, each group in configuration order.
    _AddGiftItem(false);
    _AddGiftItem(true);
}

void PanelHeroPracticeGiftUITpl::_AddGiftItem(bool sold_out) {
    const int group = static_cast<int>(id());
    for (const auto& gift : configs().CurrentLstGiftConfig()) {
        const int32_t bought = BoughtCount(gift);
        // This must stay the same test as sold_out in SetInfo, or a row could land in one group
        // and show the button of the other. A limit of 1 with 1 bought gives 0, so the gift is
        // skipped in the first pass and added in the second.
        if ((gift.limit_buy_count() - bought < 1) != sold_out) continue;
        if (auto* row = _pool.Spawn(c_content_gift->node(), group)) {
            row->SetInfo(gift, bought);
            row->node()->setAsLastSibling();
            row->node()->setName("Gift_" + std::to_string(gift.gift_id()));
        }
    }
}

void PanelHeroPracticeGiftUITpl::OnSecondsUpdate() {
    if (_activity_config) HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_count_down.get());
}
