/*
 * Runs the newbie event's scene and its trial, login and bundle pages. The scene activates one
 * page at a time, writes the remaining time to all of them each second and keeps the red dots of
 * the tabs. The pages read tasks from TaskProxy, filter them by day or week with NewbieCalendar,
 * sort them and fill pooled rows; buttons send claims through TaskCommand or purchases through the
 * SDK. Nothing is changed locally on a claim: TASK_UPDATE and TASK_ACTIVE_UPDATE on the Observer
 * bus make the pages redraw. What a page attaches or spawns on show it gives back on hide.
 */
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"

#include <algorithm>
#include "Game/LifeActivity/LifeActivityScreens.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "Game/Task/TaskCommand.h"
#include "Game/Task/TaskScreens.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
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

// Opens the scene from a NewbieScreen value, so callers need not know the class.
const Tavrel::ScreenEntry<NewbieScreen> kNewbieScreen{
    [](const NewbieScreen& s) { ActivityNewbieUIScene::Open(s.param); }};
const Tavrel::ScreenClass<ActivityNewbieUIScene> kScene{ActivityNewbieUIScene::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActNewbieTaskUITpl> kRow{ItemActNewbieTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemActNewbieTaskJapanUITpl> kRowLayout{ItemActNewbieTaskJapanUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActPageNewbieTrialUITpl> kTrial{ActPageNewbieTrialUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActPageNewbieLoginUITpl> kLogin{ActPageNewbieLoginUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActPageNewbieBundleUITpl> kBundle{ActPageNewbieBundleUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActPageNewbieSummonUITpl> kSummon{ActPageNewbieSummonUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActNewbieTrialDaySwitcherUITpl> kSwitcher{
    ActNewbieTrialDaySwitcherUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ActNewbieProgressAwardUITpl> kAward{ActNewbieProgressAwardUITpl::OBJECT_TEMPLATE_PATH};

constexpr int kDaysPerWeek = 7;
// Written with a long long factor so that the product has 64 bits, like the time it is subtracted
// from.
constexpr std::int64_t kWeekSeconds = 7LL * 24 * 3600;

// Turns a widget the layout may lack into a node or null, for calls that take a parent node.
template <class T>
engine::Node* nodeOf(const engine::Ref<T>& widget) {
    return widget ? widget->node() : nullptr;
}

// An empty text gives no pieces at all, so loops over an empty reward do nothing and its size
// counts as 0.
std::vector<std::string> split(const std::string& text, char by) {
    if (text.empty()) return {};
    return Tavrel::splitText(text, by);
}

// A whole number in the short form ("1.2k"); any other text as it stands.
std::string shortNumber(const std::string& text) {
    // Store prices with a currency sign or a decimal point are not whole numbers and pass through
    // unchanged, which lets one buy label serve both kinds of price.
    auto number = engine::tryParseNumber<std::int64_t>(text);
    if (!number) return text;
    return Tavrel::Num2StrUtil::fromNumber(*number, Tavrel::NumberFormatType::UNIT);
}

std::string shortNumber(std::int64_t number) {
    return Tavrel::Num2StrUtil::fromNumber(number, Tavrel::NumberFormatType::UNIT);
}

// Groups tasks by the numeric order of TaskState, then by task group, then by id. The order of
// rows on the pages therefore depends on the enum's values. With equal states and groups, task 12
// comes before task 15.
void sortTasks(std::vector<TaskInfoPtr>& tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskInfoPtr& a, const TaskInfoPtr& b) {
        if (a->state != b->state) return static_cast<int>(a->state) < static_cast<int>(b->state);
        if (a->task_group() != b->task_group()) return a->task_group() < b->task_group();
        return a->cfg_id < b->cfg_id;
    });
}

bool received(const ActivityNewbieTrialActiveConfig& row) {
    // Without an activity record nothing counts as claimed.
    const auto& record = TaskProxy::getInstance().newbie_active;
    return record && ServerShared::GameUtils::ifTaskActiveRewardGet(row.cfg_id, record->reward_record());
}
}  // namespace

// ---- task row ----

void ItemActNewbieTaskJapanUITpl::OnAwake() {
    ItemActNewbieTaskJapanUITplGen::OnAwake();
    // The go, claimed and original-price labels are the layout's; the row's state writes the disabled label.
}

// The reward icons come from a pool shared with other widgets. They are filed under this row's id,
// so this returns the row's own icons and leaves the others.
void ItemActNewbieTaskJapanUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemActNewbieTaskJapanUITplGen::OnHide();
}

// Fills the row in layers, and the order matters: the progress or price part is drawn first and
// drawButtons then hides the pieces that do not suit the state. Rows are pooled, so each call must
// set what an earlier task may have left behind.
void ItemActNewbieTaskJapanUITpl::setContent(const TaskInfoPtr& task, bool not_yet_open) {
    // Stored before the check, so that a null task replaces the old one and the button handlers
    // return without acting on it.
    _task = task;
    if (!task || !task->config) return;
    const ITaskConfig& config = *task->config;
    const bool selling = TaskConfigEx::isSellingTask(config);
    const RowPrice price = selling ? priceOf(config) : RowPrice{};
    const bool claimed = task->state == TaskState::GET_REWARD;
    const auto colour = claimed ? Colors::GREY : Colors::WHITE;
    if (c_text_task_desc) c_text_task_desc->setText(Colors::makeRichTextColor(config.content_show, colour));
    if (selling) {
        showProgress(false);
        show(c_panel_price_original, true);
        if (c_text_price_original) c_text_price_original->setText(shortNumber(price.original));
    } else {
        drawProgress(config, colour);
    }
    // The icon belongs to prices paid in game money; an ordinary task has an empty price and a
    // bundle is paid in the store, so both hide it.
    show(c_image_money_icon, price.two_costs);
    drawButtons(task->state, selling, not_yet_open, price);
    drawRewards(config, claimed);
}

// The price and the struck-out original of a selling task: a bundle's from its product in the store's currency;
// any other's from the two costs of the row, whose money icon the row and its buy button show.
ItemActNewbieTaskJapanUITpl::RowPrice ItemActNewbieTaskJapanUITpl::priceOf(const ITaskConfig& config) {
    RowPrice out;
    auto parts = split(config.selling_price, '|');
    // Both the price and the original are needed; with fewer than two pieces the result stays
    // empty.
    if (parts.size() < 2) return out;
    if (config.task_type == static_cast<int>(TaskType::NEWBIE_BUNDLE)) {
        // The table's own texts are the fallback. They stay when the bundle has no row or the
        // store product is not known; otherwise the localized texts replace them.
        out.price = parts[0];
        out.original = parts[1];
        auto row = ActivityNewbieBundleConfig::Get(config.task_id);
        auto& charge = ChargeManager::getInstance();
        if (row) {
            if (auto product = charge.getChargeConfig(row->charge_cfg_id)) {
                out.price = charge.GetLocalizationPriceText(product);
                out.original = charge.GetLocalizationPriceTextOfText(product, parts[1]);
            }
        }
        return out;
    }
    const auto costs = TaskConfigEx::sellingCosts(config);
    if (!costs) return out;
    out.price = costs->price;
    out.original = costs->full;
    // Set only after the costs could be read, so the money icon does not appear beside a price
    // that is missing.
    out.two_costs = true;
    auto icon = Utils::loadMoneyIcon(costs->money_type, ownerKey());
    if (icon && c_image_money_icon) c_image_money_icon->setSprite(icon);
    if (icon && c_image_btn_money_icon) c_image_btn_money_icon->setSprite(icon);
    return out;
}

// The picture that fills is a child of the bar, so its parent is switched to hide the frame along
// with it.
void ItemActNewbieTaskJapanUITpl::showProgress(bool on) {
    if (engine::Node* bar = c_m_progress ? c_m_progress->node()->parent() : nullptr) bar->setActive(on);
    show(c_text_task_progress, on);
}

// The counter against the target, as a text and a bar.
void ItemActNewbieTaskJapanUITpl::drawProgress(const ITaskConfig& config, std::string_view colour) {
    // The counter may run past the target, so it is cut to it: 150 of 100 shows as (100/100) with
    // a full bar, and 30 of 120 fills 0.25. The clamp also keeps a negative counter from giving a
    // negative fill.
    const std::int64_t counter = TaskProxy::getInstance().getTaskConditionValue(config.task_condition, false);
    showProgress(true);
    show(c_panel_price_original, false);
    std::int64_t shown = std::min(counter, config.task_value);
    if (c_text_task_progress)
        c_text_task_progress->setText(
            Colors::makeRichTextColor("(" + shortNumber(shown) + "/" + shortNumber(config.task_value) + ")", colour));
    // A task without a target has nothing to fill.
    float fill = config.task_value > 0 ? static_cast<float>(shown) / static_cast<float>(config.task_value) : 0.f;
    if (c_m_progress) c_m_progress->setFillAmount(std::clamp(fill, 0.f, 1.f));
}

// One of the buy, claim and claimed-stamp buttons, or the label that says why there is none.
void ItemActNewbieTaskJapanUITpl::drawButtons(TaskState state, bool selling, bool not_yet_open, const RowPrice& price) {
    const bool claimed = state == TaskState::GET_REWARD;
    auto buttons = [&](bool receive, bool buy, bool stamp) {
        show(c_image_btnbg_link, false);
        show(c_image_btnbg_disabled, false);
        show(c_image_btnbg_receive_reward, receive);
        show(c_image_btnbg_buy, buy);
        show(c_m_wanchengimg, stamp);
        // The label lies under the buttons; it speaks only when no button covers it.
        show(c_text_btn_disabled, !receive && !buy);
    };
    auto label = [&](const char* key) {
        if (c_text_btn_disabled) c_text_btn_disabled->setText(Lang::get(key));
    };
    if (not_yet_open) {
        buttons(false, false, false);
        label("TASK_BUTTON_NOT_OPENING");
    } else if (selling && !claimed) {
        buttons(false, true, false);
        // The icon's picture was set in priceOf; here it is only shown or hidden with the price.
        show(c_image_btn_money_icon, price.two_costs);
        if (c_text_btn_buy) c_text_btn_buy->setText(shortNumber(price.price));
    } else if (selling) {
        buttons(false, false, true);
        // setContent has just shown the struck-out price for any selling task; a bought one has no
        // more use for it.
        show(c_panel_price_original, false);
        label("TASK_BUTTON_RECEIVED");
    } else if (state == TaskState::ACCEPT) {
        buttons(false, false, false);
        label("TASK_BUTTON_IN_PROGRESS");
    } else if (state == TaskState::COMPLETE) {
        buttons(true, false, false);
        // A finished task offers its claim button in place of the full bar.
        showProgress(false);
        if (c_text_btn_receive_reward) c_text_btn_receive_reward->setText(Lang::get("TASK_BUTTON_RECEIVE"));
    } else if (claimed) {
        buttons(false, false, true);
        showProgress(false);
        label("TASK_BUTTON_RECEIVED");
    } else {
        show(c_image_btnbg_buy, false);
        show(c_m_wanchengimg, false);
    }
}

void ItemActNewbieTaskJapanUITpl::drawRewards(const ITaskConfig& config, bool claimed) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // The icons of the last fill go back first; without this a redraw would add a second set.
    icons.DespawnToHideLayer(static_cast<int>(id()));
    engine::Node* rewards = nodeOf(c_panel_rewards);
    if (!rewards) return;
    for (const std::string& part : split(config.reward, '|')) {
        ThingPtr thing = ThingFactory::create(part);
        // A piece that makes no thing is skipped and the rest are still shown.
        if (!thing) continue;
        UIThingClickTips* icon = icons.Spawn(rewards, static_cast<int>(id()));
        if (!icon) continue;
        icon->showThing(thing, claimed, false, false, false, true);
        // A pooled icon may come back at any place among its siblings. Moving each to the end as
        // it is filled keeps the order of the reward text.
        icon->node()->setAsLastSibling();
    }
}

void ItemActNewbieTaskJapanUITpl::_OnClickButton_receive_reward() {
    ItemActNewbieTaskJapanUITplGen::_OnClickButton_receive_reward();
    if (!_task) return;
    // Only asks; the row changes when the task update comes back and the page is redrawn.
    TaskCommand::requestGetTaskReward(_task->cfg_id);
    const std::string reward = _task->config ? _task->config->reward : std::string();
    if (reward.find("2033") != std::string::npos)
        GameSDKManager::getInstance().ReportGameEvent("custom_active", "hero_get_3", "1");
    if (reward.find("2015") != std::string::npos)
        GameSDKManager::getInstance().ReportGameEvent("custom_active", "hero_get_7", "1");
}

void ItemActNewbieTaskJapanUITpl::_OnClickButton_buy() {
    ItemActNewbieTaskJapanUITplGen::_OnClickButton_buy();
    if (!_task || !_task->config) return;
    const int task_id = _task->cfg_id;
    // Bundles are paid with real money, so they go to the SDK with the charge id of their row.
    // Other deals cost game money and are confirmed in a dialog first.
    if (_task->config->task_type == static_cast<int>(TaskType::NEWBIE_BUNDLE)) {
        auto row = ActivityNewbieBundleConfig::Get(task_id);
        if (!row) {
            engine::log::error("ActivityNewbieBundleConfig not find id={}", task_id);
            return;
        }
        GameSDKManager::getInstance().Purchase(row->charge_cfg_id, {});
        return;
    }
    // Buying a deal is claiming its task.
    Prompt::OKCancel options;
    // The id is held by value. The row may be given another task while the dialog is open, and the
    // confirmation must still claim the one the player was asked about.
    options.ok_click_callback = {this, [task_id] { TaskCommand::requestGetTaskReward(task_id); }};
    Prompt::alertOKCancel(Lang::get("ACTIVITY_NEWBIE_TRIAL_BUY_CONFIRM_ALERT"), std::move(options));
}

void ItemActNewbieTaskJapanUITpl::_OnClickButton_link() {
    ItemActNewbieTaskJapanUITplGen::_OnClickButton_link();
    if (!_task || !_task->config || _task->config->link.empty()) return;
    // The link is a type with an optional argument: "3|150" starts link 3 with "150", and "3"
    // starts it with an empty argument. The check above matters here, as split gives an empty link
    // no first piece.
    auto parts = split(_task->config->link, '|');
    auto type = engine::tryParseNumber<int>(parts[0]);
    if (!type) return;
    LinkUtils::linkStart(*type, parts.size() > 1 ? parts[1] : std::string());
    // Following a link leaves the task dialog behind, so it is closed if it is open. The cast
    // gives null when there is no such dialog.
    if (auto* tasks = dynamic_cast<Tavrel::UIDialog*>(Tavrel::UIManager::instance().GetUI(TaskScreen::kClass)))
        Tavrel::PopUpManager::instance().RemovePopUp(tasks);
}

// The row holds two ready layouts for different numbers of rewards. Both start hidden, and
// setContent shows the one that fits.
void ItemActNewbieTaskUITpl::OnAwake() {
    ItemActNewbieTaskUITplGen::OnAwake();
    if (c_itemactnewbietaskjapanuitpl) {
        m_two = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemActNewbieTaskJapanUITpl>(
            c_itemactnewbietaskjapanuitpl->node());
        m_two->node()->setActive(false);
    }
    if (c_itemactnewbietaskjapanuitpl1) {
        m_three = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemActNewbieTaskJapanUITpl>(
            c_itemactnewbietaskjapanuitpl1->node());
        m_three->node()->setActive(false);
    }
}

void ItemActNewbieTaskUITpl::setContent(const TaskInfoPtr& task, bool not_yet_open) {
    if (!task || !task->config) return;
    // Three or more rewards take the second layout: "a|b" has two pieces and uses m_two, "a|b|c"
    // uses m_three.
    const bool many = split(task->config->reward, '|').size() >= 3;
    auto& use = many ? m_three : m_two;
    auto& other = many ? m_two : m_three;
    // The other layout is hidden before the chosen one is looked at, so a reused row does not show
    // two tasks. shown() relies on this when it returns the first active one.
    if (other) other->node()->setActive(false);
    if (!use) return;
    use->node()->setActive(true);
    use->setContent(task, not_yet_open);
}

ItemActNewbieTaskJapanUITpl* ItemActNewbieTaskUITpl::shown() const {
    if (m_two && m_two->node()->activeSelf()) return m_two.get();
    if (m_three && m_three->node()->activeSelf()) return m_three.get();
    return nullptr;
}

// The template is found by class name and made when the pool asks for it, since the pages using
// this pool supply none from their layouts.
ItemActNewbieTaskPool::ItemActNewbieTaskPool()
    : Tavrel::SceneObjectPoolAutoSetTemplate<ItemActNewbieTaskUITpl>(
          [] {
              auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemActNewbieTaskUITpl>());
              return Tavrel::uiHost().instantiateTemplate(path);
          },
          {}) {}

// One pool serves the login and the bundle page, which tell their rows apart by group id. It lives
// until the game starts over, longer than either page.
ItemActNewbieTaskPool& ItemActNewbieTaskPool::getInstance() {
    return engine::instanceUntilStartOver<ItemActNewbieTaskPool>([] { return new ItemActNewbieTaskPool; });
}

// ---- day switcher ----

void ActNewbieTrialDaySwitcherUITpl::setContent(int day, int today, engine::ToggleGroup* group,
                                                engine::Callback<void(int)> on_click) {
    _day = day;
    _today = today;
    const std::string number = std::to_string(day);
    if (c_text_day_1) c_text_day_1->setText(Lang::format("ACTIVITY_NEWBIE_DAY_LABEL", number));
    for (const auto* text : {&c_text_day_2, &c_text_day_3, &c_text_day_4})
        if (*text) (*text)->setText(number);
    // With today at 3, day 3 is open, day 4 is locked but can be selected, and day 5 is locked
    // with the locker button laid over it, which answers a press with a notice.
    _locked = today < day;
    show(c_image_bg_lock, _locked);
    show(c_image_bg, !_locked);
    // Tomorrow can be looked at; later days cannot.
    show(c_button_locker, _locked && day != today + 1);
    show(c_image_hl, false);
    show(c_image_hl_lock, false);
    // Locked and open days have different highlights. The choice is made here, before the page
    // switches the toggle on, as the toggle handler lights whichever is stored.
    _high_light = _locked ? c_image_hl_lock.get() : c_image_hl.get();
    _func_click = std::move(on_click);
    if (c_toggle_day) c_toggle_day->setGroup(group);
    refreshRedPoint();
}

void ActNewbieTrialDaySwitcherUITpl::refreshRedPoint() {
    if (!c_image_red_point) return;
    // Days ahead show no dot, even when their tasks would give one.
    c_image_red_point->node()->setActive(_day <= _today &&
                                         TaskProxy::getInstance().hasRewardOrBundleRP_newbieTrial(_day));
}

void ActNewbieTrialDaySwitcherUITpl::setOn(bool on) {
    if (c_toggle_day) c_toggle_day->setIsOn(on);
}

void ActNewbieTrialDaySwitcherUITpl::_OnClickToggle_day(bool on) {
    ActNewbieTrialDaySwitcherUITplGen::_OnClickToggle_day(on);
    if (_high_light) _high_light->node()->setActive(on);
    // Switching off changes the highlight but does not report, so a change of day reaches the page
    // once, from the day that was switched on.
    if (on && _func_click) _func_click(_day);
}

void ActNewbieTrialDaySwitcherUITpl::_OnClickButton_locker() {
    ActNewbieTrialDaySwitcherUITplGen::_OnClickButton_locker();
    Prompt::autoAlert(Lang::get("ACTIVITY_NEWBIE_ALERT_NOT_OPENED"));
}

// ---- chest ----

void ActNewbieProgressAwardUITpl::setContent(int points, const ActivityNewbieTrialActiveConfig& row, bool got,
                                             float bar_length) {
    // Chests are pooled, so all groups and the stored action are reset before the type is looked
    // at. A row of an unknown type then stays blank and its button does nothing.
    show(c_group_1, false);
    show(c_group_2, false);
    show(c_group_3, false);
    _action = Action::None;
    _cfg_id = row.cfg_id;
    _reward = row.reward;
    const bool reached = points >= row.active_value;
    // The table gives the place as a share of the bar: 0.5 puts the chest at half of bar_length.
    node()->setAnchoredPosition({row.prograss_position * bar_length, 0});
    const bool hero = row.appearance_type == ActivityNewbieTrialActiveConfig::HERO;
    const bool chest = row.appearance_type == ActivityNewbieTrialActiveConfig::CHEST ||
                       row.appearance_type == ActivityNewbieTrialActiveConfig::CHEST_COUNT;
    if (!hero && !chest) return;
    const std::string progress =
        Lang::format("ACTIVITY_NEWBIE_TRIAL_PROGRESS", std::to_string(points), std::to_string(row.active_value));
    if (hero) {
        show(c_group_1, true);
        if (c_text_goddess_progress)
            c_text_goddess_progress->setText(got ? Lang::get("TASK_BUTTON_RECEIVED") : progress);
        if (c_img_hero) c_img_hero->setGrey(got);
        // The hero's picture is on show already, so an early press explains that points are
        // missing; a chest opens a preview of its reward instead. Once claimed, neither reacts.
        _action = !reached ? Action::NotEnough : got ? Action::None : Action::Claim;
        return;
    }
    show(c_group_2, true);
    show(c_image_box_closed, !got);
    show(c_image_box_opened, got);
    if (c_text_active_value) c_text_active_value->setText(progress);
    const auto& record = TaskProxy::getInstance().newbie_active;
    // The glow marks a chest that can be claimed now, so it needs enough points and no earlier
    // claim; without a record it stays off.
    show(c_effect_can_open, !got && record && record->active_value() >= row.active_value);
    _action = !reached ? Action::Preview : got ? Action::None : Action::Claim;
}

void ActNewbieProgressAwardUITpl::_OnClickButton_get_award() {
    // Acts on what setContent decided, so the press agrees with what the player sees.
    ActNewbieProgressAwardUITplGen::_OnClickButton_get_award();
    switch (_action) {
        case Action::Claim:
            TaskCommand::requestGetTaskActiveReward(_cfg_id, static_cast<int>(TaskType::NEWBIE_TRIAL));
            return;
        case Action::Preview:
            Tavrel::openScreen(TitleRewardScreen{_reward});
            return;
        case Action::NotEnough:
            Prompt::autoAlert(Lang::get("ACTIVITY_NEWBIE_TRIAL_ACTIVE_NOT_ENOUGH"));
            return;
        case Action::None:
            return;
    }
}

// ---- trial page ----

void ActPageNewbieTrialUITpl::OnAwake() {
    ActPageNewbieTrialUITplGen::OnAwake();
    // The items laid out inside the page serve as templates for its pools, so the pools need no
    // asset path.
    if (c_actnewbietrialdayswitcheruitpl)
        _trail_day_switcher_pool.SetTemplateObjectTemplate(c_actnewbietrialdayswitcheruitpl->node());
    if (c_actnewbieprogressawarduitpl)
        _progress_award_pool.SetTemplateObjectTemplate(c_actnewbieprogressawarduitpl->node());
    if (c_itemactnewbietaskuitpl) _task_pool.SetTemplateObjectTemplate(c_itemactnewbietaskuitpl->node());
    // The slider displays points; the player must not drag it.
    if (c_slider_active) c_slider_active->setInteractable(false);
}

void ActPageNewbieTrialUITpl::OnShow() {
    ActPageNewbieTrialUITplGen::OnShow();
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TASK_UPDATE, {this, &ActPageNewbieTrialUITpl::_onTaskUpdate}, false);
    bus.attach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActPageNewbieTrialUITpl::_onTaskUpdate}, false);
    bus.attach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &ActPageNewbieTrialUITpl::_onTaskActiveUpdate}, false);
    // Every show goes back to today. It must be set before refreshTop, which selects the day held
    // here.
    selected_day = NewbieCalendar::today();
    refreshTop(false);
}

