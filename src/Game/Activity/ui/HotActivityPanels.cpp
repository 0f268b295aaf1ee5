/*
 * Draws the panels of the hot activity scene (tasks, gold shop, wish levels, charge-keep and
 * cost-keep) and sends the claims made on them. While a panel is shown it listens to the observers
 * and to a one-second tick. A notice runs the redraw, which reads the activity's time config and
 * its tasks, levels or goods again and fills the panel anew; the tick renews the countdown and
 * pops the scene once the activity is over. A claim changes no state here, so its result appears
 * with a later redraw. Whatever OnShow attaches or registers, OnHide must take off with the same
 * object and method.
 */
#include "Game/Activity/ui/HotActivityPanels.h"

#include <algorithm>

#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/ui/HotActivityWishRank.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskCommand.h"
#include "engine/anim/Clip.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/AnimatedText.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

constexpr int kShelfSize = 4;
// Travels as text in the GOTO_SHOP link of the cost-keep panel's go button.
constexpr int kShopTabGold = 1;

using WidgetRefs::show;

Observer& bus() { return Observer::getInstance(); }
Tavrel::Scheduler& seconds() { return Tavrel::Scheduler::getInstance(); }

// The id must be text that begins with a number, because std::stoi throws on anything else.
int faqOf(ActivityHotId id) { return std::stoi(HotActivityProxy::GetHotActivityFaqId(id)); }

// Returns a copy, so a panel can keep it between redraws without pointing into the manager's
// storage. An activity without an open config gives nullopt, which the redraws take as the sign to
// stop.
std::optional<ProtoMessage::MsgActivityHotTimeConfig> openConfig(ActivityHotId id) {
    const auto* config = HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(id);
    if (!config) return std::nullopt;
    return *config;
}

// The first two items of a reward in the two icons, frame only; an icon that gets no item is hidden.
void showTwo(const engine::Ref<UIThingClickTips>& first, const engine::Ref<UIThingClickTips>& second,
             const std::string& reward) {
    // For a reward "a|b|c" the icons get a and b and the rest is not shown; for "a" alone the
    // second icon is hidden.
    auto parts = Tavrel::splitText(reward, '|');
    const engine::Ref<UIThingClickTips>* icons[] = {&first, &second};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& icon = *icons[i];
        if (!icon) continue;
        // The index is tested before the part is read, so a reward with fewer than two parts never
        // reads past the end. An empty part counts as no item.
        ThingPtr thing = i < parts.size() && !parts[i].empty() ? ThingFactory::create(parts[i]) : nullptr;
        icon->node()->setActive(thing != nullptr);
        if (thing) icon->showThing(thing, false, false, false, false, true);
    }
}

// A missing binder gives an empty ref, which showTwo skips, so a layout without one of the icons
// still works.
engine::Ref<UIThingClickTips> iconOn(const engine::Ref<Tavrel::UIBinder>& binder) {
    if (!binder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(binder->node());
}

// Deduces the panel type so that the object and method pair can be written in one call. OnHide has
// to pass the same pair to UnregisterSecond, or the tick would go on reaching a hidden panel.
template <class Panel>
void registerSeconds(Panel* panel, void (Panel::*tick)()) {
    seconds().RegisterSecond({panel, tick});
}

}  // namespace

namespace HotActivity {

// Pops the scene when fewer than remaining_below seconds are left and tells the caller whether it
// did. With an end time of 1000 and a limit of 1, the scene stays at 999 (1 second left) and
// closes at 1000 (0 left). Without a config nothing is closed and the result is false.
bool CloseWhenEnded(const std::optional<ProtoMessage::MsgActivityHotTimeConfig>& config, int remaining_below) {
    if (!config) return false;
    if (config->end_time() - Tavrel::TimeUtil::now() >= remaining_below) return false;
    Tavrel::SceneManager::instance().popScene();
    return true;
}

// The shared tick of the task, wish, charge-keep and cost-keep panels. A panel that has no config
// yet keeps its scene open and its text unchanged, unlike the shop panel, which closes in that
// case.
void TickCountDown(const std::optional<ProtoMessage::MsgActivityHotTimeConfig>& config, engine::Text* text) {
    if (!config) return;
    // An ended activity closes the scene, also when a second was skipped.
    if (CloseWhenEnded(config, 1)) return;
    if (text) text->setText(CountDownText(config->end_time() - Tavrel::TimeUtil::now()));
}

}  // namespace HotActivity

