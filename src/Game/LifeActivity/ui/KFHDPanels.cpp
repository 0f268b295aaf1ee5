/*
 * Drives the activity tabs for charging, spending, a charge streak and a fight-value race, plus
 * the race's reward dialog. The tabs share one cycle: OnAwake hands a template to the row pool,
 * OnShow attaches a TASK_UPDATE handler and a one-second timer, and OnHide removes both. The
 * handler returns the spawned rows and builds them anew from TaskProxy, while clicks send claims
 * through TaskCommand without altering task state here. The countdown helpers serve the tabs and
 * leave the scene when time runs out. The dialog has neither timer nor observer and reads its rows
 * from config when shown.
 */
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/LifeActivity/ui/KFHDParts.h"

namespace {

const Tavrel::ScreenClass<PanelKFHDChargeUITpl> kCharge{PanelKFHDChargeUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelKFHDCostUITpl> kCost{PanelKFHDCostUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelKFHDChargeKeepUITpl> kKeep{PanelKFHDChargeKeepUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemKFHDTaskUITpl> kTaskRow{ItemKFHDTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemKFHDChargeKeepGiftUITpl> kKeepGift{ItemKFHDChargeKeepGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelTSHJUITpl> kRace{PanelTSHJUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSHJTaskUITpl> kRaceRow{ItemTSHJTaskUITpl::OBJECT_TEMPLATE_PATH};
// The path is written out because this dialog runs on the general rank reward layout, as its
// RankRewardUIDialogGen base shows.
const Tavrel::ScreenClass<TSHJRewardUIDialog> kRaceRewards{"Main/RankRewardUIDialog"};
}  // namespace

using namespace KFHDParts;

namespace KFHDCountDown {
// An empty result means the activity is over: 1 second left still gives a text, 0 gives none. The
// two callers below react to it differently.
std::optional<std::string> text(int32_t left) {
    if (left < 1) return std::nullopt;
    return Utils::GetActivityTimeLeftText(left);
}

// Used while a tab is being shown. An activity that has ended leaves the label as it was; leaving
// the scene is left to the first tick.
void write(KFHDType type, engine::Text* label) {
    if (auto shown = text(KFHDProxy::getInstance().GetTimeLeft(type)); shown && label) label->setText(*shown);
}

// Runs once a second for the open tab. When no time is left it alerts and pops the scene, then
// returns at once so that the label isn't touched after the pop.
void tick(KFHDType type, engine::Text* label) {
    auto shown = text(KFHDProxy::getInstance().GetTimeLeft(type));
    if (!shown) {
        Prompt::autoAlert(Lang::get("ACTIVITY_END"));
        Tavrel::SceneManager::instance().popScene();
        return;
    }
    if (label) label->setText(*shown);
}
}  // namespace KFHDCountDown

// ---- charge and spend ----

void ItemKFHDTaskUITpl::OnHide() {
    // The reward icons come from a shared pool under this row's id, the same id SetTaskInfo passes
    // to showRewards. The two must match, or the icons would not go back with the row.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemKFHDTaskUITplGen::OnHide();
}

// A null task or one without config sets task_id to 0, which stops the claim button from sending a
// request; the labels keep their former text.
void ItemKFHDTaskUITpl::SetTaskInfo(const TaskInfoPtr& task) {
    auto config = task ? TaskConfigManager::getInstance().getConfig(task->cfg_id) : nullptr;
    if (!config) {
        task_id = 0;
        return;
    }
    task_id = task->cfg_id;
    if (c_text_task_desc) c_text_task_desc->setText(config->content_show);
    const int64_t value = TaskProxy::getInstance().getTaskConditionValue(config->task_condition, false);
    if (c_text_task_progress)
        c_text_task_progress->setText(progressText(config->task_condition, value, config->task_value));
    // The button names can mislead. TaskState::GET_REWARD means the reward has been taken, so
    // c_button_get_reward marks a finished row, and c_button_complete is the one that claims.
    // ACCEPT shows the button that follows the task's link. Any state besides these two falls to
    // the claim button.
    show(c_button_accept, task->state == TaskState::ACCEPT);
    show(c_button_get_reward, task->state == TaskState::GET_REWARD);
    show(c_button_complete, task->state != TaskState::ACCEPT && task->state != TaskState::GET_REWARD);
    showRewards(static_cast<int>(id()), nodeOf(c_panel_rewards), config->reward);
}

void ItemKFHDTaskUITpl::_OnClickButton_complete() {
    ItemKFHDTaskUITplGen::_OnClickButton_complete();
    if (task_id > 0) TaskCommand::requestGetTaskReward(task_id);
}

void ItemKFHDTaskUITpl::_OnClickButton_accept() {
    ItemKFHDTaskUITplGen::_OnClickButton_accept();
    if (auto config = TaskConfigManager::getInstance().getConfig(task_id)) followLink(config->link);
}

// One body serves the charge and spend tabs, which differ only in generated base, countdown type
// and task type.
template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnAwake() {
    Gen::OnAwake();
    // The explicit this is required: the member belongs to a base that depends on a template
    // parameter, so a bare name would not be looked up there.
    if (this->c_itemkfhdtaskuitpl) pool.SetTemplateObjectTemplate(this->c_itemkfhdtaskuitpl->node());
}

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnShow() {
    Gen::OnShow();
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &KFHDTaskListPanel::_OnTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &KFHDTaskListPanel::_OnSecond});
    KFHDCountDown::write(Tab, this->c_text_count_down.get());
}

// Detaching and unregistering need the same object and member function that OnShow passed. Both
// happen before the base hides the panel, so neither a task event nor a tick reaches it
// afterwards.
template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnHide() {
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &KFHDTaskListPanel::_OnTaskUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &KFHDTaskListPanel::_OnSecond});
    Gen::OnHide();
}

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnDestroyed() {
    pool.UnloadAllAsset();
    Gen::OnDestroyed();
}

// Returns all rows and spawns them again on each task event; the argument is ignored, as the list
// is read afresh from TaskProxy.
template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::_OnTaskUpdate(const engine::Any&) {
    const int group = static_cast<int>(this->id());
    pool.DespawnToHideLayer(group);
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(Type), true, true);
    // The sort is stable, so tasks that taskDisplayOrder ranks as equal keep the order TaskProxy
    // gave them and don't swap places between refreshes.
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    int index = 0;
    for (const auto& task : tasks) {
        auto* row = pool.Spawn(nodeOf(this->c_content_task), group);
        if (!row) continue;
        row->node()->setName("ItemKFHDTaskUITpl-" + std::to_string(index++));
        // Pooled rows come back at any sibling position; moving each to the end in loop order
        // makes the display follow the sort.
        row->node()->setAsLastSibling();
        row->SetTaskInfo(task);
    }
}

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::_OnSecond() {
    KFHDCountDown::tick(Tab, this->c_text_count_down.get());
}

// The template's bodies are defined in this .cpp, so other sources can link only to the
// combinations instantiated here. A further tab built on the template needs its own line.
template class KFHDTaskListPanel<UICodeGenerate::PanelKFHDChargeUITplGen, KFHDType::CHARGE, TaskType::KFCZ>;
template class KFHDTaskListPanel<UICodeGenerate::PanelKFHDCostUITplGen, KFHDType::COST, TaskType::KFXF>;

// ---- charge streak ----

void ItemKFHDChargeKeepGiftUITpl::SetTaskInfo(const TaskInfoPtr& task) {
    // Stored even when null, so that a click on an unfilled chest is ignored.
    _task_info = task;
    if (!task) return;
    if (c_text_active) c_text_active->setText(std::to_string(task->task_value()));
    const int max = TaskConfigManager::getInstance().kflxcz_day_max;
    // The chests' holder is as long as the bar they stand on.
    const engine::Node* bar = node()->parent();
    // Falls back to kBarLength when there is no parent or its width is still zero. With a maximum
    // of 10 days and a length of 600, a chest for day 5 lands at x = 300.
    const float length = bar && bar->rect().width > 0 ? bar->rect().width : kBarLength;
    const float x = max > 0 ? static_cast<float>(task->task_value()) / static_cast<float>(max) * length : 0.f;
    node()->setAnchoredPosition({x, 0});
    // COMPLETE means claimable and GET_REWARD means already claimed; everything else is closed.
    // Exactly one of the three images is shown for each state.
    _if_can_get_reward = task->state == TaskState::COMPLETE;
    const bool claimed = task->state == TaskState::GET_REWARD;
    show(c_sceneobject_gift_canopen, _if_can_get_reward);
    show(c_image_gift_rewarded, claimed);
    show(c_image_gift_close, !_if_can_get_reward && !claimed);
    // The button's target graphic has to follow the visible image, or its feedback would be
    // applied to a hidden one.
    if (c_button_gift)
        c_button_gift->setTargetGraphic(_if_can_get_reward ? c_image_gift_canopen.get()
                                        : claimed          ? c_image_gift_rewarded.get()
                                                           : c_image_gift_close.get());
}

void ItemKFHDChargeKeepGiftUITpl::_OnClickButton_gift() {
    if (!_task_info) return;
    ItemKFHDChargeKeepGiftUITplGen::_OnClickButton_gift();
    if (_if_can_get_reward) return TaskCommand::requestGetTaskReward(_task_info->cfg_id);
    if (_task_info->config) preview(_task_info->config->reward);
}

void PanelKFHDChargeKeepUITpl::OnAwake() {
    PanelKFHDChargeKeepUITplGen::OnAwake();
    if (c_itemkfhdchargekeepgiftuitpl) pool.SetTemplateObjectTemplate(c_itemkfhdchargekeepgiftuitpl->node());
    // The list has two fixed positions, and either may be null; _OnTaskUpdate skips such entries.
    lst_thing = {attachClickTips(c_uithinguitpl1), attachClickTips(c_uithinguitpl2)};
    if (c_slider_active) c_slider_active->setInteractable(false);
}

void PanelKFHDChargeKeepUITpl::OnShow() {
    PanelKFHDChargeKeepUITplGen::OnShow();
    showFigure(spine_hero, kChargeKeepFigure, nodeOf(c_transform_hero), kChargeKeepFigureScale);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &PanelKFHDChargeKeepUITpl::_OnTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelKFHDChargeKeepUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::CHARGE_KEEP, c_text_activity_time.get());
}

void PanelKFHDChargeKeepUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &PanelKFHDChargeKeepUITpl::_OnTaskUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelKFHDChargeKeepUITpl::_OnSecond});
    Tavrel::SpineManager::destroySpine(spine_hero);
    PanelKFHDChargeKeepUITplGen::OnHide();
}

void PanelKFHDChargeKeepUITpl::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(spine_hero);
    pool.UnloadAllAsset();
    PanelKFHDChargeKeepUITplGen::OnDestroyed();
}

// One pass over the tasks does three jobs: it picks out the free gift, finds the next unfinished
// task and spawns the chests. The tips, reward icons and slider are then set from the result.
void PanelKFHDChargeKeepUITpl::_OnTaskUpdate(const engine::Any&) {
    const int group = static_cast<int>(id());
    pool.DespawnToHideLayer(group);
    auto& tasks = TaskProxy::getInstance();
    TaskInfoPtr next;
    int index = 0;
    for (const auto& task : tasks.getTaskInfoShowByType(static_cast<int>(TaskType::KFLXCZ), true, true)) {
        // A task value of 0 marks the free gift. It belongs to the day box, so it gets no chest on
        // the bar and is never a candidate for next.
        if (task->task_value() == 0) {
            free_gift = task;
            if (c_image_day_box) c_image_day_box->setGrey(task->state == TaskState::GET_REWARD);
            continue;
        }
        // Keeps the unfinished task with the lowest value: if days 5 and 3 are both in ACCEPT,
        // next ends up as day 3 whatever the list order.
        if (task->state == TaskState::ACCEPT && (!next || next->task_value() > task->task_value())) next = task;
        auto* chest = pool.Spawn(nodeOf(c_sceneobject_gifts), group);
        if (!chest) continue;
        chest->node()->setName("ItemKFHDChargeKeepGiftUITpl-" + std::to_string(index++));
        chest->SetTaskInfo(task);
    }
    const auto keep_day = ServerShared::TaskCondition::CHARGE_VIP_EXP_ADD_KEEP_DAY;
    // The same condition is read twice with different flags: the value here picks the tip about
    // charging today, and the one read with false fills the slider.
    const int64_t today = tasks.getTaskConditionValue(keep_day, true);
    if (c_text_tips)
        c_text_tips->setText(
            Lang::get(today > 0 ? "CHARGE_KEEP_TIPS_CHARGE_TODAY" : "CHARGE_KEEP_TIPS_NOT_CHARGE_TODAY"));
    show(c_sceneobject_have_reward, next != nullptr);
    show(c_sceneobject_have_not_reward, next == nullptr);
    // The icons preview the next reward only while nothing has been charged today. In other cases
    // the list is empty, and the loop below hides both icons.
    std::vector<std::string> items =
        next && today < 1 && next->config ? split(next->config->reward) : std::vector<std::string>{};
    // Runs over icons, not items: one item leaves the second icon hidden, and items past the
    // second aren't shown.
    for (std::size_t i = 0; i < lst_thing.size(); ++i) {
        UIThingClickTips* icon = lst_thing[i].get();
        if (!icon) continue;
        ThingPtr thing = i < items.size() ? ThingFactory::create(items[i]) : nullptr;
        icon->node()->setActive(thing != nullptr);
        if (thing) icon->showThing(thing, false, false, false, false, true);
    }
    if (c_slider_active) {
        c_slider_active->setRange(0, static_cast<float>(std::max(TaskConfigManager::getInstance().kflxcz_day_max, 1)));
        c_slider_active->setValueWithoutNotify(static_cast<float>(tasks.getTaskConditionValue(keep_day, false)));
    }
}

void PanelKFHDChargeKeepUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::CHARGE_KEEP, c_text_activity_time.get()); }

// Unlike a chest, the day box sends the claim in any state but GET_REWARD, without testing for
// COMPLETE. Once claimed, it previews the content.
void PanelKFHDChargeKeepUITpl::_OnClickButton_day_box() {
    PanelKFHDChargeKeepUITplGen::_OnClickButton_day_box();
    if (!free_gift) return;
    if (free_gift->state != TaskState::GET_REWARD) return TaskCommand::requestGetTaskReward(free_gift->cfg_id);
    if (free_gift->config) preview(free_gift->config->reward);
}

void PanelKFHDChargeKeepUITpl::_OnClickButton_goto() {
    PanelKFHDChargeKeepUITplGen::_OnClickButton_goto();
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, "");
}

// ---- fight-value race ----

void ItemTSHJTaskUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemTSHJTaskUITplGen::OnHide();
}

// Either a null task or a missing config ends with _task_id 0, so a later click sends no claim.
void ItemTSHJTaskUITpl::SetTaskInfo(const TaskInfoPtr& task) {
    if (!task) {
        _task_id = 0;
        return;
    }
    _task_id = task->cfg_id;
    auto config = TaskConfigManager::getInstance().getConfig(task->cfg_id);
    if (!config) {
        _task_id = 0;
        return;
    }
    if (c_text_name) c_text_name->setText(config->content_show);
    const int64_t value = TaskProxy::getInstance().getTaskConditionValue(config->task_condition, false);
    if (c_text_condition) c_text_condition->setText(progressText(config->task_condition, value, config->task_value));
    // Two buttons cover three cases: a claimed row shows c_button_get_reward, a finished one an
    // active c_button_complete, and one still in ACCEPT the same button disabled.
    const bool claimed = task->state == TaskState::GET_REWARD;
    show(c_button_get_reward, claimed);
    show(c_button_complete, !claimed);
    if (c_button_complete) c_button_complete->setInteractable(task->state != TaskState::ACCEPT);
    showRewards(static_cast<int>(id()), nodeOf(c_content_rewards), config->reward);
}

