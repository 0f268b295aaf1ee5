#pragma once
// A worn armor piece in full: name with levels, part, quality, score, main attributes with their strengthening
// bonus, secondary attributes and, for an illusioned piece, the illusion sets of its level with those the
// wearer has not reached greyed out. From here the player takes the piece off, changes it, strengthens it,
// illusions it, or switches its illusion look; the look is sent when the dialog closes, and only if it
// differs from the piece's own. The dialog reads the piece once and closes after each action.

#include <memory>
#include <vector>

#include "ArmorAttributesUIDialogGen.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/HeroArmor.h"
#include "ItemArmorIllusionGroupAttributeUITplGen.h"

class IconArmor;

// One illusion set bonus: how many pieces it needs and what it gives, grey while not reached.
class ItemArmorIllusionGroupAttributeUITpl
    : public engine::FreshCloneable<ItemArmorIllusionGroupAttributeUITpl,
                                    UICodeGenerate::ItemArmorIllusionGroupAttributeUITplGen> {
  public:
    void SetInfo(ArmorIllusionGroupConfig& group, bool grey);
    bool grey() const { return _grey; }

  private:
    bool _grey = false;
};

class ArmorAttributesUIDialog : public UICodeGenerate::ArmorAttributesUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const HeroArmorPtr& shownArmor() const { return _armor; }
    const std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>>& groupRows() const { return _lst_attr_group; }

  protected:
    void _OnClickButton_undress() override;
    void _OnClickButton_change() override;
    void _OnClickButton_strengthen() override;
    void _OnClickButton_illusion() override;
    void _OnClickToggle_show_illusion_icon(bool on) override;

  private:
    void fitHeight(const HeroArmor& armor);
    void showAttributes(const HeroArmor& armor);
    void showIllusionSets(const HeroArmor& armor);
    void showIcon(bool illusion_look);
    void close();

    engine::Ref<IconArmor> _icon_armor;
    HeroArmorPtr _armor;
    std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> _lst_attr_group;
};
