/*
 * Writes attribute names and values into label pairs and works out the effect figures shown beside
 * some of them. The SetAttribute overloads of the row widget narrow down step by step: kind and
 * type numbers become a typed attribute, the type becomes a name and a formatted value, and the
 * name/value overload sets the two labels. The base and fight widgets get their rows from rowOn in
 * OnAwake, so they can be filled only after that. The property widget stands apart and takes its
 * texts from the parsed attribute itself.
 */
#include "Game/Hero/widgets/AttributeWidgets.h"

#include <cmath>

#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

using ServerShared::AttributeFight;
using ServerShared::AttributeSpecial;

namespace {
const Tavrel::ScreenClass<ItemAttributeUITpl> kRow;
const Tavrel::ScreenClass<ItemAttributeBaseUITpl> kBase;
const Tavrel::ScreenClass<ItemAttributeFightUITpl> kFight;
const Tavrel::ScreenClass<PropertyDisplayUITpl> kProperty;

constexpr int32_t kKindBase = 1, kKindFight = 2, kKindSpecial = 3;
const engine::Color kHave{1, 1, 1, 1};
const engine::Color kLack{0.5f, 0.5f, 0.5f, 1};

bool isAttack(AttributeFight type) { return type == AttributeFight::MIN_ATTACK || type == AttributeFight::MAX_ATTACK; }

// The row on a nested template, attached on first use.
engine::Ref<ItemAttributeUITpl> rowOn(Tavrel::UIBinder* nested) {
    if (!nested) return nullptr;
    // Reusing a row that is already attached keeps a repeated call from adding a second component
    // to the same node.
    if (auto existing = nested->node()->getComponent<ItemAttributeUITpl>()) return existing.get();
    return nested->node()->addComponent<ItemAttributeUITpl>();
}

// Drops the fraction toward zero, so 47.6 becomes 47 and a figure is not rounded up.
int32_t trunc32(double value) { return static_cast<int32_t>(std::trunc(value)); }
}  // namespace

void ItemAttributeUITpl::SetAttribute(const std::string& name, const std::string& value, bool plus) {
    c_text_attr_type->setText(name);
    c_text_attr_value->setText(plus ? "+" + value : value);
}

void ItemAttributeUITpl::SetAttribute(ServerShared::AttributeBase type, const std::string& value) {
    SetAttribute(AttributeShow::baseName(static_cast<int32_t>(type)), value, false);
}

void ItemAttributeUITpl::SetAttribute(ServerShared::AttributeBase type, int32_t value) {
    SetAttribute(type, std::to_string(value));
}

// The value arrives already formatted. With merge, minimum and maximum attack both take the common
// attack label; for other types merge has no effect.
void ItemAttributeUITpl::SetAttribute(AttributeFight type, const std::string& value, bool merge, bool plus) {
    std::string name =
        isAttack(type) && merge ? Lang::get("ATTACK") : AttributeShow::fightName(static_cast<int32_t>(type));
    SetAttribute(name, value, plus);
}

void ItemAttributeUITpl::SetAttribute(AttributeFight type, int32_t value, int32_t value2, bool merge, bool plus) {
    auto t = static_cast<int32_t>(type);
    std::string written = AttributeShow::GetAttrFightValueShow(t, value);
    // A lone attack value without merge skips this branch and keeps its own minimum or maximum
    // name. A nonzero second value forces the common label even when merge is false, since the
    // text then covers both ends of the range.
    if (isAttack(type) && (value2 != 0 || merge)) {
        if (value2 != 0) written += " - " + AttributeShow::GetAttrFightValueShow(t, value2);
        return SetAttribute(Lang::get("ATTACK"), written, plus);
    }
    SetAttribute(type, written, merge, plus);
}

void ItemAttributeUITpl::SetAttribute(AttributeSpecial type, const std::string& value) {
    SetAttribute(AttributeShow::specialName(static_cast<int32_t>(type)), value, false);
}

