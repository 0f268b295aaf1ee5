#pragma once
// Small widgets that write attributes: one name/value row for any base, fight or special attribute; a base
// attribute with the fight attributes it grants; a fight attribute with the effect it has at the hero's level;
// and a talent attribute with its next-level increase. Each call rewrites the labels; they hold no other state.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game/Hero/HeroAttributes.h"
#include "ItemAttributeBaseUITplGen.h"
#include "ItemAttributeFightUITplGen.h"
#include "ItemAttributeUITplGen.h"
#include "PropertyDisplayUITplGen.h"

class ItemAttributeUITpl : public engine::FreshCloneable<ItemAttributeUITpl, UICodeGenerate::ItemAttributeUITplGen> {
  public:
    void SetAttribute(const std::string& name, const std::string& value, bool plus = false);
    void SetAttribute(ServerShared::AttributeBase type, const std::string& value);
    void SetAttribute(ServerShared::AttributeBase type, int32_t value);
    void SetAttribute(ServerShared::AttributeFight type, const std::string& value, bool merge, bool plus);
    // Minimum and maximum attack show as "ATTACK", with "min - max" when the second value is not 0.
    void SetAttribute(ServerShared::AttributeFight type, int32_t value, int32_t value2, bool merge, bool plus);
    void SetAttribute(ServerShared::AttributeSpecial type, const std::string& value);
    void SetAttribute(ServerShared::AttributeSpecial type, int32_t value, bool plus);
    // By kind (1 base, 2 fight, 3 special); any other kind leaves the row unchanged.
    void SetAttribute(int32_t kind, int32_t type, int32_t value, bool plus);
    void SetAttribute(int32_t kind, int32_t type, const std::string& value);
    void SetColor(bool have);
    void clear();
};

class ItemAttributeBaseUITpl
    : public engine::FreshCloneable<ItemAttributeBaseUITpl, UICodeGenerate::ItemAttributeBaseUITplGen> {
  public:
    static constexpr int kAddonRows = 4;
    void OnAwake() override;
    // The base row, then the fight attributes it grants (attack too for the main attribute).
    void SetValue(ServerShared::AttributeBase type, int32_t value, bool is_main_attr);

  private:
    engine::Ref<ItemAttributeUITpl> _item_attr_main;
    std::array<engine::Ref<ItemAttributeUITpl>, kAddonRows> _lst_attr_adon;
};

class ItemAttributeFightUITpl
    : public engine::FreshCloneable<ItemAttributeFightUITpl, UICodeGenerate::ItemAttributeFightUITplGen> {
  public:
    void OnAwake() override;
    void SetAttribute(ServerShared::AttributeFight type, int32_t value, int32_t hero_level);
    void SetAttribute(ServerShared::AttributeSpecial type, int32_t value);
    // The effect figure of a fight attribute at a level; none for a type without one.
    static std::optional<int32_t> fightEffect(ServerShared::AttributeFight type, int32_t value, int32_t level);
    static std::optional<int32_t> specialEffect(ServerShared::AttributeSpecial type, int32_t value);

  private:
    void showAddon(const std::string& key, int32_t figure);
    engine::Ref<ItemAttributeUITpl> _item_attribute;
};

class PropertyDisplayUITpl
    : public engine::FreshCloneable<PropertyDisplayUITpl, UICodeGenerate::PropertyDisplayUITplGen> {
  public:
    void SetInfo(const ServerShared::AttributeParse& attribute, int32_t add, bool is_max);
};
