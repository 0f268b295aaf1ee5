#pragma once
// The armor tab of the hero screen, where the player equips the hero shown there: six armor slots, one-key
// strengthening with its cost, auto-dress and undress-all, the hero's figures and level-up block, and buttons
// to the hero's attributes, skin and bonds. Auto-dress chooses the pieces itself (the best unworn piece of each
// part that beats the worn one) and the server only dresses them. The tab redraws when the armor store, the
// hero, the goods or the money change, while it is shown. Also the read-only armor panel of another
// player's hero.

#include <memory>
#include <string>
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Relic/RelicInfo.h"
#include "PanelArmorUITplGen.h"
#include "PanelArmorViewUITplGen.h"
#include "engine/core/Any.h"
#include "engine/util/OrderedMap.h"
#include "framework/ui/UITemplate.h"

class ButtonArmorUITpl;
class ButtonDressUITpl;
class UIThingRelic;
enum class DressPartType : int32_t;
namespace Tavrel {
class EffectController;
}

class PanelArmorUITpl : public engine::FreshCloneable<PanelArmorUITpl, UICodeGenerate::PanelArmorUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    // What the last redraw found, for tests.
    int coinNeed() const { return _coin_need; }
    int essenceNeed() const { return _essence_need; }
    ButtonArmorUITpl* slot(int armor_part) const;
    ButtonDressUITpl* dressSlot(DressPartType part) const;
    bool dressShown() const;

  protected:
    void _OnClickButton_autoequip() override;
    void _OnClickButton_unequip() override;
    void _OnClickButton_one_key_strengthen() override;
    void _OnClickButton_level_up() override;
    void _OnClickButton_awake() override;
    void _OnClickButton_attribute() override;
    void _OnClickButton_relic() override;
    void _OnClickButton_hero_skin() override;
    void _OnClickButton_hero_group() override;
    void _OnClickButton_hero_dress() override;
    void _OnClickButton_hero_armor() override;
    void _OnClickButton_get_dress() override;

  private:
    void _RefreshUI(const engine::Any& = {});
    void _UpdateArmor(const engine::Any& = {});
    void _updateMoney(const engine::Any& = {});
    void _onHeroInfoUpdate(const engine::Any& = {});
    void _onHeroAttribute(const engine::Any& = {});
    void _onLevelChange(const engine::Any& = {});
    void _OnRelicUpdate(const engine::Any& = {});
    void _PlayZhanliTishengEffect(const engine::Any& = {});
    void _hideZhanliTisheng();
    void _ShowDress(bool show);
    void _CheckFunctionOpen();
    void _AutoEquipAllArmor(int32_t job, const std::string& hero_id);
    void _AutoEquipAllDress(const std::string& hero_id);
    void _UpdateDress(const engine::Any& = {});
    void _OnDressSlotClick(DressPartType part);
    void _onClickArmorSlot(int armor_part);
    void OnSelectArmor(int armor_part);
    void OnStrengthenArmorSucc();
    void onLevelUp();
    // Costs of up to the one-key count of passes over the worn pieces in strengthening order; the parts whose
    // step is affordable go into parts when given.
    void simulate(std::vector<HeroArmorPtr> armors, int& coin_need, int& essence_need, int& coin_full,
                  int& essence_full, std::vector<int>* parts) const;

    engine::OrderedMap<int, engine::Ref<ButtonArmorUITpl>> _dic__type__armor_slot;
    engine::OrderedMap<int32_t, engine::Ref<ButtonDressUITpl>> _dic__type__dress_slot;
    std::vector<int> _hash_set_can_strengthen;
    int _coin_need = 0;
    int _essence_need = 0;
    bool _if_empty = true;
    bool _if_level_max = true;
    bool _if_need_equip_effect = false;
    engine::Ref<Tavrel::EffectController> _effect_select_armor;
    engine::Ref<UIThingRelic> _icon_relic;
};

// Another player's armor of one hero, read-only: six slots that take no taps on their icons, the relic slot
// and its lock, and the hero's figures. The attribute button reaches the hero info dialog.
class PanelArmorViewUITpl : public engine::FreshCloneable<PanelArmorViewUITpl, UICodeGenerate::PanelArmorViewUITplGen> {
  public:
    void OnAwake() override;
    void OnHide() override;
    // The relic is the one the hero wears, or null.
    void UpdateHeroArmors(const std::vector<HeroArmorPtr>& armors, const HeroRef& hero,
                          const RelicInfoPtr& relic = nullptr);
    // The player's own hero: the pieces the armor store holds for it.
    void UpdateHeroArmors(const HeroRef& hero);
    void UpdateRelicLock(int32_t player_level);
    ButtonArmorUITpl* slot(int armor_part) const;

  protected:
    void _OnClickButton_attribute() override;
    void _OnClickButton_relic() override;

  private:
    engine::OrderedMap<int, engine::Ref<ButtonArmorUITpl>> _slots;
    engine::Ref<Tavrel::EffectController> _effect_select_armor;
    engine::Ref<UIThingRelic> _icon_relic;
};
