/*
 * Shows three scrolling lists of the fountain: gift packs for sale, tasks, and rewards for a
 * number of wishes. Each dialog attaches a handler to an observer code when shown, and that
 * handler returns the old rows to the pool and spawns new ones in display order. The rows' buttons
 * send requests or start a purchase, and fresh data comes back through the observers. Hiding
 * detaches the handler and empties the pool; destruction unloads its assets.
 */
#include "Game/TreviFountain/ui/TFListDialogs.h"

#include <algorithm>

#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Task/TaskCommand.h"
#include "Game/TreviFountain/TreviFountainCommand.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "protocol/GameUtils.h"

namespace {

using ServerShared::TaskState;
using WidgetRefs::show;

namespace Colors = Tavrel::ColorUtil;

const Tavrel::ScreenClass<TFGiftUIDialog> kGifts{"TreviFountain/TFGiftUIDialog"};
const Tavrel::ScreenClass<ItemTFGiftUITpl> kGiftItem{"TreviFountain/Tpl/ItemTFGiftUITpl"};
const Tavrel::ScreenClass<TFTaskUIDialog> kTasks{"TreviFountain/TFTaskUIDialog"};
const Tavrel::ScreenClass<ItemTFTaskUITpl> kTaskItem{"TreviFountain/Tpl/ItemTFTaskUITpl"};
const Tavrel::ScreenClass<TFFeedBackUIDialog> kFeedBack{"TreviFountain/TFFeedBackUIDialog"};
const Tavrel::ScreenClass<ItemFeedBackUITpl> kFeedBackItem{"TreviFountain/Tpl/ItemFeedBackUITpl"};

constexpr int kFountainTaskType = 17;

void close(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }

// Reward icons of a row come from the shared click-tips pool, grouped by the row.
void showRewards(const engine::Object& row, engine::Node* parent, const std::string& reward, bool claimed) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // Clearing comes before the early returns, so a reused row doesn't keep the icons of its
    // former task when the parent or the rewards are missing.
    icons.DespawnToHideLayer(static_cast<int>(row.id()));
    if (!parent) return;
    auto things = ThingFactory::CreateThings(reward);
    if (!things) return;
    for (const ThingPtr& thing : *things) {
        UIThingClickTips* icon = icons.Spawn(parent, static_cast<int>(row.id()));
        if (!icon || !thing) continue;
        icon->node()->setAsLastSibling();
        icon->showThing(thing, claimed);
    }
}

// Daily packs have a buy count of their own in the proxy, so the pack's flag decides which one is
// compared with the limit.
int32_t giftCount(const TreviFountainProxy::GiftConfig& pack) {
    const auto& fountain = TreviFountainProxy::getInstance();
    return pack.is_every_day() ? fountain.GetEveryDayGiftBuyCount(pack.gift_id())
                               : fountain.GetGiftBuyCount(pack.gift_id());
}
}  // namespace

// Draws a pack with the purchases made so far: a limit of 5 and a count of 2 leave 3 and show the
// buy button, while a count of 5 leaves 0 and shows the bought button with the counter in red. The
// pack is stored as well, since the buy button needs its charge id later.
void ItemTFGiftUITpl::SetInfo(const TreviFountainProxy::GiftConfig& pack, int32_t count) {
    _config = pack;
    const int32_t left = pack.limit_buy_count() - count;
    auto& charge = ChargeManager::getInstance();
    // The product may be null, in which case the old price falls back to the text in the pack.
    ChargeManager::Product product = charge.getChargeConfig(pack.charge_cfg_id());
    c_text_old_price->setText(product ? charge.GetLocalizationPriceTextOfText(product, pack.old_price())
                                      : pack.old_price());
    show(c_image_red_point, false);
    const bool sold_out = left < 1;
    show(c_button_buy, !sold_out);
    show(c_button_buyed, sold_out);
    // Before the store's catalogue has arrived the button still says what it does.
    if (!sold_out) c_text_price->setText(product ? charge.GetLocalizationPriceText(product) : Lang::get("TF_BUY"));
    c_text_count->setText(Colors::makeRichTextColor(
        Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(pack.limit_buy_count()),
        sold_out ? Colors::TEXT_RED : Colors::TEXT_GREEN));
    c_text_name->setText(Lang::get(pack.gift_name()));
    auto& icons = UIThingClickTipsPool::getInstance();
    // The old icons go before the group check, so they are cleared even when there is no place for
    // new ones.
    icons.DespawnToHideLayer(static_cast<int>(id()));
    if (!c_group_gift) return;
    for (const ThingPtr& thing : ThingFactory::ReadThings(pack.reward(), "fountain config reply, pack reward")) {
        UIThingClickTips* icon = icons.Spawn(c_group_gift->node(), static_cast<int>(id()));
        if (!icon || !thing) continue;
        icon->node()->setAsLastSibling();
        icon->showThing(thing, false, false, false, false, true);
    }
}

