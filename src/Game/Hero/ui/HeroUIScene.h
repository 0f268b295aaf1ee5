#pragma once
// The page of one owned hero: its figure, name, voice actor, quality mark, awake stars, job and fight value,
// and five tab panels (armour, skills, training, gems, special armour) that read the shown hero themselves.
// The page follows the hero store's shown hero and redraws when the store announces changes; the arrows and a
// swipe walk the store's sorted hero list and hide at its ends. The tab the player picks is remembered until
// the back button. On a developer account six quick taps at the top hide the interface for screenshots.
//
//   HeroProxy::getInstance().setShowHero(cid);
//   HeroUIScene::Open(std::to_string(HeroConst::TAB_SKILL));

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "HeroUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel {
class ISpineHero;
}
class SpineHero;

class HeroUIScene : public engine::FreshCloneable<HeroUIScene, UICodeGenerate::HeroUISceneGen>,
                    public Tavrel::IPanelToggleControlOwner {
  public:
    static constexpr const char* PREFAB_PATH = "Hero/HeroUIScene";
    static constexpr const char* kOwnerName = "HeroUIScene";
    static constexpr int kStarCount = 5;
    static constexpr int kQualityLevels = 9;
    // Main-hero star counts above this use the coloured star.
    static constexpr int kGodStarOffset = 5;
    static constexpr int kHideTaps = 5;
    static constexpr int kHideTapGapSeconds = 2;
    static constexpr float kFigureScale = 1.2f;
    static constexpr const char* kLevelUpEffect = "shengji_Effect";
    static constexpr float kLevelUpEffectLife = 1;

    // Pushes the page for the store's shown hero (the main hero when none is shown). The parameter picks the
    // tab in decimal; empty for the default.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void ShowPanel(int type) override;
    bool IfPanelShowed(int type) override;
    void OnLevelUpSuccess();
    int currentShowPanel() const { return _current_show_panel; }
    bool uiHidden() const { return hide_ui; }

  protected:
    void _OnClickButton_back() override;
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;
    void _OnClickButton_viewchange() override;
    void _OnClickButton_Favorabliity() override;
    void _OnClickButton_job() override;
    void _OnClickButton_HideUI() override;
    void _OnClickbutton_set_private_name() override;
    void _OnClickToggle_tab_armor(bool on) override;
    void _OnClickToggle_tab_skill(bool on) override;
    void _OnClickToggle_tab_train(bool on) override;
    void _OnClickToggle_tab_gem(bool on) override;
    void _OnClickToggle_tab_special_armor(bool on) override;

  private:
    void _updateHeroShow(const engine::Any& = {});
    void _onHeroBaseInfo(const engine::Any& = {});
    void _onHeroAttribute(const engine::Any& = {});
    void _updateStars(const HeroInfo& hero);
    void _updateQuality(const HeroInfo& hero);
    void _updateBG(const HeroInfo& hero);
    void _updateFavorButton(const HeroInfo* hero);
    void _OnFavorDataChange(const engine::Any& = {});
    void _OnChangeHeroPrivateName(const engine::Any& = {});
    void _updateArrow();
    void _clearHeroShow();
    void _onTap();
    void _playVoice();
    void _chooseTab(const engine::Any& param);
    void _pickTab(int type, bool on, const char* report);

    Tavrel::PanelToggleControl _panel_control;
    int _cid = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::array<engine::Ref<engine::Image>, kQualityLevels> _dic_quality_level{};
    std::array<engine::Ref<engine::Image>, kStarCount> _lst_star_image{};
    int _current_show_panel = 0;
    bool use_hide_ui = false;
    bool hide_ui = false;
    int64_t last_click_time = 0;
    int click_times = 0;
    std::vector<engine::Ref<engine::Node>> rtf_hide_ui_list;
    std::vector<engine::Ref<engine::Image>> img_buttons;
    std::string _cur_show_spine_name;
    HeroRef _cur_showed_hero;
};
