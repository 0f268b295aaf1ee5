#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Item/Thing.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Task/TaskCommand.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

using ServerShared::HeroQualityLevel;
using ServerShared::KFHDType;
using ServerShared::TaskCondition;
using ServerShared::TaskState;
using ServerShared::TaskType;

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<PanelKFHDChargeUITpl> kCharge{PanelKFHDChargeUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelKFHDCostUITpl> kCost{PanelKFHDCostUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelKFHDChargeKeepUITpl> kKeep{PanelKFHDChargeKeepUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemKFHDTaskUITpl> kTaskRow{ItemKFHDTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemKFHDChargeKeepGiftUITpl> kKeepGift{ItemKFHDChargeKeepGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelTSHJUITpl> kRace{PanelTSHJUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSHJTaskUITpl> kRaceRow{ItemTSHJTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<TSHJRewardUIDialog> kRaceRewards{"Main/RankRewardUIDialog"};
const Tavrel::ScreenClass<PanelQMKHUITpl> kQmkh{PanelQMKHUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemQMKHTaskUITpl> kQmkhRow{ItemQMKHTaskUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemQMKHActiveGiftUITpl> kQmkhGift{ItemQMKHActiveGiftUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelTSJLUITpl> kClaim{PanelTSJLUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSJLHeroGetUITpl> kClaimCard{ItemTSJLHeroGetUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemTSJLHeroUITpl> kClaimSlot{ItemTSJLHeroUITpl::OBJECT_TEMPLATE_PATH};

constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
constexpr int kRankFightValueTab = 0;
constexpr float kMaskAlpha = 0.5f;
constexpr std::size_t kHeroSlots = 5;
constexpr const char* kChargeKeepFigure = "BSD2";
constexpr float kChargeKeepFigureScale = 0.9f;
constexpr const char* kQmkhFigure = "USER_YZ1";
constexpr float kQmkhFigureScale = 0.4f;  // a small bust between the skin and the points bar

template <class T>
engine::Node* nodeOf(const engine::Ref<T>& widget) {
    return widget ? widget->node() : nullptr;
}

std::vector<std::string> split(const std::string& text) {
    if (text.empty()) return {};
    return Tavrel::splitText(text, '|');
}

// One click-tip icon per item of the text under the parent, owned by the group.
void showRewards(int group, engine::Node* parent, const std::string& reward) {
    auto& icons = UIThingClickTipsPool::getInstance();
    icons.DespawnToHideLayer(group);
    if (!parent) return;
    for (const std::string& part : split(reward)) {
        ThingPtr thing = ThingFactory::create(part);
        if (!thing) continue;
        UIThingClickTips* icon = icons.Spawn(parent, group);
        if (!icon) continue;
        icon->node()->setAsLastSibling();
        icon->showThing(thing, false, false, false, false, true);
    }
}

// "v/target", or for a best rank (smaller is better, none is 0) "1/1" once within the target.
std::string progressText(int condition, int64_t value, int64_t target) {
    if (condition == static_cast<int>(TaskCondition::CHALLENGE_RANK_MAX))
        return value != 0 && value <= target ? "1/1" : "0/1";
    return Lang::format("KFHD_PROGRESS", value, target);
}

bool followLink(const std::string& link) {
    if (link.empty()) return false;
    auto parts = split(link);
    auto type = engine::tryParseNumber<int>(parts[0]);
    if (!type) return false;
    LinkUtils::linkStart(*type, parts.size() > 1 ? parts[1] : std::string());
    return true;
}

void preview(const std::string& reward) { Tavrel::openScreen(TitleRewardScreen{reward}); }

// Replaces the figure held in `spine` by `name`'s under the holder, at `scale`.
void showFigure(Tavrel::ISpineHero*& spine, const char* name, engine::Node* holder, float scale = 1.f) {
    Tavrel::SpineManager::destroySpine(spine);
    if (!holder) return;
    spine = Tavrel::SpineManager::getInstance().getSpine(name, holder, true, Tavrel::SpineMaterialType::NOMRAL, false);
    if (auto* figure = dynamic_cast<engine::Component*>(spine); figure && scale != 1.f)
        figure->node()->setLocalScale(scale);
}
}  // namespace

namespace KFHDCountDown {
std::optional<std::string> text(int32_t left) {
    if (left < 1) return std::nullopt;
    return Utils::GetActivityTimeLeftText(left);
}

void write(KFHDType type, engine::Text* label) {
    if (auto shown = text(KFHDProxy::getInstance().GetTimeLeft(type)); shown && label) label->setText(*shown);
}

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
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemKFHDTaskUITplGen::OnHide();
}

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

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnAwake() {
    Gen::OnAwake();
    if (this->c_itemkfhdtaskuitpl) pool.SetTemplateObjectTemplate(this->c_itemkfhdtaskuitpl->node());
}

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::OnShow() {
    Gen::OnShow();
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &KFHDTaskListPanel::_OnTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &KFHDTaskListPanel::_OnSecond});
    KFHDCountDown::write(Tab, this->c_text_count_down.get());
}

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

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::_OnTaskUpdate(const engine::Any&) {
    const int group = static_cast<int>(this->id());
    pool.DespawnToHideLayer(group);
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(Type), true, true);
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    int index = 0;
    for (const auto& task : tasks) {
        auto* row = pool.Spawn(nodeOf(this->c_content_task), group);
        if (!row) continue;
        row->node()->setName("ItemKFHDTaskUITpl-" + std::to_string(index++));
        row->node()->setAsLastSibling();
        row->SetTaskInfo(task);
    }
}

template <class Gen, KFHDType Tab, TaskType Type>
void KFHDTaskListPanel<Gen, Tab, Type>::_OnSecond() {
    KFHDCountDown::tick(Tab, this->c_text_count_down.get());
}

template class KFHDTaskListPanel<UICodeGenerate::PanelKFHDChargeUITplGen, KFHDType::CHARGE, TaskType::KFCZ>;
template class KFHDTaskListPanel<UICodeGenerate::PanelKFHDCostUITplGen, KFHDType::COST, TaskType::KFXF>;

// ---- charge streak ----

void ItemKFHDChargeKeepGiftUITpl::SetTaskInfo(const TaskInfoPtr& task) {
    _task_info = task;
    if (!task) return;
    if (c_text_active) c_text_active->setText(std::to_string(task->task_value()));
    const int max = TaskConfigManager::getInstance().kflxcz_day_max;
    const float x = max > 0 ? static_cast<float>(task->task_value()) / static_cast<float>(max) * kBarLength : 0.f;
    node()->setAnchoredPosition({x, 0});
    _if_can_get_reward = task->state == TaskState::COMPLETE;
    const bool claimed = task->state == TaskState::GET_REWARD;
    show(c_sceneobject_gift_canopen, _if_can_get_reward);
    show(c_image_gift_rewarded, claimed);
    show(c_image_gift_close, !_if_can_get_reward && !claimed);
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

void PanelKFHDChargeKeepUITpl::_OnTaskUpdate(const engine::Any&) {
    const int group = static_cast<int>(id());
    pool.DespawnToHideLayer(group);
    auto& tasks = TaskProxy::getInstance();
    TaskInfoPtr next;
    int index = 0;
    for (const auto& task : tasks.getTaskInfoShowByType(static_cast<int>(TaskType::KFLXCZ), true, true)) {
        if (task->task_value() == 0) {
            free_gift = task;
            if (c_image_day_box) c_image_day_box->setGrey(task->state == TaskState::GET_REWARD);
            continue;
        }
        if (task->state == TaskState::ACCEPT && (!next || next->task_value() > task->task_value())) next = task;
        auto* chest = pool.Spawn(nodeOf(c_sceneobject_gifts), group);
        if (!chest) continue;
        chest->node()->setName("ItemKFHDChargeKeepGiftUITpl-" + std::to_string(index++));
        chest->SetTaskInfo(task);
    }
    const auto keep_day = ServerShared::TaskCondition::CHARGE_VIP_EXP_ADD_KEEP_DAY;
    const int64_t today = tasks.getTaskConditionValue(keep_day, true);
    if (c_text_tips)
        c_text_tips->setText(
            Lang::get(today > 0 ? "CHARGE_KEEP_TIPS_CHARGE_TODAY" : "CHARGE_KEEP_TIPS_NOT_CHARGE_TODAY"));
    show(c_sceneobject_have_reward, next != nullptr);
    show(c_sceneobject_have_not_reward, next == nullptr);
    std::vector<std::string> items =
        next && today < 1 && next->config ? split(next->config->reward) : std::vector<std::string>{};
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

void ItemTSHJRankRewardUITpl::SetInfo(const ActivityTshjRankRewardConfig& row) {
    const bool champion = row.rank_max == 1;
    show(c_image_rank, champion);
    show(c_text_rank, !champion);
    if (c_text_rank)
        c_text_rank->setText(row.rank_min == row.rank_max
                                 ? std::to_string(row.rank_min)
                                 : std::to_string(row.rank_min) + "-" + std::to_string(row.rank_max));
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

// ---- QMKH ----

void ItemQMKHTaskUITpl::_DestroyEffect() { show(c_effect_task, false); }

void ItemQMKHTaskUITpl::SetConfig(const ActivityQmkhTaskLockConfig& lock) {
    _DestroyEffect();
    ++_fill;
    auto& tasks = TaskProxy::getInstance();
    const bool unlocked = tasks.getTaskConditionValue(lock.task_condition, false) >= lock.task_value;
    _task_id = 0;
    if (unlocked) {
        TaskInfoPtr found;
        for (const auto& task : tasks.getTaskInfoShowByType(static_cast<int>(TaskType::QMKH), false, true))
            if (task->task_group() == lock.task_group) {
                found = task;
                break;
            }
        if (found && found->config) {
            _task_id = found->cfg_id;
            const int64_t value = tasks.getTaskConditionValue(found->task_condition(), false);
            if (c_slider_active) {
                c_slider_active->setRange(0, static_cast<float>(std::max<int64_t>(found->task_value(), 1)));
                c_slider_active->setValueWithoutNotify(static_cast<float>(value));
            }
            if (c_text_task_condition)
                c_text_task_condition->setText(std::to_string(value) + "/" + std::to_string(found->task_value()));
            if (c_text_content) c_text_content->setText(found->config->content_show);
            show(c_image_reward, false);
            auto items = split(found->config->reward);
            ThingPtr thing = items.empty() ? nullptr : ThingFactory::create(items.front());
            const bool claimable = found->state == TaskState::COMPLETE;
            if (thing) {
                engine::Ref<ItemQMKHTaskUITpl> self = this;
                const int fill = _fill;
                ItemSprites::load(thing->icon_path(), static_cast<int>(ownerKey()),
                                  [self, fill, claimable](engine::Shared<engine::Sprite> sprite) {
                                      // The row may have been reused for another group meanwhile.
                                      ItemQMKHTaskUITpl* row = self.get();
                                      if (!row || row->_fill != fill || !sprite || !row->c_image_reward) return;
                                      row->c_image_reward->setSprite(sprite);
                                      row->c_image_reward->setGrey(!claimable);
                                      show(row->c_image_reward, true);
                                  });
            }
            if (claimable) show(c_effect_task, true);
        }
    } else if (c_text_lock) {
        c_text_lock->setText(lock.content_param.empty() ? Lang::get(lock.content)
                                                        : Lang::format(lock.content, Lang::get(lock.content_param)));
    }
    show(c_image_lock, !unlocked);
    show(c_image_complate, unlocked && _task_id < 1);
    show(c_sceneobject_unlock, unlocked && _task_id >= 1);
}

void ItemQMKHTaskUITpl::_OnClickButton_get_reward() {
    ItemQMKHTaskUITplGen::_OnClickButton_get_reward();
    if (c_slider_active && c_slider_active->value() >= c_slider_active->maxValue() && _task_id > 0)
        return TaskCommand::requestGetTaskReward(_task_id);
    Prompt::autoAlert(Lang::get("TASK_CONDITION_NOT_ENOUGH"));
}

void ItemQMKHActiveGiftUITpl::SetActiveConfig(const ActivityQmkhTaskActiveConfig* row) {
    _active_config = row;
    if (!row) return;
    if (c_text_active) c_text_active->setText(std::to_string(row->active_value));
    const int32_t max = ActivityQmkhTaskActiveConfig::getManager().active_max;
    const float y = max > 0 ? static_cast<float>(row->active_value) / static_cast<float>(max) * kBarLength : 0.f;
    node()->setAnchoredPosition({0, y});
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    _if_can_get_reward = points >= row->active_value;
    if (c_image_bg) c_image_bg->setGrey(!_if_can_get_reward);
    if (c_image_box) c_image_box->setGrey(!_if_can_get_reward);
}

void ItemQMKHActiveGiftUITpl::_OnClickButton_get() {
    ItemQMKHActiveGiftUITplGen::_OnClickButton_get();
    if (!_active_config) return;
    if (_if_can_get_reward)
        return TaskCommand::requestGetTaskActiveReward(_active_config->cfg_id, static_cast<int>(TaskType::QMKH));
    preview(_active_config->reward);
}

void PanelQMKHUITpl::OnAwake() {
    PanelQMKHUITplGen::OnAwake();
    if (c_slider_active) {
        c_slider_active->setRange(
            0, static_cast<float>(std::max(ActivityQmkhTaskActiveConfig::getManager().active_max, 1)));
        c_slider_active->setInteractable(false);
    }
    if (c_itemqmkhtaskuitpl) _task_pool.SetTemplateObjectTemplate(c_itemqmkhtaskuitpl->node());
    if (c_itemqmkhactivegiftuitpl) _gift_pool.SetTemplateObjectTemplate(c_itemqmkhactivegiftuitpl->node());
}

void PanelQMKHUITpl::OnShow() {
    PanelQMKHUITplGen::OnShow();
    showFigure(_spine_hero, kQmkhFigure, nodeOf(c_sceneobject_hero_skin), kQmkhFigureScale);
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &PanelQMKHUITpl::_OnTaskUpdate}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelQMKHUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::QMKH, c_text_count_down.get());
}

void PanelQMKHUITpl::OnHide() {
    _DestroyEffect();
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &PanelQMKHUITpl::_OnTaskUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelQMKHUITpl::_OnSecond});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    PanelQMKHUITplGen::OnHide();
}

void PanelQMKHUITpl::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _task_pool.UnloadAllAsset();
    _gift_pool.UnloadAllAsset();
    PanelQMKHUITplGen::OnDestroyed();
}

void PanelQMKHUITpl::_DestroyEffect() { show(c_effect_head, false); }

void PanelQMKHUITpl::_OnTaskUpdate(const engine::Any&) {
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    if (c_slider_active) c_slider_active->setValueWithoutNotify(static_cast<float>(points));
    if (c_text_active) c_text_active->setText(std::to_string(points));
    _ShowActiveInfo();
    _ShowTask();
}

void PanelQMKHUITpl::_ShowActiveInfo() {
    const int group = static_cast<int>(id());
    _gift_pool.DespawnToHideLayer(group);
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const std::string claimed = record ? record->reward_record() : std::string();
    for (const auto& [id, row] : ActivityQmkhTaskActiveConfig::ConfigMap()) {
        if (ServerShared::GameUtils::ifTaskActiveRewardGet(row->cfg_id, claimed)) {
            // A claimed skin is claimable no more: its effect goes and a click previews instead of claiming.
            if (row->cfg_id == SKIN_AWARD_CFG_ID) {
                _DestroyEffect();
                _if_can_get_skin = false;
            }
            continue;
        }
        if (row->cfg_id == SKIN_AWARD_CFG_ID) {
            _ShowRewardSkin(*row);
            continue;
        }
        auto* gift = _gift_pool.Spawn(nodeOf(c_slider_active), group);
        if (!gift) continue;
        gift->node()->setName("ItemQMKHActiveGiftUITpl-" + std::to_string(row->cfg_id));
        gift->SetActiveConfig(row.get());
    }
}

void PanelQMKHUITpl::_ShowRewardSkin(const ActivityQmkhTaskActiveConfig& row) {
    _DestroyEffect();
    _skin_reward = row.reward;
    show(c_image_item_reward_hero, !_skin_reward.empty());
    const auto& record = TaskProxy::getInstance().qmkh_active;
    const int32_t points = record ? record->active_value() : 0;
    _if_can_get_skin = points >= row.active_value && !ServerShared::GameUtils::ifTaskActiveRewardGet(
                                                         row.cfg_id, record ? record->reward_record() : "");
    if (c_text_active_skin) c_text_active_skin->setText(std::to_string(row.active_value));
    show(c_effect_head, _if_can_get_skin);
    if (c_image_head) c_image_head->setGrey(!_if_can_get_skin);
}

void PanelQMKHUITpl::_ShowTask() {
    const int group = static_cast<int>(id());
    _task_pool.DespawnToHideLayer(group);
    int index = 0;
    for (const auto& [id, lock] : ActivityQmkhTaskLockConfig::ConfigMap()) {
        auto* row = _task_pool.Spawn(nodeOf(c_sceneobject_task), group);
        if (!row) continue;
        row->node()->setName("ItemQMKHTaskUITpl-" + std::to_string(index++));
        row->node()->setAsLastSibling();
        row->SetConfig(*lock);
    }
}

void PanelQMKHUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::QMKH, c_text_count_down.get()); }

void PanelQMKHUITpl::_OnClickButton_head() {
    PanelQMKHUITplGen::_OnClickButton_head();
    if (_skin_reward.empty()) return;
    if (_if_can_get_skin)
        return TaskCommand::requestGetTaskActiveReward(SKIN_AWARD_CFG_ID, static_cast<int>(TaskType::QMKH));
    preview(_skin_reward);
}

// ---- hero claim ----

void QualityLevelObjGroup::AddObj(HeroQualityLevel level, engine::Node* obj) { _objs.emplace(level, obj); }

void QualityLevelObjGroup::ShowQualityLevel(HeroQualityLevel level) {
    for (auto& [each, obj] : _objs)
        if (obj) obj->setActive(each == level);
}

void ItemTSJLHeroGetUITpl::OnAwake() {
    ItemTSJLHeroGetUITplGen::OnAwake();
    const std::array frames{c_image_quality_level_frame_1, c_image_quality_level_frame_2, c_image_quality_level_frame_3,
                            c_image_quality_level_frame_4, c_image_quality_level_frame_5, c_image_quality_level_frame_6,
                            c_image_quality_level_frame_7};
    for (std::size_t i = 0; i < frames.size(); ++i)
        _quality_level_group.AddObj(static_cast<HeroQualityLevel>(i + 1), nodeOf(frames[i]));
}

void ItemTSJLHeroGetUITpl::SetQualityLevel(HeroQualityLevel level) {
    _quality_level_group.ShowQualityLevel(level);
    _SetQuality(ServerShared::HeroQualityLevelExtensions::parseQuality(level));
}

void ItemTSJLHeroGetUITpl::_SetQuality(ServerShared::QualityType quality) {
    static const std::map<ServerShared::QualityType, const char*> kNames{
        {ServerShared::QualityType::WHITE, "WHITE"},   {ServerShared::QualityType::GREEN, "GREEN"},
        {ServerShared::QualityType::BLUE, "BLUE"},     {ServerShared::QualityType::PURPLE, "PURPLE"},
        {ServerShared::QualityType::ORANGE, "ORANGE"}, {ServerShared::QualityType::RED, "RED"},
        {ServerShared::QualityType::PINK, "PINK"}};
    auto name = kNames.find(quality);
    if (name == kNames.end() || !c_image_bg) return;
    if (auto sprite = Utils::loadSprite(std::string(kQualityFolder) + name->second + "_BG.png", ownerKey()))
        c_image_bg->setSprite(sprite);
}

void ItemTSJLHeroUITpl::OnAwake() {
    ItemTSJLHeroUITplGen::OnAwake();
    if (c_iconhero02uitpl)
        _icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(c_iconhero02uitpl->node());
}

void ItemTSJLHeroUITpl::SetHero(const HeroRef& hero) {
    _has_hero = hero != nullptr;
    if (!_icon) return;
    _icon->node()->setActive(_has_hero);
    if (hero) _icon->UpdateTileListItemData(hero, false, false, false);
}

void ItemTSJLHeroUITpl::SetQualityLevel(int32_t level) {
    if (_icon) _icon->SetQualityLevel(level, false);
}

void PanelTSJLUITpl::OnAwake() {
    PanelTSJLUITplGen::OnAwake();
    using Tavrel::SceneObjectEx::AddComponentIfNeeded;
    if (c_itemtsjlherogetuitpl)
        _item_hero_get = AddComponentIfNeeded<ItemTSJLHeroGetUITpl>(c_itemtsjlherogetuitpl->node());
    for (auto* binder : {&c_itemtsjlherouitpl1, &c_itemtsjlherouitpl2, &c_itemtsjlherouitpl3, &c_itemtsjlherouitpl4,
                         &c_itemtsjlherouitpl5})
        if (*binder) _lst_item_hero.emplace_back(AddComponentIfNeeded<ItemTSJLHeroUITpl>((*binder)->node()));
    const std::array images{c_image_quality_level_2, c_image_quality_level_3, c_image_quality_level_4,
                            c_image_quality_level_5, c_image_quality_level_6, c_image_quality_level_7};
    const std::array toggles{c_toggle_2, c_toggle_3, c_toggle_4, c_toggle_5, c_toggle_6, c_toggle_7};
    for (std::size_t i = 0; i < images.size(); ++i) {
        auto level = static_cast<HeroQualityLevel>(KFHDProxy::kFirstClaimLevel + static_cast<int32_t>(i));
        _quality_level_group.AddObj(level, nodeOf(images[i]));
        _dic__quality_level__toggle.emplace_back(level, toggles[i]);
    }
}

void PanelTSJLUITpl::OnShow() {
    PanelTSJLUITplGen::OnShow();
    _quality_level_select = HeroQualityLevel::R;
    if (!_dic__quality_level__toggle.empty() && _dic__quality_level__toggle.front().second) {
        for (const auto& [level, toggle] : _dic__quality_level__toggle)
            if (toggle && Utils::RedPointVisible(toggle->node())) {
                _quality_level_select = level;
                break;
            }
        for (const auto& [level, toggle] : _dic__quality_level__toggle)
            if (toggle) toggle->setIsOnWithoutNotify(level == _quality_level_select);
    }
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelTSJLUITpl::_UpdateInfo}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelTSJLUITpl::_OnSecond});
    KFHDCountDown::write(KFHDType::TSJL, c_text_count_down.get());
}

void PanelTSJLUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelTSJLUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelTSJLUITpl::_OnSecond});
    PanelTSJLUITplGen::OnHide();
}

