/*
 * Registers the two notice dialogs with the screen entries that open them, and fills them when
 * shown. The list reads the stored notices from NoticeSystemInfoProxy at each showing and gives
 * each one a row, kept in UiTpls_dic under the notice id. A row's details button opens
 * NoticeScreen, whose entry here puts up the detail dialog with that notice as its parameter. Both
 * dialogs take themselves off the popup manager when they close.
 */
#include "Game/Login/ui/GonggaoUIDialog.h"

#include "Game/Login/LoginScreens.h"
#include "Game/Login/MultiLanguageText.h"
#include "engine/core/Log.h"
#include "engine/system/Links.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<GonggaoUIDialog> kList{"GongGao/GonggaoUIDialog"};
const Tavrel::ScreenEntry<NoticeScreen> kNoticeScreen{[](const NoticeScreen& s) {
    // The notice travels as a NoticeSystemModel inside the Any; the dialog's tryGet asks for
    // exactly that type, so the two must change together.
    Tavrel::PopUpManager::instance().AddPopUp<JutiGongGaoUIDialog>({.param = engine::Any(s.notice)});
}};
const Tavrel::ScreenEntry<NoticeListScreen> kNoticeListScreen{
    [](const NoticeListScreen&) { Tavrel::PopUpManager::instance().AddPopUp<GonggaoUIDialog>(); }};
const Tavrel::ScreenClass<JutiGongGaoUIDialog> kDetail{"GongGao/JutiGongGaoUIDialog"};

}  // namespace

void GonggaoUIDialog::OnAwake() {
    GonggaoUIDialogGen::OnAwake();
    Instance = this;
    // The row template sits in the dialog itself, so it is hidden and only its copies are shown.
    if (c_mgonggaotiaouitpl) c_mgonggaotiaouitpl->node()->setActive(false);
    if (c_text_no_gonggao) c_text_no_gonggao->setText(Lang::get("NO_GONGGAO_TIPS"));
}

void GonggaoUIDialog::OnShowDialog(const engine::Any& param) {
    GonggaoUIDialogGen::OnShowDialog(param);
    // Hiding the kept rows first leaves visible only those the loop below turns on again. With
    // rows for 1 and 2 and stored notices 1 and 3, row 2 stays hidden and row 3 is added.
    for (auto& [id, item] : UiTpls_dic)
        if (item) item->node()->setActive(false);
    const auto& notices = NoticeSystemInfoProxy::Instance().AllNoticeSystemInfo();
    if (c_text_no_gonggao) c_text_no_gonggao->node()->setActive(notices.empty());
    for (const auto& [id, notice] : notices) {
        MGonggaotiaoUITpl* item = itemFor(notice);
        if (!item) continue;
        item->node()->setActive(true);
        item->updateContent(notice);
    }
    engine::layout::rebuildImmediate(node());
}

// A notice's row is a copy of the list's row template, made the first time the notice is listed.
MGonggaotiaoUITpl* GonggaoUIDialog::itemFor(const NoticeSystemModel& notice) {
    // An entry whose reference has gone empty counts as missing, and a new row replaces it under
    // the same id.
    if (auto found = UiTpls_dic.find(notice.id); found != UiTpls_dic.end() && found->second) return found->second.get();
    if (!c_mgonggaotiaouitpl || !c_mail_content) return nullptr;
    engine::Node* copy = c_mgonggaotiaouitpl->node()->clone(c_mail_content->node());
    // The copy may already carry the row component, so one is added only when none is found.
    auto found = copy->getComponent<MGonggaotiaoUITpl>();
    MGonggaotiaoUITpl* item = found ? found.get() : copy->addComponent<MGonggaotiaoUITpl>();
    UiTpls_dic[notice.id] = item;
    return item;
}

std::size_t GonggaoUIDialog::shownItems() const {
    std::size_t shown = 0;
    for (const auto& [id, item] : UiTpls_dic)
        if (item && item->node()->activeSelf()) ++shown;
    return shown;
}

void GonggaoUIDialog::OnHideDialog() {
    GonggaoUIDialogGen::OnHideDialog();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void JutiGongGaoUIDialog::OnAwake() {
    JutiGongGaoUIDialogGen::OnAwake();
    Instance = this;
}

void JutiGongGaoUIDialog::OnShowDialog(const engine::Any& param) {
    JutiGongGaoUIDialogGen::OnShowDialog(param);
    // A parameter of another type, or none, leaves the notice of the previous showing in place.
    if (const auto* info = param.tryGet<NoticeSystemModel>()) _info = *info;
    if (c_text_time) c_text_time->setText(_info.notice_system_time);
    if (c_text_title) c_text_title->setText(_info.title);
    if (!c_text_content) return;
    c_text_content->setHyperText(MultiLanguageText::WithLineBreaks(_info.notice_system_content));
    // Link targets are server text: logged, then handed to the opener as one value.
    c_text_content->on_href_click = [](const std::string& target) {
        engine::log::info("notice link {}", target);
        engine::links::open(target);
    };
}

void JutiGongGaoUIDialog::OnHideDialog() {
    JutiGongGaoUIDialogGen::OnHideDialog();
    // The handler is set again at each showing, so dropping it here loses nothing.
    if (c_text_content) c_text_content->on_href_click = nullptr;
}

void JutiGongGaoUIDialog::_OnClickBtn_close() {
    JutiGongGaoUIDialogGen::_OnClickBtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void JutiGongGaoUIDialog::_OnClickButton_get() {
    JutiGongGaoUIDialogGen::_OnClickButton_get();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
