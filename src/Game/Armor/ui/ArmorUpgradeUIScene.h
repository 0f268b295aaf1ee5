#pragma once
// The strengthening scene for the armor piece the shown hero wears at one part: one level, or up to ten levels
// at a time (never past the player's level), for coin and essence by the strengthening table. It shows the
// current and resulting level and main attributes side by side with the total cost, and flashes the icon when
// the server confirms; the store's change redraws it. It pops itself once the hero no longer wears a piece
// there.
//
//   ArmorUpgradeUIScene::Open(armor->armor_part);

#include <memory>
#include <string>

#include "ArmorUpgradeUISceneGen.h"
#include "ArmorXiLianAttributeUITplGen.h"
#include "Game/Armor/HeroArmor.h"
#include "engine/core/Any.h"

class IconArmor;
namespace Tavrel {
class EffectController;
}

// A label with a value before and after a step; the illusion screens use it too.
class ArmorXiLianAttribute
    : public engine::FreshCloneable<ArmorXiLianAttribute, UICodeGenerate::ArmorXiLianAttributeUITplGen> {
  public:
    void setInfo(const std::string& name, const std::string& current, const std::string& next);
    void setInfo(const std::string& name, const std::string& value);
    // The main attribute at the armor's illusion level and at the next one.
    void SetIllusionInfo(int attr_type, int strengthen_level, int base_value, int armor_part, int illusion_level);
};

class ArmorUpgradeUIScene : public UICodeGenerate::ArmorUpgradeUISceneGen {
  public:
    static void Open(int armor_part);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    int coinCost() const { return _coin_cost; }
    int essenceCost() const { return _essence_cost; }
    int targetLevel() const { return _target_level; }

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickToggleCheck_1(bool on) override;
    void _OnClickToggleCheck_2(bool on) override;

  private:
    void _OnArmorChange(const engine::Any& = {});
    void _UpdateNextInfo();
    void _OnStrengthenArmorSucc();
    bool tenLevels() const;

    engine::Ref<IconArmor> main_armor;
    engine::Ref<ArmorXiLianAttribute> value_level, value_1, value_2;
    HeroArmorPtr _armor_select;
    int _essence_cost = 0;
    int _coin_cost = 0;
    int _target_level = 0;
    int _armor_part_type = 0;
    engine::Ref<Tavrel::EffectController> _strengthen_effect;
};
