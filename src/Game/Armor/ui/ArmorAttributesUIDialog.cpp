/*
 * Fills the armor attribute dialog from one HeroArmorPtr and turns its buttons into armor commands
 * and screen changes. OnAwake collects the icon and the set rows; OnShowDialog stores the piece in
 * _armor and writes the texts, toggle and rows from it. The click handlers and OnHideDialog work
 * from that same pointer and send nothing when it is null. Handlers that lead to another screen
 * close this dialog first, so they take what they need from _armor beforehand.
 */
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"

#include <cmath>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorRedDotManager.h"
#include "Game/Armor/ui/ArmorDetailWidgets.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Armor/ui/ArmorUpgradeUIScene.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroAttributes.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ArmorAttributesUIDialog> kDialog{ArmorAttributesUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemArmorIllusionGroupAttributeUITpl> kGroupRow{
    ItemArmorIllusionGroupAttributeUITpl::OBJECT_TEMPLATE_PATH};
constexpr const char* kIllusionFunction = "armor_illusion";
// The workshop's illusion tab.
constexpr const char* kIllusionTab = "3";
// Heights closer than this count as equal: a background at 600.05 is left alone when 600 is
// wanted.
constexpr float kHeightTolerance = 0.1f;
// Matches the two name and value text pairs that showAttributes passes on; a third main attribute
// would not be shown.
constexpr int kMainAttrRows = 2;
constexpr int kSecondaryAttrRows = 4;

}  // namespace

// Writes the three texts through one helper, so grey overrides each text's own colour, the level
// colour included. At illusion_level 2 the level text reads "T2", in that level's colour when the
// set is reached and in grey when it is not. The caller decides on grey; the row does not count
// pieces itself.
void ItemArmorIllusionGroupAttributeUITpl::SetInfo(ArmorIllusionGroupConfig& group, bool grey) {
    using namespace Tavrel::ColorUtil;
    _grey = grey;
    auto tinted = [grey](const std::string& text, std::string_view colour) {
        return makeRichTextColor(text, grey ? GREY : colour);
    };
    if (c_text_illusion_group_name)
        c_text_illusion_group_name->setText(tinted(Lang::format("ARMOR_ILLUSION_GROUP", group.dress_count), WHITE));
    if (c_text_illusion_level)
        c_text_illusion_level->setText(
            tinted("T" + std::to_string(group.illusion_level), GetArmorIllusionColor(group.illusion_level)));
    if (c_text_attr)
        c_text_attr->setText(
            tinted(Utils::GetStrAttrShow(group.attr_type_type, group.attr_type, group.attr_value, false), WHITE));
}

void ArmorAttributesUIDialog::OnAwake() {
    ArmorAttributesUIDialogGen::OnAwake();
    if (c_iconarmoruitpl)
        _icon_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
    // The list keeps the order of the holders and leaves out missing ones, so it can be shorter
    // than three; showIllusionSets goes by its size.
    for (const auto& holder : {c_itemarmorillusiongroupattributeuitpl_1, c_itemarmorillusiongroupattributeuitpl_2,
                               c_itemarmorillusiongroupattributeuitpl_3})
        if (holder)
            _lst_attr_group.push_back(
                Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemArmorIllusionGroupAttributeUITpl>(holder->node()));
}

// Redraws the icon with the look passed in instead of the piece's own show_illusion_icon. The
// piece stays unchanged, which lets OnHideDialog still tell whether the player's choice differs
// from it.
void ArmorAttributesUIDialog::showIcon(bool illusion_look) {
    if (!_icon_armor || !_armor) return;
    _icon_armor->setInfo(_armor->icon, 0, _armor->quality, _armor->strengthen_level, _armor->illusion_level,
                         illusion_look, nullptr, ArmorIllusionConfig::Get(_armor->armor_part, _armor->illusion_level));
}

void ArmorAttributesUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorAttributesUIDialogGen::OnShowDialog(param);
    // A parameter of another type or a null pointer ends here. _armor is cleared before closing,
    // so a piece from an earlier showing cannot be acted on or have its look sent by OnHideDialog.
    if (!_show_param.is<HeroArmorPtr>() || !_show_param.get<HeroArmorPtr>()) {
        _armor = nullptr;
        return close();
    }
    _armor = _show_param.get<HeroArmorPtr>();
    const HeroArmor& armor = *_armor;
    if (_icon_armor) _icon_armor->setInfo(_armor);
    show(c_button_illusion, Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::ARMOR_ILLUSION)) &&
                                !Utils::CheckFunctionHide(kIllusionFunction));
    fitHeight(armor);
    if (c_text_name) c_text_name->setText(armorTitle(armor));
    if (c_text_part) c_text_part->setText(Lang::get(ArmorNames::partKey(armor.armor_part)));
    if (c_text_quality) c_text_quality->setText(armor.str_quality);
    if (c_text_score) c_text_score->setText(std::to_string(armor.score));
    showAttributes(armor);
    // Set without notifying, so that filling the dialog does not run the toggle handler as if the
    // player had clicked.
    if (c_toggle_show_illusion_icon) c_toggle_show_illusion_icon->setIsOnWithoutNotify(armor.show_illusion_icon);
    show(c_toggle_show_illusion_icon, armor.illusion_level > 0);
    show(c_image_illusion, armor.illusion_level > 0);
    showIllusionSets(armor);
    show(c_image_red_dot_illusion,
         ArmorRedDotManager::getInstance().IfArmorCanIllusion(armor.dressed_hero_id, armor.armor_part));
}

// The dialog is taller for an illusioned piece, which lists the illusion sets.
void ArmorAttributesUIDialog::fitHeight(const HeroArmor& armor) {
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    const float height = static_cast<float>(armor.illusion_level < 1 ? global.ARMOR_ATTRIBUTE_DIALOG_HEIGHT_NORMAL
                                                                     : global.ARMOR_ATTRIBUTE_DIALOG_HEIGHT_ILLUSION);
    if (c_image_bg) {
        auto size = c_image_bg->node()->sizeDelta();
        if (std::fabs(height - size.y) > kHeightTolerance) c_image_bg->node()->setSizeDelta({size.x, height});
    }
}

// The main attributes with what strengthening adds, then the secondary ones.
void ArmorAttributesUIDialog::showAttributes(const HeroArmor& armor) {
    std::vector<std::string> names, values;
    for (size_t i = 0; i < armor.main_attr.size() && i < kMainAttrRows; ++i) {
        const auto& attr = armor.main_attr[i];
        // Both calls get the same raw value and illusion level, so their difference is what
        // strengthening adds. With a base of 120 and a total of 150 the text is "120 + 30"; a
        // difference below 1 leaves just "120".
        const int32_t base = ServerShared::GameUtils::CalculateArmorAttributeWithIllusion(
            armor.armor_part, attr.attr_value(), armor.illusion_level);
        const int32_t total = ServerShared::GameUtils::calculateArmorStrengthenAttribute(
            armor.strengthen_level, attr.attr_value(), armor.armor_part, armor.illusion_level);
        names.push_back(AttributeShow::fightName(attr.attr_type()));
        values.push_back(total - base < 1 ? std::to_string(base)
                                          : std::to_string(base) + " + " + std::to_string(total - base));
    }
    showAttributePairs({c_text_attr_name_1, c_text_attr_name_2}, {c_text_attr_value_1, c_text_attr_value_2}, names,
                       values);
    // The same two lists serve the secondary attributes, so the main ones must go first or they
    // would take up the first secondary texts.
    names.clear();
    values.clear();
    for (size_t i = 0; i < armor.secondary_attr.size() && i < kSecondaryAttrRows; ++i) {
        names.push_back(AttributeShow::baseName(armor.secondary_attr[i].attr_type()));
        values.push_back(std::to_string(armor.secondary_attr[i].attr_value()));
    }
    showAttributePairs({c_text_exattr_name_1, c_text_exattr_name_2, c_text_exattr_name_3, c_text_exattr_name_4},
                       {c_text_exattr_value_1, c_text_exattr_value_2, c_text_exattr_value_3, c_text_exattr_value_4},
                       names, values);
}

