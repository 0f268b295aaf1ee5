/*
 * Runs the task dialog: it attaches the three tab panels once, picks a tab each time the dialog
 * shows, and keeps at most one panel visible. Opening the dialog and tapping a toggle take the
 * same path, through a toggle handler into switchTo, which hides the three panels, shows the
 * chosen one and logs the click. Hiding the dialog hides the panels too.
 */
#include "Game/Task/ui/TaskUIDialog.h"

#include "Game/Task/TaskProxy.h"
#include "Game/Task/TaskScreens.h"
#include "Game/Task/ui/TaskPanels.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using ServerShared::TaskType;

namespace {
// Both objects are built at static initialisation: this one ties the class to its prefab path, the
// next turns a TaskScreen request into a call of Open.
const Tavrel::ScreenClass<TaskUIDialog> kTask{TaskUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<TaskScreen> kTaskScreen{[](const TaskScreen& s) { TaskUIDialog::Open(s.param); }};

constexpr float kMaskAlpha = 0.7f;

template <class Panel, class Binder>
Panel* attach(const engine::Ref<Binder>& binder) {
    // A missing binder gives a null panel, which setVisible passes over.
    if (!binder) return nullptr;
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node());
}

template <class Panel>
void setVisible(const engine::Ref<Panel>& panel, bool on) {
    if (panel) panel->SetVisible(on);
}
}  // namespace

void TaskUIDialog::Open(const std::string& param) {
    Tavrel::PopUpOptions options;
    // An empty param is left unset, because chooseTab would take even an empty string as a tab
    // number and never reach its check for claimable rewards.
    if (!param.empty()) options.param = param;
    options.mask_alpha = kMaskAlpha;
    Tavrel::PopUpManager::instance().AddPopUp<TaskUIDialog>(options);
}

void TaskUIDialog::OnAwake() {
    TaskUIDialogGen::OnAwake();
    _panel_main = attach<PanelTaskMainUITpl>(c_paneltaskmainuitpl);
    _panel_daily = attach<PanelTaskDailyUITpl>(c_paneltaskdailyuitpl);
    _panel_achievement = attach<PanelTaskAchievementUITpl>(c_paneltaskachievementuitpl);
    // The tab dots are bound here as well as by path, so they light whatever name the dialog's object has.
    auto& dots = Tavrel::RedDotManager::instance();
    if (c_image_rp_main)
        dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_MAIN, "", c_image_rp_main->node());
    if (c_image_rp_daily)
        dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_DAILY, "", c_image_rp_daily->node());
    if (c_image_rp_achievement)
        dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::TASK_DIALOG__TOGGLE_ACHIVEMENT, "",
                                     c_image_rp_achievement->node());
}

// A given parameter wins over claimable rewards, and the text "1" and the int 1 pick the same tab.
// Without one, main is asked before daily and daily before achievement, so main wins when several
// have something to claim.
TaskTab TaskUIDialog::chooseTab() const {
    if (_show_param.is<TaskTab>()) return _show_param.get<TaskTab>();
    if (_show_param.is<std::string>())
        return static_cast<TaskTab>(engine::parseLenient<int>(_show_param.get<std::string>()));
    if (_show_param.is<int>()) return static_cast<TaskTab>(_show_param.get<int>());
    auto& store = TaskProxy::getInstance();
    if (store.haveTypeTaskReward(TaskType::MAIN)) return TaskTab::MAIN;
    if (store.haveTypeTaskReward(TaskType::DAILY)) return TaskTab::DAILY;
    if (store.haveTypeTaskReward(TaskType::ACHIEVEMENT)) return TaskTab::ACHIEVEMENT;
    return TaskTab::MAIN;
}

void TaskUIDialog::OnShowDialog(const engine::Any& param) {
    TaskUIDialogGen::OnShowDialog(param);
    TaskTab tab = chooseTab();
    // Set without notifying, as the handler is called directly below; a notification could run
    // switchTo a second time, with its sound and log entry.
    if (c_toggle_main) c_toggle_main->setIsOnWithoutNotify(tab == TaskTab::MAIN);
    if (c_toggle_daily) c_toggle_daily->setIsOnWithoutNotify(tab == TaskTab::DAILY);
    if (c_toggle_achievement) c_toggle_achievement->setIsOnWithoutNotify(tab == TaskTab::ACHIEVEMENT);
    switch (tab) {
        case TaskTab::DAILY:
            _OnClickToggle_daily(true);
            break;
        case TaskTab::ACHIEVEMENT:
            _OnClickToggle_achievement(true);
            break;
        // A value that names none of the tabs also ends up on the main panel.
        default:
            _OnClickToggle_main(true);
    }
}

void TaskUIDialog::OnHideDialog() {
    if (c_toggle_daily) c_toggle_daily->setIsOnWithoutNotify(false);
    if (c_toggle_achievement) c_toggle_achievement->setIsOnWithoutNotify(false);
    setVisible(_panel_main, false);
    setVisible(_panel_daily, false);
    setVisible(_panel_achievement, false);
    TaskUIDialogGen::OnHideDialog();
}

void TaskUIDialog::switchTo(TaskTab tab) {
    postSound("btn_switch1");
    // The three are hidden first, so picking the tab that is already open hides its panel and
    // shows it again.
    setVisible(_panel_main, false);
    setVisible(_panel_daily, false);
    setVisible(_panel_achievement, false);
    if (tab == TaskTab::MAIN) setVisible(_panel_main, true);
    if (tab == TaskTab::DAILY) setVisible(_panel_daily, true);
    if (tab == TaskTab::ACHIEVEMENT) setVisible(_panel_achievement, true);
    // Indexed by the tab's number, so the names must keep the order of TaskTab; the handlers pass
    // just its three named tabs.
    static constexpr const char* kClickNames[] = {"task_main", "task_daily", "task_achievenment"};
    Tavrel::LogService::LogButtonClick(kClickNames[static_cast<int>(tab)]);
}

void TaskUIDialog::_OnClickToggle_main(bool on) {
    // The call for a toggle going off is dropped, so that one tab change runs switchTo once, for
    // the toggle going on.
    if (!on) return;
    TaskUIDialogGen::_OnClickToggle_main(on);
    switchTo(TaskTab::MAIN);
}

void TaskUIDialog::_OnClickToggle_daily(bool on) {
    if (!on) return;
    TaskUIDialogGen::_OnClickToggle_daily(on);
    switchTo(TaskTab::DAILY);
}

void TaskUIDialog::_OnClickToggle_achievement(bool on) {
    if (!on) return;
    TaskUIDialogGen::_OnClickToggle_achievement(on);
    switchTo(TaskTab::ACHIEVEMENT);
}

void TaskUIDialog::_OnClickbtn_close() {
    TaskUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
