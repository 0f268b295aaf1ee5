/*
 * Shows a message as a system pop-up whose confirm button runs the action passed last. ShowConfirm
 * puts the dialog on the layer if it is not there yet and then fills it in, so a repeated call
 * reuses the open one. Close takes it off again.
 */
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"

#include "Game/Login/MultiLanguageText.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "update/VersionLang.h"

namespace {
const Tavrel::ScreenClass<ServerStatusConfirmUIDialog> kScreen{"Login/ServerStatusConfirmUIDialog"};
}  // namespace

void ServerStatusConfirmUIDialog::ShowConfirm(const std::string& content, Action confirmAction) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<ServerStatusConfirmUIDialog>();
    if (!dialog) return;
    auto& system = Tavrel::SystemPopUpManager::instance();
    if (!system.IsShow(dialog)) system.AddPopUp(dialog, {.show_mask = true, .click_mask_close = false});
    dialog->setContent(content);
    dialog->_confirmAction = std::move(confirmAction);
    // The dialog can come before the game's texts are read: it takes the update flow's own.
    if (dialog->c_text_title) dialog->c_text_title->setText(VersionLang::get("ALERT"));
    if (dialog->c_text_confirm) dialog->c_text_confirm->setText(VersionLang::get("OK"));
    // Without the close button, and with mask taps ignored, confirm is the only button left to the
    // player.
    if (dialog->c_button_close) dialog->c_button_close->node()->setActive(false);
    if (dialog->c_image_confirm_bg) dialog->c_image_confirm_bg->node()->setActive(true);
}

void ServerStatusConfirmUIDialog::Close() {
    auto* dialog = Tavrel::UIManager::instance().GetUI<ServerStatusConfirmUIDialog>();
    auto& system = Tavrel::SystemPopUpManager::instance();
    // Calling this with nothing open does nothing.
    if (dialog && system.IsShow(dialog)) system.RemovePopUp(dialog);
}

void ServerStatusConfirmUIDialog::setContent(const std::string& content) {
    // Empty content keeps the text already on show.
    if (content.empty() || !c_text_content) return;
    auto sections = MultiLanguageText::Split(content);
    if (sections.empty()) {
        c_text_content->setText(content);
        return;
    }
    // When no section suits the player, the text becomes empty rather than showing the raw
    // sections.
    c_text_content->setText(MultiLanguageText::Pick(sections).value_or(""));
}

void ServerStatusConfirmUIDialog::_OnClickButton_confirm() {
    ServerStatusConfirmUIDialogGen::_OnClickButton_confirm();
    // With the flag at its default of false, the dialog is still up while the action runs.
    if (_confirmAfterHide) Close();
    if (_confirmAction) _confirmAction();
}

void ServerStatusConfirmUIDialog::_OnClickButton_close() {
    ServerStatusConfirmUIDialogGen::_OnClickButton_close();
    Close();
    if (_closeAction) _closeAction();
}
