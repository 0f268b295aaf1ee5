/*
 * Fills a dialog with one armor's details and runs it in two modes. OnShowDialog stores the armor
 * from the parameter, and the button handlers then act on that stored armor before closing the
 * dialog. SetShow and SetResert switch the mode by moving the background, toggling two buttons and
 * relabelling a third. Callers choose the mode after adding the popup.
 */
#include "Game/SpecialArmor/ui/SpecialArmorInfoUIDialog.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/SpecialArmor/SpecialArmorCommand.h"
#include "Game/SpecialArmor/SpecialArmorScreens.h"
#include "Game/SpecialArmor/ui/SpecialArmorDevourUIScene.h"
#include "Game/SpecialArmor/ui/SpecialArmorSelectUIDialog.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::setText;
using WidgetRefs::show;
// Opens the dialog in view mode. OnAwake must have saved the background's position before SetShow
// moves it, or the centred place would be kept as the normal one.
const Tavrel::ScreenEntry<SpecialArmorInfoScreen> kEntry{[](const SpecialArmorInfoScreen& s) {
    if (!s.armor) return;
    auto* info = Tavrel::UIManager::instance().LoadUI<SpecialArmorInfoUIDialog>();
    if (!info) return;
    Tavrel::PopUpManager::instance().AddPopUp(info, {.param = s.armor});
    info->SetShow();
}};

const Tavrel::ScreenClass<SpecialArmorInfoUIDialog> kInfo{SpecialArmorInfoUIDialog::PREFAB_PATH};

constexpr int kSpecialKind = 3;

std::string attributeLine(int32_t type, int32_t value) {
    return Utils::getStrAttrType(kSpecialKind, type, false) + " +" +
           AttributeShow::GetAttrSpecialValueShow(type, value);
}

}  // namespace

void SpecialArmorInfoUIDialog::OnAwake() {
    SpecialArmorInfoUIDialogGen::OnAwake();
    if (c_iconarmorspecialuitpl) {
        engine::Node* holder = c_iconarmorspecialuitpl->node();
        auto found = holder->getComponent<IconArmorSpecialUITpl>();
        _icon = found ? found.get() : holder->addComponent<IconArmorSpecialUITpl>();
    }
    // The background's normal place, kept so that SetResert can undo the centring done by SetShow.
    if (c_bg_image) localvec = c_bg_image->node()->localPosition();
}

void SpecialArmorInfoUIDialog::OnShowDialog(const engine::Any& param) {
    SpecialArmorInfoUIDialogGen::OnShowDialog(param);
    const SpecialArmorPtr* given = param.tryGet<SpecialArmorPtr>();
    // The stored armor is dropped too, so a button handler that still runs finds no earlier armor
    // to act on.
    if (!given || !*given) {
        _armor = nullptr;
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    _armor = *given;
    if (_icon) _icon->SetInfo(_armor, false);
    auto config = ArmorSpecialConfig::Get(_armor->type);
    setText(c_text_armor_name, config ? config->name() : std::string());
    // The star picks the value: a 3-star armor shows value1At(3) here and value2At(3) below.
    // Without a config the texts are emptied, so nothing of an armor shown before remains.
    setText(c_text_attribute,
            config ? attributeLine(config->attr_special_type, config->value1At(_armor->star)) : std::string());
    setText(c_text_attribute2,
            config ? attributeLine(config->attr_special_type2, config->value2At(_armor->star)) : std::string());
    setText(c_text_star, std::to_string(_armor->star));
    setText(c_text_content, config ? config->desc() : std::string());
}

void SpecialArmorInfoUIDialog::SetResert() {
    if (c_bg_image) c_bg_image->node()->setLocalPosition(localvec);
    isjustShow = false;
    show(c_button_change, true);
    show(c_button_undress, true);
    setText(c_m_changetext, Lang::get("升星"));
}

void SpecialArmorInfoUIDialog::SetShow() {
    if (c_bg_image) {
        // Centred across the dialog at the height it has.
        engine::Node* bg = c_bg_image->node();
        bg->setLocalPosition({0, bg->localPosition().y});
    }
    isjustShow = true;
    show(c_button_change, false);
    show(c_button_undress, false);
    setText(c_m_changetext, Lang::get("确认"));
}

// The armor's type is its part number, which the select dialog takes as its parameter.
void SpecialArmorInfoUIDialog::_OnClickButton_change() {
    SpecialArmorInfoUIDialogGen::_OnClickButton_change();
    if (_armor) {
        Tavrel::PopUpOptions options;
        options.param = _armor->type;
        Tavrel::PopUpManager::instance().AddPopUp<SpecialArmorSelectUIDialog>(options);
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void SpecialArmorInfoUIDialog::_OnClickButton_devour() {
    SpecialArmorInfoUIDialogGen::_OnClickButton_devour();
    // One button serves both modes: labelled 升星 it opens the devour scene, labelled 确认 it only
    // closes the dialog.
    if (!isjustShow && _armor) SpecialArmorDevourUIScene::Open(_armor);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void SpecialArmorInfoUIDialog::_OnClickButton_undress() {
    SpecialArmorInfoUIDialogGen::_OnClickButton_undress();
    if (_armor) SpecialArmorCommand::UndressSpecialArmor(_armor->armor_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void SpecialArmorInfoUIDialog::onBtnCloseClick() {
    // The mode is reset before the base handler runs, so that closing here does not leave the
    // dialog in view mode.
    SetResert();
    SpecialArmorInfoUIDialogGen::onBtnCloseClick();
}
