#pragma once
// The widgets that show one armor piece in full. ItemArmorSelect is the armor row: icon, name with levels,
// part, quality, score, main attributes with their strengthening bonus and up to four secondary attributes;
// outside view mode it shows the undress and change buttons for a worn piece and the dress button for an
// unworn one. PanelArmorInfo holds that row for the detail dialog, always in view mode.
//
//   info->Is_view_mode = true;
//   info->updateArmorInfo(armor);

#include <array>
#include <memory>

#include "ArmorDetailUITplGen.h"
#include "Game/Armor/HeroArmor.h"
#include "PanelArmorDetailUITplGen.h"
#include "engine/core/Ref.h"

class IconArmor;
namespace engine {
class Text;
}

class ItemArmorSelect : public engine::FreshCloneable<ItemArmorSelect, UICodeGenerate::ArmorDetailUITplGen> {
  public:
    static constexpr int kMainAttrRows = 2;
    static constexpr int kSecondaryAttrRows = 4;

    void OnAwake() override;
    // Without a piece the row keeps what it showed.
    void setInfo(const HeroArmorPtr& armor, bool view_mode);
    const HeroArmorPtr& armor() const { return _armor; }

  private:
    HeroArmorPtr _armor;
    engine::Ref<IconArmor> _icon_armor;
};

class PanelArmorInfo : public engine::FreshCloneable<PanelArmorInfo, UICodeGenerate::PanelArmorDetailUITplGen> {
  public:
    bool Is_view_mode = false;

    void OnAwake() override;
    void OnShow() override;
    void updateArmorInfo(const HeroArmorPtr& armor);
    ItemArmorSelect* row() const { return _item.get(); }

  private:
    engine::Ref<ItemArmorSelect> _item;
};

// Sets a name and value pair of texts for the attributes of one list; pairs past the list are emptied.
void showAttributePairs(const std::vector<engine::Ref<engine::Text>>& names,
                        const std::vector<engine::Ref<engine::Text>>& values,
                        const std::vector<std::string>& name_texts, const std::vector<std::string>& value_texts);

// "Lv." level, the name, then " +" and the strengthening level when above 0.
std::string armorTitle(const HeroArmor& armor);