// ---- task panel ----

void HotActivityTaskUITpl::OnAwake() {
    HotActivityTaskUITplGen::OnAwake();
    if (c_itemhotactivitytaskuitpl) _pool.SetTemplateObjectTemplate(c_itemhotactivitytaskuitpl->node());
}

// The first drawing is the direct _UpdateInfo call at the end; the attachments serve the later
// changes of activity info, config and tasks.
void HotActivityTaskUITpl::OnShow() {
    HotActivityTaskUITplGen::OnShow();
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityTaskUITpl::_UpdateInfo}, false);
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityTaskUITpl::_UpdateInfo}, false);
    bus().attach(ObserverCode::TASK_UPDATE, {this, &HotActivityTaskUITpl::_UpdateInfo}, false);
    registerSeconds(this, &HotActivityTaskUITpl::_OnSecondsUpdate);
    _UpdateInfo();
}

void HotActivityTaskUITpl::OnHide() {
    HotActivityTaskUITplGen::OnHide();
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityTaskUITpl::_UpdateInfo});
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityTaskUITpl::_UpdateInfo});
    bus().detach(ObserverCode::TASK_UPDATE, {this, &HotActivityTaskUITpl::_UpdateInfo});
    seconds().UnregisterSecond({this, &HotActivityTaskUITpl::_OnSecondsUpdate});
    // Rows are spawned, listed and put away under the group number id(), so the three places must
    // agree on it.
    _pool.DespawnToHideLayer(static_cast<int>(id()));
}

void HotActivityTaskUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    HotActivityTaskUITplGen::OnDestroyed();
}

std::vector<ItemHotActivityTaskUITpl*> HotActivityTaskUITpl::rows() const {
    return _pool.GetActive(static_cast<int>(id()));
}

// Rebuilds the whole list from the current config and task store instead of patching rows. When
// the activity has no open config it stops before touching anything, and the old rows stay until
// the panel hides.
void HotActivityTaskUITpl::_UpdateInfo(const engine::Any&) {
    _time_config = openConfig(_current_act_id);
    if (!_time_config) return;
    c_text_name->setText(Lang::get(_time_config->name()));
    const bool daily = _current_act_id == ActivityHotId::CHARGE_DAILY;
    // Set in both directions, because the tip belongs to the daily charge activity alone and must
    // disappear for the other activity ids.
    show(c_text_tips, daily);
    if (daily) c_text_tips->setText(Lang::get("ACTIVE_RECHRAGE_BUTTON_TIPS_DAILY"));
    const int group = static_cast<int>(id());
    // The old rows go back before new ones are spawned; otherwise each notice would add a second
    // set below the first.
    _pool.DespawnToHideLayer(group);
    auto tasks = HotActivityProxy::getInstance().GetTaskInfoShowByType(*_time_config, true);
    for (const auto& task : tasks)
        if (auto* row = _pool.Spawn(c_transform_content->node(), group)) {
            row->UpdateInfo(task);
            // A reused node can come back at any place among its siblings, so moving each one to
            // the end in turn gives the list the order of the tasks.
            row->node()->setAsLastSibling();
            row->node()->setName("Task_" + std::to_string(task->cfg_id));
        }
    // Fills the countdown at once instead of leaving it stale until the next tick. This call can
    // also pop the scene if the activity has just ended, so it stays last.
    _OnSecondsUpdate();
}

void HotActivityTaskUITpl::_OnSecondsUpdate() { HotActivity::TickCountDown(_time_config, c_text_count_down.get()); }

void HotActivityTaskUITpl::_OnClickButton_help() {
    HotActivityTaskUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{faqOf(_current_act_id)});
}

// ---- shop panel ----

void HotActivityShopUITpl::OnShow() {
    HotActivityShopUITplGen::OnShow();
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &HotActivityShopUITpl::_OnMoneyChange}, true);
    bus().attach(ObserverCode::UPDATE_ACTIVITY_HOT_SHOP_INFO, {this, &HotActivityShopUITpl::_OnUpdate}, true);
    registerSeconds(this, &HotActivityShopUITpl::_OnSecondsUpdate);
}