void ItemAttributeUITpl::SetAttribute(AttributeSpecial type, int32_t value, bool plus) {
    auto t = static_cast<int32_t>(type);
    SetAttribute(AttributeShow::specialName(t), AttributeShow::GetAttrSpecialValueShow(t, value), plus);
}

// Fight values go through with a second value of 0 and merge on, so a single attack value is
// labelled as plain attack. The base kind ignores plus, because its overload has no such option.
void ItemAttributeUITpl::SetAttribute(int32_t kind, int32_t type, int32_t value, bool plus) {
    switch (kind) {
        case kKindSpecial:
            return SetAttribute(static_cast<AttributeSpecial>(type), value, plus);
        case kKindFight:
            return SetAttribute(static_cast<AttributeFight>(type), value, 0, true, plus);
        case kKindBase:
            return SetAttribute(static_cast<ServerShared::AttributeBase>(type), value);
        default:
            return;
    }
}

void ItemAttributeUITpl::SetAttribute(int32_t kind, int32_t type, const std::string& value) {
    switch (kind) {
        case kKindBase:
            return SetAttribute(static_cast<ServerShared::AttributeBase>(type), value);
        case kKindFight:
            return SetAttribute(static_cast<AttributeFight>(type), value, true, false);
        case kKindSpecial:
            return SetAttribute(static_cast<AttributeSpecial>(type), value);
        default:
            return;
    }
}

void ItemAttributeUITpl::SetColor(bool have) {
    c_text_attr_type->setColor(have ? kHave : kLack);
    c_text_attr_value->setColor(have ? kHave : kLack);
}

void ItemAttributeUITpl::clear() {
    c_text_attr_type->setText("");
    c_text_attr_value->setText("");
}

void ItemAttributeBaseUITpl::OnAwake() {
    UICodeGenerate::ItemAttributeBaseUITplGen::OnAwake();
    _item_attr_main = rowOn(c_itemattributeuitpl_base.get());
    // Grants are written in this order, the first one into addon1.
    _lst_attr_adon = {rowOn(c_itemattributeuitpl_addon1.get()), rowOn(c_itemattributeuitpl_addon2.get()),
                      rowOn(c_itemattributeuitpl_addon3.get()), rowOn(c_itemattributeuitpl_addon4.get())};
}

// The granted fight attributes are computed from the base value, and is_main_attr both affects
// that computation and switches the main marker on or off.
void ItemAttributeBaseUITpl::SetValue(ServerShared::AttributeBase type, int32_t value, bool is_main_attr) {
    _item_attr_main->SetAttribute(type, value);
    ServerShared::FightByBase granted =
        ServerShared::GameUtils::calculateFightByBase(static_cast<int32_t>(type), value, is_main_attr);
    c_sceneobject_main->node()->setActive(is_main_attr);
    // Stops at the shorter of the two lists, so grants beyond the fourth are not shown. Merge is
    // off to let minimum and maximum attack appear as separate rows under their own names.
    for (std::size_t i = 0; i < granted.size() && i < _lst_attr_adon.size(); ++i)
        _lst_attr_adon[i]->SetAttribute(granted[i].first, granted[i].second, 0, false, false);
}

void ItemAttributeFightUITpl::OnAwake() {
    UICodeGenerate::ItemAttributeFightUITplGen::OnAwake();
    _item_attribute = rowOn(c_itemattributeuitpl.get());
}