// The icons belong to the shared pool and not to this row, so they must be handed back when it
// hides.
void ItemTFGiftUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemTFGiftUITplGen::OnHide();
}

void ItemTFGiftUITpl::_OnClickButton_buy() {
    ItemTFGiftUITplGen::_OnClickButton_buy();
    GameSDKManager::getInstance().Purchase(_config.charge_cfg_id(), {this, &ItemTFGiftUITpl::_OnBought});
}

// Asks for the fountain's data again after a purchase. The row doesn't change its own count; the
// list is rebuilt when TREVI_FOUNTAIN_UPDATE_INFO fires.
void ItemTFGiftUITpl::_OnBought() {
    TreviFountainCommand::RequestGetInfo();
    Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
}

void TFGiftUIDialog::OnAwake() {
    TFGiftUIDialogGen::OnAwake();
    if (c_itemtfgiftuitpl) _pool.SetTemplateObjectTemplate(c_itemtfgiftuitpl->node());
}

// The handler is attached before the request, so the update that follows can't come too early for
// it.
void TFGiftUIDialog::OnShowDialog(const engine::Any& param) {
    TFGiftUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TFGiftUIDialog::_UpdateInfo});
    TreviFountainCommand::RequestGetInfo();
}

void TFGiftUIDialog::_UpdateInfo(const engine::Any&) {
    _pool.DespawnAllToHideLayer();
    auto& fountain = TreviFountainProxy::getInstance();
    if (!fountain.gift_tab_reddot_has_show) {
        // Set before the event goes out, so a listener that checks the flag already sees the gifts
        // as viewed. The flag also keeps later updates from firing the event again.
        fountain.gift_tab_reddot_has_show = true;
        Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_GIFT_REDDOT);
    }
    engine::Node* content = c_content_gift ? c_content_gift->node() : nullptr;
    // Two passes over the same map put packs that can still be bought above sold-out ones, each
    // group in map order. If pack 1 is sold out and pack 2 is not, the rows read 2, 1.
    for (bool sold_out_pass : {false, true}) {
        for (const auto& [id, pack] : fountain.dic_id__gift_config()) {
            const int32_t count = giftCount(pack);
            if ((pack.limit_buy_count() - count < 1) != sold_out_pass) continue;
            ItemTFGiftUITpl* row = _pool.Spawn(content);
            if (!row) continue;
            row->node()->setAsLastSibling();
            row->SetInfo(pack, count);
        }
    }
}

void TFGiftUIDialog::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TFGiftUIDialog::_UpdateInfo});
    _pool.DespawnAllToHideLayer();
    TFGiftUIDialogGen::OnHideDialog();
}

void TFGiftUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    TFGiftUIDialogGen::OnDestroyed();
}

void TFGiftUIDialog::_OnClickButton_ok() {
    TFGiftUIDialogGen::_OnClickButton_ok();
    close(this);
}

// Labels that don't depend on the task are set once here. The disabled label is a starting value,
// since the button methods write it again.
void ItemTFTaskUITpl::OnAwake() {
    ItemTFTaskUITplGen::OnAwake();
    c_text_btn_link->setText(Lang::get("TASK_BUTTON_GO"));
    c_text_btn_disabled->setText(Lang::get("TASK_BUTTON_RECEIVED"));
    c_text_price_original_key->setText(Lang::get("TASK_SALES_ORIGINAL_PRICE_KEY"));
}

// Draws a task in one of two shapes: a selling task shows its full price and a buy button, another
// task its progress and a claim or link button. GET_REWARD is the state in which the reward has
// already been taken, so it greys the texts and marks the icons as claimed; COMPLETE is the one
// that can be claimed.
void ItemTFTaskUITpl::SetContent(const TaskInfoPtr& task) {
    // Stored first, because _CheckLink and the click handlers read the task from the member.
    _task_info = task;
    if (!task || !task->config) return;
    const ITaskConfig& config = *task->config;
    const bool selling = TaskConfigEx::isSellingTask(config);
    // _ReadPrice also sets the money icons, so it is called for selling tasks only.
    const Price price = selling ? _ReadPrice(config) : Price{};
    const int64_t cur = TaskProxy::getInstance().getTaskConditionValue(config.task_condition, true);
    const TaskState state = task->state;
    const auto colour = state == TaskState::GET_REWARD ? Colors::GREY : Colors::WHITE;
    c_text_task_desc->setText(Colors::makeRichTextColor(std::string_view(config.content_show), colour));
    show(c_text_name, false);
    show(c_text_task_progress, !selling);
    show(c_panel_price_original, selling);
    if (selling)
        c_text_price_original->setText(price.full);
    else
        _ShowProgress(config, cur, colour);
    show(c_image_money_icon, price.two_prices);
    if (selling)
        _ShowBuyButton(state, price);
    else
        _ShowTaskButton(state);
    showRewards(*this, c_panel_rewards ? c_panel_rewards->node() : nullptr, config.reward,
                state == TaskState::GET_REWARD);
}

