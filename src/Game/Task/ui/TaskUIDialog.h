#pragma once
// The task dialog: main, daily and achievement tasks in three tabs. Showing it picks the tab the caller asked
// for (a TaskTab, or its number as text), else the first tab with something to claim, else main. Rows claim
// through TaskCommand and redraw when the task store changes.

#include <string>

#include "Game/Task/TaskScreens.h"
#include "TaskUIDialogGen.h"

class PanelTaskMainUITpl;
class PanelTaskDailyUITpl;
class PanelTaskAchievementUITpl;

class TaskUIDialog : public UICodeGenerate::TaskUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Task/TaskUIDialog";
    // Opens the dialog as a pop-up; the parameter picks the tab ("0", "1", "2"), empty for the default.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickbtn_close() override;
    void _OnClickToggle_main(bool on) override;
    void _OnClickToggle_daily(bool on) override;
    void _OnClickToggle_achievement(bool on) override;

  private:
    TaskTab chooseTab() const;
    void switchTo(TaskTab tab);

    engine::Ref<PanelTaskMainUITpl> _panel_main;
    engine::Ref<PanelTaskDailyUITpl> _panel_daily;
    engine::Ref<PanelTaskAchievementUITpl> _panel_achievement;
};
