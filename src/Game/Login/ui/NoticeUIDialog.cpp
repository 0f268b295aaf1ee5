/*
 * Shows the login announcement and calls back once the player closes it. ShowAnnouncement stores
 * the callback and queues the dialog with the announcement as its parameter, which OnShowDialog
 * turns into the shown text.
 */
#include "Game/Login/ui/NoticeUIDialog.h"

#include "Game/Login/MultiLanguageText.h"
#include "engine/core/Log.h"
#include "engine/system/Links.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<NoticeUIDialog> kScreen{"Login/NoticeUIDialog"};

}  // namespace

void NoticeUIDialog::ShowAnnouncement(const ProtoMessage::MsgAnnouncementModel& announcement,
                                      engine::Callback<void()> onClose) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<NoticeUIDialog>();
    if (!dialog) {
        // Without a dialog the caller still goes on, so a failed load doesn't stop the login.
        onClose();
        return;
    }
    dialog->SetCloseCallback(std::move(onClose));
    Tavrel::PopUpManager::instance().AddPopUp(
        dialog, {.param = engine::Any(announcement), .show_mask = true, .click_mask_close = false});
}

std::string NoticeUIDialog::ShownText(const std::string& content) {
    // Only an unformatted text holding '^', '<' and '>' together is split by language; when no
    // part is picked, the whole text is shown.
    bool several = !LangBase::IsFormat(content) && content.find('^') != std::string::npos &&
                   content.find('<') != std::string::npos && content.find('>') != std::string::npos;
    if (!several) return MultiLanguageText::WithLineBreaks(content);
    return MultiLanguageText::WithLineBreaks(
        MultiLanguageText::Pick(MultiLanguageText::Split(content)).value_or(content));
}

void NoticeUIDialog::OnShowDialog(const engine::Any& param) {
    NoticeUIDialogGen::OnShowDialog(param);
    if (!c_text_notice) return;
    // Link targets are server text: logged, then handed to the opener as one value.
    c_text_notice->on_href_click = [](const std::string& target) {
        engine::log::info("announcement link {}", target);
        engine::links::open(target);
    };
    if (const auto* announcement = param.tryGet<ProtoMessage::MsgAnnouncementModel>())
        c_text_notice->setHyperText(ShownText(announcement->content()));
}

void NoticeUIDialog::OnHideDialog() {
    NoticeUIDialogGen::OnHideDialog();
    if (c_text_notice) c_text_notice->on_href_click = nullptr;
    // Hiding the dialog by another way than the close button drops the callback without running
    // it.
    _callback = {};
}

void NoticeUIDialog::onBtnCloseClick() {
    // Copied first, because closing may lead to OnHideDialog, which clears the member.
    auto callback = _callback;
    _callback = {};
    NoticeUIDialogGen::onBtnCloseClick();
    if (callback) callback();
}
