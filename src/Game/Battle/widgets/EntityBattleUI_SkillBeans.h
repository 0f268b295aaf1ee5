#pragma once
// One skill lamp of a hero widget: lit while the hero's skill is charging, going out as normal attacks spend it.
// A new lamp counts as lit.

#include "EntityBattleUI_SkillBeansGen.h"

class EntityBattleUI_SkillBeans : public UICodeGenerate::EntityBattleUI_SkillBeansGen {
  public:
    void showBeans();
    void hideBeans();
    void hideApearEffectOrDisappearEffect();
    bool shown() const { return _show; }

  private:
    bool _show = true;
};