void ActPageNewbieTrialUITpl::OnHide() {
    // Each detach names the same object and method as its attach in OnShow; a listener left behind
    // would redraw a hidden page.
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::TASK_UPDATE, {this, &ActPageNewbieTrialUITpl::_onTaskUpdate});
    bus.detach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActPageNewbieTrialUITpl::_onTaskUpdate});
    bus.detach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &ActPageNewbieTrialUITpl::_onTaskActiveUpdate});
    // Everything the page spawned is filed under group(), so a show after this one starts from
    // empty lists.
    _progress_award_pool.DespawnToHideLayer(group());
    _trail_day_switcher_pool.DespawnToHideLayer(group());
    _task_pool.DespawnToHideLayer(group());
    ActPageNewbieTrialUITplGen::OnHide();
}

void ActPageNewbieTrialUITpl::OnDestroyed() {
    _trail_day_switcher_pool.UnloadAllAsset();
    _progress_award_pool.UnloadAllAsset();
    _task_pool.UnloadUnusedAsset();
    ActPageNewbieTrialUITplGen::OnDestroyed();
}

void ActPageNewbieTrialUITpl::ShowTime(const std::string& text) {
    if (c_text_time) c_text_time->setText(text);
}

std::vector<ActNewbieTrialDaySwitcherUITpl*> ActPageNewbieTrialUITpl::switchers() const {
    return _trail_day_switcher_pool.GetActive(group());
}

