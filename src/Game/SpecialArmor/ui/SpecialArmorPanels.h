#pragma once
// The hero screen's special-armor tab and its read-only copy in another player's hero info: six slots, one per
// part. On the tab a filled slot opens the armor's info dialog and an empty one the select dialog for its part;
// auto-equip puts on every unworn armor that beats what is worn, unequip takes everything off. The tab reads the
// hero on display itself and redraws on UPDATE_SPECIAL_ARMOR and HERO_SHOW_CHANGE while shown.

#include <map>
#include <memory>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "ItemSpecialArmorUITplGen.h"
#include "PanelSpecialArmorUITplGen.h"
#include "PanelSpecialArmorViewUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

namespace Tavrel {
class EffectController;
}
class IconArmorSpecialUITpl;

// A slot of either panel: the worn armor's icon with its name, and "+star". A panel may fill its slots before
// they are first shown, so a slot binds its widgets on first use, once.
class SpecialArmorSlot : public UICodeGenerate::ItemSpecialArmorUITplGen {
  public:
    void OnAwake() override;
    void ensureBound();
    // None changes nothing.
    void setArmor(const SpecialArmorPtr& shown);
    void reset();
    const SpecialArmorPtr& armor() const { return _armor; }

  protected:
    engine::Ref<IconArmorSpecialUITpl> _icon;
    SpecialArmorPtr _armor;
    bool _bound = false;
};

// One part's slot on the tab; its red dot is the part's better-armor dot. A filled slot opens the armor's info,
// an empty one the select dialog for its part.
class ItemSpecialArmorUITpl : public engine::FreshCloneable<ItemSpecialArmorUITpl, SpecialArmorSlot> {
  public:
    engine::Callback<void(int)> func_click;

    void OnAwake() override;
    void Initialize(int part);
    int part() const { return _armor_type; }
    engine::Node* icon_slot_tans() const;

  protected:
    void _OnClickToggle_armor(bool on) override;

  private:
    void _SelectArmor(const std::string& armor_id);

    int _armor_type = 0;
};

// The read-only slot: no red dot, no selection; taps only make their sounds.
class ItemSpecialArmorViewUITpl : public engine::FreshCloneable<ItemSpecialArmorViewUITpl, SpecialArmorSlot> {
  public:
    engine::Callback<void(int)> func_click;  // never set or called
    int armor_type = 0;

    void OnAwake() override;
};

class PanelSpecialArmorUITpl
    : public engine::FreshCloneable<PanelSpecialArmorUITpl, UICodeGenerate::PanelSpecialArmorUITplGen> {
  public:
    static constexpr int kSlotCount = 6;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnSelectArmor(int part);
    ItemSpecialArmorUITpl* slot(int part) const;
    bool hasSelectEffect() const { return static_cast<bool>(_effect_select_armor); }

  protected:
    void _OnClickButton_autoequip() override;
    void _OnClickButton_unequip() override;

  private:
    void _RefreshUI(const engine::Any& ignored = {});
    void destroySelectEffect();

    std::map<int, engine::Ref<ItemSpecialArmorUITpl>> _dic__type__armor_slot;
    engine::Ref<Tavrel::EffectController> _effect_select_armor;
    int _selected_part = 0;  // the slot the selection marks, 0 for none
};

class PanelSpecialArmorViewUITpl
    : public engine::FreshCloneable<PanelSpecialArmorViewUITpl, UICodeGenerate::PanelSpecialArmorViewUITplGen> {
  public:
    void OnAwake() override;
    void OnHide() override;
    // Every armor of the list whose part has a slot goes into it; the hero is not read.
    void UpdateHeroShow(const HeroRef& hero, const std::vector<SpecialArmorPtr>& armors);
    ItemSpecialArmorViewUITpl* slot(int part) const;

  private:
    std::map<int, engine::Ref<ItemSpecialArmorViewUITpl>> _dic__type__armor_slot;
    engine::Ref<Tavrel::EffectController> _effect_select_armor;
};
