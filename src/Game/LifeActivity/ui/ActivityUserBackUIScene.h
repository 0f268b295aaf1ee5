/*
 * Declares a tabbed scene, its four panels, the row items the panels spawn, and the dialog that
 * leads to the scene. Panels own the pools and decide which rows appear and in what order; items
 * keep only what their own click needs, such as a day, a task id or a config pointer. Items are
 * reused, so SetInfo or SetDay must run after each spawn before the item is shown or clicked. What
 * a panel registers in OnShow it drops again in OnHide.
 */
#pragma once
// The returning-player activity's scene: login rewards, the day-by-day trial, gift packs and the move to a new
// server entry, one panel at a time; it opens on the last tab whose red dot shows. The invitation dialog pops up
// at login until the player first acts in the activity and leads to the scene.
//
//   ActivityUserBackUIScene::Open();

#include <string>
#include <vector>

#include "ActivityUserBackUIDialogGen.h"
#include "ActivityUserBackUISceneGen.h"
#include "Game/LifeActivity/UserBackConfigs.h"
#include "Game/Task/TaskProxy.h"
#include "ItemActivityUserBackGiftUITplGen.h"
#include "ItemActivityUserBackTriaTaskUITplGen.h"
#include "ItemActivityUserBackTrialActiveGiftUITplGen.h"
#include "ItemActivityUserBackTrialDayUITplGen.h"
#include "ItemUserBackLoginUITplGen.h"
#include "PanelActivityUserBackGiftUITplGen.h"
#include "PanelActivityUserBackLoginUITplGen.h"
#include "PanelActivityUserBackNewEntryUITplGen.h"
#include "PanelActivityUserBackTrialUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/PanelToggleControl.h"

// The count-down the three money panels share: "time left" and days, hours, minutes, seconds; at 0 the scene
// closes with "ACTIVITY_END".
namespace UserBackCountDown {
// The text for the seconds left, or none once the time is over.
std::optional<std::string> text(int32_t left);
// One second's pass: writes the text, or ends the scene.
void tick(engine::Text* label);
}  // namespace UserBackCountDown

class ItemUserBackLoginUITpl
    : public engine::FreshCloneable<ItemUserBackLoginUITpl, UICodeGenerate::ItemUserBackLoginUITplGen> {
  public:
    void OnHide() override;
    void SetInfo(const ActivityUserBackLoginConfig& row);
    int32_t day() const { return _day; }

  protected:
    void _OnClickButton_receive() override;

  private:
    // The day sent with the claim request; 0 until SetInfo has run.
    int32_t _day = 0;
};

class PanelActivityUserBackLoginUITpl : public UICodeGenerate::PanelActivityUserBackLoginUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Claimable days first, then days still ahead, then claimed ones, each by day.
    static std::vector<const ActivityUserBackLoginConfig*> sortedRows();

  private:
    void _OnUpdate(const engine::Any& = {});
    void _OnSecondsUpdate();
    // Rows go back to it on every rebuild and in OnHide; its assets are unloaded only in
    // OnDestroyed.
    Tavrel::SceneObjectPool<ItemUserBackLoginUITpl> _pool;
};

class ItemActivityUserBackGiftUITpl
    : public engine::FreshCloneable<ItemActivityUserBackGiftUITpl, UICodeGenerate::ItemActivityUserBackGiftUITplGen> {
  public:
    void OnHide() override;
    void SetInfo(ActivityUserBackGiftConfig* row);

  protected:
    void _OnClickButton_buy() override;

  private:
    void _OnBought();
    // Points into the gift config map and is not owned. While it is null, the buy click is
    // ignored.
    ActivityUserBackGiftConfig* _config = nullptr;
};

class PanelActivityUserBackGiftUITpl : public UICodeGenerate::PanelActivityUserBackGiftUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();
    Tavrel::SceneObjectPool<ItemActivityUserBackGiftUITpl> _pool;
};

// The simplest panel: its content doesn't depend on activity info, so it has only the count-down
// timer and no observer or row pool.
class PanelActivityUserBackNewEntryUITpl : public UICodeGenerate::PanelActivityUserBackNewEntryUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_go() override;

  private:
    void _OnSecondsUpdate();
};

class ItemActivityUserBackTrialDayUITpl
    : public engine::FreshCloneable<ItemActivityUserBackTrialDayUITpl,
                                    UICodeGenerate::ItemActivityUserBackTrialDayUITplGen> {
  public:
    // Also registers the red dot, so each call needs a later UnregisterRedDot() before the button
    // is reused.
    void SetDay(int day);
    void SetSelect(bool on);
    void UnregisterRedDot();
    // Public because the panel compares it with its selected day to decide which button is
    // highlighted.
    int day = 0;
    // Receives the day on a click. The panel sets it after each spawn; if it is empty, the click
    // has no effect.
    engine::Callback<void(int)> act_click;

  protected:
    void _OnClickButton_click() override;

  private:
    void redraw();
    // Set by SetDay only; redraw() combines it with _if_select to pick one of three images.
    bool _if_lock = false;
    bool _if_select = false;
};