void HotActivityShopUITpl::OnHide() {
    HotActivityShopUITplGen::OnHide();
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &HotActivityShopUITpl::_OnMoneyChange});
    bus().detach(ObserverCode::UPDATE_ACTIVITY_HOT_SHOP_INFO, {this, &HotActivityShopUITpl::_OnUpdate});
    seconds().UnregisterSecond({this, &HotActivityShopUITpl::_OnSecondsUpdate});
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    // The redraw hands _spine_hero to ShowHero again, so the hero lives only while the panel is
    // shown.
    Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HotActivityShopUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    HotActivityShopUITplGen::OnDestroyed();
}

std::vector<ItemHotActivityShopBuyShelfUITpl*> HotActivityShopUITpl::shelves() const {
    return _pool.GetActive(static_cast<int>(id()));
}

// Ignores the notice's payload and reads the gold held by User, so it is right whichever money
// change caused the call.
void HotActivityShopUITpl::_OnMoneyChange(const engine::Any&) {
    c_text_gold->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
}

// Refills the shelves from the shop config. The old shelves are put away before the config is
// checked, so a shop that is no longer open stands empty until the next tick closes the scene.
void HotActivityShopUITpl::_OnUpdate(const engine::Any&) {
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    _time_config = openConfig(ActivityHotId::SHOP);
    if (!_time_config) return;
    HotActivity::ShowHero(_spine_hero, _time_config->spine_hero(), c_sceneobject_hero_skin->node(), 1.f);
    const auto* goods = HotActivityConfigManager::getInstance().GetLstShopConfig(_time_config->cfg_id());
    if (!goods) return;
    // Steps through the goods one shelf at a time. Ten goods give shelves starting at 0, 4 and 8,
    // named Shelf_0 to Shelf_2.
    for (std::size_t first = 0; first < goods->size(); first += kShelfSize) {
        auto* shelf = _pool.Spawn(c_content_item->node(), group);
        if (!shelf) continue;
        shelf->node()->setAsLastSibling();
        shelf->node()->setName("Shelf_" + std::to_string(first / kShelfSize));
        // Cuts the last shelf short: with ten goods the shelf starting at 8 would end at 12, so it
        // ends at 10 and carries two goods.
        auto last = std::min(goods->size(), first + kShelfSize);
        shelf->UpdateInfo(
            {goods->begin() + static_cast<std::ptrdiff_t>(first), goods->begin() + static_cast<std::ptrdiff_t>(last)});
    }
    // Played after the loop, when the new shelves are already in the layout group. A layout
    // without the component simply has no fade.
    if (auto fade = c_content_item->node()->getComponent<Tavrel::AnimLayoutGroupAlpha>()) fade->play();
    _OnSecondsUpdate();
}

// The shop has its own tick because a missing config means there is nothing to sell, and the scene
// is popped instead of left open.
void HotActivityShopUITpl::_OnSecondsUpdate() {
    if (!_time_config) {
        Tavrel::SceneManager::instance().popScene();
        return;
    }
    const int remaining = _time_config->end_time() - Tavrel::TimeUtil::now();
    // The text is held at zero because the tick may come after the end time, when the difference
    // is negative; the unclamped value then decides about closing.
    c_text_count_down->setText(Utils::GetActivityTimeLeftText(std::max(remaining, 0)));
    if (remaining < 1) Tavrel::SceneManager::instance().popScene();
}

// ---- score bonus item ----

void HotActivityScoreBonusUITpl::OnAwake() {
    HotActivityScoreBonusUITplGen::OnAwake();
    if (c_normal_reward) _noraml_reward = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_normal_reward->node());
    if (c_advanced_reward)
        _advanced_reward = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_advanced_reward->node());
    // The handlers are set once here and not in UpdateInfo, since a pooled item keeps its icons
    // and is merely refilled. They read the flags of the latest UpdateInfo.
    if (_noraml_reward) _noraml_reward->func_click = {this, &HotActivityScoreBonusUITpl::_OnNormalBonusClick};
    if (_advanced_reward) _advanced_reward->func_click = {this, &HotActivityScoreBonusUITpl::_OnAdvancedBonusClick};
}

