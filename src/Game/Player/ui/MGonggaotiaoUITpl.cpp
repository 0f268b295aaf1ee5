/*
 * Shows one notice row and passes its record on, unread, to the details link.
 */
#include "Game/Player/ui/MGonggaotiaoUITpl.h"

#include "Game/Player/ProfileLinks.h"
#include "engine/core/Log.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<MGonggaotiaoUITpl> kNoticeRow{MGonggaotiaoUITpl::OBJECT_TEMPLATE_PATH};
}

void MGonggaotiaoUITpl::updateContent(engine::Any info, const std::string& title, const std::string& time) {
    _info = std::move(info);
    c_text_title->setText(title);
    c_text_time->setText(time);
}

void MGonggaotiaoUITpl::_OnClickButton_JuTi() {
    MGonggaotiaoUITplGen::_OnClickButton_JuTi();
    // Bound by reference, so the link is looked up at each press; while it is unset, a press only
    // logs a warning.
    if (auto& details = ProfileLinks::instance().openNoticeDetail)
        details(_info);
    else
        engine::log::warn("notice details have no login link");
}
