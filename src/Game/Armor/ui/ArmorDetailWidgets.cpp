/*
 * Writes one armor piece into the texts, icon and buttons of a row, and wraps that row in a panel
 * for the detail dialog. PanelArmorInfo passes the piece and its view flag to
 * ItemArmorSelect::setInfo, which does the filling. The title and attribute pair helpers are free
 * functions, so other armor screens can format a piece the same way.
 */
#include "Game/Armor/ui/ArmorDetailWidgets.h"

#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

namespace {

using WidgetRefs::setText;
using WidgetRefs::show;

const Tavrel::ScreenClass<ItemArmorSelect> kRow{ItemArmorSelect::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelArmorInfo> kPanel{PanelArmorInfo::OBJECT_TEMPLATE_PATH};
constexpr const char* kValuePrefix = " + ";

}  // namespace

// Level 30, name "Helm" and strengthening 5 give "Lv.30 Helm +5"; at strengthening 0 the title
// ends after the name.
std::string armorTitle(const HeroArmor& armor) {
    std::string title = "Lv." + std::to_string(armor.level) + " " + armor.name;
    if (armor.strengthen_level > 0) title += " +" + std::to_string(armor.strengthen_level);
    return title;
}

void showAttributePairs(const std::vector<engine::Ref<engine::Text>>& names,
                        const std::vector<engine::Ref<engine::Text>>& values,
                        const std::vector<std::string>& name_texts, const std::vector<std::string>& value_texts) {
    // Loops over the texts, not the data, so spare texts are emptied instead of keeping an earlier
    // piece's attributes. With four text pairs and two attributes, the last two pairs become
    // empty; data beyond the texts is ignored.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        setText(names[i], i < name_texts.size() ? name_texts[i] : std::string());
        setText(values[i], i < value_texts.size() ? value_texts[i] : std::string());
    }
}

void ItemArmorSelect::OnAwake() {
    ArmorDetailUITplGen::OnAwake();
    if (c_iconarmoruitpl)
        _icon_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
    // Blanks whatever the template holds in these two texts before a piece is set.
    setText(c_text_add, "");
    setText(c_text_score_add, "");
}

void ItemArmorSelect::setInfo(const HeroArmorPtr& armor, bool view_mode) {
    if (!armor) return;
    _armor = armor;
    if (_icon_armor) _icon_armor->setInfo(armor);
    setText(c_text_name, armorTitle(*armor));
    setText(c_text_part, Lang::get(ArmorNames::partKey(armor->armor_part)));
    setText(c_text_quality, armor->str_quality);
    setText(c_text_score, std::to_string(armor->score));
    setText(c_text_score_add, "");
    // View mode hides both groups. Otherwise is_dressed picks exactly one of them, so the two
    // never show together.
    show(c_sceneobject_detail, !view_mode && armor->is_dressed);
    show(c_sceneobject_select, !view_mode && !armor->is_dressed);

    std::vector<std::string> names, values;
    for (size_t i = 0; i < armor->main_attr.size() && i < kMainAttrRows; ++i) {
        const auto& attr = armor->main_attr[i];
        names.push_back(AttributeShow::fightName(attr.attr_type()));
        // The strengthened value goes in as a single number, illusion included: a total of 150
        // reads " + 150", with no split into base and bonus.
        values.push_back(kValuePrefix +
                         std::to_string(ServerShared::GameUtils::calculateArmorStrengthenAttribute(
                             armor->strengthen_level, attr.attr_value(), armor->armor_part, armor->illusion_level)));
    }
    showAttributePairs({c_text_attr_name_1, c_text_attr_name_2}, {c_text_attr_value_1, c_text_attr_value_2}, names,
                       values);
    names.clear();
    values.clear();
    for (size_t i = 0; i < armor->secondary_attr.size() && i < kSecondaryAttrRows; ++i) {
        const auto& attr = armor->secondary_attr[i];
        names.push_back(AttributeShow::baseName(attr.attr_type()));
        values.push_back(kValuePrefix + std::to_string(attr.attr_value()));
    }
    // Hides the whole secondary block for a piece without such attributes; the pairs are still
    // written, so no old values wait inside it.
    show(c_canvas_exattr, !armor->secondary_attr.empty());
    showAttributePairs({c_text_exattr_name_1, c_text_exattr_name_2, c_text_exattr_name_3, c_text_exattr_name_4},
                       {c_text_exattr_value_1, c_text_exattr_value_2, c_text_exattr_value_3, c_text_exattr_value_4},
                       names, values);
}

void PanelArmorInfo::OnAwake() {
    PanelArmorDetailUITplGen::OnAwake();
    if (c_armordetailuitpl)
        _item = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemArmorSelect>(c_armordetailuitpl->node());
}

// The guide trigger is tied to the panel being shown, not to a piece being set.
void PanelArmorInfo::OnShow() {
    PanelArmorDetailUITplGen::OnShow();
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ARMOR_DETIAL_DIALOG);
}

// Is_view_mode is read during this call, so changing it afterwards has no effect until the next
// update.
void PanelArmorInfo::updateArmorInfo(const HeroArmorPtr& armor) {
    if (_item) _item->setInfo(armor, Is_view_mode);
    show(c_canvas_special, false);
}