// A selling task's price and full price, both paid in the money of the first cost, whose icon the row and its
// buy button show.
ItemTFTaskUITpl::Price ItemTFTaskUITpl::_ReadPrice(const ITaskConfig& config) {
    const auto costs = TaskConfigEx::sellingCosts(config);
    // Without costs the price stays empty and both icons keep their sprites.
    if (!costs) return {};
    auto icon = Utils::loadMoneyIcon(costs->money_type, ownerKey());
    if (c_image_money_icon) c_image_money_icon->setSprite(icon);
    if (c_image_btn_money_icon) c_image_btn_money_icon->setSprite(icon);
    return {costs->price, costs->full, true};
}

// Fills the placeholders of the localised text. Progress is capped at the target: 12 out of 10 is
// written as 10 and 10. A placeholder is replaced at its first occurrence, and one the text lacks
// is passed over.
void ItemTFTaskUITpl::_ShowProgress(const ITaskConfig& config, int64_t cur, std::string_view colour) {
    std::string progress = Lang::get("TASK_PROGRESS_TEXT");
    auto put = [&progress](std::string_view key, const std::string& value) {
        if (auto at = progress.find(key); at != std::string::npos) progress.replace(at, key.size(), value);
    };
    put("{cur}", std::to_string(std::min(cur, config.task_value)));
    put("{total}", std::to_string(config.task_value));
    c_text_task_progress->setText(Colors::makeRichTextColor(std::string_view(progress), colour));
}

// A selling task: the buy button with its price, or the claimed label once bought.
void ItemTFTaskUITpl::_ShowBuyButton(TaskState state, const Price& price) {
    show(c_image_btnbg_link, false);
    show(c_image_btnbg_receive_reward, false);
    if (state != TaskState::GET_REWARD) {
        show(c_image_btnbg_disabled, false);
        show(c_image_btnbg_buy, true);
        show(c_image_btn_money_icon, price.two_prices);
        c_text_btn_buy->setText(price.price);
    } else {
        // A bought task that has a link shows the link button; the label set below is visible when
        // it has none.
        _CheckLink();
        show(c_image_btnbg_buy, false);
        c_text_btn_disabled->setText(Lang::get("TASK_BUTTON_RECEIVED"));
    }
}

// Any other task: the claim button once complete, else its link or the in-progress or claimed label.
void ItemTFTaskUITpl::_ShowTaskButton(TaskState state) {
    show(c_image_btnbg_buy, false);
    if (state == TaskState::COMPLETE) {
        show(c_image_btnbg_link, false);
        show(c_image_btnbg_receive_reward, true);
        show(c_image_btnbg_disabled, false);
        c_text_btn_receive_reward->setText(Lang::get("TASK_BUTTON_RECEIVE"));
    } else {
        show(c_image_btnbg_link, false);
        show(c_image_btnbg_receive_reward, false);
        // The link, if there is one, takes the place of the label, both while the task is in
        // progress and after its reward is taken.
        _CheckLink();
        c_text_btn_disabled->setText(
            Lang::get(state == TaskState::GET_REWARD ? "TASK_BUTTON_RECEIVED" : "TASK_BUTTON_IN_PROGRESS"));
    }
}

// Shows exactly one of the link button and the disabled button. Callers set the other buttons
// themselves.
void ItemTFTaskUITpl::_CheckLink() {
    const bool link = _task_info && _task_info->config && !_task_info->config->link.empty();
    show(c_image_btnbg_link, link);
    show(c_image_btnbg_disabled, !link);
}

void ItemTFTaskUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemTFTaskUITplGen::OnHide();
}

