// What the holiday event puts in the lobby: its login face, once its config has come, and the red dots of its
// two instances' event buttons.

#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "Game/Holiday/ActivityHolidayProxy.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/TimedEvent/EventManager.h"

namespace {
const bool kLoginFace = LobbyLoginPopupManager::AddGreeting({
    .dialog = "HolidayLoginFaceUIDialog",
    .level = Tavrel::DialogExclusiveLevel::LOGI_FACE,
    .due = [] { return ActivityHolidayProxy::getInstance().LoginFaceNow(); },
    .alpha = LobbyLoginPopupManager::kOfferAlpha,
    .daily_key = "login_face",
    .at_event_list = false,
    .again = ObserverCode::ACTIVITY_HOLIDAY_CONFIG,
    .again_guarded = true,
});

// The holiday event's dot, for either of its two instances: any running tab with something waiting.
template <class Config, class Proxy>
bool holidayRedDot(Proxy& proxy) {
    using Tab = ActivityHolidayTab;
    bool on = false;
    for (Tab tab : {Tab::SUMMON_EXCHANGE, Tab::LOGIN, Tab::GOODS_EXCHANGE, Tab::GIFT, Tab::CHALLENGE_BOSS,
                    Tab::CELEBRATION, Tab::DROP_SUMMON})
        if (Config::CheckOpen(tab) && proxy.TabRedDot(tab)) on = true;
    return on;
}

const bool kDot = EventManager::AddRule(
    ServerShared::EventId::EVENT_HOLIDAY,
    {.red = [] { return holidayRedDot<ActivityHolidayConfigManager>(ActivityHolidayProxy::getInstance()); }});
const bool kCopyDot = EventManager::AddRule(
    ServerShared::EventId::EVENT_HOLIDAY_COPY,
    {.red = [] { return holidayRedDot<ActivityHolidayCopyConfigManager>(ActivityHolidayCopyProxy::getInstance()); }});
}  // namespace
