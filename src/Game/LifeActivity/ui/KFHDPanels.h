#pragma once
// The six tabs of the server-opening event: the QMKH task board with its points bar and skin reward, the hero
// claim, the fight-value race, and the charge, spend and charge-streak task lists. Each shown tab follows the
// task store (or the hero roster) and counts its own time down once a second; when that runs out it toasts
// "ACTIVITY_END" and leaves the scene.

#include <array>
#include <map>
#include <vector>

#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/LifeActivity/KFHDConfigs.h"
#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/Rank/widgets/RankDialogBindings.h"
#include "Game/Task/TaskProxy.h"
#include "ItemKFHDChargeKeepGiftUITplGen.h"
#include "ItemKFHDTaskUITplGen.h"
#include "ItemQMKHActiveGiftUITplGen.h"
#include "ItemQMKHTaskUITplGen.h"
#include "ItemTSHJTaskUITplGen.h"
#include "ItemTSJLHeroGetUITplGen.h"
#include "ItemTSJLHeroUITplGen.h"
#include "PanelKFHDChargeKeepUITplGen.h"
#include "PanelKFHDChargeUITplGen.h"
#include "PanelKFHDCostUITplGen.h"
#include "PanelQMKHUITplGen.h"
#include "PanelTSHJUITplGen.h"
#include "PanelTSJLUITplGen.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;
class IconHero02UITpl;

namespace KFHDCountDown {
// "Time left: " and the days, hours, minutes and seconds of a tab; none once its time is over.
std::optional<std::string> text(int32_t left);
// The time of a tab as it is shown, before its first second has passed; nothing once its time is over.
void write(ServerShared::KFHDType type, engine::Text* label);
// One second's pass of a shown tab: writes the text, or toasts and leaves the scene.
void tick(ServerShared::KFHDType type, engine::Text* label);
}  // namespace KFHDCountDown

// ---- charge, spend and charge streak ----

class ItemKFHDTaskUITpl : public engine::FreshCloneable<ItemKFHDTaskUITpl, UICodeGenerate::ItemKFHDTaskUITplGen> {
  public:
    void OnHide() override;
    void SetTaskInfo(const TaskInfoPtr& task);
    int task_id = 0;

  protected:
    void _OnClickButton_accept() override;
    void _OnClickButton_complete() override;
};

template <class Gen, ServerShared::KFHDType Tab, ServerShared::TaskType Type>
class KFHDTaskListPanel : public Gen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  private:
    void _OnTaskUpdate(const engine::Any& = {});
    void _OnSecond();
    Tavrel::SceneObjectPool<ItemKFHDTaskUITpl> pool;
};

class PanelKFHDChargeUITpl : public KFHDTaskListPanel<UICodeGenerate::PanelKFHDChargeUITplGen,
                                                      ServerShared::KFHDType::CHARGE, ServerShared::TaskType::KFCZ> {};
class PanelKFHDCostUITpl : public KFHDTaskListPanel<UICodeGenerate::PanelKFHDCostUITplGen, ServerShared::KFHDType::COST,
                                                    ServerShared::TaskType::KFXF> {};

class ItemKFHDChargeKeepGiftUITpl
    : public engine::FreshCloneable<ItemKFHDChargeKeepGiftUITpl, UICodeGenerate::ItemKFHDChargeKeepGiftUITplGen> {
  public:
    // The bar's length when the chest stands in no holder yet; in one, the holder's width.
    static constexpr float kBarLength = 546.0f;
    void SetTaskInfo(const TaskInfoPtr& task);
    bool canGetReward() const { return _if_can_get_reward; }

  protected:
    void _OnClickButton_gift() override;

  private:
    TaskInfoPtr _task_info;
    bool _if_can_get_reward = false;
};

class PanelKFHDChargeKeepUITpl : public UICodeGenerate::PanelKFHDChargeKeepUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_day_box() override;
    void _OnClickButton_goto() override;

  private:
    void _OnTaskUpdate(const engine::Any& = {});
    void _OnSecond();
    Tavrel::SceneObjectPool<ItemKFHDChargeKeepGiftUITpl> pool;
    std::array<engine::Ref<UIThingClickTips>, 2> lst_thing;
    TaskInfoPtr free_gift;
    Tavrel::ISpineHero* spine_hero = nullptr;  // stands over the streak bar while the panel shows
};

// ---- fight-value race ----

class ItemTSHJTaskUITpl : public engine::FreshCloneable<ItemTSHJTaskUITpl, UICodeGenerate::ItemTSHJTaskUITplGen> {
  public:
    void OnHide() override;
    void SetTaskInfo(const TaskInfoPtr& task);

  protected:
    void _OnClickButton_complete() override;

  private:
    int _task_id = 0;
};

class PanelTSHJUITpl : public UICodeGenerate::PanelTSHJUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_rank() override;
    void _OnClickButton_reward() override;

  private:
    void _onTaskUpdate(const engine::Any& = {});
    void _OnSecond();
    Tavrel::SceneObjectPool<ItemTSHJTaskUITpl> _pool;
};

