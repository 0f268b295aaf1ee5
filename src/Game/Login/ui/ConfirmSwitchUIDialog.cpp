/*
 * Asks the player to confirm a move to another account and, once the switch succeeds, leaves the
 * game through Utils::AccountChangeExitGame. Opening a ConfirmSwitchScreen packs its provider code
 * and token into the popup's parameter, which OnShowDialog unpacks for the later request. The
 * success callback on the shared UserLoginController is held only while the dialog is shown.
 */
#include "Game/Login/ui/ConfirmSwitchUIDialog.h"

#include "Game/Common/PromptUtils.h"
#include "Game/Login/LoginScreens.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ConfirmSwitchUIDialog> kConfirmSwitch{ConfirmSwitchUIDialog::PREFAB_PATH};
}

static const Tavrel::ScreenEntry<ConfirmSwitchScreen> kConfirmSwitchScreenEntry{[](const ConfirmSwitchScreen& s) {
    Tavrel::PopUpManager::instance().AddPopUp<ConfirmSwitchUIDialog>(
        {.param = engine::Any(ConfirmSwitchUIDialog::BindTypeToken{s.bind_type, s.token}),
         .show_mask = true,
         .click_mask_close = false});
}};

void ConfirmSwitchUIDialog::OnShowDialog(const engine::Any& param) {
    ConfirmSwitchUIDialogGen::OnShowDialog(param);
    // A parameter of another type leaves _bindType and _token as they were, 0 and empty on a new
    // dialog.
    if (const auto* pair = param.tryGet<BindTypeToken>()) {
        _bindType = pair->bind_type;
        _token = pair->token;
    }
    c_text_tips->node()->setActive(User::bind_types.empty());
    UserLoginController::getInstance().OnSwitchSuc = {this, &ConfirmSwitchUIDialog::onSwitchSuc};
}

void ConfirmSwitchUIDialog::OnHideDialog() {
    auto& login = UserLoginController::getInstance();
    // Cleared only while it is still this dialog's own callback, so that a handler set by someone
    // else since is not lost.
    if (login.OnSwitchSuc == engine::Callback<void()>{this, &ConfirmSwitchUIDialog::onSwitchSuc})
        login.OnSwitchSuc = {};
    ConfirmSwitchUIDialogGen::OnHideDialog();
}

void ConfirmSwitchUIDialog::_OnClickButton_confirm() {
    ConfirmSwitchUIDialogGen::_OnClickButton_confirm();
    UserLoginController::getInstance().RequestSwitch(_bindType, User::passport, _token);
}

void ConfirmSwitchUIDialog::onSwitchSuc() { Utils::AccountChangeExitGame(); }

void ConfirmSwitchUIDialog::_OnClickButton_cancel() {
    ConfirmSwitchUIDialogGen::_OnClickButton_cancel();
    Tavrel::PopUpManager::Instance()->RemovePopUp(this);
}

void ConfirmSwitchUIDialog::_OnClickButton_close() { Tavrel::PopUpManager::Instance()->RemovePopUp(this); }
