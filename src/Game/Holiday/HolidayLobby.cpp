// What the holiday event puts in the lobby: its login face, once its config has come.

#include "Game/Holiday/ActivityHolidayProxy.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"

namespace {
const bool kLoginFace = LobbyLoginPopupManager::AddGreeting({
    .dialog = "HolidayLoginFaceUIDialog",
    .level = Tavrel::DialogExclusiveLevel::LOGI_FACE,
    .due = [] { return ActivityHolidayProxy::getInstance().LoginFaceNow(); },
    .feature = "holiday event",
    .alpha = LobbyLoginPopupManager::kOfferAlpha,
    .daily_key = "login_face",
    .at_event_list = false,
    .again = ObserverCode::ACTIVITY_HOLIDAY_CONFIG,
    .again_guarded = true,
});
}  // namespace