// Draws the chests and the bar, and unless points_only is set also the seven days. The task list
// is not drawn here: switching the chosen day on leads to _onDaySwitched, and that calls
// refreshCenter.
void ActPageNewbieTrialUITpl::refreshTop(bool points_only) {
    const auto& record = TaskProxy::getInstance().newbie_active;
    if (!record) return;
    _progress_award_pool.DespawnToHideLayer(group());
    const int week = NewbieCalendar::week();
    show(c_bg_1, week == 1);
    show(c_bg_2, week == 2);
    const int points = record->active_value();
    int bar_max = 0;
    for (const auto& [id, row] : ActivityNewbieTrialActiveConfig::ConfigMap()) {
        if (row->group != week) continue;
        // The bar ends at the highest goal of this week's chests, found while they are spawned.
        // Goals of 20, 60 and 100 give a range of 0 to 100.
        bar_max = std::max(bar_max, row->active_value);
        auto* chest = _progress_award_pool.Spawn(nodeOf(c_panel_awards), group());
        if (!chest) continue;
        chest->node()->setName("ActNewbieProgressAwardUITpl-" + std::to_string(row->cfg_id));
        chest->setContent(points, *row, received(*row), kBarLength);
    }
    if (c_slider_active) {
        // A week without rows leaves 0 here; the lower limit of 1 keeps the slider's range from
        // being empty.
        c_slider_active->setRange(0, static_cast<float>(std::max(bar_max, 1)));
        c_slider_active->setValueWithoutNotify(static_cast<float>(points));
    }
    // A change of points stops here, which leaves the day buttons and the player's selection
    // alone.
    if (points_only) return;
    _trail_day_switcher_pool.DespawnToHideLayer(group());
    const int today = NewbieCalendar::today();
    const int first = NewbieCalendar::firstDayOfWeek();
    engine::ToggleGroup* toggles = c_togglegroup_day_switcher.get();
    std::vector<ActNewbieTrialDaySwitcherUITpl*> spawned;
    // Covers one week at a time: with a first day of 8 it makes days 8 to 14.
    for (int day = first; day < first + kDaysPerWeek; ++day) {
        auto* switcher = _trail_day_switcher_pool.Spawn(nodeOf(c_togglegroup_day_switcher), group());
        if (!switcher) continue;
        switcher->node()->setName("ActNewbieTrialDaySwitcherUITpl-" + std::to_string(day));
        switcher->node()->setAsLastSibling();
        switcher->setContent(day, today, toggles, {this, &ActPageNewbieTrialUITpl::_onDaySwitched});
        // Each day starts switched off, as a pooled toggle may still be on from its last use. The
        // chosen one is switched on after the loop, when all days are in the group.
        switcher->setOn(false);
        spawned.push_back(switcher);
    }
    if (spawned.empty()) return;
    auto found = std::find_if(spawned.begin(), spawned.end(),
                              [this](ActNewbieTrialDaySwitcherUITpl* s) { return s->day() == selected_day; });
    ActNewbieTrialDaySwitcherUITpl* chosen = spawned.front();
    // The remembered day can lie outside the week shown; then the first day is selected and
    // remembered in its place.
    if (found == spawned.end())
        selected_day = first;
    else
        chosen = *found;
    chosen->setOn(true);
}