void PanelTSJLUITpl::_UpdateInfo(const engine::Any&) {
    if (static_cast<int32_t>(_quality_level_select) <= 1) _quality_level_select = HeroQualityLevel::R;
    const HeroQualityLevel level = _quality_level_select;
    const int32_t below = static_cast<int32_t>(level) - 1;
    _quality_level_group.ShowQualityLevel(level);
    if (_item_hero_get) _item_hero_get->SetQualityLevel(level);
    if (c_text_tip)
        c_text_tip->setText(Lang::format(
            "TSJL_TIPS", ServerShared::HeroQualityLevelExtensions::parseString(static_cast<HeroQualityLevel>(below))));
    std::size_t filled = 0;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) {
        if (filled >= _lst_item_hero.size() || filled >= kHeroSlots) break;
        if (!hero || hero->is_main_hero || hero->quality_level() != below) continue;
        if (_lst_item_hero[filled]) _lst_item_hero[filled]->SetHero(hero);
        ++filled;
    }
    for (std::size_t i = filled; i < _lst_item_hero.size(); ++i) {
        if (!_lst_item_hero[i]) continue;
        _lst_item_hero[i]->SetHero(nullptr);
        _lst_item_hero[i]->SetQualityLevel(below);
    }
    const bool can = KFHDProxy::getInstance().CheckTSJLCanGet(static_cast<int32_t>(level));
    show(c_button_get_complate, !can);
    show(c_button_get_reward, can);
    if (c_button_get_reward) c_button_get_reward->setInteractable(can && filled >= kHeroSlots);
}

