#pragma once
// The growth-task dialog: the first open growth task (type 4), in progress before complete, with its progress,
// up to three reward items, a go button that follows the task's link and closes the dialog, and a claim button
// once it is done. It redraws on every task update while shown; the lobby's growth button opens it.
//
//   GrowUpTaskUIDialog::Open();

#include <array>
#include <string>

#include "Game/Task/TaskProxy.h"
#include "GrowUpTaskUIDialogGen.h"
#include "ItemGrowUpUITplGen.h"
#include "engine/core/Ref.h"

class UIThingClickTips;

class ItemGrowUpUITpl : public engine::FreshCloneable<ItemGrowUpUITpl, UICodeGenerate::ItemGrowUpUITplGen> {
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

class GrowUpTaskUIDialog : public UICodeGenerate::GrowUpTaskUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Task/GrowUpTaskUIDialog";
    // The parameter is not read.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    ItemGrowUpUITpl* view() const { return _item_grow_up_ui_tpl.get(); }

  private:
    void _onTaskUpdate(const engine::Any& = {});
    engine::Ref<ItemGrowUpUITpl> _item_grow_up_ui_tpl;
};
