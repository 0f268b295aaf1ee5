/*
 * Connects the prompt service's server-halt alert to this dialog: the installed presenter loads
 * it, fills in the text and button label and puts it on the system pop-up layer, and the button
 * runs the stored action.
 */
#include "Game/Login/ui/ServerHaltUIDialog.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<ServerHaltUIDialog> kScreen{"Login/ServerHaltUIDialog"};
}  // namespace

void ServerHaltUIDialog::setTitle(const std::string& text) {
    if (c_text_title) c_text_title->setText(text);
}

void ServerHaltUIDialog::setText(const std::string& text) {
    if (c_text_content) c_text_content->setText(text);
}

void ServerHaltUIDialog::setOKText(const std::string& text) {
    if (c_text_ok) c_text_ok->setText(text);
}

void ServerHaltUIDialog::_OnClickButton_confirm() {
    ServerHaltUIDialogGen::_OnClickButton_confirm();
    // The action runs while the dialog is still on the layer; the removal follows.
    if (_click_callback) _click_callback();
    Tavrel::SystemPopUpManager::instance().RemovePopUp(this);
}

void ServerHaltUIDialog::InstallPresenter() {
    Prompt::setServerHaltPresenter([](const std::string& text, const std::string& ok_text, Prompt::Action ok) {
        auto* dialog = Tavrel::UIManager::instance().LoadUI<ServerHaltUIDialog>();
        if (!dialog) return;
        dialog->setText(text);
        dialog->setTitle("");
        dialog->setOKText(ok_text);
        dialog->setClick1CallBack(std::move(ok));
        auto& system = Tavrel::SystemPopUpManager::instance();
        // An alert raised while the dialog is up only replaces its texts and action.
        if (!system.IsShow(dialog)) system.AddPopUp(dialog, {.show_mask = true, .click_mask_close = false});
    });
}
