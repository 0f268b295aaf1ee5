#pragma once
// The small templates of the hot activity scene: a tab button per running activity with its red dot, a task
// row (progress, rewards, claim, go or disabled button), a day gift standing on the charge-keep bar at the
// place of its target, and the hot shop's shelves of up to four goods sold for gold.

#include <optional>
#include <string>
#include <vector>

#include "Game/Activity/HotActivityProxy.h"
#include "Game/Shop/widgets/ShopCells.h"
#include "HotActivityButtonIconUITplGen.h"
#include "ItemHotActivityTaskUITplGen.h"
#include "ItemShopChuChuangTiaoUITplGen.h"
#include "ItemTaskActiveGiftUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

class HotActivityButtonIconUITpl
    : public engine::FreshCloneable<HotActivityButtonIconUITpl, UICodeGenerate::HotActivityButtonIconUITplGen> {
  public:
    void UpdateInfo(ActivityHotId act_id, const std::string& name, const std::string& icon_none,
                    const std::string& icon_select, engine::Callback<void(ActivityHotId)> on_click);
    void UpdateRedDot();
    void SetSelect(bool selected);
    ActivityHotId activityId() const { return _act_id; }

  protected:
    void _OnClickButton_click() override;

  private:
    ActivityHotId _act_id = ActivityHotId::NONE;
    engine::Callback<void(ActivityHotId)> _on_click;
};

class ItemHotActivityTaskUITpl
    : public engine::FreshCloneable<ItemHotActivityTaskUITpl, UICodeGenerate::ItemHotActivityTaskUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const TaskInfoPtr& task_info);
    void CheckLink();

  protected:
    void _OnClickButton_receive_reward() override;
    void _OnClickButton_link() override;

  private:
    std::string link() const;
    TaskInfoPtr _task_info;
};

// A day gift of the charge-keep bar, on the task screens' gift template.
class ItemHotActivityRechargeGiftUITpl
    : public engine::FreshCloneable<ItemHotActivityRechargeGiftUITpl, UICodeGenerate::ItemTaskActiveGiftUITplGen> {
  public:
    // The length of the bar from its origin to the full target.
    static constexpr float kBarLength = 566;

    void OnAwake() override;
    void setActiveConfig(const ProtoMessage::MsgActivityHotTaskConfig* config, int active_max);
    void setImageShow(engine::Node* look);
    bool canGetReward() const { return _if_can_get_reward; }

  protected:
    void _OnClickButton_gift() override;

  private:
    std::optional<ProtoMessage::MsgActivityHotTaskConfig> _active_config;
    bool _if_can_get_reward = false;
};

class ItemHotActivityShopBuyUITpl : public ShopCell<ItemHotActivityShopBuyUITpl> {
  public:
    void UpdateInfo(const ProtoMessage::MsgActivityHotShopConfig& config, int bought);

  protected:
    void _OnClickButton_click() override;

  private:
    std::optional<ProtoMessage::MsgActivityHotShopConfig> _config;
};

class ItemHotActivityShopBuyShelfUITpl
    : public engine::FreshCloneable<ItemHotActivityShopBuyShelfUITpl, UICodeGenerate::ItemShopChuChuangTiaoUITplGen> {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void UpdateInfo(const std::vector<ProtoMessage::MsgActivityHotShopConfig>& goods);
    std::vector<ItemHotActivityShopBuyUITpl*> cells() const;

  private:
    Tavrel::SceneObjectPool<ItemHotActivityShopBuyUITpl> _pool;
};
