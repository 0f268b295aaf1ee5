// What the timed events put in the lobby: the limited summon's and the animal offer's greetings after a login, and
// the board of the open events behind the bar's event buttons and its banner.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/EventOpen.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"

namespace {
using Greetings = LobbyLoginPopupManager;
using Level = Tavrel::DialogExclusiveLevel;

const bool kLimitSummon = Greetings::AddGreeting({
    .dialog = "EventSummonFaceUIDialog",
    .level = Level::EVENT_LIMIT_SUMMON,
    .due = [] { return EventManager::Instance().IsEventOpen(static_cast<int>(ServerShared::EventId::EVENT_SUMMON)); },
    .alpha = Greetings::kOfferAlpha,
    .daily_key = "event_limit_summon",
    .click_log = "mainpush_diamondsummon",
});

const bool kAnimals = Greetings::AddGreeting({
    .dialog = "EventAnimalsPreviewUIDialog",
    .level = Level::EVENT_ANIMALS,
    .due = [] { return EventManager::Instance().ShowAnimalOffer(); },
});

const bool kBoard = lobby::setEventBoard({
    .open =
        [] {
            std::vector<lobby::OpenEvent> open;
            for (const auto& config : EventManager::Instance().GetEventActiveList())
                open.push_back(
                    {static_cast<ServerShared::EventId>(config.cfg_id()), Lang::get(config.name()), config.img_ad()});
            return open;
        },
    .running = [] { return EventManager::Instance().GetEventActiveCount(); },
    .red = [](ServerShared::EventId id) { return EventManager::Instance().GetEventRedDot(id); },
    .show = [](ServerShared::EventId id) { Utils::ShowEvent(static_cast<int32_t>(id)); },
    .showAll = [] { Tavrel::openScreen(EventSceneScreen{}); },
});
}  // namespace
