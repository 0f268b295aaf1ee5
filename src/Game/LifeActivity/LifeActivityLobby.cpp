// What the life activities put in the lobby: the returning player's greeting after a login, and the entries of
// the returning player's, the newbie trial's and the server opening's events in the top bar.

#include <algorithm>

#include "Game/LifeActivity/LifeActivityScreens.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Task/TaskProxy.h"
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
    .feature = "returning-player activity",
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
}  // namespace
