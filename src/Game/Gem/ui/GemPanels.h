#pragma once
// The gem tab of the hero screen and its read-only copy in another player's hero info: four gem slots. On the
// tab a closed slot offers to open it for coin, an empty one lists the owned gems of types the hero does not wear
// yet, a filled one opens the slot gem dialog; auto-equip and unequip-all leave the choice to the server. The
// tab reads the hero on display itself and redraws on GEM_CHANGE, HERO_SHOW_CHANGE and UPDATE_HERO_GEM_INFO while
// shown, playing the unlock or set effect on the slot last tapped after a slot opened or a gem was set.

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "GemSlotUITplGen.h"
#include "PanelGemUITplGen.h"
#include "PanelGemViewUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

namespace Tavrel {
class EffectController;
}
class UIThing;

// One gem slot: the gem's icon, short name and level, a plus for an open empty slot, a lock for a closed one.
class GemSlotUITpl : public engine::FreshCloneable<GemSlotUITpl, UICodeGenerate::GemSlotUITplGen> {
  public:
    void OnAwake() override;
    void Initialize(int32_t slot_id, engine::Callback<void(int32_t)> func_click);
    int32_t slot_id() const { return _slot_id; }
    void setInfo(int32_t gem_cfg_id, bool is_slot_open);
    void RegistRedDot();
    void ShowRedDotView(bool show);
    void setSelected(bool selected);
    bool selected() const;

  protected:
    void _OnClickButton_click() override;

  private:
    void ensureBound();

    int32_t _slot_id = 0;
    engine::Callback<void(int32_t)> _func_click;
    engine::Ref<UIThing> ui_thing;
    bool _bound = false;
};

class PanelGemUITpl : public engine::FreshCloneable<PanelGemUITpl, UICodeGenerate::PanelGemUITplGen> {
  public:
    static constexpr int kSlotCount = 4;
    enum class Action { NONE = 0, SLOT_OPENED = 1, GEM_SET = 2 };

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    GemSlotUITpl* slot(int32_t slot_id) const;
    // What opening slot n costs in coin; 0 outside 1 to 4.
    static int32_t _getCoinAddGemSlotNeed(int32_t n);

  protected:
    void _OnClickButton_auto_equip() override;
    void _OnClickButton_unequip_all() override;

  private:
    void refresh(const engine::Any& = {});
    // The next refresh plays the unlock or the set effect.
    void onSlotOpened(const engine::Any&) { action_type = Action::SLOT_OPENED; }
    void onGemSet(const engine::Any&) { action_type = Action::GEM_SET; }
    void onSlotClick(int32_t slot_id);
    void onGemChosen(int32_t cfg_id);
    void openSlot(int32_t slot_id);

    std::vector<engine::Ref<GemSlotUITpl>> slot_list;
    int32_t select_slot_id = 0;
    Action action_type = Action::NONE;
    // The slot effects played while shown, ended when the panel hides.
    std::vector<engine::Ref<Tavrel::EffectController>> ui_effect_list;
};

class PanelGemViewUITpl : public engine::FreshCloneable<PanelGemViewUITpl, UICodeGenerate::PanelGemViewUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // That hero's gem slots, read-only.
    void UpdateHeroInfo(const HeroRef& hero);
    GemSlotUITpl* slot(int32_t slot_id) const;

  private:
    std::vector<engine::Ref<GemSlotUITpl>> slot_list;
    std::vector<engine::Ref<Tavrel::EffectController>> ui_effect_list;
};
