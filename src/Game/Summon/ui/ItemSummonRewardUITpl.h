#pragma once
// One cell of the summon reward grid: the item's icon with its name, an appear animation and a quality border.
// A cell is prepared invisible (setThing), plays when revealed (play) and runs its completion once, on the 21st
// frame after play. A blessed hero or its fragments show half the count with the double badge. A border shows
// only when the threshold is 1 or more and the hero's quality level reaches it.

#include <cstdint>

#include "Game/Item/ThingPtr.h"
#include "ItemSummonRewardUITplGen.h"
#include "engine/core/Callback.h"

class UIThing;
namespace engine {
class CanvasGroup;
}

class ItemSummonRewardUITpl
    : public engine::FreshCloneable<ItemSummonRewardUITpl, UICodeGenerate::ItemSummonRewardUITplGen> {
  public:
    static constexpr int ANIM_FRAME = 20;

    engine::Callback<void()> complete_action;
    ThingPtr thing;

    void OnAwake() override;
    void OnActivated() override;
    void setThing(ThingPtr thing_set, int32_t hcid_bless, int32_t quality_for_show_effect);
    void play();
    void clear();
    bool playing() const { return _frame_now >= 0; }

  private:
    void _updateFrame();
    void _showBorder();

    int _frame_now = -1;
    int32_t _quality_for_show_effect = 0;
    engine::Ref<UIThing> _ui_thing;
    engine::Ref<engine::CanvasGroup> _cvs_grp;
};
