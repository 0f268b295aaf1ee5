/*
 * Runs a pop-up that holds a single task view. Opening goes through the pop-up manager, OnAwake
 * turns the template node into an ItemGrowUpUITpl, and between showing and hiding the dialog
 * listens for TASK_UPDATE and hands the first listed task to that view. The view's two buttons
 * later act on the task id kept from that call. A claim only sends a request, so the view is
 * redrawn by the next TASK_UPDATE and not by the click.
 */
#include "Game/Task/ui/GrowUpTaskUIDialog.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Task/TaskCommand.h"
#include "Game/Task/TaskScreens.h"
#include "Game/Task/ui/TaskRowParts.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

using ServerShared::TaskCondition;
using ServerShared::TaskType;

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<GrowUpTaskUIDialog> kDialog{GrowUpTaskUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<GrowUpTaskScreen> kGrowUpTaskScreen{
    [](const GrowUpTaskScreen& s) { GrowUpTaskUIDialog::Open(s.param); }};
const Tavrel::ScreenClass<ItemGrowUpUITpl> kView{ItemGrowUpUITpl::OBJECT_TEMPLATE_PATH};
constexpr float kMaskAlpha = 0.5f;

}  // namespace

void ItemGrowUpUITpl::OnAwake() {
    ItemGrowUpUITplGen::OnAwake();
    _ui_thing_list = {attachClickTips(c_uithinguitpl_1), attachClickTips(c_uithinguitpl_2),
                      attachClickTips(c_uithinguitpl_3)};
    if (c_slider_condition) {
        // setTaskInfo feeds the slider a fraction, so its range is 0 to 1; it only displays
        // progress, so the player must not be able to drag it.
        c_slider_condition->setRange(0, 1);
        c_slider_condition->setInteractable(false);
    }
}

void ItemGrowUpUITpl::setTaskInfo(const TaskInfoPtr& task) {
    auto config = taskrow::startShowing(task.get(), c_button_accept.get(), _task_id);
    if (!config) return;
    // The view has no claimed button: a claimed task hides both.
    taskrow::showButtons({c_text_accept.get(), c_button_accept.get(), c_button_complete.get(), nullptr}, *config,
                         task->state);
    if (c_text_content) c_text_content->setText(config->content_show);
    const std::int64_t value = TaskProxy::getInstance().getTaskConditionValue(config->task_condition, false);
    std::string label;
    float fill = 0;
    if (config->task_condition == static_cast<int>(TaskCondition::CHALLENGE_RANK_MAX)) {
        // A best rank: a smaller number is better, and none yet is 0.
        const bool met = value != 0 && value <= config->task_value;
        label = met ? "1/1" : "0/1";
        fill = met ? 1.f : 0.f;
    } else {
        // With 3 counted of 10 the label is "3/10" and the bar stands at 0.3. Both numbers are
        // cast before dividing, as whole-number division would give 0.
        label = std::to_string(value) + "/" + std::to_string(config->task_value);
        // A task without a target counts as done.
        fill = config->task_value > 0 ? static_cast<float>(value) / static_cast<float>(config->task_value) : 1.f;
    }
    if (c_text_condition) c_text_condition->setText(label);
    if (c_slider_condition) c_slider_condition->setValueWithoutNotify(fill);
    taskrow::showRewards(_ui_thing_list, config->reward, true);
}

void ItemGrowUpUITpl::_OnClickButton_accept() {
    ItemGrowUpUITplGen::_OnClickButton_accept();
    // The dialog closes only when a link was followed. Before a first task is shown _task_id is 0,
    // and the click stops at the base handler.
    if (_task_id > 0 && taskrow::followLink(_task_id))
        Tavrel::PopUpManager::instance().RemovePopUp<GrowUpTaskUIDialog>();
}

void ItemGrowUpUITpl::_OnClickButton_complete() {
    ItemGrowUpUITplGen::_OnClickButton_complete();
    if (_task_id > 0) TaskCommand::requestGetTaskReward(_task_id);
}

void GrowUpTaskUIDialog::Open(const std::string&) {
    Tavrel::PopUpOptions options;
    options.mask_alpha = kMaskAlpha;
    Tavrel::PopUpManager::instance().AddPopUp<GrowUpTaskUIDialog>(options);
}

void GrowUpTaskUIDialog::OnAwake() {
    GrowUpTaskUIDialogGen::OnAwake();
    if (c_itemgrowupuitpl)
        _item_grow_up_ui_tpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemGrowUpUITpl>(c_itemgrowupuitpl->node());
    const bool review = VersionProxy::Instance().IsReview();
    show(c_image_bg, !review);
    show(c_image_bg_sh, review);
}

void GrowUpTaskUIDialog::OnShowDialog(const engine::Any& param) {
    GrowUpTaskUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &GrowUpTaskUIDialog::_onTaskUpdate}, true);
}

void GrowUpTaskUIDialog::OnHideDialog() {
    // Must name the same code, object and method as the attach in OnShowDialog, or updates would
    // still reach a hidden dialog.
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &GrowUpTaskUIDialog::_onTaskUpdate});
    GrowUpTaskUIDialogGen::OnHideDialog();
}

void GrowUpTaskUIDialog::_onTaskUpdate(const engine::Any&) {
    auto list = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(TaskType::GROW_UP), false, true);
    // An empty list leaves the view as it was last drawn. The view itself is null when the prefab
    // has no template node, see OnAwake.
    if (!list.empty() && _item_grow_up_ui_tpl) _item_grow_up_ui_tpl->setTaskInfo(list.front());
}
