#pragma once
// The page of one owned hero: name, quality mark, awake stars and fight value of the hero store's shown hero,
// with previous and next arrows that walk the store's sorted hero list. The arrows hide at the ends of the list.
// The page reads hero data only through the store and redraws when the store announces a change.

#include <array>
#include <string>

#include "Game/Hero/HeroInfo.h"
#include "HeroUISceneGen.h"
#include "engine/core/Any.h"

class HeroUIScene : public UICodeGenerate::HeroUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Hero/HeroUIScene";
    static constexpr int kStarCount = 5;
    static constexpr int kQualityLevels = 9;
    // Main-hero star counts above this use the coloured star.
    static constexpr int kGodStarOffset = 5;

    // Pushes the page for the store's shown hero (the main hero when none is shown). The parameter picks the
    // tab in decimal; empty for the default.
    static void Open(const std::string& param = {});

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_back() override;
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;

  private:
    void _updateHeroShow(const engine::Any& = {});
    void _onHeroAttribute(const engine::Any& = {});
    void _updateStars(const HeroInfo& hero);
    void _updateQuality(const HeroInfo& hero);
    void _updateArrow();

    int _cid = 0;
};