// Works out the state of one wish level for the normal and the advanced reward and keeps it in
// flags for the click handlers. It has to run again after a claim or an unlock, as the clicks do
// not touch the flags.
void HotActivityScoreBonusUITpl::UpdateInfo(ActivityHotId id, const ProtoMessage::MsgActivityHotWishRewardConfig& level,
                                            const ProtoMessage::MsgActivityHotWishScoreInfo& info) {
    _current_activity_id = id;
    const int l = level.level();
    // The info holds one claimed level number per track, not a mark per level, so everything up to
    // that number counts as received. With a normal number of 3, levels 1 to 3 are received and
    // level 4 is not.
    _received_normal = info.get_reward_level_normal() >= l;
    _received_advanced = info.get_reward_level_unlock() >= l;
    const bool reached = info.score() >= level.score();
    // The received flags must be set before this point. With a score of 500, a level that needs
    // 400 and is not yet received can be claimed on the normal track; the advanced track also
    // needs the unlock.
    _can_receive_normal = reached && !_received_normal;
    _can_receive_advance = info.is_unlock() && reached && !_received_advanced;
    if (c_text_level) c_text_level->setText(Lang::format("HOT_ACTIVITY_LEVEL_SCORE", l, level.score()));
    show(c_chengjiu_effect1, _can_receive_normal);
    show(c_chengjiu_effect2, _can_receive_advance);
    show(c_advanced_lock, !info.is_unlock());
    if (_noraml_reward)
        if (auto thing =
                ThingFactory::ReadThing(level.reward_normal(), "hot activity config reply, wish reward reward_normal"))
            _noraml_reward->showThing(thing, _received_normal, false, false, false, true);
    show(c_normal_received, _received_normal);
    if (_advanced_reward)
        if (auto thing =
                ThingFactory::ReadThing(level.reward_unlock(), "hot activity config reply, wish reward reward_unlock"))
            _advanced_reward->showThing(thing, _received_advanced, false, false, false, true);
    show(c_advanced_received, _received_advanced);
}

// Claims when the level is ready, and otherwise shows the item's tips, both before the score is
// reached and after the claim. The true in the request picks the normal track.
void HotActivityScoreBonusUITpl::_OnNormalBonusClick(int) {
    if (!_received_normal && _can_receive_normal) {
        HotActivityCommand::RequestGetWishReward(static_cast<int>(_current_activity_id), true);
        return;
    }
    if (_noraml_reward) _noraml_reward->ShowTips();
}

// Same choice for the advanced track, asked for with false. While the track is locked the claim
// flag is false, so a click shows the tips.
void HotActivityScoreBonusUITpl::_OnAdvancedBonusClick(int) {
    if (!_received_advanced && _can_receive_advance) {
        HotActivityCommand::RequestGetWishReward(static_cast<int>(_current_activity_id), false);
        return;
    }
    if (_advanced_reward) _advanced_reward->ShowTips();
}

// ---- wish-reward panel ----

void HotActivityWishRewardUITpl::OnAwake() {
    HotActivityWishRewardUITplGen::OnAwake();
    if (c_hotactivityscorebonusuitpl) {
        engine::Node* item = c_hotactivityscorebonusuitpl->node();
        // The component is put on the node before it becomes the template, so that spawned copies
        // carry it. The node itself is then switched off, or it would stand in the list as an
        // extra row.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<HotActivityScoreBonusUITpl>(item);
        _pool.SetTemplateObjectTemplate(item);
        item->setActive(false);
    }
}

void HotActivityWishRewardUITpl::OnShow() {
    HotActivityWishRewardUITplGen::OnShow();
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityWishRewardUITpl::_UpdateInfo}, true);
    bus().attach(ObserverCode::TASK_UPDATE, {this, &HotActivityWishRewardUITpl::_UpdateInfo}, false);
    registerSeconds(this, &HotActivityWishRewardUITpl::OnSecondsUpdate);
}

void HotActivityWishRewardUITpl::OnHide() {
    HotActivityWishRewardUITplGen::OnHide();
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityWishRewardUITpl::_UpdateInfo});
    bus().detach(ObserverCode::TASK_UPDATE, {this, &HotActivityWishRewardUITpl::_UpdateInfo});
    seconds().UnregisterSecond({this, &HotActivityWishRewardUITpl::OnSecondsUpdate});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    ui_effect_scroll_view.Hide();
}

void HotActivityWishRewardUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    HotActivityWishRewardUITplGen::OnDestroyed();
}

