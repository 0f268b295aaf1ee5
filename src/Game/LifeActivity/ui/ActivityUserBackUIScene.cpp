/*
 * Builds the screens of the returning-player activity and turns their clicks into server requests.
 * Panels read the proxies and the config maps, order the rows, and spawn pooled items that draw
 * themselves in SetInfo. Clicks go out through UserBackCommand, TaskCommand or the purchase SDK
 * and change no reward state locally; the panels redraw when the Observer reports an update.
 * Reward icons come from one shared pool, where a widget's id() is the group that marks its icons,
 * so whoever shows icons must also return them under the same id. Set-up overrides call the
 * generated base first, while OnHide and OnDestroyed call it last, after the widget has given back
 * what it holds.
 */
#include "Game/LifeActivity/ui/ActivityUserBackUIScene.h"
#include "Game/Item/Thing.h"

#include <algorithm>
#include "Game/LifeActivity/LifeActivityScreens.h"

#include "Game/Common/RedPointUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Task/TaskCommand.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "protocol/GameUtils.h"

using ServerShared::TaskState;
using ServerShared::TaskType;
namespace Colors = Tavrel::ColorUtil;

namespace {

using WidgetRefs::show;

// Nothing below refers to these ScreenClass constants by name. Each ties a class to its template
// path, so a new panel or row class in this file needs its own entry here.
const Tavrel::ScreenClass<ActivityUserBackUIScene> kScene{ActivityUserBackUIScene::OBJECT_TEMPLATE_PATH};
// Lets other code ask for this scene by opening a UserBackScreen, without knowing the scene class.
// The request's content is ignored.
const Tavrel::ScreenEntry<UserBackScreen> kUserBackScreen{
    [](const UserBackScreen&) { ActivityUserBackUIScene::Open(); }};
const Tavrel::ScreenClass<ActivityUserBackUIDialog> kDialog{ActivityUserBackUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelActivityUserBackLoginUITpl> kLogin{
    PanelActivityUserBackLoginUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelActivityUserBackGiftUITpl> kGift{PanelActivityUserBackGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelActivityUserBackNewEntryUITpl> kNewEntry{
    PanelActivityUserBackNewEntryUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelActivityUserBackTrialUITpl> kTrial{
    PanelActivityUserBackTrialUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemUserBackLoginUITpl> kLoginRow{ItemUserBackLoginUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActivityUserBackGiftUITpl> kGiftRow{ItemActivityUserBackGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActivityUserBackTrialDayUITpl> kDay{
    ItemActivityUserBackTrialDayUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActivityUserBackTriaTaskUITpl> kTaskRow{
    ItemActivityUserBackTriaTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActivityUserBackTrialActiveGiftUITpl> kChest{
    ItemActivityUserBackTrialActiveGiftUITpl::OBJECT_TEMPLATE_PATH};

constexpr int kHelpEntry = 176875;
// LocalData key under which markActed() stores its flag. Code that reads the flag has to use this
// same string.
constexpr const char* kActedKey = "user_back_login_pop";

// Turns an unset widget reference into a null node, so that an optional layout can be handed on
// without a check at each call. showIcons() accepts such a null parent and then only clears the
// group.
template <class T>
engine::Node* nodeOf(const engine::Ref<T>& widget) {
    return widget ? widget->node() : nullptr;
}

// Records that the player has used the activity. It is called after a completed gift purchase and
// when a trial task reward or a chest is claimed. Calling it again just stores the same 1.
void markActed() { Tavrel::LocalData::getInstance().setInt(kActedKey, 1); }

// One icon per item of the text, unmerged, with frame and count and without name, owned by the group.
void showIcons(int group, engine::Node* parent, const std::string& things_text, bool merge = false,
               bool no_count = false) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // The old icons go back before the early returns below. A reused row whose new reward text is
    // empty would otherwise keep showing the icons of its former reward.
    icons.DespawnToHideLayer(group);
    if (!parent || things_text.empty()) return;
    auto things = ThingFactory::CreateThings(things_text, merge);
    if (!things) return;
    for (const ThingPtr& thing : *things) {
        if (!thing) continue;
        // A count of 0 is set on the thing itself before it is drawn. This is fine here because
        // the things were created just above for this one display.
        if (no_count) thing->count(0);
        UIThingClickTips* icon = icons.Spawn(parent, group);
        if (!icon) continue;
        // A pooled icon can come back at any place among its siblings, so it is moved to the end
        // to keep the icons in the order of the text.
        icon->node()->setAsLastSibling();
        icon->showThing(thing, false, false, false, false, true);
    }
}

// Sort key for the login rows, lower first: claimable is 0, still in progress is 1, and any other
// state, such as an already claimed reward, is 2.
int rank(TaskState state) {
    switch (state) {
        case TaskState::COMPLETE:
            return 0;
        case TaskState::ACCEPT:
            return 1;
        default:
            return 2;
    }
}

// Returns a pointer into TaskProxy's own record, or null while there is none. Callers fetch it
// anew on every update and don't store it, since the proxy owns the record and may replace it.
const ProtoMessage::MsgTaskActiveInfo* trialRecord() {
    const auto& record = TaskProxy::getInstance().user_back_active;
    return record ? &*record : nullptr;
}
}  // namespace

// ---- count-down ----

namespace UserBackCountDown {
// The last second still counts as running: 1 gives a text, while 0 and negative values give none.
std::optional<std::string> text(int32_t left) {
    if (left < 1) return std::nullopt;
    return Utils::GetActivityTimeLeftText(left);
}

// Reads the time left from the proxy on each pass instead of counting down itself, so a missed
// pass doesn't make the label drift. A null label only skips the writing; the end of the activity
// still closes the scene.
void tick(engine::Text* label) {
    auto shown = text(UserBackProxy::getInstance().TimeLeft());
    if (!shown) {
        Prompt::autoAlert(Lang::get("ACTIVITY_END"));
        Tavrel::SceneManager::instance().popScene();
        // Must leave here, because shown is empty on this path and may not be dereferenced below.
        return;
    }
    if (label) label->setText(*shown);
}
}  // namespace UserBackCountDown

// ---- login ----

void ItemUserBackLoginUITpl::OnHide() {
    // The icons were spawned under this row's id, so the row has to return them itself; the
    // panel's pool only takes back the rows.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemUserBackLoginUITplGen::OnHide();
}

// Fills the row for one login day and remembers the day for the claim click. The row may have
// shown another day before, so each button's visibility is set explicitly, shown or hidden.
void ItemUserBackLoginUITpl::SetInfo(const ActivityUserBackLoginConfig& row) {
    const auto& proxy = UserBackProxy::getInstance();
    _day = row.login_day;
    if (c_text_task_name) c_text_task_name->setText(Lang::format("ACTIVITY_USER_BACK_LOGIN_TASK_NAME", _day));
    // With 3 logins, the row for day 5 reads "3/5" and is passed as not reached, while the row for
    // day 2 reads "3/2" and is passed as reached. The login count is not capped at the day.
    const std::string record = std::to_string(proxy.login_count) + "/" + std::to_string(_day);
    if (c_text_day) c_text_day->setText(Utils::GetDayRecordText(record, proxy.login_count >= _day));
    const TaskState state = proxy.GetLoginTaskState(_day);
    // The three buttons stand for three different states, so at most one of them is visible. A
    // state outside these three hides them all.
    show(c_button_receive, state == TaskState::COMPLETE);
    show(c_button_cant_receive, state == TaskState::ACCEPT);
    show(c_button_received, state == TaskState::GET_REWARD);
    showIcons(static_cast<int>(id()), nodeOf(c_layout_reward), row.reward);
}

void ItemUserBackLoginUITpl::_OnClickButton_receive() {
    ItemUserBackLoginUITplGen::_OnClickButton_receive();
    // Only sends the request. The button stays as it is until an info update rebuilds the list.
    UserBackCommand::RequestGetLoginReward(_day);
}

void PanelActivityUserBackLoginUITpl::OnAwake() {
    PanelActivityUserBackLoginUITplGen::OnAwake();
    // The template must be set before the first Spawn, which is why it happens on awake and not in
    // OnShow.
    if (c_itemuserbackloginuitpl) _pool.SetTemplateObjectTemplate(c_itemuserbackloginuitpl->node());
}

// Collects pointers to the rows of the config map, which keeps owning them, so the result is meant
// for immediate use. With days 1 and 2 claimed, day 3 claimable and days 4 and 5 still ahead, the
// order is 3, 4, 5, 1, 2.
std::vector<const ActivityUserBackLoginConfig*> PanelActivityUserBackLoginUITpl::sortedRows() {
    std::vector<const ActivityUserBackLoginConfig*> rows;
    for (const auto& [day, row] : ActivityUserBackLoginConfig::ConfigMap()) rows.push_back(row.get());
    const auto& proxy = UserBackProxy::getInstance();
    std::stable_sort(rows.begin(), rows.end(), [&proxy](const auto* a, const auto* b) {
        // Both ranks are computed from the proxy during the sort, so the proxy's data must not
        // change while it runs, or the order would be inconsistent.
        int ra = rank(proxy.GetLoginTaskState(a->login_day)), rb = rank(proxy.GetLoginTaskState(b->login_day));
        if (ra != rb) return ra < rb;
        return a->login_day < b->login_day;
    });
    return rows;
}

void PanelActivityUserBackLoginUITpl::OnShow() {
    PanelActivityUserBackLoginUITplGen::OnShow();
    // The rows are not built here directly; _OnUpdate does that when the info event reaches it.
    // Each registration made in OnShow needs its counterpart in OnHide with the same object and
    // method.
    Observer::getInstance().attach(ObserverCode::ACTIVITY_USER_BACK_INFO,
                                   {this, &PanelActivityUserBackLoginUITpl::_OnUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelActivityUserBackLoginUITpl::_OnSecondsUpdate});
}

void PanelActivityUserBackLoginUITpl::OnHide() {
    // Rows are returned first, then both registrations are dropped, so that neither the timer nor
    // an info event calls into a hidden panel.
    _pool.DespawnAllToHideLayer();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelActivityUserBackLoginUITpl::_OnSecondsUpdate});
    Observer::getInstance().detach(ObserverCode::ACTIVITY_USER_BACK_INFO,
                                   {this, &PanelActivityUserBackLoginUITpl::_OnUpdate});
    PanelActivityUserBackLoginUITplGen::OnHide();
}

void PanelActivityUserBackLoginUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelActivityUserBackLoginUITplGen::OnDestroyed();
}

void PanelActivityUserBackLoginUITpl::_OnUpdate(const engine::Any&) {
    // The whole list is rebuilt on each update, because a claim changes a row's place as well as
    // its buttons. Without this, the new rows would be added after the old ones.
    _pool.DespawnAllToHideLayer();
    int index = 0;
    for (const auto* row : sortedRows()) {
        auto* item = _pool.Spawn(nodeOf(c_content_login));
        if (!item) continue;
        // The index grows only for rows that were really spawned, so the names stay consecutive
        // even if a spawn fails.
        item->node()->setName("ItemUserBackLoginUITpl-" + std::to_string(index++));
        // Reused rows may keep an earlier position, so each is moved to the end, which makes the
        // visible order follow sortedRows().
        item->node()->setAsLastSibling();
        item->SetInfo(*row);
    }
}

void PanelActivityUserBackLoginUITpl::_OnSecondsUpdate() { UserBackCountDown::tick(c_text_count_down.get()); }

// ---- gifts ----

void ItemActivityUserBackGiftUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemActivityUserBackGiftUITplGen::OnHide();
}

void ItemActivityUserBackGiftUITpl::SetInfo(ActivityUserBackGiftConfig* row) {
    // Stored before the null check, so a null row also clears the former gift and the buy click
    // then does nothing.
    _config = row;
    if (!row) return;
    if (c_text_old_price) c_text_old_price->setText(row->old_price);
    if (c_text_name) c_text_name->setText(row->name());
    showIcons(static_cast<int>(id()), nodeOf(c_scroll_view_content), row->reward);
    // Purchases left are the limit minus what the proxy has counted. With a limit of 3 and 1
    // bought, left is 2, the text ends in "2/3" and the buy button shows; at 3 bought, left is 0
    // and the bought button takes its place.
    const int32_t left = row->buy_count - UserBackProxy::getInstance().GetGiftBuyCount(row->gift_id);
    if (c_text_count)
        c_text_count->setText(Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(row->buy_count));
    show(c_button_buy, left > 0);
    show(c_button_buyed, left <= 0);
    auto& charge = ChargeManager::getInstance();
    // The price comes from the charge config through ChargeManager, in localized form, unlike the
    // old price, which is plain text from the gift row. It goes to both labels because either
    // button may be the visible one.
    const std::string price = charge.GetLocalizationPriceText(charge.getChargeConfig(row->charge_cfg_id));
    if (c_text_price) c_text_price->setText(price);
    if (c_text_price_buyed) c_text_price_buyed->setText(price);
}

void ItemActivityUserBackGiftUITpl::_OnClickButton_buy() {
    ItemActivityUserBackGiftUITplGen::_OnClickButton_buy();
    if (!_config) return;
    // The purchase is identified by the charge config id, not by gift_id. What follows a purchase
    // is left to _OnBought, so nothing is marked or announced at the click.
    GameSDKManager::getInstance().Purchase(_config->charge_cfg_id, {this, &ItemActivityUserBackGiftUITpl::_OnBought});
}

// Runs as the purchase callback. It asks for fresh activity info instead of raising the bought
// count itself, so the count on display remains the one held by the proxy.
void ItemActivityUserBackGiftUITpl::_OnBought() {
    UserBackCommand::RequestInfo();
    markActed();
    Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
}

void PanelActivityUserBackGiftUITpl::OnAwake() {
    PanelActivityUserBackGiftUITplGen::OnAwake();
    if (c_itemactivityuserbackgiftuitpl) _pool.SetTemplateObjectTemplate(c_itemactivityuserbackgiftuitpl->node());
}

void PanelActivityUserBackGiftUITpl::OnShow() {
    PanelActivityUserBackGiftUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::ACTIVITY_USER_BACK_INFO,
                                   {this, &PanelActivityUserBackGiftUITpl::_UpdateInfo}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelActivityUserBackGiftUITpl::_OnSecondsUpdate});
}

void PanelActivityUserBackGiftUITpl::OnHide() {
    _pool.DespawnAllToHideLayer();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelActivityUserBackGiftUITpl::_OnSecondsUpdate});
    Observer::getInstance().detach(ObserverCode::ACTIVITY_USER_BACK_INFO,
                                   {this, &PanelActivityUserBackGiftUITpl::_UpdateInfo});
    PanelActivityUserBackGiftUITplGen::OnHide();
}

void PanelActivityUserBackGiftUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelActivityUserBackGiftUITplGen::OnDestroyed();
}

// Sorts the gifts that can still be bought to the front, then by gift_id, and rebuilds the list.
// If gift 1 is sold out while 2 and 3 are available, the order is 2, 3, 1.
void PanelActivityUserBackGiftUITpl::_UpdateInfo(const engine::Any&) {
    std::vector<ActivityUserBackGiftConfig*> rows;
    for (const auto& [id, row] : ActivityUserBackGiftConfig::ConfigMap()) rows.push_back(row.get());
    const auto& proxy = UserBackProxy::getInstance();
    std::stable_sort(rows.begin(), rows.end(), [&proxy](const auto* a, const auto* b) {
        bool ca = proxy.CheckGiftCanBuy(a->gift_id), cb = proxy.CheckGiftCanBuy(b->gift_id);
        // Differing availability decides alone: a comes first exactly when a is the one that can
        // be bought. Only equal availability falls through to the id.
        if (ca != cb) return ca;
        return a->gift_id < b->gift_id;
    });
    _pool.DespawnAllToHideLayer();
    int index = 0;
    for (auto* row : rows) {
        auto* item = _pool.Spawn(nodeOf(c_content_gift));
        if (!item) continue;
        item->node()->setName("ItemActivityUserBackGiftUITpl-" + std::to_string(index++));
        item->node()->setAsLastSibling();
        item->SetInfo(row);
    }
}

