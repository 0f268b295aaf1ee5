#include "Game/Task/GrowUpTaskUIDialog.h"

#include "Game/Activity/LinkUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/UIThing.h"
#include "Game/Task/TaskCommand.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

using ServerShared::TaskCondition;
using ServerShared::TaskState;
using ServerShared::TaskType;

namespace {
const Tavrel::ScreenClass<GrowUpTaskUIDialog> kDialog{GrowUpTaskUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemGrowUpUITpl> kView{ItemGrowUpUITpl::OBJECT_TEMPLATE_PATH};
constexpr float kMaskAlpha = 0.5f;

UIThingClickTips* attachIcon(const engine::Ref<Tavrel::UIBinder>& binder) {
    if (!binder) return nullptr;
    engine::Node* node = binder->node();
    if (auto found = node->getComponent<UIThingClickTips>()) return found.get();
    if (auto plain = node->getComponent<UIThing>()) plain->destroy();
    return node->addComponent<UIThingClickTips>();
}

template <class T>
void show(const engine::Ref<T>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}
}  // namespace

void ItemGrowUpUITpl::OnAwake() {
    ItemGrowUpUITplGen::OnAwake();
    _ui_thing_list = {attachIcon(c_uithinguitpl_1), attachIcon(c_uithinguitpl_2), attachIcon(c_uithinguitpl_3)};
    if (c_slider_condition) {
        c_slider_condition->setRange(0, 1);
        c_slider_condition->setInteractable(false);
    }
}

void ItemGrowUpUITpl::setTaskInfo(const TaskInfoPtr& task) {
    if (c_button_accept) c_button_accept->setInteractable(false);
    auto config = task ? TaskConfigManager::getInstance().getConfig(task->cfg_id) : nullptr;
    if (!config) {
        _task_id = 0;
        return;
    }
    _task_id = task->cfg_id;
    const bool linked = !config->link.empty();
    if (linked && c_button_accept) c_button_accept->setInteractable(true);
    if (c_text_accept) c_text_accept->setText(Lang::get(linked ? "TASK_BUTTON_GO" : "TASK_BUTTON_IN_PROGRESS"));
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
        label = std::to_string(value) + "/" + std::to_string(config->task_value);
        // A task without a target counts as done.
        fill = config->task_value > 0 ? static_cast<float>(value) / static_cast<float>(config->task_value) : 1.f;
    }
    if (c_text_condition) c_text_condition->setText(label);
    if (c_slider_condition) c_slider_condition->setValueWithoutNotify(fill);
    show(c_button_accept, task->state == TaskState::ACCEPT);
    show(c_button_complete, task->state != TaskState::ACCEPT && task->state != TaskState::GET_REWARD);
    for (auto& icon : _ui_thing_list)
        if (icon) icon->node()->setActive(false);
    auto items = config->reward.empty() ? std::vector<std::string>{} : Tavrel::splitText(config->reward, '|');
    for (std::size_t i = 0; i < items.size() && i < kRewardIcons; ++i) {
        UIThingClickTips* icon = _ui_thing_list[i].get();
        ThingPtr thing = ThingFactory::create(items[i]);
        if (!icon || !thing) continue;
        icon->node()->setActive(true);
        icon->showThing(thing, false, true, false, false, true);
    }
}

void ItemGrowUpUITpl::_OnClickButton_accept() {
    ItemGrowUpUITplGen::_OnClickButton_accept();
    auto config = _task_id > 0 ? TaskConfigManager::getInstance().getConfig(_task_id) : nullptr;
    if (!config || config->link.empty()) return;
    auto parts = Tavrel::splitText(config->link, '|');
    auto type = engine::tryParseNumber<int>(parts[0]);
    if (!type) return;
    LinkUtils::linkStart(*type, parts.size() > 1 ? parts[1] : std::string());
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
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &GrowUpTaskUIDialog::_onTaskUpdate});
    GrowUpTaskUIDialogGen::OnHideDialog();
}

void GrowUpTaskUIDialog::_onTaskUpdate(const engine::Any&) {
    auto list = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(TaskType::GROW_UP), false, true);
    if (!list.empty() && _item_grow_up_ui_tpl) _item_grow_up_ui_tpl->setTaskInfo(list.front());
}
