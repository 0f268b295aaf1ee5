#pragma once
// The template activity centre: a title, one tab per visible activity and the panel of the chosen one (the
// rebate tiers for charge and cost activities, the summon panel for a limited summon). It closes itself when
// the centre's window ends. A scene kept in the cache remembers its last tab.

#include <map>
#include <string>

#include "ActivityUISceneGen.h"
#include "FanliUITplGen.h"
#include "Game/Activity/ActivityControll.h"
#include "ItemActivityTaskUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class EventButtonIconUITpl;
class EventSummonUITpl;

class ItemActivityTaskUITpl
    : public engine::FreshCloneable<ItemActivityTaskUITpl, UICodeGenerate::ItemActivityTaskUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const ProtoMessage::MsgActivityTplCostConfig& config);
    void UpdateInfo(const ProtoMessage::MsgActivityTplChargeConfig& config);
    void CheckLink();

  protected:
    void _OnClickButton_receive_reward() override;
    void _OnClickButton_link() override;

  private:
    void fill(ActivityTplType type, int cfg_id, int progress, int need, const std::string& content,
              const std::string& reward, bool received);
    const std::string* link() const;

    std::optional<ProtoMessage::MsgActivityTplCostConfig> _cost_config;
    std::optional<ProtoMessage::MsgActivityTplChargeConfig> _charge_config;
    ActivityTplType _activity_type = ActivityTplType::NONE;
};

class FanliUITpl : public engine::FreshCloneable<FanliUITpl, UICodeGenerate::FanliUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void SetActivityType(ActivityTplType type, const std::string& img_panel, const std::string& name);
    int rowCount() const;

  protected:
    void _OnClickButton_help() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemActivityTaskUITpl> _pool;
    ActivityTplType _activity_type = ActivityTplType::NONE;
    std::string _img_panel;
};

class ActivityUIScene : public UICodeGenerate::ActivityUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/ActivityUIScene";
    // The parameter is not read: the scene opens at the tab it remembers.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _ShowPanel(int32_t activity_id);
    int activityShown() const { return _activity_id; }

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;

  private:
    void _InitActivity();
    void _UpdateShow(const engine::Any& = {});

    engine::Ref<EventSummonUITpl> _event_summon_panel;
    engine::Ref<FanliUITpl> _fanli_panel;
    std::map<int32_t, engine::Ref<EventButtonIconUITpl>> _button_maps;
    Tavrel::SceneObjectPool<EventButtonIconUITpl> _pool;
    int32_t _activity_id = 0;
};