void PanelActivityUserBackGiftUITpl::_OnSecondsUpdate() { UserBackCountDown::tick(c_text_count_down.get()); }

// ---- new entry ----

void PanelActivityUserBackNewEntryUITpl::OnShow() {
    PanelActivityUserBackNewEntryUITplGen::OnShow();
    // The reward is a fixed text from the global config, so it is drawn once per show and this
    // panel needs no observer. The icons belong to the panel's own id and are returned in OnHide.
    showIcons(static_cast<int>(id()), nodeOf(c_content_reward),
              Tavrel::CommonGlobalConfig::Instance().USER_BACK_NEW_ENTRY_REWARD);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelActivityUserBackNewEntryUITpl::_OnSecondsUpdate});
}

void PanelActivityUserBackNewEntryUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelActivityUserBackNewEntryUITpl::_OnSecondsUpdate});
    PanelActivityUserBackNewEntryUITplGen::OnHide();
}

void PanelActivityUserBackNewEntryUITpl::_OnSecondsUpdate() { UserBackCountDown::tick(c_text_count_down.get()); }

void PanelActivityUserBackNewEntryUITpl::_OnClickButton_go() {
    PanelActivityUserBackNewEntryUITplGen::_OnClickButton_go();
    Prompt::OKCancel options;
    // The request to move is sent only from the OK callback; cancelling sends nothing.
    options.ok_click_callback = {this, [] { UserBackCommand::RequestGoTo(); }};
    Prompt::alertOKCancel(Lang::get("USER_BACK_NEW_ENTRY_CONFIRM"), std::move(options));
}

