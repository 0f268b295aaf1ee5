/*
 * Draws the task dialog's tabs: main and achievement tasks share one row type and one panel
 * template, while daily tasks have their own rows plus a bar of activity chests. Each panel
 * listens to the observer while shown; an update returns the panel's rows to a pool, reads the
 * list from TaskProxy, sorts it and spawns rows again. The panel's id is the pool group, so panels
 * sharing a pool give back only their own rows. Rows and chests send claims through TaskCommand
 * and do not change their own look; that follows from the next update.
 */
#include "Game/Task/ui/TaskPanels.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Task/TaskCommand.h"
#include "Game/Task/TaskHooks.h"
#include "Game/Task/ui/TaskRowParts.h"
#include "Game/Task/ui/TaskUIDialog.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/LogService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdsManager.h"
#include "platform/GameSDKManager.h"
#include "protocol/GameUtils.h"

using ServerShared::LevelOpenID;
using ServerShared::TaskCondition;
using ServerShared::TaskState;
using ServerShared::TaskType;
using namespace taskrow;

namespace {
// The pool below finds a row's prefab by its class name through UIManager, so a row class and its
// path here have to stay matched.
const Tavrel::ScreenClass<ItemTaskNormalUITpl> kNormalRow{"Task/Tpl/ItemTaskNormalUITpl"};
const Tavrel::ScreenClass<ItemTaskDailyUITpl> kDailyRow{"Task/Tpl/ItemTaskDailyUITpl"};
const Tavrel::ScreenClass<ItemTaskActiveGiftUITpl> kChest{"Task/Tpl/ItemTaskActiveGiftUITpl"};
const Tavrel::ScreenClass<ItemTaskRewardUITpl> kReward{"Task/Tpl/ItemTaskRewardUITpl"};
const Tavrel::ScreenClass<PanelTaskMainUITpl> kMain{"Task/Tpl/PanelTaskMainUITpl"};
const Tavrel::ScreenClass<PanelTaskDailyUITpl> kDaily{"Task/Tpl/PanelTaskDailyUITpl"};
const Tavrel::ScreenClass<PanelTaskAchievementUITpl> kAchievement{"Task/Tpl/PanelTaskAchievementUITpl"};

constexpr const char* kChestPictures = "Assets/Textures/UIResources/Common/~pictures/Task/";
constexpr int kAdPosition = 3000;
constexpr const char* kAdPlacement = "TaskDaily";
constexpr int kAdStarted = 1;
constexpr int kAdRewarded = 2;

engine::Node* hiddenLayer() { return Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::HIDE); }

template <class Row>
Row* spawnRow(engine::Node* content, int group) {
    if (!content) return nullptr;
    return TaskRowPool<Row>::getInstance().Spawn(content, group);
}

template <class Row>
void despawnRows(int group) {
    TaskRowPool<Row>::getInstance().Despawn(group, hiddenLayer());
}

template <class Ref>
engine::Node* contentNode(const Ref& widget) {
    return widget ? widget->node() : nullptr;
}

