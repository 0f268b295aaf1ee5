#pragma once
// The god awakening of one god hero: its god figure (grey and in chains before the advance), the five god-awake
// stars, the cost of the next step in god shards and gold, and the six god skills with the god-awake level at
// which each opens. The step button advances a hero once, then raises its god-awake level; after a step the
// breakthrough plays (advance) and the newly opened skill's icon flies into its slot before the screen redraws.
//
//   HeroGodAwakeUIScene::Open(std::to_string(hero_cid));   // no parameter: the hero on show
//
// Until the first step after a showing, every redraw shows the final state without animations.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GodAwakeSkillUITplGen.h"
#include "HeroGodAwakeUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

namespace Tavrel {
class ISpineHero;
}
class HeroInfo;
struct GodHeroConfig;
struct GodDebrisConfig;
class HeroAwakeInfo;
struct SkillConfig;
class ItemHeroAwakenStarUITpl;
class UIThing;

class GodAwakeSkillUITpl : public engine::FreshCloneable<GodAwakeSkillUITpl, UICodeGenerate::GodAwakeSkillUITplGen> {
  public:
    engine::Callback<void(int32_t)> func_click;

    void OnAwakeFinished() override;
    void OnHide() override;
    // open_level: the god-awake level that opens the slot; breakthrough: say it opens with the advance instead.
    void SetInfoAssistant(SkillConfig& row, bool locked, bool red_dot, int32_t open_level, bool breakthrough);
    void ClearSelect();
    int32_t skillId() const { return _skill_id; }

  protected:
    void _OnClickToggle_skill(bool on) override;

  private:
    void _SetInfo(SkillConfig& row, bool locked, bool red_dot, const std::string& level_text);
    int32_t _skill_id = 0;
};

class HeroGodAwakeUIScene : public engine::FreshCloneable<HeroGodAwakeUIScene, UICodeGenerate::HeroGodAwakeUISceneGen> {
  public:
    static constexpr int kFaqId = 182592;
    static constexpr int kStars = 5;
    static constexpr int kActive = 2;
    static constexpr int kPassive = 4;
    static constexpr float kFigureScale = 1.0f;  // the figure stays inside the halo, under the awake level
    // The parameter is the hero config id in decimal; empty for the hero on show.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    void _RefreshWithHeroInfo();

    int32_t heroCid() const { return _hero_cid; }
    GodAwakeSkillUITpl* slot(int index) const;
    ItemHeroAwakenStarUITpl* star(int index) const;
    std::string figure() const;

  protected:
    void _OnClickButton_god_awake() override;
    void _OnClickButton_back() override;
    void _OnClickButton_job() override;
    void _OnClickButton_help() override;

  private:
    HeroInfo* _hero() const;
    void _HideImage();
    void _ShowHeroInfo();
    void _Refresh();
    void _Clear();
    void _UpdateSpineSuoLian(bool advanced);
    void _UpdateAwakeInfoAssistant();
    void _ShowUnlockHero(bool advanced, const GodHeroConfig& god);
    void _ShowStars(const HeroAwakeInfo& awake);
    void _ShowNextStep(const HeroAwakeInfo& awake, bool advanced);
    void _UpdateAwakeButton(const HeroAwakeInfo& awake, bool advanced, const GodHeroConfig& god,
                            const GodDebrisConfig& shards);
    void _UpdateConsume();
    void _ShowSkillInfoAssistant(HeroInfo& hero, GodHeroConfig& god);
    void _OnClickSkill(int32_t skill_id);
    void _OnClickSuolianCallback();
    void _TupoSuccess();
    void _PlayTranslateSkillEffect();
    void _DestroySpineHero();

    std::array<engine::Ref<GodAwakeSkillUITpl>, kActive> _lst_skill_assistant_active{};
    std::array<engine::Ref<GodAwakeSkillUITpl>, kPassive> _lst_skill_assistant_passive{};
    std::array<engine::Ref<ItemHeroAwakenStarUITpl>, kStars> _lst_star_bar{};
    engine::Ref<UIThing> _thing_god_debris_need;
    int32_t _hero_cid = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    bool _init_if_advance = false;
    bool _init_for_anim = false;
};
