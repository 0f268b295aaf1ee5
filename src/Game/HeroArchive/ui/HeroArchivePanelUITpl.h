#pragma once
// The codex tab of the hero archive: the player's heroes and, below them, the heroes not owned yet, each as an
// icon with portrait, quality, stars, name, job and state, filtered by job. Only heroes whose quality level the
// player can already reach through the summon places are listed as missing. A click on an owned hero opens its
// hero page; on a missing one the fragment summon for it.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroInfo.h"
#include "HeroArchiveIconUITplGen.h"
#include "HeroArchivePanelUITplGen.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"
#include "framework/ui/effects/UIEffects.h"

namespace engine {
class CanvasGroup;
}

class HeroArchiveIconUITpl
    : public engine::FreshCloneable<HeroArchiveIconUITpl, UICodeGenerate::HeroArchiveIconUITplGen> {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kStars = 5;
    static constexpr int kQualityLevels = 9;

    void OnAwake() override;
    // An owned hero.
    void SetInfo(engine::Ptr<HeroConfig> config, HeroRef hero);
    // A hero not owned yet.
    void SetInfo(engine::Ptr<HeroConfig> config);
    void Refresh();
    // Fades the icon in after the delay; without play it stays as SetInfo left it.
    void PlayAnim(bool play, float delay);
    void StopAnim();
    bool isHero() const { return _is_hero; }
    int32_t cid() const { return _cid; }

  protected:
    void _OnClickButton_click() override;

  private:
    void _InitStar(int count, int coloured);
    void _InitState(const HeroInfo* hero);
    void _InitJob(int32_t job);
    void _InitImage(const HeroConfig& config);
    void _InitQuality(int32_t quality);
    void _InitQualityLevel(int32_t level);

    bool _is_hero = false;
    int32_t _cid = 0;
    engine::Ref<engine::CanvasGroup> _canvas_group;
    engine::Ptr<HeroConfig> _config;
    HeroRef _hero;
    std::string obj_id;  // tag of the running fade-in; empty when none
    std::vector<engine::Ref<engine::Image>> _lst_img_quality_level, _lst_img_quality_level_frame, _lst_star_image;
};

class HeroArchivePanelUITpl
    : public engine::FreshCloneable<HeroArchivePanelUITpl, UICodeGenerate::HeroArchivePanelUITplGen>,
      public Tavrel::IUIPanel,
      public Tavrel::IGuideUI {
  public:
    static constexpr float kFadeStep = 0.05f;

    HeroArchivePanelUITpl();
    void OnDestroyed() override;
    // Hiding the panel takes its effect camera off the list.
    void OnHide() override;

    // Without a parameter: all jobs, at the top, fading in; with one, only a redraw.
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override {}
    engine::Node* panelNode() override { return node(); }

    void Refresh();
    void RefreshItems();
    void OnComposeSuccessRefresh() { Refresh(); }
    // The guide points at icons by their names from the top of the page.
    void EnterGuideMode(int, int) override { _ScrollToTop(); }
    void ExitGuideMode(int, int) override {}
    bool IsActive() const { return node()->activeSelf(); }
    // The highest quality level listed among the missing heroes.
    static int32_t CalculateHeroQualityLevel();
    static int32_t CalculateHeroQualityLevelOld();
    const std::vector<HeroArchiveIconUITpl*>& items() const { return _items; }
    int32_t jobType() const { return _job_type; }
    // The camera image that shows the icons' effects inside the list, or none.
    engine::Node* effectImage() const { return _ui_effect_scroll_view.image(); }

  protected:
    void _OnClickButton_all() override;
    void _OnClickButton_worrior() override;
    void _OnClickButton_archer() override;
    void _OnClickButton_wizard() override;

  private:
    void _Filter(int32_t job, const char* sound, const engine::Ref<engine::Button>& button);
    void SetHighlight(const engine::Ref<engine::Button>& button);
    void _ScrollToTop();
    HeroArchiveIconUITpl* _Spawn(engine::Node* parent, const std::string& name, float& delay);

    int32_t _job_type = 0;
    std::vector<HeroArchiveIconUITpl*> _items;
    bool _play = false;
    Tavrel::SceneObjectPoolAutoSetTemplate<HeroArchiveIconUITpl> _pool;
    Tavrel::UIEffectScrollViewCamera _ui_effect_scroll_view;
};
