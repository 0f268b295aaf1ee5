#pragma once
// A hero the player collects fragments of but does not own: its grey figure, name and class, the fragments held
// against those needed, its skills and base attributes, and a button that composes the hero when enough are held
// or shows where to get more. Opened from the hero archive ("archive|<hero id>") and from the bag's fragment
// detail (the hero id as an integer).
//
//   FragmentSummonUIScene::Open(hero_cfg_id);

#include <array>
#include <cstdint>
#include <string>

#include "FragmentSummonUISceneGen.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/Summon/widgets/FragmentSummonRows.h"
#include "engine/core/Any.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"

class FragmentSummonUIScene : public UICodeGenerate::FragmentSummonUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Summon/FragmentSummonUIScene";
    static constexpr int kHeroSkinLevelOpenId = 18;
    static constexpr float kFigureScale = 2.0f;  // the hero stands as large as its stage over the name

    static void Open(int32_t hero_cfg_id);
    // The hero id a show parameter names: "archive|<id>", or the id as an integer; 0 for anything else.
    static int32_t HeroIdOf(const engine::Any& param);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    int32_t heroId() const { return _cfg_id; }
    int held() const { return _held; }
    int needed() const { return _needed; }
    const Tavrel::ISpineHero* figure() const { return _spine_hero; }

  protected:
    void _OnClickButton_compose() override;
    void _OnClickButton_hero_skin() override;
    void _OnClickButton_hero_group() override;
    void _OnClickButton_close() override;
    void _OnClickToggle_tab_skill(bool on) override;
    void _OnClickToggle_tab_armor(bool on) override;

  private:
    void _showInfo();
    void _showTab(bool skill);
    void _openSkin();
    void _onSkinInfoLoaded();

    int32_t _cfg_id = 0;
    int _held = 0, _needed = 0;
    // Set by the skin button while its skin-info request is out; any other reply opens nothing.
    bool _skin_asked = false;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    Tavrel::SceneObjectPool<FragmentSummonSkillUITpl> _skill_pool;
    std::array<FragmentSummonAttributeUITpl*, 5> _attrs{};
};