// ---- trial ----

void ItemActivityUserBackTrialDayUITpl::SetDay(int value) {
    day = value;
    // The day number is the key that tells the days' red dots apart under the one
    // USER_BACK_TRIAL_DAY node.
    if (c_image_red_point)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::USER_BACK_TRIAL_DAY,
                                                                  std::to_string(day), c_image_red_point->node());
    const std::string number = std::to_string(day);
    // All three labels get the text, since redraw() may later switch to any of the three looks
    // without writing it again.
    for (const auto* text : {&c_text_day_lock, &c_text_day_select, &c_text_day_unlock})
        if (*text) (*text)->setText(Lang::format("USER_BACK_TRIAL_DAY", number));
    // A day is locked while the activity hasn't reached it: with day_cur at 3, days 1 to 3 are
    // open and day 4 is locked. SetSelect() doesn't work this out again.
    _if_lock = UserBackProxy::getInstance().day_cur < day;
    redraw();
}

void ItemActivityUserBackTrialDayUITpl::SetSelect(bool on) {
    _if_select = on;
    redraw();
}

// Exactly one of the three states holds. Selection outranks the lock, so a locked day that is
// selected shows the selected image.
void ItemActivityUserBackTrialDayUITpl::redraw() {
    show(c_image_lock, _if_lock && !_if_select);
    show(c_image_select, _if_select);
    show(c_image_unlock, !_if_lock && !_if_select);
}