// The illusion sets of the piece's level, grey where the wearer has too few pieces of that level on.
void ArmorAttributesUIDialog::showIllusionSets(const HeroArmor& armor) {
    if (armor.illusion_level <= 0 || armor.dressed_hero_id.empty()) {
        // An unworn piece counts toward no set, so no set rows show rather than another piece's.
        for (auto& row : _lst_attr_group)
            if (row) row->node()->setActive(false);
        return;
    }
    auto counts = ArmorProxy::getInstance().GetDressedArmorIllusionCount(armor.dressed_hero_id);
    // No entry for this level means the wearer has no such piece on, which counts as 0.
    const int32_t* found = counts.find(armor.illusion_level);
    const int32_t worn = found ? *found : 0;
    size_t filled = 0;
    // Fills the rows in the order the groups arrive and drops groups beyond the last row. The
    // index advances before the null check, so an empty slot uses up a group. With 3 pieces worn
    // and sets needing 2, 4 and 6, the first row is coloured and the other two are grey.
    ArmorIllusionGroupConfigManager::getInstance().ForEach(armor.illusion_level, [&](ArmorIllusionGroupConfig& group) {
        if (filled >= _lst_attr_group.size()) return;
        auto& row = _lst_attr_group[filled++];
        if (!row) return;
        row->SetInfo(group, worn < group.dress_count);
        row->node()->setActive(true);
    });
    // Rows left over may still hold sets from an earlier showing, so they are hidden.
    for (size_t i = filled; i < _lst_attr_group.size(); ++i)
        if (_lst_attr_group[i]) _lst_attr_group[i]->node()->setActive(false);
}

// Compares only the final state of the toggle, so switching the look on and back off sends
// nothing. It relies on _armor still being set, which holds because close does not clear it.
void ArmorAttributesUIDialog::OnHideDialog() {
    if (_armor && c_toggle_show_illusion_icon && c_toggle_show_illusion_icon->isOn() != _armor->show_illusion_icon)
        ArmorCommand::SetArmorIllusionIconShow(_armor->armor_id, c_toggle_show_illusion_icon->isOn());
    ArmorAttributesUIDialogGen::OnHideDialog();
}

void ArmorAttributesUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void ArmorAttributesUIDialog::_OnClickButton_undress() {
    if (!_armor) return;
    ArmorCommand::undressArmor(_armor->armor_id);
    close();
}

void ArmorAttributesUIDialog::_OnClickButton_change() {
    if (!_armor) return;
    Tavrel::PopUpOptions options;
    // The part travels as an int inside the parameter, so whoever reads it has to ask for that
    // type.
    options.param = static_cast<int>(_armor->armor_part);
    close();
    Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>(options);
}

void ArmorAttributesUIDialog::_OnClickButton_strengthen() {
    if (!_armor) return;
    // Checked before closing, so a player whose level is too low gets the prompt and keeps the
    // dialog open.
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::ARMOR_STRENGTHEN))) return;
    const int part = _armor->armor_part;
    close();
    ArmorUpgradeUIScene::Open(part);
}

void ArmorAttributesUIDialog::_OnClickButton_illusion() {
    if (!_armor) return;
    ArmorAttributesUIDialogGen::_OnClickButton_illusion();
    // The link carries only its type and the tab, so the piece's id is left in ArmorProxy, and
    // this has to happen before linkStart.
    ArmorProxy::getInstance().armor_id_illusion = _armor->armor_id;
    close();
    LinkUtils::linkStart(LinkType::GOTO_FUSION, kIllusionTab);
}

void ArmorAttributesUIDialog::_OnClickToggle_show_illusion_icon(bool on) {
    if (!_armor) return;
    ArmorAttributesUIDialogGen::_OnClickToggle_show_illusion_icon(on);
    showIcon(on);
}
