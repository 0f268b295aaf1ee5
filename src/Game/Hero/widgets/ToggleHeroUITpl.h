#pragma once
// A small hero toggle (avatar, quality frame, in-lineup mark) that makes its hero the hero store's shown hero
// when switched on. The adventure screens use it as their hero cell.

#include <array>
#include <memory>

#include "Game/Hero/HeroInfo.h"
#include "ToggleHeroUITplGen.h"

namespace engine {
class ToggleGroup;
}

class ToggleHeroUITpl : public engine::FreshCloneable<ToggleHeroUITpl, UICodeGenerate::ToggleHeroUITplGen> {
  public:
    static constexpr int kQualityFrames = 6;

    HeroRef hero;

    void OnAwake() override;
    void setHero(const HeroRef& value);
    void select(bool on);
    void setToggleGroup(engine::ToggleGroup* group);
    void HideRedPoint();

  protected:
    void _OnClickToggle_hero(bool on) override;
};
