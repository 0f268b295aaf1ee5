// What the player's profile shows and opens of the login: the server line with its region, the change of
// server, and the notices, fetched first (a failed fetch says there are none).

#include "Game/Login/BigRegionHelper.h"
#include "Game/Login/LoginScreens.h"
#include "Game/Login/NoticeSystemController.h"
#include "Game/Player/ProfileHooks.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const ProfileServerLine kServerLine{
    +[](const std::string& entry_name) { return BigRegionHelper::EntryLine(entry_name); }};

const ProfileLink kSwitchServer{ProfileLinkTo::SwitchServer, +[] { Tavrel::openScreen(EntryScreen{}); }};

const ProfileLink kNotices{
    ProfileLinkTo::Notices, +[] {
        auto& notices = NoticeSystemController::getInstance();
        notices.notice_system_call_back = {&notices, [] { Prompt::autoAlert(Lang::get("NO_GONG_GAO")); }};
        notices.OnGetAllNoticeSystemInfo({&notices, [] { Tavrel::openScreen(NoticeListScreen{}); }});
    }};
}  // namespace
