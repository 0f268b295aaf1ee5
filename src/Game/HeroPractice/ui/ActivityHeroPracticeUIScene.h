#pragma once
// The hero practice scene: a tab bar with one tab per open sub-activity of the current season, in sort order,
// over the six panels, one shown at a time. Every configuration or state reply while it is shown rebuilds the
// bar and shows the remembered tab again (the first open tab when the remembered one has closed). The login
// pop-up HeroPracticeUIDialog announces the season's featured hero and leads here.

#include <map>
#include <string>
#include <vector>

#include "ActivityHeroPracticeUISceneGen.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "HeroPracticeButtonIconUITplGen.h"
#include "HeroPracticeUIDialogGen.h"
#include "engine/core/Callback.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/UITemplate.h"

class PanelAwakeTaskUITpl;
class PanelSummonCountTaskUITpl;
class PanelLimitTimeSummonUITpl;
class PanelHeroPracticeGiftUITpl;
class PanelChallengeBossUITpl;
class PanelPlayHeroLegendUITpl;

class HeroPracticeButtonIconUITpl
    : public engine::FreshCloneable<HeroPracticeButtonIconUITpl, UICodeGenerate::HeroPracticeButtonIconUITplGen> {
  public:
    void UpdateInfo(HeroPracticeActivityType type, const std::string& name, const std::string& img_off,
                    const std::string& img_on, engine::Callback<void(HeroPracticeActivityType)> on_click);
    void UpdateRedDot();
    void SetSelect(bool selected);
    HeroPracticeActivityType type() const { return _act_type; }
    bool selected() const;
    bool redDotShown() const;

  protected:
    void _OnClickButton_click() override;

  private:
    HeroPracticeActivityType _act_type = HeroPracticeActivityType::NONE;
    engine::Callback<void(HeroPracticeActivityType)> _on_click;
};

class ActivityHeroPracticeUIScene : public UICodeGenerate::ActivityHeroPracticeUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "HeroPractice/ActivityHeroPracticeUIScene";
    static constexpr int kFaqId = 186951;
    // The parameter is not read: the scene opens at the tab shown last.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    void ShowPanel(HeroPracticeActivityType type);
    // The tab a rebuilt bar shows: the remembered one while its sub-activity is still open, else the first open.
    static HeroPracticeActivityType TabToShow(const std::vector<ProtoMessage::MsgActivityHeroPracticeConfig>& active,
                                              HeroPracticeActivityType remembered);
    // For tests and the journey: the tabs built and the panel of a type.
    const std::map<HeroPracticeActivityType, engine::Ref<HeroPracticeButtonIconUITpl>>& tabs() const {
        return _button_maps;
    }
    Tavrel::UITemplate* panel(HeroPracticeActivityType type) const;

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;

  private:
    void _Refresh(const engine::Any& = {});
    void _OnInfo(const engine::Any& = {});
    void _OnTabRedDot(const engine::Any& type);
    void _HideAllPanels();

    engine::Ref<PanelAwakeTaskUITpl> _panel_awake_task;
    engine::Ref<PanelSummonCountTaskUITpl> _panel_summon_count_task;
    engine::Ref<PanelLimitTimeSummonUITpl> _panel_limit_time_summon;
    engine::Ref<PanelHeroPracticeGiftUITpl> _panel_gift;
    engine::Ref<PanelChallengeBossUITpl> _panel_challenge_boss;
    engine::Ref<PanelPlayHeroLegendUITpl> _panel_play_hero_legand;
    std::map<HeroPracticeActivityType, engine::Ref<Tavrel::UITemplate>> _panel_maps;
    std::map<HeroPracticeActivityType, engine::Ref<HeroPracticeButtonIconUITpl>> _button_maps;
    Tavrel::SceneObjectPool<HeroPracticeButtonIconUITpl> _pool;
};

// The season's login pop-up: the featured hero, its name and quality, and the time left.
class HeroPracticeUIDialog : public UICodeGenerate::HeroPracticeUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HeroPractice/HeroPracticeUIDialog";

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_go() override;
    void _OnClickButton_close() override;

  private:
    void _OnSecond();
    void _DestroySpine();

    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::optional<ProtoMessage::MsgActivityHeroPracticeGlobalConfig> _config_global;
};