void ActPageNewbieTrialUITpl::_onDaySwitched(int day) {
    selected_day = day;
    refreshCenter();
}

void ActPageNewbieTrialUITpl::refreshCenter() {
    auto tasks = TaskProxy::getInstance().getNewbieTrialTask(selected_day);
    sortTasks(tasks);
    _task_pool.DespawnToHideLayer(group());
    // Tomorrow can be selected, so its tasks are listed, but each row gets the "not opening" label
    // in place of its buttons.
    const bool not_yet_open = NewbieCalendar::today() < selected_day;
    int index = 0;
    for (const auto& task : tasks) {
        auto* row = _task_pool.Spawn(nodeOf(c_content_tasks), group());
        if (!row) continue;
        row->node()->setName("ItemActNewbieTaskUITpl-" + std::to_string(index++));
        // Keeps the rows in sorted order, whatever place a reused row had before.
        row->node()->setAsLastSibling();
        row->setContent(task, not_yet_open);
    }
}

void ActPageNewbieTrialUITpl::_onTaskUpdate(const engine::Any&) {
    // Redraws the list of the selected day and the dots, and leaves the day buttons in place so
    // the selection holds.
    refreshCenter();
    for (auto* switcher : switchers()) switcher->refreshRedPoint();
}

void ActPageNewbieTrialUITpl::_onTaskActiveUpdate(const engine::Any&) { refreshTop(true); }