template <class Ref>
void show(const Ref& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

// Progress text and bar of a row: the counter as the server counts it, past the target too ("12/10", with a full
// bar). A best-rank main task shows 1/1 once the rank is within the target.
void showProgress(const TaskInfo& task, bool is_daily, engine::Text* text, engine::Slider* slider) {
    std::int64_t value = TaskProxy::getInstance().getTaskConditionValue(task.task_condition(), is_daily);
    std::int64_t target = task.task_value();
    // A target of 0 gives an empty bar here and also avoids dividing by zero. With 3 of 10 the
    // label is "3/10" and the fill 0.3.
    float fill = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.f;
    std::string label = std::to_string(value) + "/" + std::to_string(target);
    if (!is_daily && task.task_condition() == static_cast<int>(TaskCondition::CHALLENGE_RANK_MAX)) {
        // For ranks a smaller number is better and 0 means no rank yet, so 0 has to be ruled out
        // first. With a target of 10, rank 5 gives "1/1", while rank 12 and rank 0 both give
        // "0/1".
        bool reached = value != 0 && value <= target;
        label = reached ? "1/1" : "0/1";
        fill = reached ? 1.f : 0.f;
    }
    if (text) text->setText(label);
    if (slider) {
        slider->setRange(0, 1);
        // Only the bar is capped: 12 of 10 is a fill of 1.2, drawn as 1, while the label keeps the
        // real counter.
        slider->setValueWithoutNotify(std::min(fill, 1.f));
    }
}

void rebuildRows(int group, engine::Node* content, TaskType type) {
    // The old rows go back before new ones are taken, or each update would add a second set. This
    // happens even when content is null, in which case the list stays empty.
    despawnRows<ItemTaskNormalUITpl>(group);
    auto list = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(type), false, true);
    // A stable sort keeps the proxy's order for tasks that taskDisplayOrder treats as equal, so
    // rows do not swap places between updates for no reason.
    std::stable_sort(list.begin(), list.end(), taskDisplayOrder);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* row = spawnRow<ItemTaskNormalUITpl>(content, group);
        if (!row) return;
        if (type == TaskType::MAIN) {
            // Main rows are named by place: the first is "ItemTaskNormalUITpl-0" whichever task it
            // shows. Code that looks rows up by name depends on this difference from the other
            // tabs.
            row->node()->setName("ItemTaskNormalUITpl-" + std::to_string(i));
            // A pooled row may still sit at an old place among its siblings; moving each one to
            // the end in turn makes the screen order match the sorted list.
            row->node()->setAsLastSibling();
        } else {
            // A row taken back from the main tab would keep its place's name; the others go by their task.
            row->node()->setName("ItemTaskNormalUITpl-" + std::to_string(list[i]->cfg_id));
        }
        row->setTaskInfo(list[i]);
    }
}
}  // namespace

template <class Row>
TaskRowPool<Row>::TaskRowPool()
    : Tavrel::SceneObjectPoolAutoSetTemplate<Row>(
          [] {
              // Runs when the pool needs its template, and gets the path from the class name, so
              // one constructor serves all three row types.
              auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<Row>());
              return Tavrel::uiHost().instantiateTemplate(path);
          },
          {}) {}

// The constructor is defined in this .cpp, so other source files can link only to the row types
// instantiated here; a new pooled row type needs its own line.
template class TaskRowPool<ItemTaskNormalUITpl>;
template class TaskRowPool<ItemTaskDailyUITpl>;
template class TaskRowPool<ItemTaskActiveGiftUITpl>;

// Tells whether the feature a daily task needs is open to the player. PanelTaskDailyUITpl drops
// the tasks for which this is false, asking again on every update, so a newly opened feature
// brings its tasks in with the next one. Both abyss conditions share one level gate, and
// OUTLAND_LIKE asks the entrance proxy instead of a level. A condition without a case counts as
// open, so a new gated condition must be added here or its tasks show too early.
bool dailyTaskFeatureOpen(int task_condition) {
    auto level = [](LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int>(id)); };
    switch (static_cast<TaskCondition>(task_condition)) {
        case TaskCondition::HERO_TRAIN_COUNT:
            return level(LevelOpenID::HERO_TRAIN);
        case TaskCondition::TRIAL_FIGHT:
            return level(LevelOpenID::TRIAL);
        case TaskCondition::SKY_TOWER_FAST_FIGHT:
            return level(LevelOpenID::SKY_TOWER);
        case TaskCondition::ARMOR_STRENGTHEN_COUNT:
            return level(LevelOpenID::ARMOR_STRENGTHEN);
        case TaskCondition::ARMOR_MAKE_COUNT:
            return level(LevelOpenID::ARMOR_MAKE_NORMAL);
        case TaskCondition::CHALLENGE_COUNT:
            return level(LevelOpenID::AREAN);
        case TaskCondition::HERO_TRAVEL_COUNT:
            return level(LevelOpenID::ADVENTURE);
        case TaskCondition::ABYSS_JOIN_COUNT:
        case TaskCondition::ABYSS_COMPLETE_COUNT:
            return level(LevelOpenID::ABYSS);
        case TaskCondition::WISH_COUNT:
            return level(LevelOpenID::DRESS);
        case TaskCondition::OUTLAND_LIKE:
            return OutlandEntranceProxy::Instance().IsOutlandEntranceOpen();
        default:
            return true;
    }
}