void ItemActivityUserBackTrialDayUITpl::UnregisterRedDot() {
    if (c_image_red_point) Tavrel::RedDotManager::instance().UnregistRedDotSceneObject(c_image_red_point->node());
}

void ItemActivityUserBackTrialDayUITpl::_OnClickButton_click() {
    ItemActivityUserBackTrialDayUITplGen::_OnClickButton_click();
    if (act_click) act_click(day);
}

void ItemActivityUserBackTriaTaskUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemActivityUserBackTriaTaskUITplGen::OnHide();
}

void ItemActivityUserBackTriaTaskUITpl::SetInfo(const TaskInfoPtr& task) {
    if (!task || !task->config) return;
    const ITaskConfig& config = *task->config;
    // Kept for the claim click, which has no other access to the task.
    _task_id = task->cfg_id;
    // Progress is capped at the goal: 14 done of 10 needed is shown as 10 of 10.
    const std::int64_t have =
        std::min(config.task_value, TaskProxy::getInstance().getTaskConditionValue(config.task_condition, false));
    if (c_text_condition) c_text_condition->setText(Colors::makeRichTextCountNeed(config.task_value, have));
    if (c_text_name) c_text_name->setText(config.content_show);
    if (c_text_active) c_text_active->setText(Lang::format("USER_BACK_TRIAL_ACTIVE", config.user_back_active_value));
    showIcons(static_cast<int>(id()), nodeOf(c_content_rewards), config.reward);
    // The claim button is visible until the reward is taken but can be pressed only in the
    // COMPLETE state, so an unfinished task shows it disabled. After the claim the other widget
    // replaces it.
    show(c_button_complete, task->state != TaskState::GET_REWARD);
    if (c_button_complete) c_button_complete->setInteractable(task->state == TaskState::COMPLETE);
    show(c_button_get_reward, task->state == TaskState::GET_REWARD);
}

void ItemActivityUserBackTriaTaskUITpl::_OnClickButton_complete() {
    ItemActivityUserBackTriaTaskUITplGen::_OnClickButton_complete();
    // Stops a click on a row that has not yet been given a task, whose id is still 0.
    if (_task_id <= 0) return;
    TaskCommand::requestGetTaskReward(_task_id);
    markActed();
}

// Binds the chest to its config row and draws it. With move set, it is also placed along the
// progress bar; the special chest passes false and keeps the position it has in the layout.
void ItemActivityUserBackTrialActiveGiftUITpl::SetInfo(const ActivityUserBackTrialActiveConfig* row, bool move) {
    if (!row) return;
    _config = row;
    if (c_text_active) c_text_active->setText(std::to_string(row->active_value));
    if (move) {
        const int32_t max = ActivityUserBackTrialActiveConfig::getManager().active_max;
        // The position is the chest's share of the highest threshold, scaled to the bar. For a
        // threshold of 40 out of 100, x is 0.4 * 575 = 230. The check on max avoids a division by
        // zero and puts the chest at the start.
        const float x = max > 0 ? static_cast<float>(row->active_value) / static_cast<float>(max) * kBarLength : 0.f;
        node()->setAnchoredPosition({x, 0});
    }
    UpdateState();
}

// Derives the look from the current record alone, so it can be called after every update. Without
// a record the points count as 0, and a chest with a positive threshold stays closed.
void ItemActivityUserBackTrialActiveGiftUITpl::UpdateState() {
    if (!_config) return;
    const auto* record = trialRecord();
    const int32_t points = record ? record->active_value() : 0;
    // The claimed check has to come first: a claimed chest normally also has enough points and
    // would otherwise look ready to open again.
    if (record && ServerShared::GameUtils::ifTaskActiveRewardGet(_config->cfg_id, record->reward_record()))
        SetImageShow(Look::Rewarded);
    else if (points < _config->active_value)
        SetImageShow(Look::Closed);
    else
        SetImageShow(Look::CanOpen);
}

// The one place that sets both the picture and the claim flag, so what the player sees and what a
// click does can't disagree.
void ItemActivityUserBackTrialActiveGiftUITpl::SetImageShow(Look look) {
    _if_can_get_reward = look == Look::CanOpen;
    show(c_image_gift_close, look == Look::Closed);
    show(c_sceneobject_gift_canopen, look == Look::CanOpen);
    show(c_image_gift_rewarded, look == Look::Rewarded);
    if (!c_button_gift) return;
    // The button's target graphic has to follow the visible look, otherwise its press feedback
    // would go to a hidden image. For the look that can be opened, the target is an image of its
    // own, not the scene object toggled above.
    engine::Image* target = look == Look::Closed    ? c_image_gift_close.get()
                            : look == Look::CanOpen ? c_image_gift_canopen.get()
                                                    : c_image_gift_rewarded.get();
    c_button_gift->setTargetGraphic(target);
}

