/*
 * Asks the player to confirm a switch to another account. The sign-in type and token arrive as the
 * show parameter, go out with the current passport on confirm, and a success answer ends the
 * running session. The request itself is a link set elsewhere, so this dialog does not depend on
 * the login code.
 */
#include "Game/Player/ui/ConfirmSwitchUIDialog.h"

#include "Game/Common/PromptUtils.h"
#include "Game/Player/ProfileLinks.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ConfirmSwitchUIDialog> kConfirmSwitch{ConfirmSwitchUIDialog::PREFAB_PATH};
}

void ConfirmSwitchUIDialog::OnShowDialog(const engine::Any& param) {
    ConfirmSwitchUIDialogGen::OnShowDialog(param);
    if (const auto* pair = param.tryGet<BindTypeToken>()) {
        _bindType = pair->bind_type;
        _token = pair->token;
    }
    // The tip appears only for an account without any bound sign-in type.
    c_text_tips->node()->setActive(User::bind_types.empty());
    _shown = true;
}

void ConfirmSwitchUIDialog::OnHideDialog() {
    _shown = false;
    ConfirmSwitchUIDialogGen::OnHideDialog();
}

void ConfirmSwitchUIDialog::_OnClickButton_confirm() {
    ConfirmSwitchUIDialogGen::_OnClickButton_confirm();
    auto& links = ProfileLinks::instance();
    // Calling an empty link is avoided here: the press is logged and the dialog stays open.
    if (!links.requestSwitch) {
        engine::log::warn("account switch has no login link");
        return;
    }
    links.requestSwitch(_bindType, User::passport, _token, {this, &ConfirmSwitchUIDialog::onSwitchSuc});
}

// Only while shown: a late answer after the dialog closed restarts nothing.
void ConfirmSwitchUIDialog::onSwitchSuc() {
    if (_shown) Utils::AccountChangeExitGame();
}

void ConfirmSwitchUIDialog::_OnClickButton_cancel() {
    ConfirmSwitchUIDialogGen::_OnClickButton_cancel();
    Tavrel::PopUpManager::Instance()->RemovePopUp(this);
}

void ConfirmSwitchUIDialog::_OnClickButton_close() { Tavrel::PopUpManager::Instance()->RemovePopUp(this); }