void ItemTaskNormalUITpl::OnAwake() {
    ItemTaskNormalUITplGen::OnAwake();
    _ui_thing_list = {attachClickTips(c_uithinguitpl_1), attachClickTips(c_uithinguitpl_2),
                      attachClickTips(c_uithinguitpl_3)};
}

void ItemTaskNormalUITpl::setTaskInfo(const TaskInfoPtr& task) {
    // Without a config the row is left undrawn beyond what startShowing did. _task_id is passed
    // along because the click handlers read it later.
    auto config = startShowing(task.get(), c_button_accept.get(), _task_id);
    if (!config) return;
    showButtons({c_text_accept.get(), c_button_accept.get(), c_button_complete.get(), c_button_get_reward.get()},
                *config, task->state);
    if (c_text_content) c_text_content->setText(config->content_show);
    showProgress(*task, false, c_text_condition.get(), c_slider_condition.get());
    // The row has three icons; a task with more items shows the first three.
    showRewards(_ui_thing_list, config->reward, false);
}

// A main or achievement row keeps the dialog open for a link that opens another dialog over it; a link that
// goes to another page closes it, or the dialog would stay on top of the page it led to. So does a link to the
// page the dialog was opened over (the campaign's boss task from the campaign): the player is where the task is
// done, and a dialog left open would make "Go" seem to do nothing.
void ItemTaskNormalUITpl::_OnClickButton_accept() {
    ItemTaskNormalUITplGen::_OnClickButton_accept();
    // Read before followLink, since following the link can change the scene; afterwards there
    // would be nothing to compare with.
    std::string page = Tavrel::SceneManager::instance().PeekSceneName();
    int link = followLink(_task_id);
    if (link == 0) return;
    std::string now = Tavrel::SceneManager::instance().PeekSceneName();
    // Two cases close the dialog: the scene changed, or it did not change but is already the
    // link's own page. A link that opens a dialog over some other page meets neither, so the task
    // dialog stays underneath.
    if (now != page || now == LinkUtils::linkPage(link)) Tavrel::PopUpManager::instance().RemovePopUp<TaskUIDialog>();
}

void ItemTaskNormalUITpl::_OnClickButton_complete() {
    ItemTaskNormalUITplGen::_OnClickButton_complete();
    if (_task_id > 0) TaskCommand::requestGetTaskReward(_task_id);
}

void ItemTaskDailyUITpl::OnAwake() {
    ItemTaskDailyUITplGen::OnAwake();
    _ui_thing = attachClickTips(c_uithinguitpl);
    // The get-reward button serves as a label for a claimed task here, so it must not react to
    // clicks.
    if (c_button_get_reward) c_button_get_reward->setInteractable(false);
}

void ItemTaskDailyUITpl::setTaskInfo(const TaskInfoPtr& task) {
    auto config = startShowing(task.get(), c_button_accept.get(), _task_id);
    if (!config) return;
    showButtons({c_text_accept.get(), c_button_accept.get(), c_button_complete.get(), c_button_get_reward.get()},
                *config, task->state);
    // The mask covers the icon only in state GET_REWARD. It is set both ways on each call because
    // a pooled row may have shown a claimed task before.
    show(c_image_thing_mask, task->state == TaskState::GET_REWARD);
    show(c_button_view_ad, false);
    if (c_text_content) c_text_content->setText(config->content_show);
    if (c_text_activevalue) c_text_activevalue->setText("+" + std::to_string(config->active_value));
    showProgress(*task, true, c_text_condition.get(), c_slider_condition.get());
    // The row has a single icon, so of a reward such as "a|b" only "a" is shown. An empty list, or
    // an item the factory cannot build, leaves the icon untouched.
    auto items = split(config->reward, '|');
    if (_ui_thing && !items.empty())
        if (ThingPtr thing = ThingFactory::create(items.front()))
            _ui_thing->showThing(thing, false, false, false, false, true);
}

