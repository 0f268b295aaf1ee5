#pragma once
// The hot activity scene: a row of tabs, one per running hot activity, and the panel of the chosen one. The
// choice lives in HotActivityProxy::current_show_activity, so a caller may choose before the scene shows and a
// reopened scene returns to the same tab; a choice whose activity is no longer running falls back to the first.
// Every show asks the server for the wish state again; the tabs are rebuilt on each reply.

#include <map>
#include <string>

#include "Game/Activity/ui/HotActivityPanels.h"
#include "HotActivityUISceneGen.h"

class HotActivityUIScene : public UICodeGenerate::HotActivityUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "HotActivity/HotActivityUIScene";
    // The parameter, when not empty, is the decimal activity id whose tab opens.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    void ShowPanel(ActivityHotId id);
    HotActivityButtonIconUITpl* tab(ActivityHotId id) const;

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;

  private:
    void _Refresh(const engine::Any& = {});
    void _UpdateRedDot(const engine::Any& = {});
    void _InitActivity(const std::vector<ProtoMessage::MsgActivityHotTimeConfig>& configs);
    void _ShowPanel(ActivityHotId id);

    engine::Ref<HotActivityWishRewardUITpl> _panel_wish_reward;
    engine::Ref<HotActivityTaskUITpl> _panel_task;
    engine::Ref<HotActivityRechargeUITpl> _panel_recharge;
    engine::Ref<HotActivityConsumeUITpl> _panel_consume;
    engine::Ref<HotActivityShopUITpl> _panel_shop;
    std::map<ActivityHotId, engine::Ref<Tavrel::UITemplate>> _panel_maps;
    std::map<ActivityHotId, engine::Ref<HotActivityButtonIconUITpl>> _button_maps;
    Tavrel::SceneObjectPool<HotActivityButtonIconUITpl> _pool;
};
