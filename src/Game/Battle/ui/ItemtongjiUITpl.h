#pragma once
// One fighter's row in the battle statistics: icon, damage dealt, healing done and damage taken, each as a
// figure and as a bar scaled to the largest figure of its kind in the fight.

#include <cstdint>
#include <string>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "ItemtongjiUITplGen.h"

class ItemtongjiUITpl : public engine::FreshCloneable<ItemtongjiUITpl, UICodeGenerate::ItemtongjiUITplGen> {
  public:
    engine::Ref<IconHero02UITpl> herotpl;

    // A hero row names and frames the icon; a fighter without one (a monster) gets the template's own name and no
    // frame back, whatever hero the pooled row showed before.
    void SetInfo(int32_t cfgid, const TongjiNature& info, const TongjiNature& max);
    // The share of a figure in the largest one, 0 when the largest is not above 0.
    static float share(int32_t value, int32_t max);

  protected:
    void OnAwake() override;

  private:
    static constexpr const char* kRedStars = "Layout_red_star";
    static constexpr const char* kNameText = "Text_name";
    static constexpr int32_t kNoQuality = 0;
    void hideExtras();
    engine::Text* nameText() const;
    std::string _own_name;
    bool _own_name_taken = false;
};
