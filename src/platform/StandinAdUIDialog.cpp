#include "platform/StandinAdUIDialog.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace platform {

namespace {
const Tavrel::ScreenClass<StandinAdUIDialog> kScreen{"Common/StandinAdUIDialog"};
}  // namespace

bool StandinAdUIDialog::Ask(std::function<void()> onWatched, std::function<void()> onClosed) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<StandinAdUIDialog>();
    if (!dialog) return false;
    // A question still open is answered as closed: only the newest video may pay.
    if (dialog->onClosed_) dialog->finish(false);
    dialog->onWatched_ = std::move(onWatched);
    dialog->onClosed_ = std::move(onClosed);
    auto& system = Tavrel::SystemPopUpManager::instance();
    if (!system.IsShow(dialog)) system.AddPopUp(dialog, {.show_mask = true, .click_mask_close = false});
    return true;
}

void StandinAdUIDialog::finish(bool watched) {
    auto action = watched ? std::move(onWatched_) : std::move(onClosed_);
    onWatched_ = nullptr;
    onClosed_ = nullptr;
    // The question closes however it was opened: over everything by Ask, or as a plain dialog.
    auto& system = Tavrel::SystemPopUpManager::instance();
    auto& popUps = Tavrel::PopUpManager::instance();
    if (system.IsShow(this))
        system.RemovePopUp(this);
    else if (popUps.IsShow(this))
        popUps.RemovePopUp(this);
    if (action) action();
}

void StandinAdUIDialog::_OnClickButton_watched() {
    StandinAdUIDialogGen::_OnClickButton_watched();
    finish(true);
}

void StandinAdUIDialog::_OnClickButton_close() {
    StandinAdUIDialogGen::_OnClickButton_close();
    finish(false);
}

}  // namespace platform
