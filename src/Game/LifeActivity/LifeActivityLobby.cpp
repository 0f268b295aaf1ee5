// What the life activities put in the lobby: the returning player's greeting after a login, the entries of the
// returning player's, the newbie trial's and the server opening's events in the top bar, and what the timed
// events ask of the newbie trial's and the server opening's events.

#include <algorithm>

#include "Game/LifeActivity/KFHDProxy.h"
#include "Game/LifeActivity/LifeActivityScreens.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Task/TaskProxy.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/core/LocalData.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const bool kUserBack = LobbyLoginPopupManager::AddGreeting({
    .dialog = "ActivityUserBackUIDialog",
    .level = Tavrel::DialogExclusiveLevel::USER_BACK,
    .due =
        [] {
            return Tavrel::LocalData::getInstance().getInt("user_back_login_pop") < 1 &&
                   UserBackProxy::getInstance().IfActivityOpen();
        },
});

const lobby::Entry kUserBackEntry{"user_back",
                                  {.shown = [] { return UserBackProxy::getInstance().IfActivityOpen(); },
                                   .open = [] { Tavrel::openScreen(UserBackScreen{}); },
                                   .codes = {ObserverCode::ACTIVITY_USER_BACK_INFO}}};

constexpr std::int64_t kSevenDays = 7 * 86400;

const lobby::Entry kNewbieEntry{
    "sevenday", {.open = [] {
        auto left = std::max<std::int64_t>(TaskProxy::getInstance().newbie_remaining_seconds(), 0);
        Tavrel::LogService::LogButtonClick(left >= kSevenDays ? "main_seven_day_trail2" : "main_seven_day_trail");
        Tavrel::openScreen(NewbieScreen{});
    }}};

const lobby::Entry kServerOpeningEntry{"kfhd", {.open = [] {
                                           Tavrel::LogService::LogButtonClick("main_newserver");
                                           Tavrel::openScreen(KFHDScreen{});
                                       }}};

using ServerShared::EventId;

const bool kNewbieEvents[] = {
    EventManager::AddRule(EventId::EVENT_NOVICE_1, {.show = [] { Tavrel::openScreen(NewbieScreen{}); }}),
    EventManager::AddRule(EventId::EVENT_NOVICE_2, {.show = [] { Tavrel::openScreen(NewbieScreen{}); }}),
};

// The server opening runs while one of its tabs does, until the last of them ends.
const bool kServerOpeningEvent = EventManager::AddRule(
    EventId::EVENT_KFHD, {.gate =
                              [] {
                                  const auto& kfhd = KFHDProxy::getInstance();
                                  return kfhd.IfQMKHOpen() || kfhd.IfTSJLOpen() || kfhd.IfTSHJOpen() ||
                                         kfhd.IfKFCZOpen() || kfhd.IfKFLXCZOpen() || kfhd.IfKFXFOpen();
                              },
                          .seconds_left = [] { return KFHDProxy::getInstance().GetKFHDTimeLeft(); },
                          .red = [] { return KFHDProxy::getInstance().IfKFHDRedDot(); },
                          .show = [] { Tavrel::openScreen(KFHDScreen{}); }});
}  // namespace