// ---- login and bundle pages ----

template <class Gen, TaskType Type>
void ActPageNewbieListUITpl<Gen, Type>::OnShow() {
    Gen::OnShow();
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TASK_UPDATE, {this, &ActPageNewbieListUITpl::_onTaskUpdate}, false);
    // Both pages share this template; the bundle part is compiled for the bundle page alone.
    if constexpr (Type == TaskType::NEWBIE_BUNDLE) {
        bus.attach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActPageNewbieListUITpl::_onTaskUpdate}, false);
        auto& tasks = TaskProxy::getInstance();
        if (!tasks.newbieBundle_RP_showed) {
            // Set before the message goes out, because listeners work out their red dots while it
            // is being sent. The flag also keeps later shows from sending it again.
            tasks.newbieBundle_RP_showed = true;
            bus.update(ObserverCode::TASK_BUNDLE_SHOWED);
        }
    }
    refreshCenter();
}

template <class Gen, TaskType Type>
void ActPageNewbieListUITpl<Gen, Type>::OnHide() {
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::TASK_UPDATE, {this, &ActPageNewbieListUITpl::_onTaskUpdate});
    if constexpr (Type == TaskType::NEWBIE_BUNDLE)
        bus.detach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActPageNewbieListUITpl::_onTaskUpdate});
    // Returns this page's rows to the shared pool by its id; rows of the other page are in another
    // group.
    ItemActNewbieTaskPool::getInstance().DespawnToHideLayer(static_cast<int>(this->id()));
    Gen::OnHide();
}