std::vector<HotActivityScoreBonusUITpl*> HotActivityWishRewardUITpl::items() const {
    return _pool.GetActive(static_cast<int>(id()));
}

// Redraws the level list, the score bar and the hero. A missing config or an empty level list
// stops it before the pool is touched, which also guarantees that a last level exists for the
// index below.
void HotActivityWishRewardUITpl::_UpdateInfo(const engine::Any&) {
    _time_config = openConfig(_current_act_id);
    if (!_time_config) return;
    const auto* levels = HotActivityConfigManager::getInstance().getRewardConfig(_time_config->cfg_id());
    if (!levels || levels->empty()) return;
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    const auto* held = HotActivityProxy::getInstance().GetScoreInfo(_current_act_id);
    // A player with no score info yet is drawn from a default-constructed one. The copy also keeps
    // the values fixed for the whole redraw.
    const ProtoMessage::MsgActivityHotWishScoreInfo info = held ? *held : ProtoMessage::MsgActivityHotWishScoreInfo{};
    HotActivity::ShowHero(_spine_hero, _time_config->spine_hero(), c_transform_hero->node(), 0.9f);
    const int level = HotActivityProxy::GetWishLevel(info, *levels);
    // The wish level doubles as the index of the next target. With 5 levels, level 2 points at
    // index 2, the third entry; level 5 would point past the end and is held at index 4, so the
    // last target stays on display.
    const int at = std::min(level, static_cast<int>(levels->size()) - 1);
    const int next = (*levels)[static_cast<std::size_t>(at)].score();
    c_text_cur_level->setText(std::to_string(level));
    c_text_score->setText(
        Lang::format("HOT_ACTIVITY_SCORE", std::to_string(info.score()) + "/" + std::to_string(next)));
    // A score of 300 against a target of 400 sets the bar to 0.75. A target of zero counts as
    // full, which avoids dividing by zero.
    c_score_slider->setValue(next == 0 ? 1.f : static_cast<float>(info.score()) / static_cast<float>(next));
    show(c_unlock_advanced, !info.is_unlock());
    // Kept for the advanced box button, which opens the unlock screen only while this is false.
    _advance_is_unlock = info.is_unlock();
    c_text_fanbei->setText(Lang::format("ACTIVE_WISH_TIPS", HotActivityProxy::GetActiveNameWishTips(_current_act_id)));
    c_text_tips->setText(Lang::format(HotActivityProxy::GetPlayTips(_current_act_id)));
    // The levels are copied: a claim's reply redraws from a list the rows must not point into.
    const auto rows = *levels;
    for (const auto& row : rows)
        if (auto* item = _pool.Spawn(c_content_bonus->node(), group)) {
            item->UpdateInfo(_current_act_id, row, info);
            item->node()->setAsLastSibling();
            item->node()->setName("Level_" + std::to_string(row.level()));
        }
    ui_effect_scroll_view.Show(c_content_bonus->node(), true, true);
    OnSecondsUpdate();
}

void HotActivityWishRewardUITpl::OnSecondsUpdate() {
    HotActivity::TickCountDown(_time_config, c_text_activity_time.get());
}

void HotActivityWishRewardUITpl::_OnClickbtn_advanced_box() {
    HotActivityWishRewardUITplGen::_OnClickbtn_advanced_box();
    if (!_advance_is_unlock) Tavrel::openScreen(UnlockAdvancedWishScreen{static_cast<int>(_current_act_id)});
}

void HotActivityWishRewardUITpl::_OnClickBtn_get_score() {
    HotActivityWishRewardUITplGen::_OnClickBtn_get_score();
    HotActivityProxy::GotoGetScore(_current_act_id);
}

void HotActivityWishRewardUITpl::_OnClickButton_rank() {
    HotActivityWishRewardUITplGen::_OnClickButton_rank();
    // Read afresh at the click, so an activity whose config has gone since the last redraw opens
    // no rank list.
    _time_config = openConfig(_current_act_id);
    if (_time_config) ActivityHotWishRankUIDialog::Open(_time_config->cfg_id());
}

void HotActivityWishRewardUITpl::_OnClickButton_reward() {
    HotActivityWishRewardUITplGen::_OnClickButton_reward();
    ActivityHotWishRankRewardUIDialog::Open(_current_act_id);
}

