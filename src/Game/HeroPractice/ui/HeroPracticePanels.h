/*
 * Each panel owns a pool of one row class plus a cached sub-activity configuration, and passes its
 * rows the data to show. A row keeps what a later tap needs, as a copied config or just a task id,
 * so its tap handler does not have to ask the panel. Pooled rows are grouped by the panel's id,
 * and rows() reads that same group. Tearing a row down also returns its reward icons, which do not
 * belong to it.
 */
#pragma once
// The tab panels of the hero practice scene that list rows: the awakening tasks of the featured hero, the
// summon-count track and the season's gifts. Each redraws whole on every configuration or state event while it
// is shown and counts down to its sub-activity's end.

#include <optional>

#include "ActivityProtocol.pb.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "ItemAwakeTaskUITplGen.h"
#include "ItemHeroPracticeGiftUITplGen.h"
#include "ItemSummonCountAwardUITplGen.h"
#include "PanelAwakeTaskUITplGen.h"
#include "PanelHeroPracticeGiftUITplGen.h"
#include "PanelSummonCountTaskUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class IconHero02UITpl;

class ItemAwakeTaskUITpl : public engine::FreshCloneable<ItemAwakeTaskUITpl, UICodeGenerate::ItemAwakeTaskUITplGen> {
  public:
    void ShowInfo(int32_t hero_cid, const AwakeTaskConfig& task);
    const AwakeTaskConfig& task() const { return _config; }
    void OnDestroyed() override;

  protected:
    void _OnClickButton_receive() override;

  private:
    // Held by value, so a tap can still read the task after the redraw that supplied it has
    // finished.
    AwakeTaskConfig _config;
};

class PanelAwakeTaskUITpl : public engine::FreshCloneable<PanelAwakeTaskUITpl, UICodeGenerate::PanelAwakeTaskUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Bound once to the hero icon in OnAwake; whether it opens the summon tab depends on the
    // hero's progress and on that activity being open.
    void OnClickIcon();
    std::vector<ItemAwakeTaskUITpl*> rows() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    // Kept apart from _UpdateInfo because it is scheduled for the next frame, once the icon is
    // awake.
    void _ShowHeroIcon();
    void OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemAwakeTaskUITpl> _pool;
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
    // Refers to a component on the panel's own node, not to a pooled row, and stays empty when
    // that node is absent.
    engine::Ref<IconHero02UITpl> _activity_hero;
};

class ItemSummonCountAwardUITpl
    : public engine::FreshCloneable<ItemSummonCountAwardUITpl, UICodeGenerate::ItemSummonCountAwardUITplGen> {
  public:
    void ShowConfig(const ProtoMessage::MsgActivityHeroPracticeSummonCountConfig& task, bool first, bool last);
    int32_t taskId() const { return _task_id; }
    void OnDestroyed() override;

  protected:
    void _OnClickButton_receive() override;

  private:
    // Zero until ShowConfig has run, and overwritten each time the row is reused.
    int32_t _task_id = 0;
};

class PanelSummonCountTaskUITpl
    : public engine::FreshCloneable<PanelSummonCountTaskUITpl, UICodeGenerate::PanelSummonCountTaskUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ItemSummonCountAwardUITpl*> rows() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemSummonCountAwardUITpl> _pool;
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
};

class ItemHeroPracticeGiftUITpl
    : public engine::FreshCloneable<ItemHeroPracticeGiftUITpl, UICodeGenerate::ItemHeroPracticeGiftUITplGen> {
  public:
    // The caller passes bought from BoughtCount, so the choice between the daily and the seasonal
    // counter is made in one place.
    void SetInfo(const ProtoMessage::MsgActivityHeroPracticeGiftConfig& gift, int32_t bought);
    const ProtoMessage::MsgActivityHeroPracticeGiftConfig& gift() const { return _config; }
    void OnDestroyed() override;

  protected:
    void _OnClickButton_buy() override;

  private:
    ProtoMessage::MsgActivityHeroPracticeGiftConfig _config;
};

class PanelHeroPracticeGiftUITpl
    : public engine::FreshCloneable<PanelHeroPracticeGiftUITpl, UICodeGenerate::PanelHeroPracticeGiftUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ItemHeroPracticeGiftUITpl*> rows() const;
    // Bought this season, or today for a daily gift.
    static int32_t BoughtCount(const ProtoMessage::MsgActivityHeroPracticeGiftConfig& gift);

  private:
    void _UpdateInfo(const engine::Any& = {});
    // Adds only the gifts whose sold-out state equals the argument, so both values are needed for
    // the full list.
    void _AddGiftItem(bool sold_out);
    void OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemHeroPracticeGiftUITpl> _pool;
    // Empty while no configuration is found; the per-second method then skips the countdown.
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
};