// Most cases are a saturating ratio in percent: the figure grows with the value ever more slowly,
// and a higher level lowers it. An empty result tells SetAttribute to show no effect line.
std::optional<int32_t> ItemAttributeFightUITpl::fightEffect(AttributeFight type, int32_t value, int32_t level) {
    const int32_t square = level * level;
    const float v = static_cast<float>(value);
    switch (type) {
        case AttributeFight::DEFEND:
            // Value 1000 at level 10 gives 1000 / (1000 + 100 + 1000), shown as 47.
            return trunc32(v / static_cast<float>(value + square + 1000) * 100.0f);
        case AttributeFight::PHYSC_DEF:
        case AttributeFight::MAGIC_DEF:
            // The larger constant makes the same value count for less than in DEFEND: 1000 at
            // level 10 gives 1000 / 4100, shown as 24.
            return trunc32(v / static_cast<float>(value + square + 3000) * 100.0f);
        case AttributeFight::HIT:
            // The added 0.5 is a base of 50 percent on top of the DEHIT ratio. Value 100 at level
            // 10 gives 50 / 120 + 0.5, shown as 91, while DEHIT shows 41.
            return trunc32((value * 0.5 / (square * 0.2 + value) + 0.5) * 100.0);
        case AttributeFight::DEHIT:
            return trunc32(value * 0.5 / (square * 0.2 + value) * 100.0);
        case AttributeFight::CRIT:
        case AttributeFight::DECRIT:
            // Value 100 at level 10 gives 100 / (100 + 330 + 50), shown as 20.
            return trunc32(v / static_cast<float>(value + 3 * level * (level + 1) + 50) * 100.0f);
        case AttributeFight::DEFEND_IGNORE_LEVEL:
            // Not a percentage and independent of the hero's level: value 1000 gives 1000000 /
            // 2000, which is 500.
            return trunc32(v * v / static_cast<float>(value + 1000));
        default:
            return std::nullopt;
    }
}

// Level plays no part here. Value 1100 gives 1100 / 2200, shown as 50; types other than these two
// have no figure.
std::optional<int32_t> ItemAttributeFightUITpl::specialEffect(AttributeSpecial type, int32_t value) {
    if (type != AttributeSpecial::DEFEND_IGNORE && type != AttributeSpecial::ALL_DEF_IGNORE) return std::nullopt;
    const float v = static_cast<float>(value);
    return trunc32(v / static_cast<float>(value + 1100) * 100.0f);
}

void ItemAttributeFightUITpl::showAddon(const std::string& key, int32_t figure) {
    c_text_addon->setText(Lang::format(key, std::to_string(figure)));
    c_text_addon->node()->setActive(true);
}

void ItemAttributeFightUITpl::SetAttribute(AttributeFight type, int32_t value, int32_t hero_level) {
    _item_attribute->SetAttribute(type, value, 0, false, false);
    // Hidden before the figure is known, so a type without an effect does not keep the line of the
    // attribute shown before it.
    c_text_addon->node()->setActive(false);
    std::optional<int32_t> figure = fightEffect(type, value, hero_level);
    if (!figure) return;
    std::string name(AttributeShow::fightKey(static_cast<int32_t>(type)));
    // The text key is built from the attribute's own key, so a type newly given a figure in
    // fightEffect also needs a language entry under this prefix.
    showAddon("ATTRIBUTE_FIGHT_ADDON_" + name, *figure);
}

void ItemAttributeFightUITpl::SetAttribute(AttributeSpecial type, int32_t value) {
    _item_attribute->SetAttribute(type, value, false);
    c_text_addon->node()->setActive(false);
    std::optional<int32_t> figure = specialEffect(type, value);
    if (!figure) return;
    // The two-way choice relies on specialEffect returning a figure for just these two types. A
    // third type added there would get the ALL_DEF_IGNORE text unless it is handled here too.
    showAddon(type == AttributeSpecial::DEFEND_IGNORE ? "ATTRIBUTE_SPECIAL_ADDON_DEFEND_IGNORE"
                                                      : "ATTRIBUTE_SPECIAL_ADDON_ALL_DEF_IGNORE",
              *figure);
}

void PropertyDisplayUITpl::SetInfo(const ServerShared::AttributeParse& attribute, int32_t add, bool is_max) {
    c_property_name->setText(attribute.SmallType2Lang());
    c_property_current->setText(attribute.Value2String());
    // At the maximum the marker replaces the increase, and add is not used.
    c_property_add->setText(is_max ? "(Max)" : attribute.Value2AddString(add));
}