class ItemTSHJRankRewardUITpl
    : public engine::FreshCloneable<ItemTSHJRankRewardUITpl, UICodeGenerate::ItemRankRewardUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ActivityTshjRankRewardConfig& row);

  private:
    std::array<engine::Ref<UIThingClickTips>, 3> _lst_reward;
};

// The race's rank bands and what each earns; the rank reward dialog's template with rows of this feature.
class TSHJRewardUIDialog : public UICodeGenerate::RankRewardUIDialogGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_ok() override;

  private:
    Tavrel::SceneObjectPool<ItemTSHJRankRewardUITpl> _pool;
};

// ---- QMKH ----

class ItemQMKHTaskUITpl : public engine::FreshCloneable<ItemQMKHTaskUITpl, UICodeGenerate::ItemQMKHTaskUITplGen> {
  public:
    void SetConfig(const ActivityQmkhTaskLockConfig& lock);
    int taskId() const { return _task_id; }

  protected:
    void _OnClickButton_get_reward() override;

  private:
    void _DestroyEffect();
    int _task_id = 0;
    // Bumped at every fill, so an icon that arrives for an earlier fill of this pooled row is dropped.
    int _fill = 0;
};

class ItemQMKHActiveGiftUITpl
    : public engine::FreshCloneable<ItemQMKHActiveGiftUITpl, UICodeGenerate::ItemQMKHActiveGiftUITplGen> {
  public:
    static constexpr float kBarLength = 725.0f;
    void SetActiveConfig(const ActivityQmkhTaskActiveConfig* row);
    bool canGetReward() const { return _if_can_get_reward; }

  protected:
    void _OnClickButton_get() override;

  private:
    const ActivityQmkhTaskActiveConfig* _active_config = nullptr;
    bool _if_can_get_reward = false;
};

class PanelQMKHUITpl : public UICodeGenerate::PanelQMKHUITplGen {
  public:
    static constexpr int SKIN_AWARD_CFG_ID = 0;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    bool canGetSkin() const { return _if_can_get_skin; }

  protected:
    void _OnClickButton_head() override;

  private:
    void _OnTaskUpdate(const engine::Any& = {});
    void _OnSecond();
    void _ShowActiveInfo();
    void _ShowTask();
    void _ShowRewardSkin(const ActivityQmkhTaskActiveConfig& row);
    void _DestroyEffect();
    std::string _skin_reward;
    bool _if_can_get_skin = false;
    Tavrel::ISpineHero* _spine_hero = nullptr;  // the skin's hero, while the panel shows
    Tavrel::SceneObjectPool<ItemQMKHTaskUITpl> _task_pool;
    Tavrel::SceneObjectPool<ItemQMKHActiveGiftUITpl> _gift_pool;
};

// ---- hero claim ----

// One object per hero quality level; showing a level shows its object only.
class QualityLevelObjGroup {
  public:
    void AddObj(ServerShared::HeroQualityLevel level, engine::Node* obj);
    void ShowQualityLevel(ServerShared::HeroQualityLevel level);
    void ShowQualityLevel(int32_t level) { ShowQualityLevel(static_cast<ServerShared::HeroQualityLevel>(level)); }

  private:
    std::map<ServerShared::HeroQualityLevel, engine::Node*> _objs;
};

class ItemTSJLHeroGetUITpl
    : public engine::FreshCloneable<ItemTSJLHeroGetUITpl, UICodeGenerate::ItemTSJLHeroGetUITplGen> {
  public:
    void OnAwake() override;
    void SetQualityLevel(ServerShared::HeroQualityLevel level);

  private:
    void _SetQuality(ServerShared::QualityType quality);
    QualityLevelObjGroup _quality_level_group;
};

class ItemTSJLHeroUITpl : public engine::FreshCloneable<ItemTSJLHeroUITpl, UICodeGenerate::ItemTSJLHeroUITplGen> {
  public:
    void OnAwake() override;
    void SetHero(const HeroRef& hero);
    void SetQualityLevel(int32_t level);
    bool hasHero() const { return _has_hero; }

  private:
    engine::Ref<IconHero02UITpl> _icon;
    bool _has_hero = false;
};

class PanelTSJLUITpl : public UICodeGenerate::PanelTSJLUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    ServerShared::HeroQualityLevel selected() const { return _quality_level_select; }

  protected:
    void _OnClickToggle_2(bool on) override;
    void _OnClickToggle_3(bool on) override;
    void _OnClickToggle_4(bool on) override;
    void _OnClickToggle_5(bool on) override;
    void _OnClickToggle_6(bool on) override;
    void _OnClickToggle_7(bool on) override;
    void _OnClickButton_get_reward() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecond();
    void _pick(ServerShared::HeroQualityLevel level, bool on);
    QualityLevelObjGroup _quality_level_group;
    ServerShared::HeroQualityLevel _quality_level_select = ServerShared::HeroQualityLevel::R;
    engine::Ref<ItemTSJLHeroGetUITpl> _item_hero_get;
    std::vector<engine::Ref<ItemTSJLHeroUITpl>> _lst_item_hero;
    std::vector<std::pair<ServerShared::HeroQualityLevel, engine::Ref<engine::Toggle>>> _dic__quality_level__toggle;
};