void HotActivityWishRewardUITpl::_OnClickButton_help() {
    HotActivityWishRewardUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{faqOf(_current_act_id)});
}

// ---- charge-keep panel ----

void HotActivityRechargeUITpl::OnAwake() {
    HotActivityRechargeUITplGen::OnAwake();
    if (c_itemhotactivityrechargegiftuitpl)
        _gift_pool.SetTemplateObjectTemplate(c_itemhotactivityrechargegiftuitpl->node());
    // The icons are prepared once here because each redraw fills the same two again.
    _thing1 = iconOn(c_uithinguitpl1);
    _thing2 = iconOn(c_uithinguitpl2);
}

void HotActivityRechargeUITpl::OnShow() {
    HotActivityRechargeUITplGen::OnShow();
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityRechargeUITpl::_UpdateInfo}, false);
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityRechargeUITpl::_UpdateInfo}, false);
    bus().attach(ObserverCode::TASK_UPDATE, {this, &HotActivityRechargeUITpl::_UpdateInfo}, true);
    registerSeconds(this, &HotActivityRechargeUITpl::_OnSecondsUpdate);
}

void HotActivityRechargeUITpl::OnHide() {
    HotActivityRechargeUITplGen::OnHide();
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityRechargeUITpl::_UpdateInfo});
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityRechargeUITpl::_UpdateInfo});
    bus().detach(ObserverCode::TASK_UPDATE, {this, &HotActivityRechargeUITpl::_UpdateInfo});
    seconds().UnregisterSecond({this, &HotActivityRechargeUITpl::_OnSecondsUpdate});
    _gift_pool.DespawnToHideLayer(static_cast<int>(id()));
    Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HotActivityRechargeUITpl::OnDestroyed() {
    _gift_pool.UnloadAllAsset();
    HotActivityRechargeUITplGen::OnDestroyed();
}

std::vector<ItemHotActivityRechargeGiftUITpl*> HotActivityRechargeUITpl::gifts() const {
    return _gift_pool.GetActive(static_cast<int>(id()));
}

// Draws the daily box, the day bar with its gifts and the next day's reward. Each check leaves
// early, so without a daily task the bar and gifts are not redrawn either.
void HotActivityRechargeUITpl::_UpdateInfo(const engine::Any&) {
    _time_config = openConfig(ActivityHotId::CHARGE_KEEP);
    if (!_time_config) return;
    HotActivity::ShowHero(_spine_hero, _time_config->spine_hero(), c_transform_hero->node(), 0.9f);
    const auto* tasks = HotActivityConfigManager::getInstance().GetDicTaskConfig(_time_config->cfg_id());
    if (!tasks) return;
    const auto* daily = HotActivity::DailyTask(*tasks, HotActivity::kChargeKeepCondition);
    if (!daily) return;
    if (c_image_box) c_image_box->setGrey(HotActivity::IsClaimed(daily->task_id()));
    const auto days = HotActivity::DayTasks(*tasks, HotActivity::kChargeKeepCondition);
    const int n = static_cast<int>(days.size());
    auto& store = TaskProxy::getInstance();
    // The false asks for the value that runs over the activity's days, while the true further down
    // asks for today's; the first drives the bar, the second the texts and icons.
    const int d = static_cast<int>(store.getTaskConditionValue(HotActivity::kChargeKeepCondition, false));
    // With no day tasks the bar stands empty.
    c_slider_active->setValue(n > 0 ? static_cast<float>(d) / static_cast<float>(n) : 0.f);
    const auto today = store.getTaskConditionValue(HotActivity::kChargeKeepCondition, true);
    c_text_tips->setText(Lang::get(today > 0 ? "CHARGE_KEEP_TIPS_CHARGE_TODAY" : "CHARGE_KEEP_TIPS_NOT_CHARGE_TODAY"));
    // A player who has topped up today sees the tip alone: the next day's icons are hidden, and so is their caption.
    show(c_sceneobject_have_reward, n >= d && today == 0);
    show(c_sceneobject_have_not_reward, n < d);
    if (today > 0) {
        show(_thing1, false);
        show(_thing2, false);
    } else if (d < n) {
        // The number of days done is also the index of the next day's task. With 2 of 7 days done,
        // days[2] is the third day and the bar stands at 2/7. The d < n test keeps the index
        // inside the list.
        showTwo(_thing1, _thing2, days[static_cast<std::size_t>(d)].reward());
    }
    const int group = static_cast<int>(id());
    _gift_pool.DespawnToHideLayer(group);
    // The largest target is found in a pass of its own, because every gift needs it to find its
    // place on the bar before the first one is set.
    int active_max = 0;
    for (const auto& task : days) active_max = std::max(active_max, task.task_value());
    for (const auto& task : days)
        if (auto* gift = _gift_pool.Spawn(c_sceneobject_gifts->node(), group)) {
            gift->node()->setName("Day_" + std::to_string(task.task_value()));
            // The pointer leads into the local list, which ends with this redraw; the gift has a
            // config member of its own for later clicks.
            gift->setActiveConfig(&task, active_max);
        }
    _OnSecondsUpdate();
}