void ItemActivityUserBackTrialActiveGiftUITpl::_OnClickButton_gift() {
    ItemActivityUserBackTrialActiveGiftUITplGen::_OnClickButton_gift();
    if (!_config) return;
    // A chest that is ready is claimed by the click. One that is closed or already claimed only
    // opens a preview of its reward.
    if (_if_can_get_reward) {
        markActed();
        TaskCommand::requestGetTaskActiveReward(_config->cfg_id, static_cast<int>(TaskType::USER_BACK));
        return;
    }
    Tavrel::openScreen(TitleRewardScreen{_config->reward});
}

void PanelActivityUserBackTrialUITpl::OnAwake() {
    PanelActivityUserBackTrialUITplGen::OnAwake();
    if (c_itemactivityuserbacktrialdayuitpl)
        _pool_day.SetTemplateObjectTemplate(c_itemactivityuserbacktrialdayuitpl->node());
    if (c_itemactivityuserbacktriataskuitpl)
        _pool_task.SetTemplateObjectTemplate(c_itemactivityuserbacktriataskuitpl->node());
    if (c_itemactivityuserbacktrialactivegiftuitpl)
        _pool_active_gift.SetTemplateObjectTemplate(c_itemactivityuserbacktrialactivegiftuitpl->node());
    // The special chest already exists in the layout, so it gets the component directly and
    // belongs to no pool. The reference stays empty if the layout has no such node, which is why
    // each use checks it.
    if (c_itemactivityuserbacktrialactivegiftuitpl_max)
        _item_gift_special = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemActivityUserBackTrialActiveGiftUITpl>(
            c_itemactivityuserbacktrialactivegiftuitpl_max->node());
    // The slider only displays the points; the player must not be able to drag it.
    if (c_slider_active) c_slider_active->setInteractable(false);
}

// The order matters: the list holds the only handles to the spawned buttons, so the red dots are
// unregistered before it is cleared. A button returned while still registered could later show the
// red dot of its former day. Running this on an empty list does no harm.
void PanelActivityUserBackTrialUITpl::_ClearItemDay() {
    for (auto& item : _lst_item_day)
        if (item) item->UnregisterRedDot();
    _lst_item_day.clear();
    _pool_day.DespawnToHideLayer(group());
}

// Builds the day buttons and the chests, resets the selection, and only then attaches to the bus.
// The handlers use _day_select, both lists and the slider range, so all of these must be ready
// first.
void PanelActivityUserBackTrialUITpl::OnShow() {
    PanelActivityUserBackTrialUITplGen::OnShow();
    _ClearItemDay();
    // Days count from 1 up to and including the configured maximum; a maximum of 0 gives no
    // buttons.
    for (int day = 1; day <= TaskConfigManager::getInstance().user_back_activity_day_max(); ++day) {
        auto* item = _pool_day.Spawn(nodeOf(c_layout_days), group());
        if (!item) continue;
        item->node()->setName("ItemActivityUserBackTrialDayUITpl-" + std::to_string(day));
        item->node()->setAsLastSibling();
        item->SetDay(day);
        item->SetSelect(false);
        item->act_click = {this, &PanelActivityUserBackTrialUITpl::_OnDayClick};
        _lst_item_day.emplace_back(item);
    }
    _lst_active_gift.clear();
    _pool_active_gift.DespawnToHideLayer(group());
    for (const auto& [cfg_id, row] : ActivityUserBackTrialActiveConfig::ConfigMap()) {
        // The special row goes to the fixed chest and is skipped by the pool, or its reward would
        // appear twice.
        if (row->cfg_id == ActivityUserBackTrialActiveConfig::SPECIAL_AWARD_CFG_ID) {
            if (_item_gift_special) _item_gift_special->SetInfo(row.get(), false);
            continue;
        }
        // Chests are children of the slider, so the x set in SetInfo is relative to the bar.
        auto* chest = _pool_active_gift.Spawn(nodeOf(c_slider_active), group());
        if (!chest) continue;
        chest->node()->setName("ItemActivityUserBackTrialActiveGiftUITpl-" + std::to_string(row->cfg_id));
        chest->SetInfo(row.get(), true);
        _lst_active_gift.emplace_back(chest);
    }
    // Each time the panel is shown it starts on day 1, whatever was selected before.
    _day_select = 1;
    if (c_slider_active)
        c_slider_active->setRange(
            0, static_cast<float>(std::max(ActivityUserBackTrialActiveConfig::getManager().active_max, 1)));
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TASK_UPDATE, {this, &PanelActivityUserBackTrialUITpl::_UpdateTaskPage}, true);
    bus.attach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &PanelActivityUserBackTrialUITpl::_OnActiveUpdate}, true);
}

