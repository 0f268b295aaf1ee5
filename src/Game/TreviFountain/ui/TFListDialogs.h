/*
 * Declares three pop-up dialogs and the row widgets they list, with each dialog owning a pool of
 * its own row type. A row is filled through one public call and has fields for the pack, task or
 * reward it stands for, which its button handlers can reach without going back to the dialog. Each
 * dialog's private refresh method has a defaulted payload argument, so one method can serve as an
 * event handler and also be called directly.
 */
#pragma once
// The wishing fountain's three lists: its gift packs (packs with purchases left first), its tasks (a task with
// a price is bought rather than done) and the feedback rewards unlocked by a number of wishes (claimable first).

#include <memory>

#include "ActivityProtocol.pb.h"
#include "Game/Task/TaskProxy.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "ItemFeedBackUITplGen.h"
#include "ItemTFGiftUITplGen.h"
#include "ItemTFTaskUITplGen.h"
#include "TFFeedBackUIDialogGen.h"
#include "TFGiftUIDialogGen.h"
#include "TFTaskUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

class ItemTFGiftUITpl : public engine::FreshCloneable<ItemTFGiftUITpl, UICodeGenerate::ItemTFGiftUITplGen> {
  public:
    void OnHide() override;
    // `count` is the purchases made within the pack's limit period.
    void SetInfo(const TreviFountainProxy::GiftConfig& pack, int32_t count);

  protected:
    void _OnClickButton_buy() override;

  private:
    void _OnBought();
    // Held by value, so the row has its own pack and does not depend on how long the reference
    // given to SetInfo stays valid.
    TreviFountainProxy::GiftConfig _config;
};

class TFGiftUIDialog : public UICodeGenerate::TFGiftUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_ok() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<ItemTFGiftUITpl> _pool;
};

class ItemTFTaskUITpl : public engine::FreshCloneable<ItemTFTaskUITpl, UICodeGenerate::ItemTFTaskUITplGen> {
  public:
    void OnAwake() override;
    void OnHide() override;
    void SetContent(const TaskInfoPtr& task);

  protected:
    void _OnClickButton_link() override;
    void _OnClickButton_receive_reward() override;
    void _OnClickButton_buy() override;

  private:
    // Passed by value from _ReadPrice to _ShowBuyButton; two_prices starts false, so a second
    // price appears only when it is set explicitly.
    struct Price {
        std::string price, full;
        bool two_prices = false;
    };
    Price _ReadPrice(const ITaskConfig& config);
    void _ShowProgress(const ITaskConfig& config, int64_t cur, std::string_view colour);
    void _ShowBuyButton(ServerShared::TaskState state, const Price& price);
    void _ShowTaskButton(ServerShared::TaskState state);
    void _CheckLink();
    TaskInfoPtr _task_info;
};

class TFTaskUIDialog : public UICodeGenerate::TFTaskUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  private:
    void _OnTaskUpdate(const engine::Any& = {});
    Tavrel::SceneObjectPool<ItemTFTaskUITpl> _pool;
};

class ItemFeedBackUITpl : public engine::FreshCloneable<ItemFeedBackUITpl, UICodeGenerate::ItemFeedBackUITplGen> {
  public:
    void OnAwake() override;
    void UpdateTaskInfo(const TFFeedBackTaskConfig* row);

  protected:
    void _OnClickButton_complete() override;

  private:
    // The row has plain numbers here and no pointer to the config passed to UpdateTaskInfo, so
    // nothing it stores can dangle when that config goes away. Zero means it has not been filled
    // yet.
    int32_t _task_id = 0;
    int32_t _wish_times = 0;
    engine::Ref<UIThingClickTips> _ui_thing;
};

class TFFeedBackUIDialog : public UICodeGenerate::TFFeedBackUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    // The rows as listed: claimable, then in progress, then claimed, each by reward id.
    static std::vector<TFFeedBackTaskConfig> _GetSortFeedBackTask();

  private:
    void _TaskUpdate(const engine::Any& = {});
    void OnSecondsUpdate();
    // A full copy of the season's config, which later changes to the source message do not reach.
    ProtoMessage::MsgActivityTreviFountainGlobalConfig _active_config;
    Tavrel::SceneObjectPool<ItemFeedBackUITpl> _pool;
};