template <class Gen, TaskType Type>
void ActPageNewbieListUITpl<Gen, Type>::OnDestroyed() {
    ItemActNewbieTaskPool::getInstance().UnloadUnusedAsset();
    Gen::OnDestroyed();
}

// Rebuilds the whole list for the current week. Called on each show and task update, so it first
// returns the rows of the last fill.
template <class Gen, TaskType Type>
void ActPageNewbieListUITpl<Gen, Type>::refreshCenter() {
    auto& pool = ItemActNewbieTaskPool::getInstance();
    const int group = static_cast<int>(this->id());
    pool.DespawnToHideLayer(group);
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(Type), true, true);
    sortTasks(tasks);
    const int week = NewbieCalendar::week();
    const int first = NewbieCalendar::firstDayOfWeek();
    int index = 0;
    for (const auto& task : tasks) {
        const std::int64_t value = task->task_value();
        // task_value means a day for login tasks and a week for bundles. With a first day of 8,
        // login tasks for days 8 to 14 are kept and day 15 is skipped; in week 2, bundles with the
        // value 2 are kept.
        const bool this_week =
            Type == TaskType::NEWBIE_LOGIN ? value >= first && value < first + kDaysPerWeek : value == week;
        if (!this_week) continue;
        auto* row = pool.Spawn(nodeOf(this->c_content_tasks), group);
        if (!row) continue;
        row->node()->setName("ItemActNewbieTaskUITpl-" + std::to_string(index++));
        row->node()->setAsLastSibling();
        // The filter already leaves out other weeks, so no row here is marked as not yet open.
        row->setContent(task, false);
    }
}

