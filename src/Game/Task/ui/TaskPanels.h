#pragma once
// The three tab panels of the task dialog and their rows. A panel lists its type's tasks, sorted in display
// order, and rebuilds them on every TASK_UPDATE while it is shown; the daily panel also draws the day's
// activity bar with its chests. Rows come from pools and go back when a panel redraws or hides.

#include <array>
#include <memory>

#include "Game/Item/Thing.h"
#include "Game/Task/TaskConfig.h"
#include "Game/Task/TaskProxy.h"
#include "ItemTaskActiveGiftUITplGen.h"
#include "ItemTaskDailyUITplGen.h"
#include "ItemTaskNormalUITplGen.h"
#include "ItemTaskRewardUITplGen.h"
#include "PanelTaskAchievementUITplGen.h"
#include "PanelTaskDailyUITplGen.h"
#include "PanelTaskMainUITplGen.h"
#include "engine/core/Ref.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

// A main or achievement task: its text, progress, first three reward items and the go/claim buttons.
class ItemTaskNormalUITpl : public engine::FreshCloneable<ItemTaskNormalUITpl, UICodeGenerate::ItemTaskNormalUITplGen> {
  public:
    static constexpr std::size_t kRewardIcons = 3;
    void OnAwake() override;
    void setTaskInfo(const TaskInfoPtr& task);
    int taskId() const { return _task_id; }

  protected:
    void _OnClickButton_accept() override;
    void _OnClickButton_complete() override;

  private:
    int _task_id = 0;
    std::array<engine::Ref<UIThingClickTips>, kRewardIcons> _ui_thing_list;
};

// A daily task: as above with one reward item, the activity points it gives and the claimed mask.
class ItemTaskDailyUITpl : public engine::FreshCloneable<ItemTaskDailyUITpl, UICodeGenerate::ItemTaskDailyUITplGen> {
  public:
    void OnAwake() override;
    void setTaskInfo(const TaskInfoPtr& task);
    int taskId() const { return _task_id; }

  protected:
    void _OnClickButton_accept() override;
    void _OnClickButton_complete() override;
    void _OnClickButton_view_ad() override;

  private:
    int _task_id = 0;
    engine::Ref<UIThingClickTips> _ui_thing;
};

// A chest on the daily activity bar: closed, ready to open, or taken.
class ItemTaskActiveGiftUITpl
    : public engine::FreshCloneable<ItemTaskActiveGiftUITpl, UICodeGenerate::ItemTaskActiveGiftUITplGen> {
  public:
    static constexpr float kBarLength = 522;
    void OnAwake() override;
    void setActiveConfig(const TaskDailyActiveConfig* row);
    bool canGetReward() const { return _if_can_get_reward; }
    // The chest's items on the player's day: its campaign-stage reward, else its plain reward.
    static std::string GetDungeonReward(const TaskDailyActiveConfig& row);
    // What a chest that cannot be opened shows: its items, and the bounty society's goods while that runs.
    static std::string PreviewThings(const TaskDailyActiveConfig& row);

  protected:
    void _OnClickButton_gift() override;

  private:
    enum class Face { Closed, CanOpen, Rewarded };
    void setImageShow(Face face);
    const TaskDailyActiveConfig* _active_config = nullptr;
    bool _if_can_get_reward = false;
};

// A reward cell: an item's icon and its count.
class ItemTaskRewardUITpl : public engine::FreshCloneable<ItemTaskRewardUITpl, UICodeGenerate::ItemTaskRewardUITplGen> {
  public:
    void showThing(const ThingPtr& thing);
};

template <class Row>
class TaskRowPool : public Tavrel::SceneObjectPoolAutoSetTemplate<Row> {
  public:
    TaskRowPool();
    static TaskRowPool& getInstance() {
        return engine::instanceUntilStartOver<TaskRowPool>([] { return new TaskRowPool; });
    }
};

// Shared by the main and achievement panels.
using ItemTaskNormalPool = TaskRowPool<ItemTaskNormalUITpl>;

// The main and achievement tabs: the type's tasks in progress and claimable, claimed ones left out.
template <class Gen, ServerShared::TaskType Type>
class TaskNormalPanel : public Gen {
  public:
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  private:
    void _onTaskUpdate(const engine::Any& = {});
};

class PanelTaskMainUITpl : public TaskNormalPanel<UICodeGenerate::PanelTaskMainUITplGen, ServerShared::TaskType::MAIN> {
};
class PanelTaskAchievementUITpl
    : public TaskNormalPanel<UICodeGenerate::PanelTaskAchievementUITplGen, ServerShared::TaskType::ACHIEVEMENT> {};

class PanelTaskDailyUITpl : public UICodeGenerate::PanelTaskDailyUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void _onTaskUpdate(const engine::Any& = {});
    void _onTaskActiveUpdate(const engine::Any& = {});
};

// Whether a daily task's feature is open to the player; tasks of closed features get no row.
bool dailyTaskFeatureOpen(int task_condition);
