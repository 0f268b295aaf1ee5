/*
 * Fills a notice row and keeps its own copy of the notice, so the details button opens the full
 * view of what the row was last given.
 */
#include "Game/Login/ui/MGonggaotiaoUITpl.h"

#include "Game/Login/LoginScreens.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<MGonggaotiaoUITpl> kNoticeRow{MGonggaotiaoUITpl::OBJECT_TEMPLATE_PATH};
}

void MGonggaotiaoUITpl::updateContent(const NoticeSystemModel& info) {
    _info = info;
    c_text_title->setText(info.title);
    c_text_time->setText(info.notice_system_time);
}

void MGonggaotiaoUITpl::_OnClickButton_JuTi() {
    MGonggaotiaoUITplGen::_OnClickButton_JuTi();
    Tavrel::openScreen(NoticeScreen{_info});
}