void PanelActivityUserBackTrialUITpl::OnHide() {
    auto& bus = Observer::getInstance();
    // Detached before anything is released, so no update can reach buttons or chests that are
    // already back in their pools.
    bus.detach(ObserverCode::TASK_UPDATE, {this, &PanelActivityUserBackTrialUITpl::_UpdateTaskPage});
    bus.detach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &PanelActivityUserBackTrialUITpl::_OnActiveUpdate});
    _ClearItemDay();
    _pool_task.DespawnToHideLayer(group());
    _pool_active_gift.DespawnToHideLayer(group());
    _lst_active_gift.clear();
    // Returns the reward icons of the locked-day view, which are spawned under the panel's own id.
    // Task rows return theirs in their own OnHide.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(group());
    PanelActivityUserBackTrialUITplGen::OnHide();
}

void PanelActivityUserBackTrialUITpl::OnDestroyed() {
    // The red dots must be let go while the button nodes still exist, so this comes before the
    // pools unload.
    _ClearItemDay();
    _lst_active_gift.clear();
    _pool_day.UnloadAllAsset();
    _pool_task.UnloadAllAsset();
    _pool_active_gift.UnloadAllAsset();
    PanelActivityUserBackTrialUITplGen::OnDestroyed();
}

void PanelActivityUserBackTrialUITpl::_OnDayClick(int day) {
    _day_select = day;
    _UpdateTaskPage();
}

// Redraws the page for the selected day, after a task update as well as after a day click. Locked
// and open days use separate areas, and only the one that is shown gets filled.
void PanelActivityUserBackTrialUITpl::_UpdateTaskPage(const engine::Any&) {
    for (auto& item : _lst_item_day)
        if (item) item->SetSelect(item->day == _day_select);
    // Compared with day_cur on every call, by the same rule as in SetDay: with day_cur at 2,
    // selecting day 3 shows the locked view.
    const bool locked = UserBackProxy::getInstance().day_cur < _day_select;
    show(c_image_lock, locked);
    show(c_scrollrect_tasks, !locked);
    if (locked)
        _UpdateLockInfo();
    else
        _UpdateTaskInfo();
}

void PanelActivityUserBackTrialUITpl::_UpdateLockInfo() {
    const auto* rows = TaskConfigManager::getInstance().GetUserBackActivityTrialConfigByDay(_day_select);
    // A day without tasks has nothing to preview. The caller has already hidden the task list, so
    // hiding the lock as well leaves the page empty.
    if (!rows || rows->empty()) {
        show(c_image_lock, false);
        return;
    }
    // Previews what the locked day will bring in total: three tasks worth 10, 20 and 30 points
    // show 60.
    int sum = 0;
    std::string rewards;
    for (const auto& row : *rows) {
        sum += row->user_back_active_value;
        // Points count even for a task without a reward, but its empty text is skipped, so the
        // joined string gets no empty entry between separators.
        if (row->reward.empty()) continue;
        if (!rewards.empty()) rewards += "|";
        rewards += row->reward;
    }
    if (c_text_active) c_text_active->setText(Lang::format("USER_BACK_TRIAL_ACTIVE", sum));
    // Unlike the other displays, this asks for merged things and sets their count to 0, because it
    // shows which rewards the day offers rather than how many.
    showIcons(group(), nodeOf(c_layout_lock_reward_show), rewards, true, true);
}

// Sorts the activity's tasks with the shared taskDisplayOrder and spawns rows for the selected day
// only. Tasks of other days are skipped before a row is taken from the pool.
void PanelActivityUserBackTrialUITpl::_UpdateTaskInfo() {
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(TaskType::USER_BACK), true, false);
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    _pool_task.DespawnToHideLayer(group());
    int index = 0;
    for (const auto& task : tasks) {
        if (!task->config || task->config->activity_day != _day_select) continue;
        auto* row = _pool_task.Spawn(nodeOf(c_content_tasks), group());
        if (!row) continue;
        row->node()->setName("ItemActivityUserBackTriaTaskUITpl-" + std::to_string(index++));
        row->node()->setAsLastSibling();
        row->SetInfo(task);
    }
}

// Redraws everything that depends on the points: the slider, the total and all chests. The day
// buttons and task rows are left to the TASK_UPDATE handler.
void PanelActivityUserBackTrialUITpl::_OnActiveUpdate(const engine::Any&) {
    const auto* record = trialRecord();
    const int32_t points = record ? record->active_value() : 0;
    // The value is set without notifying, so showing the server's points isn't treated as a change
    // made by the player.
    if (c_slider_active) c_slider_active->setValueWithoutNotify(static_cast<float>(points));
    if (c_text_active_all)
        c_text_active_all->setText(Lang::format("USER_BACK_TRIAL_POINTS_OF", points,
                                                ActivityUserBackTrialActiveConfig::getManager().active_max));
    if (_item_gift_special) _item_gift_special->UpdateState();
    for (auto& chest : _lst_active_gift)
        if (chest) chest->UpdateState();
}

// ---- scene and invitation ----

void ActivityUserBackUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<ActivityUserBackUIScene>();
}