void ItemTaskDailyUITpl::_OnClickButton_accept() {
    ItemTaskDailyUITplGen::_OnClickButton_accept();
    // Unlike a main or achievement row, a daily row closes the dialog after any followed link,
    // whether or not the page changed.
    if (followLink(_task_id)) Tavrel::PopUpManager::instance().RemovePopUp<TaskUIDialog>();
}

void ItemTaskDailyUITpl::_OnClickButton_complete() {
    ItemTaskDailyUITplGen::_OnClickButton_complete();
    if (_task_id > 0) TaskCommand::requestGetTaskReward(_task_id);
}

void ItemTaskDailyUITpl::_OnClickButton_view_ad() {
    ItemTaskDailyUITplGen::_OnClickButton_view_ad();
    // A stored 0 means the sound is on. Only what is on gets muted, and the same two flags decide
    // what is unmuted, so music the player turned off does not come back after the ad.
    bool music = Tavrel::LocalData::getInstance().getInt("bgm_off") == 0;
    bool effects = Tavrel::LocalData::getInstance().getInt("sfx_off") == 0;
    if (music) postSound("bgm_mute");
    if (effects) postSound("sfx_mute");
    // Copied at the click because the row is pooled: if an update gives it another task while the
    // ad plays, the claim still goes to the task the ad was watched for.
    int task_id = _task_id;
    AdsManager::Instance().WatchAds(kAdPlacement,
                                    {this, [this, music, effects, task_id](bool success, const std::string& error) {
                                         // The sound is restored before success is checked, so a
                                         // failed ad does not leave the game muted. Only a
                                         // successful one goes on to log the reward and claim the
                                         // task.
                                         if (music) postSound("bgm_unmute");
                                         if (effects) postSound("sfx_unmute");
                                         if (!success) return AdUtils::DoFailed(kAdPosition, error);
                                         Tavrel::LogService::LogRewardAdsGetReward(kAdPosition, 0, kAdRewarded);
                                         TaskCommand::requestGetTaskReward(task_id);
                                     }});
    Tavrel::LogService::LogRewardAdsGetReward(kAdPosition, 0, kAdStarted);
}

void ItemTaskRewardUITpl::showThing(const ThingPtr& thing) {
    if (!thing) return;
    if (c_image_icon)
        if (auto sprite = Tavrel::uiHost().loadSprite(thing->icon_path(), static_cast<int>(id())))
            c_image_icon->setSprite(sprite);
    if (c_text_count)
        c_text_count->setText(Tavrel::Num2StrUtil::fromNumber(thing->count(), Tavrel::NumberFormatType::UNIT));
}

void ItemTaskActiveGiftUITpl::OnAwake() {
    ItemTaskActiveGiftUITplGen::OnAwake();
    auto face = [this](const engine::Ref<engine::Image>& image, const char* picture) {
        if (!image) return;
        auto sprite = Tavrel::uiHost().loadSprite(std::string(kChestPictures) + picture, static_cast<int>(id()));
        // A picture that fails to load leaves the image with both its old sprite and its old
        // colour; white is set only together with a new sprite.
        if (!sprite) return;
        image->setSprite(sprite);
        image->setColor(engine::Color::white());
    };
    face(c_image_gift_close, "chest_close.png");
    face(c_image_gift_canopen, "chest_open.png");
    face(c_image_gift_rewarded, "chest_done.png");
}

std::string ItemTaskActiveGiftUITpl::GetDungeonReward(const TaskDailyActiveConfig& row) {
    const auto& record = TaskProxy::getInstance().daily_active;
    // Until the first daily record arrives the dungeon id is taken as 0, so a preview can still be
    // built from the row.
    return row.rewardFor(record ? record->dungeon_id_today() : 0);
}

std::string ItemTaskActiveGiftUITpl::PreviewThings(const TaskDailyActiveConfig& row) {
    std::string things = GetDungeonReward(row);
    // With the bounty pass open, one more item is appended in the reward string's form,
    // type:id:count after a "|". A row count of 5 adds "|" + goods type + ":" + goods id + ":5".
    // This string is only for the preview; the claim request sends just the row's cfg_id.
    if (bountyPassOpen())
        things += "|" + std::to_string(static_cast<int>(ServerShared::ThingType::Goods)) + ":" +
                  std::to_string(Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_GOODS_CFG_ID) + ":" +
                  std::to_string(row.bounty_society_goods_count);
    return things;
}

