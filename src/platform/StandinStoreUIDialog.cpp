#include "platform/StandinStoreUIDialog.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace platform {

namespace {
const Tavrel::ScreenClass<StandinStoreUIDialog> kScreen{"Common/StandinStoreUIDialog"};
}  // namespace

bool StandinStoreUIDialog::Ask(const std::string& question, std::function<void()> onPay,
                               std::function<void()> onCancel) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<StandinStoreUIDialog>();
    if (!dialog) return false;
    // A question still open is answered as cancelled: only the newest order may be paid.
    if (dialog->onCancel_) dialog->finish(false);
    dialog->onPay_ = std::move(onPay);
    dialog->onCancel_ = std::move(onCancel);
    if (dialog->c_text_content) dialog->c_text_content->setText(question);
    auto& system = Tavrel::SystemPopUpManager::instance();
    if (!system.IsShow(dialog)) system.AddPopUp(dialog, {.show_mask = true, .click_mask_close = false});
    return true;
}

void StandinStoreUIDialog::finish(bool paid) {
    auto action = paid ? std::move(onPay_) : std::move(onCancel_);
    onPay_ = nullptr;
    onCancel_ = nullptr;
    auto& system = Tavrel::SystemPopUpManager::instance();
    if (system.IsShow(this)) system.RemovePopUp(this);
    if (action) action();
}

void StandinStoreUIDialog::_OnClickButton_pay() {
    StandinStoreUIDialogGen::_OnClickButton_pay();
    finish(true);
}

void StandinStoreUIDialog::_OnClickButton_cancel() {
    StandinStoreUIDialogGen::_OnClickButton_cancel();
    finish(false);
}

}  // namespace platform
