// What the hero practice puts in the lobby: its greeting after a login and its entry in the top bar, named and
// drawn as the running practice is.

#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/HeroPracticeScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/ButtonClickName.h"
#include "framework/ui/text/Lang.h"

namespace {
const bool kGreeting = LobbyLoginPopupManager::AddGreeting({
    .dialog = "HeroPracticeUIDialog",
    .level = Tavrel::DialogExclusiveLevel::HERO_PRACTICE,
    .due =
        [] {
            auto& practice = HeroPracticeProxy::getInstance();
            return practice.CheckActivityOpen() && !practice.ScreenFigureName().empty();
        },
});

const lobby::Entry kEntry{
    "hero_practice",
    {.shown = [] { return HeroPracticeProxy::getInstance().CheckActivityOpen(); },
     .red = [] { return HeroPracticeProxy::getInstance().CheckRedDot(); },
     .look =
         [] {
             auto& practice = HeroPracticeProxy::getInstance();
             return lobby::Look{.label = Lang::get(practice.EntranceName()), .icon = practice.EntranceIcon()};
         },
     .open =
         [] {
             Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::MAIN_HERO_PRACTICE));
             Tavrel::openScreen(HeroPracticeScreen{});
         },
     .codes = {ObserverCode::HERO_PRACTICE_GET_CONFIG, ObserverCode::HERO_PRACTICE_GET_INFO}}};
}  // namespace