void HotActivityRechargeUITpl::_OnSecondsUpdate() {
    HotActivity::TickCountDown(_time_config, c_text_activity_time.get());
}

namespace {
// The daily box of a keep panel: claims it while unclaimed (the server decides), else shows its reward.
void openDayBox(const HotActivityConfigManager::TaskMap* tasks, int condition) {
    if (!tasks) return;
    const auto* daily = HotActivity::DailyTask(*tasks, condition);
    if (!daily) return;
    if (!HotActivity::IsClaimed(daily->task_id())) {
        TaskCommand::requestGetTaskReward(daily->task_id());
        return;
    }
    Tavrel::openScreen(TitleRewardScreen{daily->reward()});
}
}  // namespace

void HotActivityRechargeUITpl::_OnClickButton_day_box() {
    HotActivityRechargeUITplGen::_OnClickButton_day_box();
    if (!_time_config) return;
    // The tasks are fetched again at the click, so the panel holds no pointer into the config
    // manager between redraws.
    openDayBox(HotActivityConfigManager::getInstance().GetDicTaskConfig(_time_config->cfg_id()),
               HotActivity::kChargeKeepCondition);
}

void HotActivityRechargeUITpl::_OnClickButton_goto() {
    HotActivityRechargeUITplGen::_OnClickButton_goto();
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, "");
}

void HotActivityRechargeUITpl::_OnClickButton_help() {
    HotActivityRechargeUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{faqOf(ActivityHotId::CHARGE_KEEP)});
}

// ---- cost-keep panel ----

void HotActivityConsumeUITpl::OnAwake() {
    HotActivityConsumeUITplGen::OnAwake();
    _thing1 = iconOn(c_uithinguitpl1);
    _thing2 = iconOn(c_uithinguitpl2);
}

void HotActivityConsumeUITpl::OnShow() {
    HotActivityConsumeUITplGen::OnShow();
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityConsumeUITpl::_UpdateInfo}, true);
    bus().attach(ObserverCode::TASK_UPDATE, {this, &HotActivityConsumeUITpl::_UpdateInfo}, false);
    bus().attach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityConsumeUITpl::_UpdateInfo}, false);
    registerSeconds(this, &HotActivityConsumeUITpl::_OnSecondsUpdate);
}

void HotActivityConsumeUITpl::OnHide() {
    HotActivityConsumeUITplGen::OnHide();
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityConsumeUITpl::_UpdateInfo});
    bus().detach(ObserverCode::TASK_UPDATE, {this, &HotActivityConsumeUITpl::_UpdateInfo});
    bus().detach(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG, {this, &HotActivityConsumeUITpl::_UpdateInfo});
    seconds().UnregisterSecond({this, &HotActivityConsumeUITpl::_OnSecondsUpdate});
    Tavrel::SpineManager::destroySpine(_spine_hero);
}