void PanelTSJLUITpl::_OnSecond() { KFHDCountDown::tick(KFHDType::TSJL, c_text_count_down.get()); }

void PanelTSJLUITpl::_pick(HeroQualityLevel level, bool on) {
    if (!on) return;
    _quality_level_select = level;
    _UpdateInfo();
}

void PanelTSJLUITpl::_OnClickToggle_2(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_2(on);
    _pick(HeroQualityLevel::R, on);
}
void PanelTSJLUITpl::_OnClickToggle_3(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_3(on);
    _pick(HeroQualityLevel::R_PLUS, on);
}
void PanelTSJLUITpl::_OnClickToggle_4(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_4(on);
    _pick(HeroQualityLevel::SR, on);
}
void PanelTSJLUITpl::_OnClickToggle_5(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_5(on);
    _pick(HeroQualityLevel::SR_PLUS, on);
}
void PanelTSJLUITpl::_OnClickToggle_6(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_6(on);
    _pick(HeroQualityLevel::SSR, on);
}
void PanelTSJLUITpl::_OnClickToggle_7(bool on) {
    if (on) PanelTSJLUITplGen::_OnClickToggle_7(on);
    _pick(HeroQualityLevel::SSR_PLUS, on);
}

void PanelTSJLUITpl::_OnClickButton_get_reward() {
    PanelTSJLUITplGen::_OnClickButton_get_reward();
    KFHDCommand::TSJLGetHero(static_cast<int32_t>(_quality_level_select));
}