void ItemTSHJTaskUITpl::_OnClickButton_complete() {
    ItemTSHJTaskUITplGen::_OnClickButton_complete();
    if (_task_id > 0) TaskCommand::requestGetTaskReward(_task_id);
}

void PanelTSHJUITpl::OnAwake() {
    PanelTSHJUITplGen::OnAwake();
    if (c_itemtshjtaskuitpl) _pool.SetTemplateObjectTemplate(c_itemtshjtaskuitpl->node());
}

void PanelTSHJUITpl::OnShow() {
    PanelTSHJUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &PanelTSHJUITpl::_onTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelTSHJUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::TSHJ, c_text_count_down.get());
}

void PanelTSHJUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &PanelTSHJUITpl::_onTaskUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelTSHJUITpl::_OnSecond});
    PanelTSHJUITplGen::OnHide();
}

void PanelTSHJUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    PanelTSHJUITplGen::OnDestroyed();
}

void PanelTSHJUITpl::_onTaskUpdate(const engine::Any&) {
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(TaskType::TSHJ), true, true);
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    int index = 0;
    for (const auto& task : tasks) {
        auto* row = _pool.Spawn(nodeOf(c_content_task), group);
        if (!row) continue;
        row->node()->setName("ItemTSHJTaskUITpl-" + std::to_string(index++));
        row->node()->setAsLastSibling();
        row->SetTaskInfo(task);
    }
}

void PanelTSHJUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::TSHJ, c_text_count_down.get()); }

void PanelTSHJUITpl::_OnClickButton_rank() {
    PanelTSHJUITplGen::_OnClickButton_rank();
    // The check prompts the player itself when ranking isn't open yet, so a plain return is enough
    // here.
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(ServerShared::LevelOpenID::RANK), "rank")) return;
    LinkUtils::linkStart(LinkType::GOTO_RANK, std::to_string(kRankFightValueTab));
}

void PanelTSHJUITpl::_OnClickButton_reward() {
    PanelTSHJUITplGen::_OnClickButton_reward();
    TSHJRewardUIDialog::Open();
}

void ItemTSHJRankRewardUITpl::OnAwake() {
    ItemRankRewardUITplGen::OnAwake();
    _lst_reward = {attachClickTips(c_uithinguitpl1), attachClickTips(c_uithinguitpl2),
                   attachClickTips(c_uithinguitpl3)};
}

// A row covers a span of ranks. Ranks 1 to 1 show the image, 2 to 2 the text "2", and 4 to 10 the
// text "4-10".
void ItemTSHJRankRewardUITpl::SetInfo(const ActivityTshjRankRewardConfig& row) {
    const bool champion = row.rank_max == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    if (c_text_rank)
        c_text_rank->setText(row.rank_min == row.rank_max
                                 ? std::to_string(row.rank_min)
                                 : std::to_string(row.rank_min) + "-" + std::to_string(row.rank_max));
    // An empty reward skips the parser. CreateThings returns an optional as well, so a missing
    // list, a short list and a null entry are all tested before an icon is shown.
    auto things = row.reward.empty() ? std::nullopt : ThingFactory::CreateThings(row.reward);
    for (std::size_t i = 0; i < _lst_reward.size(); ++i) {
        UIThingClickTips* icon = _lst_reward[i].get();
        if (!icon) continue;
        const bool has = things && i < things->size() && (*things)[i];
        icon->node()->setActive(has);
        if (has) icon->showThing((*things)[i], false, false, false, false, true);
    }
}

void TSHJRewardUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<TSHJRewardUIDialog>({.mask_alpha = kMaskAlpha});
}

void TSHJRewardUIDialog::OnAwake() {
    RankRewardUIDialogGen::OnAwake();
    if (c_itemzszzrankrewarduitpl) _pool.SetTemplateObjectTemplate(c_itemzszzrankrewarduitpl->node());
    if (c_text_title) c_text_title->setText(Lang::get("KFHD_TSHJ_REWARDS"));
}

// Rows from an earlier showing are returned first, or they would be doubled. The group is computed
// before the loop because id there names the map key, not the method.
void TSHJRewardUIDialog::OnShowDialog(const engine::Any& param) {
    RankRewardUIDialogGen::OnShowDialog(param);
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    int index = 0;
    for (const auto& [id, row] : ActivityTshjRankRewardConfig::ConfigMap()) {
        auto* item = _pool.Spawn(nodeOf(c_content_rewards), group);
        if (!item) continue;
        item->node()->setName("ItemTSHJRankRewardUITpl-" + std::to_string(index++));
        item->node()->setAsLastSibling();
        item->SetInfo(*row);
    }
}

void TSHJRewardUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    RankRewardUIDialogGen::OnDestroyed();
}

void TSHJRewardUIDialog::_OnClickButton_ok() { Tavrel::PopUpManager::instance().RemovePopUp(this); }