// Draws the daily box and the one day reward that is next in line. The order matters: the task
// copies are refreshed first, so the daily box button works from them even when a later check ends
// the redraw.
void HotActivityConsumeUITpl::_UpdateInfo(const engine::Any&) {
    _time_config = openConfig(ActivityHotId::COST_KEEP);
    if (!_time_config) return;
    HotActivity::ShowHero(_spine_hero, _time_config->spine_hero(), c_transform_hero->node(), 0.9f);
    const auto* tasks = HotActivityConfigManager::getInstance().GetDicTaskConfig(_time_config->cfg_id());
    if (!tasks) return;
    _task_configs.clear();
    for (const auto& [task_id, task] : *tasks) _task_configs.push_back(task);
    const auto* daily = HotActivity::DailyTask(*tasks, HotActivity::kCostKeepCondition);
    if (!daily) return;
    if (c_image_box) c_image_box->setGrey(HotActivity::IsClaimed(daily->task_id()));
    const int d =
        static_cast<int>(TaskProxy::getInstance().getTaskConditionValue(HotActivity::kCostKeepCondition, false));
    const auto days = HotActivity::DayTasks(*tasks, HotActivity::kCostKeepCondition);
    // Past this point n is at least 1, which the n - 1 index below depends on.
    if (days.empty()) return;
    const int n = static_cast<int>(days.size());
    c_text_consume_count->setText(Lang::format("ACTIVE_COST_REWARD_TIPS_KEEP",
                                               Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOT_COST_KEEP_NEED));
    // Kept in a member because the box click compares the same index with the days done.
    _reward_index = HotActivityProxy::GeConsumeRewardIndex(days);
    // Shows how many day rewards are still to come: with 7 days and index 2 the text is "5/7", and
    // with index 7 it is "0/7".
    c_text_box->setText(std::to_string(n - _reward_index) + "/" + std::to_string(n));
    // When the index has run past the last day, the last reward stays on show: index 7 of 7 days
    // gives days[6].
    _show_reward_task_config = days[static_cast<std::size_t>(std::min(_reward_index, n - 1))];
    const bool claimed = HotActivity::IsClaimed(_show_reward_task_config->task_id());
    // The box moves only while its reward can be claimed. With index 2 and 3 days done it plays;
    // with 2 days done, or once claimed, the speed is 0 and it stands still.
    const float speed = claimed ? 0.f : (_reward_index < d ? 1.f : 0.f);
    if (c_box_anim)
        if (auto clip = c_box_anim->node()->getComponent<engine::ClipPlayer>()) clip->setSpeed(speed);
    showTwo(_thing1, _thing2, _show_reward_task_config->reward());
    _OnSecondsUpdate();
}

void HotActivityConsumeUITpl::_OnSecondsUpdate() {
    HotActivity::TickCountDown(_time_config, c_text_activity_time.get());
}

void HotActivityConsumeUITpl::_OnClickButton_day_box() {
    HotActivityConsumeUITplGen::_OnClickButton_day_box();
    if (_task_configs.empty()) return;
    // openDayBox takes a task map, as the charge-keep panel has one, so the copies of the last
    // redraw are put back under their task ids. The map lives just for this call.
    HotActivityConfigManager::TaskMap tasks;
    for (const auto& task : _task_configs) tasks.set(task.task_id(), task);
    openDayBox(&tasks, HotActivity::kCostKeepCondition);
}

// Has three outcomes for the reward on show: a claimed one opens its content, a reached one is
// requested, and one not yet reached gives a notice. Before a redraw has chosen a reward the click
// does nothing.
void HotActivityConsumeUITpl::_OnClickButton_Box() {
    HotActivityConsumeUITplGen::_OnClickButton_Box();
    if (!_show_reward_task_config) return;
    const auto& shown = *_show_reward_task_config;
    if (HotActivity::IsClaimed(shown.task_id())) {
        Tavrel::openScreen(TitleRewardScreen{shown.reward()});
        return;
    }
    // The days are read again here, so progress that arrived after the last redraw already counts,
    // while the index is still the one that was drawn. Index 2 needs at least 3 days.
    const auto days = TaskProxy::getInstance().getTaskConditionValue(HotActivity::kCostKeepCondition, false);
    if (_reward_index < days) {
        TaskCommand::requestGetTaskReward(shown.task_id());
        return;
    }
    Prompt::autoAlert(Lang::get("TASK_CONDITION_NOT_ENOUGH"));
}

void HotActivityConsumeUITpl::_OnClickButton_goto() {
    HotActivityConsumeUITplGen::_OnClickButton_goto();
    LinkUtils::linkStart(LinkType::GOTO_SHOP, std::to_string(kShopTabGold));
}

void HotActivityConsumeUITpl::_OnClickButton_help() {
    HotActivityConsumeUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{faqOf(ActivityHotId::COST_KEEP)});
}
