#include "Game/Login/ui/NoticeUIDialog.h"

#include "Game/Login/MultiLanguageText.h"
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
        onClose();
        return;
    }
    dialog->SetCloseCallback(std::move(onClose));
    Tavrel::PopUpManager::instance().AddPopUp(
        dialog, {.param = engine::Any(announcement), .show_mask = true, .click_mask_close = false});
}

std::string NoticeUIDialog::ShownText(const std::string& content) {
    bool several = !LangBase::IsFormat(content) && content.find('^') != std::string::npos &&
                   content.find('<') != std::string::npos && content.find('>') != std::string::npos;
    if (!several) return MultiLanguageText::WithLineBreaks(content);
    return MultiLanguageText::WithLineBreaks(
        MultiLanguageText::Pick(MultiLanguageText::Split(content)).value_or(content));
}

void NoticeUIDialog::OnShowDialog(const engine::Any& param) {
    NoticeUIDialogGen::OnShowDialog(param);
    const auto* announcement = param.tryGet<ProtoMessage::MsgAnnouncementModel>();
    if (announcement && c_text_notice) c_text_notice->setText(ShownText(announcement->content()));
}

void NoticeUIDialog::OnHideDialog() {
    NoticeUIDialogGen::OnHideDialog();
    _callback = {};
}

void NoticeUIDialog::onBtnCloseClick() {
    auto callback = _callback;
    _callback = {};
    NoticeUIDialogGen::onBtnCloseClick();
    if (callback) callback();
}
