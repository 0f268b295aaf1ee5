#pragma once
// Picks an unworn armor piece for one part of the hero shown on the hero screen: the pieces of that part the
// hero's job may wear, best score first. A piece worn there that carries strengthening, a quality above orange,
// gems or an illusion passes them on (the inherit request, then the dress); otherwise the pick is a plain dress.
//
//   Tavrel::PopUpOptions options;
//   options.param = part;                    // an ArmorPartType value; below 1 reuses the last part
//   Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>(options);

#include <memory>
#include <string>
#include <vector>

#include "ArmorSelectUIDialogGen.h"
#include "Game/Armor/HeroArmor.h"
#include "Game/Armor/ui/ArmorRows.h"
#include "Game/Hero/HeroInfo.h"
#include "ItemArmorSelectUITplGen.h"
#include "engine/core/Callback.h"

class IconArmor;

// One row of the select list: icon, name with levels, quality and two main attributes.
class ItemArmorSelectUITpl
    : public engine::FreshCloneable<ItemArmorSelectUITpl, UICodeGenerate::ItemArmorSelectUITplGen> {
  public:
    engine::Callback<void(const std::string&)> func_click;

    void OnAwake() override;
    void Binding();
    void SetArmor(const HeroArmorPtr& armor);
    void Clear();
    const HeroArmorPtr& armor() const { return _armor; }

  protected:
    void _OnClickButton_select() override;

  private:
    engine::Ref<IconArmor> _icon_armor;
    HeroArmorPtr _armor;
    bool _hasInit = false;
};

class ArmorSelectUIDialog : public UICodeGenerate::ArmorSelectUIDialogGen {
  public:
    HeroRef hero_select;
    int armor_part_type = 0;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    // Whether a pick replacing this worn piece inherits from it: it carries strengthening, a quality above
    // orange, gems or an illusion.
    static bool passesOn(const HeroArmorPtr& worn);
    const std::vector<HeroArmorPtr>& listed() const { return _data; }
    const std::vector<engine::Ref<ItemArmorSelectUITpl>>& cells() const { return _views.shown(); }

  private:
    void _DressArmor(const std::string& armor_id);
    void refill();

    HeroArmorPtr _cur_dressed_armor;
    std::vector<HeroArmorPtr> _data;
    ArmorRows<ItemArmorSelectUITpl> _views;
};