class ItemActivityUserBackTriaTaskUITpl
    : public engine::FreshCloneable<ItemActivityUserBackTriaTaskUITpl,
                                    UICodeGenerate::ItemActivityUserBackTriaTaskUITplGen> {
  public:
    void OnHide() override;
    void SetInfo(const TaskInfoPtr& task);

  protected:
    void _OnClickButton_complete() override;

  private:
    // Id of the task shown, used for the claim request. 0 means no task yet, and the click then
    // sends nothing.
    int _task_id = 0;
};

class ItemActivityUserBackTrialActiveGiftUITpl
    : public engine::FreshCloneable<ItemActivityUserBackTrialActiveGiftUITpl,
                                    UICodeGenerate::ItemActivityUserBackTrialActiveGiftUITplGen> {
  public:
    // Length of the progress bar in layout units: a chest at the highest threshold sits at x =
    // 575. It has to match the slider's width in the layout, or chests and bar fill drift apart.
    static constexpr float kBarLength = 575.0f;
    // Closed means too few points, CanOpen enough points but not claimed, Rewarded already
    // claimed.
    enum class Look { Closed, CanOpen, Rewarded };
    // Pass move as false for a chest whose place is fixed in the layout.
    void SetInfo(const ActivityUserBackTrialActiveConfig* row, bool move);
    void UpdateState();
    // Changes the claim flag along with the picture, so calling it directly overrides what
    // UpdateState() worked out until the next update.
    void SetImageShow(Look look);
    bool canGetReward() const { return _if_can_get_reward; }

  protected:
    void _OnClickButton_gift() override;

  private:
    // Not owned; it points into the chest config map. A null row passed to SetInfo leaves the
    // earlier one in place.
    const ActivityUserBackTrialActiveConfig* _config = nullptr;
    // True only in the CanOpen look. It decides whether a click claims the reward or just previews
    // it.
    bool _if_can_get_reward = false;
};

// Shows one trial day at a time beside a points bar that covers the whole trial. Two separate
// events drive it: task updates redraw the day page, and point updates redraw the bar and chests.
// It runs no count-down.
class PanelActivityUserBackTrialUITpl : public UICodeGenerate::PanelActivityUserBackTrialUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Bound to each day button's act_click. Locked days can be selected too and then show a
    // preview.
    void _OnDayClick(int day);
    int daySelected() const { return _day_select; }

  private:
    void _UpdateTaskPage(const engine::Any& = {});
    void _UpdateLockInfo();
    void _UpdateTaskInfo();
    void _OnActiveUpdate(const engine::Any& = {});
    void _ClearItemDay();
    // The panel's id serves as the group for all three pools and for the preview icons, so
    // everything the panel spawned can be returned by that one number.
    int group() const { return static_cast<int>(id()); }

    Tavrel::SceneObjectPool<ItemActivityUserBackTrialDayUITpl> _pool_day;
    Tavrel::SceneObjectPool<ItemActivityUserBackTriaTaskUITpl> _pool_task;
    Tavrel::SceneObjectPool<ItemActivityUserBackTrialActiveGiftUITpl> _pool_active_gift;
    // The chest built into the layout. It isn't pooled and stays across hide and show.
    engine::Ref<ItemActivityUserBackTrialActiveGiftUITpl> _item_gift_special;
    // The buttons now in use, kept so that their selection can be updated and their red dots
    // unregistered. Empty it only through _ClearItemDay().
    std::vector<engine::Ref<ItemActivityUserBackTrialDayUITpl>> _lst_item_day;
    // Holds only the spawned chests; the special one is updated separately.
    std::vector<engine::Ref<ItemActivityUserBackTrialActiveGiftUITpl>> _lst_active_gift;
    // Counts from 1, like the configured days.
    int _day_select = 1;
};

class ActivityUserBackUIScene : public UICodeGenerate::ActivityUserBackUISceneGen {
  public:
    // Keys under which the panels are registered with _panel_control; shownTab() returns one of
    // them while a registered tab is shown.
    enum Tab { TAB_LOGIN = 0, TAB_TRIAL = 1, TAB_GIFT = 2, TAB_NEW_ENTRY = 3 };
    // The parameter is not read.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnPush(const engine::Any& param = {}) override;
    int shownTab() const { return _panel_control.GetCurrentShowType(); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_help() override;
    void _OnClickButton_login(bool on) override;
    void _OnClickButton_trial(bool on) override;
    void _OnClickButton_gift(bool on) override;
    void _OnClickButton_new_entry(bool on) override;

  private:
    // Needed after every toggle change, because the on and off pictures are separate images that
    // are switched here.
    void refreshTabImages();
    Tavrel::PanelToggleControl _panel_control;
};

// The invitation itself holds no state: it logs that it was shown, and its jump button replaces it
// with the scene.
class ActivityUserBackUIDialog : public UICodeGenerate::ActivityUserBackUIDialogGen {
  public:
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_jump() override;
};