template <class Gen, TaskType Type>
void ActPageNewbieListUITpl<Gen, Type>::_onTaskUpdate(const engine::Any&) {
    refreshCenter();
}

// The template's members are defined in this source file, so other files can link only against the
// versions made here. A further page type needs its own line, after the definitions.
template class ActPageNewbieListUITpl<UICodeGenerate::ActPageNewbieLoginUITplGen, TaskType::NEWBIE_LOGIN>;
template class ActPageNewbieListUITpl<UICodeGenerate::ActPageNewbieBundleUITplGen, TaskType::NEWBIE_BUNDLE>;

// ---- scene ----

void ActivityNewbieUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<ActivityNewbieUIScene>();
}

// Seven whole days or more mean the first week is running, and the second week is taken off: 13
// days 5 hours becomes 6 days 5 hours, while 6 days 23 hours stays. Exactly 7 days gives 0, and a
// negative time is raised to 0 first.
std::string ActivityNewbieUIScene::timeRemainingText(std::int64_t left) {
    left = std::max<std::int64_t>(left, 0);
    if (left / (24 * 3600) > 6) left -= kWeekSeconds;
    std::string text = Lang::get("ACTIVITY_NEWBIE_TIME_REMAIN");
    auto put = [&text](std::string_view key, std::int64_t value) {
        // A translation may leave a placeholder out or order them differently; each is looked up
        // by name and skipped if absent.
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(value));
    };
    put("{day}", left / (24 * 3600));
    put("{hour}", left % (24 * 3600) / 3600);
    put("{min}", left % 3600 / 60);
    return text;
}

