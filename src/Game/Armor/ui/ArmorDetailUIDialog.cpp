/*
 * Shows one armor piece through a PanelArmorInfo in view mode and sells it after a confirmation.
 * OnAwake sets up the panel, OnShowDialog stores the piece in _armor_info and hands it to the
 * panel, and the sell button only asks. The sale itself is sent by onSellConfirmed.
 */
#include "Game/Armor/ui/ArmorDetailUIDialog.h"

#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/ui/ArmorDetailWidgets.h"
#include "Game/Item/BagProxy.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<ArmorDetailUIDialog> kDialog{ArmorDetailUIDialog::OBJECT_TEMPLATE_PATH};
}  // namespace

// Ties an ArmorDetailScreen request to this dialog, passing its piece on as the show parameter.
static const Tavrel::ScreenEntry<ArmorDetailScreen> kArmorDetailScreenEntry{[](const ArmorDetailScreen& s) {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorDetailUIDialog>({.param = s.armor});
}};

void ArmorDetailUIDialog::OnAwake() {
    ArmorDetailUIDialogGen::OnAwake();
    if (!c_panelarmordetailuitpl) return;
    _panel_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelArmorInfo>(c_panelarmordetailuitpl->node());
    // Has to be set before the first updateArmorInfo, which reads the flag to decide on the row's
    // action buttons.
    if (_panel_armor) _panel_armor->Is_view_mode = true;
}

void ArmorDetailUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorDetailUIDialogGen::OnShowDialog(param);
    // A parameter of another type counts as no piece, so one from an earlier showing cannot be
    // sold by mistake.
    _armor_info = _show_param.is<HeroArmorPtr>() ? _show_param.get<HeroArmorPtr>() : nullptr;
    if (_panel_armor) _panel_armor->updateArmorInfo(_armor_info);
    // Nothing to sell without a piece.
    if (c_button_sell) c_button_sell->node()->setActive(_armor_info != nullptr);
}

void ArmorDetailUIDialog::_OnClickButton_close1() {
    ArmorDetailUIDialogGen::_OnClickButton_close1();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ArmorDetailUIDialog::_OnClickButton_close2() {
    ArmorDetailUIDialogGen::_OnClickButton_close2();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ArmorDetailUIDialog::_OnClickButton_sell() {
    ArmorDetailUIDialogGen::_OnClickButton_sell();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &ArmorDetailUIDialog::onSellConfirmed};
    Prompt::alertOKCancel(Lang::get("ARMOR_SELL_REQUEST"), std::move(options));
}

void ArmorDetailUIDialog::onSellConfirmed() {
    // Runs only once the player has agreed and uses the piece held at that moment, hence the null
    // check here.
    if (!_armor_info) return;
    BagCommand::SellArmors(_armor_info->armor_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
