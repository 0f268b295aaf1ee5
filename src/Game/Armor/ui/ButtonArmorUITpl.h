#pragma once
// One armor slot of the hero armor tab and of another player's read-only armor panel: the worn piece's icon
// and level, the equip flash when a new piece arrives, the illusion-set glow and the slot red dot. A tap on the
// button reports the slot's part; a tap on the icon (unless disabled) also opens the piece's attributes, or the
// select dialog for an empty slot.
//
// The slot remembers the piece it showed before a reset, so a redraw that gives it the same record again does
// not flash; the store makes a new record for every changed piece, so a change does.

#include <memory>

#include "ButtonArmorUITplGen.h"
#include "Game/Armor/HeroArmor.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class IconArmor;
namespace Tavrel {
class EffectController;
}

class ButtonArmorUITpl : public engine::FreshCloneable<ButtonArmorUITpl, UICodeGenerate::ButtonArmorUITplGen> {
  public:
    static constexpr float kEquipEffectSeconds = 1.0f;
    static constexpr float kIllusionEffectLife = 10.0f;

    bool enabled = true;

    void OnAwake() override;
    void OnDestroyed() override;
    void Initialize(int armor_part, bool show_red_point);
    void setArmor(const HeroArmorPtr& armor, bool play_equip_effect, bool illusion_group_active);
    void reset();
    void SetClickCallBack(engine::Callback<void(int)> callback) { _click_call_back = std::move(callback); }
    const HeroArmorPtr& getArmor() const { return _armor; }
    int armor_part_type() const { return _armor_part_type; }
    engine::Node* icon_slot_tans() const;
    IconArmor* icon() const { return _icon.get(); }
    bool equipEffectShown() const;
    bool illusionEffectShown() const { return _effect_illusion_group != nullptr; }

  protected:
    void _OnClickButton_armor() override;

  private:
    void _SelectArmor(const std::string& armor_id);
    void destroyIllusionEffect();
    void hideEquipEffect();

    engine::Callback<void(int)> _click_call_back;
    engine::Ref<IconArmor> _icon;
    HeroArmorPtr _armor;
    HeroArmorPtr _armor_before;
    int _armor_part_type = 0;
    engine::Ref<Tavrel::EffectController> _effect_illusion_group;
};