// The link is a number, optionally followed by a bar and an argument: "3|shop" starts link type 3
// with "shop", and "3" starts it with an empty argument. If the part before the bar isn't a
// number, nothing happens and the dialog stays open.
void ItemTFTaskUITpl::_OnClickButton_link() {
    ItemTFTaskUITplGen::_OnClickButton_link();
    if (!_task_info || !_task_info->config || _task_info->config->link.empty()) return;
    const std::string& link = _task_info->config->link;
    auto bar = link.find('|');
    auto type = engine::tryParseNumber<int>(std::string_view(link).substr(0, bar));
    if (!type) return;
    LinkUtils::linkStart(*type, bar == std::string::npos ? std::string_view() : std::string_view(link).substr(bar + 1));
    // Closing comes last, since it takes away the dialog this row belongs to, and the link text is
    // still read above.
    Tavrel::PopUpManager::instance().RemovePopUp<TFTaskUIDialog>();
}

void ItemTFTaskUITpl::_OnClickButton_receive_reward() {
    ItemTFTaskUITplGen::_OnClickButton_receive_reward();
    if (_task_info) TaskCommand::requestGetTaskReward(_task_info->cfg_id);
}

// Buying goes through the same request as claiming a reward, but asks for confirmation first.
void ItemTFTaskUITpl::_OnClickButton_buy() {
    ItemTFTaskUITplGen::_OnClickButton_buy();
    if (!_task_info) return;
    // The id is copied for the callback, because the pooled row may show another task by the time
    // the player confirms.
    const int task_id = _task_info->cfg_id;
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [task_id] { TaskCommand::requestGetTaskReward(task_id); }};
    Prompt::alertOKCancel(Lang::get("ACTIVITY_NEWBIE_TRIAL_BUY_CONFIRM_ALERT"), std::move(options));
}

void TFTaskUIDialog::OnAwake() {
    TFTaskUIDialogGen::OnAwake();
    if (c_itemtftaskuitpl) _pool.SetTemplateObjectTemplate(c_itemtftaskuitpl->node());
}

// No rows are made here; they appear when _OnTaskUpdate runs.
void TFTaskUIDialog::OnShowDialog(const engine::Any& param) {
    TFTaskUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &TFTaskUIDialog::_OnTaskUpdate});
}

void TFTaskUIDialog::_OnTaskUpdate(const engine::Any&) {
    _pool.DespawnAllToHideLayer();
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(kFountainTaskType, true, true);
    // The stable sort leaves tasks that rank equal in the order the proxy returned them, so they
    // don't swap places between updates.
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    engine::Node* content = c_content_task ? c_content_task->node() : nullptr;
    for (const TaskInfoPtr& task : tasks) {
        ItemTFTaskUITpl* row = _pool.Spawn(content);
        if (!row) continue;
        row->node()->setAsLastSibling();
        row->SetContent(task);
    }
}

void TFTaskUIDialog::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &TFTaskUIDialog::_OnTaskUpdate});
    _pool.DespawnAllToHideLayer();
    TFTaskUIDialogGen::OnHideDialog();
}

void TFTaskUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    TFTaskUIDialogGen::OnDestroyed();
}

// The accept button shows until UpdateTaskInfo picks the right one. The reward icon component is
// fetched once and reused for each task the row shows.
void ItemFeedBackUITpl::OnAwake() {
    ItemFeedBackUITplGen::OnAwake();
    show(c_button_accept, true);
    show(c_button_complete, false);
    show(c_button_get_reward, false);
    if (c_uithinguitpl) _ui_thing = c_uithinguitpl->node()->getOrAddComponent<UIThingClickTips>();
}