void ActivityNewbieUIScene::OnAwake() {
    ActivityNewbieUISceneGen::OnAwake();
    using Tavrel::SceneObjectEx::AddComponentIfNeeded;
    if (c_actpagenewbietrialuitpl)
        _page_trial = AddComponentIfNeeded<ActPageNewbieTrialUITpl>(c_actpagenewbietrialuitpl->node());
    if (c_actpagenewbieloginuitpl)
        _page_login = AddComponentIfNeeded<ActPageNewbieLoginUITpl>(c_actpagenewbieloginuitpl->node());
    if (c_actpagenewbiebundleuitpl)
        _page_bundle = AddComponentIfNeeded<ActPageNewbieBundleUITpl>(c_actpagenewbiebundleuitpl->node());
    if (c_actpagenewbiesummonuitpl)
        _page_summon = AddComponentIfNeeded<ActPageNewbieSummonUITpl>(c_actpagenewbiesummonuitpl->node());
    // The position in this list is the page's index in the tab handlers: trial 0, login 1, bundle
    // 2, summon 3. A page missing from the layout leaves a null in its place, so the others keep
    // their numbers.
    pages = {_page_trial.get(), _page_login.get(), _page_bundle.get(), _page_summon.get()};
    // Runs once the list is filled, and leaves the trial page as the one active page.
    onItemSelectedDelegate(0);
}

void ActivityNewbieUIScene::onItemSelectedDelegate(int index) {
    postSound("btn_listslide");
    _selected = index;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->node()->setActive(static_cast<int>(i) == index);
}

void ActivityNewbieUIScene::OnShowScene(const engine::Any& param) {
    ActivityNewbieUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::TASK_UPDATE, {this, &ActivityNewbieUIScene::_onTaskUpdate}, true);
    bus.attach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActivityNewbieUIScene::_onTaskUpdate}, false);
    // Written at once, so the time is right before the first second has passed.
    refreshTimeRemaining();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ActivityNewbieUIScene::_tick});
    // Hides the summon toggle on every show, so the player has no tab that leads to page 3.
    show(c_tgitem_summon, false);
}

void ActivityNewbieUIScene::OnHideScene() {
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::TASK_UPDATE, {this, &ActivityNewbieUIScene::_onTaskUpdate});
    bus.detach(ObserverCode::TASK_BUNDLE_SHOWED, {this, &ActivityNewbieUIScene::_onTaskUpdate});
    // Takes the same pair as RegisterSecond, so the hidden scene stops ticking.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ActivityNewbieUIScene::_tick});
    ActivityNewbieUISceneGen::OnHideScene();
}

void ActivityNewbieUIScene::_tick() { refreshTimeRemaining(); }

void ActivityNewbieUIScene::refreshTimeRemaining() {
    // All pages get the text, hidden ones too, so a page shows the current time as soon as its tab
    // is chosen.
    std::string text = timeRemainingText(TaskProxy::getInstance().newbie_remaining_seconds());
    if (_page_trial) _page_trial->ShowTime(text);
    if (_page_login) _page_login->ShowTime(text);
    if (_page_bundle) _page_bundle->ShowTime(text);
    if (_page_summon) _page_summon->ShowTime(text);
}

void ActivityNewbieUIScene::_onTaskUpdate(const engine::Any&) {
    auto& tasks = TaskProxy::getInstance();
    // Each tab's dot is worked out anew from TaskProxy, so it goes out as well as on. The bundle
    // message is attached to this handler too, so looking at the bundles updates the dots.
    show(c_image_rp_bundle, tasks.haveBundleRP_newBieBundle());
    show(c_image_rp_login, tasks.hasRewardToRecevice_newbieLoginIn());
    show(c_image_rp_trial, tasks.hasRewardOrBundleRP_newbieTrial());
}

void ActivityNewbieUIScene::_OnClickTGItem_trial(bool on) {
    ActivityNewbieUISceneGen::_OnClickTGItem_trial(on);
    onItemSelectedDelegate(0);
}

void ActivityNewbieUIScene::_OnClickTGItem_login(bool on) {
    ActivityNewbieUISceneGen::_OnClickTGItem_login(on);
    onItemSelectedDelegate(1);
}

void ActivityNewbieUIScene::_OnClickTGItem_bundle(bool on) {
    ActivityNewbieUISceneGen::_OnClickTGItem_bundle(on);
    onItemSelectedDelegate(2);
}

void ActivityNewbieUIScene::_OnClickTGItem_summon(bool on) {
    ActivityNewbieUISceneGen::_OnClickTGItem_summon(on);
    onItemSelectedDelegate(3);
}