void ItemTaskActiveGiftUITpl::setActiveConfig(const TaskDailyActiveConfig* row) {
    // Kept as a bare pointer for later clicks, so the config table must keep the row alive as long
    // as the chest uses it. A null row leaves the rest as it was and makes clicks do nothing.
    _active_config = row;
    if (!row) return;
    if (c_text_active) c_text_active->setText(std::to_string(row->active_value));
    int active_max = TaskDailyActiveConfig::getManager().active_max;
    // Places the chest along the bar in proportion to its points: 40 of a maximum of 100 lies at
    // 0.4 of kBarLength, and the row worth the maximum lies at its end. The casts keep the
    // division from being cut to 0, and a maximum of 0 puts the chest at the start.
    float x = active_max > 0 ? static_cast<float>(row->active_value) / static_cast<float>(active_max) * kBarLength : 0;
    node()->setAnchoredPosition({x, 0});
    const auto& record = TaskProxy::getInstance().daily_active;
    int points = record ? record->active_value() : 0;
    bool taken = record && ServerShared::GameUtils::ifTaskActiveRewardGet(row->cfg_id, record->reward_record());
    // Taken is tested first, since a claimed chest usually still has enough points and would
    // otherwise look ready to open. Reaching the value exactly is enough: with 60 points a chest
    // at 60 can open and one at 80 is closed.
    if (taken)
        setImageShow(Face::Rewarded);
    else if (points < row->active_value)
        setImageShow(Face::Closed);
    else
        setImageShow(Face::CanOpen);
}

void ItemTaskActiveGiftUITpl::setImageShow(Face face) {
    // The flag and the pictures are set together from one face, so what a click does cannot differ
    // from what the chest shows.
    _if_can_get_reward = face == Face::CanOpen;
    show(c_image_gift_close, face == Face::Closed);
    show(c_node_gift_canopen, face == Face::CanOpen);
    show(c_image_gift_rewarded, face == Face::Rewarded);
    if (!c_button_gift) return;
    engine::Image* target = face == Face::Closed    ? c_image_gift_close.get()
                            : face == Face::CanOpen ? c_image_gift_canopen.get()
                                                    : c_image_gift_rewarded.get();
    // The button's target graphic has to follow the visible face, or its press effect would be
    // applied to a hidden image.
    c_button_gift->setTargetGraphic(target);
}

void ItemTaskActiveGiftUITpl::_OnClickButton_gift() {
    ItemTaskActiveGiftUITplGen::_OnClickButton_gift();
    if (!_active_config) return;
    if (_if_can_get_reward) {
        GameSDKManager::getInstance().ReportGameEvent(
            "custom_active", "active_point_" + std::to_string(_active_config->active_value), "1");
        TaskCommand::requestGetTaskActiveReward(_active_config->cfg_id, static_cast<int>(TaskType::DAILY));
        return;
    }
    // Reached for a closed chest and for one already taken; both only show what is inside.
    Tavrel::openScreen(TitleRewardScreen{PreviewThings(*_active_config)});
}

template <class Gen, TaskType Type>
void TaskNormalPanel<Gen, Type>::OnShow() {
    Gen::OnShow();
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &TaskNormalPanel::_onTaskUpdate});
}

template <class Gen, TaskType Type>
void TaskNormalPanel<Gen, Type>::OnHide() {
    // Detached before the rows go back, so that no update can spawn rows into a panel being
    // hidden. The method must be the one attached in OnShow.
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &TaskNormalPanel::_onTaskUpdate});
    despawnRows<ItemTaskNormalUITpl>(static_cast<int>(this->id()));
    Gen::OnHide();
}

template <class Gen, TaskType Type>
void TaskNormalPanel<Gen, Type>::OnDestroyed() {
    ItemTaskNormalPool::getInstance().UnloadUnusedAsset();
    Gen::OnDestroyed();
}

template <class Gen, TaskType Type>
void TaskNormalPanel<Gen, Type>::_onTaskUpdate(const engine::Any&) {
    rebuildRows(static_cast<int>(this->id()), contentNode(this->c_transform_content), Type);
}