// Shows one of three buttons: reward taken, enough wishes made, or not yet. The accept and
// get-reward buttons are made non-interactive, so they serve as labels and the complete button is
// the one to click. A null row hides all three and sets the id to 0, which the click handler
// ignores.
void ItemFeedBackUITpl::UpdateTaskInfo(const TFFeedBackTaskConfig* row) {
    if (c_button_get_reward) c_button_get_reward->setInteractable(false);
    if (c_button_accept) c_button_accept->setInteractable(false);
    show(c_button_accept, false);
    show(c_button_complete, false);
    show(c_button_get_reward, false);
    const auto& fountain = TreviFountainProxy::getInstance();
    _wish_times = fountain.already_wish_times;
    if (!row) {
        _task_id = 0;
        return;
    }
    _task_id = row->reward_id;
    // The given row supplies just the id; target and reward come from the table. A missing row or
    // a target of 0 is logged and leaves the buttons hidden.
    auto table_row = TreviFountainTaskConfig::Manager().GetConfig(_task_id);
    if (!table_row || table_row->wish_times == 0) {
        engine::log::error("can not get task config");
        return;
    }
    c_text_title->setText(Lang::format("许愿次数", table_row->wish_times));
    // The range is set before the value, and the text is read back from the slider, so this order
    // must hold. With 7 wishes made for a target of 5, the slider stands at 5 and the text says
    // 5/5.
    c_slider_counts->setRange(0, static_cast<float>(table_row->wish_times));
    c_slider_counts->setValueWithoutNotify(static_cast<float>(std::min(_wish_times, table_row->wish_times)));
    c_text_counts->setText(engine::format("{0}/{1}", static_cast<int>(c_slider_counts->value()),
                                          static_cast<int>(c_slider_counts->maxValue())));
    const bool claimed = std::find(fountain.lst_reward_got.begin(), fountain.lst_reward_got.end(), _task_id) !=
                         fountain.lst_reward_got.end();
    // Taken is tested before reached, since a reward already taken also meets its wish target.
    if (claimed)
        show(c_button_get_reward, true);
    else if (_wish_times >= table_row->wish_times)
        show(c_button_complete, true);
    else
        show(c_button_accept, true);
    // The row has room for one icon, so just the first reward before the bar is shown; without a
    // bar the whole text is that reward.
    auto bar = table_row->reward.find('|');
    if (ThingPtr first = ThingFactory::create(table_row->reward.substr(0, bar)); first && _ui_thing)
        _ui_thing->showThing(first);
}

void ItemFeedBackUITpl::_OnClickButton_complete() {
    ItemFeedBackUITplGen::_OnClickButton_complete();
    if (_task_id <= 0) return;
    // Looked up again at the click, because the list of taken rewards may have grown since the row
    // was drawn.
    const auto& got = TreviFountainProxy::getInstance().lst_reward_got;
    if (std::find(got.begin(), got.end(), _task_id) == got.end())
        TreviFountainCommand::RequestGetReward(_task_id);
    else
        Prompt::autoAlert(Lang::get("已领取"));
}

std::vector<TFFeedBackTaskConfig> TFFeedBackUIDialog::_GetSortFeedBackTask() {
    std::vector<TFFeedBackTaskConfig> list;
    for (const auto& [id, row] : TreviFountainTaskConfig::Manager().ConfigMap())
        list.push_back(TFFeedBackTaskConfig::GetTaskConfig(*row));
    // CompareTo is used as "comes before", so it must be a strict weak ordering and return false
    // for two equal rows; the sort is undefined otherwise.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.CompareTo(b); });
    return list;
}

void TFFeedBackUIDialog::OnAwake() {
    TFFeedBackUIDialogGen::OnAwake();
    if (c_itemfeedbackuitpl) _pool.SetTemplateObjectTemplate(c_itemfeedbackuitpl->node());
}

// Outside a season the dialog closes without attaching its handler. Otherwise the season is
// copied, and OnSecondsUpdate measures against that copy.
void TFFeedBackUIDialog::OnShowDialog(const engine::Any& param) {
    TFFeedBackUIDialogGen::OnShowDialog(param);
    auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();
    if (!season) return close(this);
    _active_config = *season;
    Observer::getInstance().attach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TFFeedBackUIDialog::_TaskUpdate});
}

void TFFeedBackUIDialog::_TaskUpdate(const engine::Any&) {
    _pool.DespawnAllToHideLayer();
    engine::Node* content = c_content_task ? c_content_task->node() : nullptr;
    for (const auto& row : _GetSortFeedBackTask()) {
        ItemFeedBackUITpl* item = _pool.Spawn(content);
        if (!item) continue;
        item->node()->setAsLastSibling();
        // The pointer is good for this pass of the loop only, as the sorted list is a temporary.
        // UpdateTaskInfo takes the id from it and doesn't keep it.
        item->UpdateTaskInfo(&row);
    }
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &TFFeedBackUIDialog::OnSecondsUpdate});
}

void TFFeedBackUIDialog::OnSecondsUpdate() {
    // The dialog stays open while at least 1 remains before the end time and closes with a message
    // from the end time on.
    if (_active_config.end_time() - Tavrel::TimeUtil::now() >= 1) return;
    close(this);
    Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
}

void TFFeedBackUIDialog::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO, {this, &TFFeedBackUIDialog::_TaskUpdate});
    _pool.DespawnAllToHideLayer();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &TFFeedBackUIDialog::OnSecondsUpdate});
    TFFeedBackUIDialogGen::OnHideDialog();
}

void TFFeedBackUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    TFFeedBackUIDialogGen::OnDestroyed();
}