// Puts the panel classes on their nodes and registers each with its toggle as a tab. A tab is
// registered only if both its panel and its toggle exist, so a layout may leave one out.
void ActivityUserBackUIScene::OnAwake() {
    ActivityUserBackUISceneGen::OnAwake();
    using Tavrel::SceneObjectEx::AddComponentIfNeeded;
    auto add = [this](int tab, Tavrel::UITemplate* panel, engine::Toggle* toggle) {
        if (panel && toggle) _panel_control.Regist(tab, panel, toggle);
    };
    if (c_panelactivityuserbackloginuitpl)
        add(TAB_LOGIN, AddComponentIfNeeded<PanelActivityUserBackLoginUITpl>(c_panelactivityuserbackloginuitpl->node()),
            c_button_login.get());
    if (c_panelactivityuserbacktrialuitpl)
        add(TAB_TRIAL, AddComponentIfNeeded<PanelActivityUserBackTrialUITpl>(c_panelactivityuserbacktrialuitpl->node()),
            c_button_trial.get());
    if (c_panelactivityuserbackgiftuitpl)
        add(TAB_GIFT, AddComponentIfNeeded<PanelActivityUserBackGiftUITpl>(c_panelactivityuserbackgiftuitpl->node()),
            c_button_gift.get());
    if (c_panelactivityuserbacknewentryuitpl)
        add(TAB_NEW_ENTRY,
            AddComponentIfNeeded<PanelActivityUserBackNewEntryUITpl>(c_panelactivityuserbacknewentryuitpl->node()),
            c_button_new_entry.get());
}

// Clears other pop-ups, chooses the first tab and then asks for fresh info. The choice therefore
// rests on the red dots as they stand before that request is made.
void ActivityUserBackUIScene::OnPush(const engine::Any& param) {
    ActivityUserBackUISceneGen::OnPush(param);
    CustomGiftProxy::setCanNotify(false, true);
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    // Login is the fallback when no red dot is visible. Each visited tab with a visible dot
    // overwrites the choice, so the last one visited wins.
    int tab = TAB_LOGIN;
    _panel_control.Foreach([&tab](int type, engine::Toggle* toggle, Tavrel::UITemplate*) {
        if (toggle && Utils::RedPointVisible(toggle->node())) tab = type;
        return false;  // on to the next tab
    });
    _panel_control.Show(tab);
    UserBackCommand::RequestInfo();
    // Draws the tab pictures once for the opening state, without relying on a toggle handler
    // having run.
    refreshTabImages();
}

// Sets all four picture pairs from the toggles' current state, so it can be called at any time and
// in any order. A missing toggle counts as off.
void ActivityUserBackUIScene::refreshTabImages() {
    auto pair = [](const engine::Ref<engine::Toggle>& toggle, const engine::Ref<engine::Image>& on,
                   const engine::Ref<engine::Image>& off) {
        const bool is_on = toggle && toggle->isOn();
        show(on, is_on);
        show(off, !is_on);
    };
    pair(c_button_login, c_image_login_on, c_image_login_off);
    pair(c_button_trial, c_image_trial_on, c_image_trial_off);
    pair(c_button_gift, c_image_gift_on, c_image_gift_off);
    pair(c_button_new_entry, c_image_new_entry_on, c_image_new_entry_off);
}

void ActivityUserBackUIScene::_OnClickButton_close() {
    ActivityUserBackUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void ActivityUserBackUIScene::_OnClickButton_help() {
    ActivityUserBackUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

// This and the other tab handlers run for switching on as well as off. They ignore the direction
// and redraw all pairs, so the result is right whichever toggle reports first.
void ActivityUserBackUIScene::_OnClickButton_login(bool on) {
    ActivityUserBackUISceneGen::_OnClickButton_login(on);
    refreshTabImages();
}

void ActivityUserBackUIScene::_OnClickButton_trial(bool on) {
    ActivityUserBackUISceneGen::_OnClickButton_trial(on);
    refreshTabImages();
}

void ActivityUserBackUIScene::_OnClickButton_gift(bool on) {
    ActivityUserBackUISceneGen::_OnClickButton_gift(on);
    refreshTabImages();
}

void ActivityUserBackUIScene::_OnClickButton_new_entry(bool on) {
    ActivityUserBackUISceneGen::_OnClickButton_new_entry(on);
    refreshTabImages();
}

void ActivityUserBackUIDialog::OnShowDialog(const engine::Any& param) {
    ActivityUserBackUIDialogGen::OnShowDialog(param);
    Tavrel::LogService::LogButtonClick("return_activity_pop");
}

void ActivityUserBackUIDialog::_OnClickButton_jump() {
    ActivityUserBackUIDialogGen::_OnClickButton_jump();
    // The dialog takes itself down before the scene is pushed, so it doesn't remain above it.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    ActivityUserBackUIScene::Open();
}