// The panel's methods are defined in this file, so both tabs are instantiated here; the TaskType
// argument selects the list and, in rebuildRows, the naming of the rows.
template class TaskNormalPanel<UICodeGenerate::PanelTaskMainUITplGen, TaskType::MAIN>;
template class TaskNormalPanel<UICodeGenerate::PanelTaskAchievementUITplGen, TaskType::ACHIEVEMENT>;

void PanelTaskDailyUITpl::OnAwake() {
    PanelTaskDailyUITplGen::OnAwake();
    if (!c_slider_active) return;
    // This slider runs in points and not as a fraction: 60 points are set as 60. The chests are
    // placed by the same active_max, which keeps them in line with the bar.
    c_slider_active->setRange(0, static_cast<float>(TaskDailyActiveConfig::getManager().active_max));
    c_slider_active->setInteractable(false);
}

void PanelTaskDailyUITpl::OnShow() {
    PanelTaskDailyUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &PanelTaskDailyUITpl::_onTaskUpdate});
    // Rows and chests have separate events: TASK_UPDATE rebuilds only the task rows,
    // TASK_ACTIVE_UPDATE only the points and the chests.
    Observer::getInstance().attach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &PanelTaskDailyUITpl::_onTaskActiveUpdate});
}

void PanelTaskDailyUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &PanelTaskDailyUITpl::_onTaskUpdate});
    Observer::getInstance().detach(ObserverCode::TASK_ACTIVE_UPDATE, {this, &PanelTaskDailyUITpl::_onTaskActiveUpdate});
    despawnRows<ItemTaskDailyUITpl>(static_cast<int>(id()));
    despawnRows<ItemTaskActiveGiftUITpl>(static_cast<int>(id()));
    PanelTaskDailyUITplGen::OnHide();
}

void PanelTaskDailyUITpl::_onTaskUpdate(const engine::Any&) {
    int group = static_cast<int>(id());
    despawnRows<ItemTaskDailyUITpl>(group);
    auto list = TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(TaskType::DAILY), true, true);
    // Closed features are removed before sorting and spawning, so their tasks take up neither a
    // row nor a place in the list.
    std::erase_if(list, [](const TaskInfoPtr& task) { return !dailyTaskFeatureOpen(task->task_condition()); });
    std::stable_sort(list.begin(), list.end(), taskDisplayOrder);
    engine::Node* content = c_transform_content ? c_transform_content->node() : nullptr;
    for (const auto& task : list) {
        auto* row = spawnRow<ItemTaskDailyUITpl>(content, group);
        if (!row) return;
        // Named by task, so that a pooled row reused for another task is found by that task.
        row->node()->setName("ItemTaskDailyUITpl-" + std::to_string(task->cfg_id));
        row->node()->setAsLastSibling();
        row->setTaskInfo(task);
    }
}

// Before the first daily record arrives the bar reads 0 and no chest counts as taken.
void PanelTaskDailyUITpl::_onTaskActiveUpdate(const engine::Any&) {
    const auto& record = TaskProxy::getInstance().daily_active;
    int points = record ? record->active_value() : 0;
    if (c_text_active) c_text_active->setText(std::to_string(points));
    if (c_slider_active) c_slider_active->setValueWithoutNotify(static_cast<float>(points));
    int group = static_cast<int>(id());
    // Old chests go back first, as the loop spawns one for each config row again. Their place
    // comes from setActiveConfig and not from sibling order, so no reordering is needed as it is
    // for task rows.
    TaskRowPool<ItemTaskActiveGiftUITpl>::getInstance().Despawn(group);
    engine::Node* area = c_transform_gift ? c_transform_gift->node() : nullptr;
    for (const auto& [cfg_id, row] : TaskDailyActiveConfig::ConfigMap()) {
        auto* chest = spawnRow<ItemTaskActiveGiftUITpl>(area, group);
        if (!chest) return;
        chest->node()->setName("ItemTaskActiveGiftUITpl-" + std::to_string(cfg_id));
        chest->setActiveConfig(row.get());
    }
}
