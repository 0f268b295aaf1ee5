// What the timed events put in the lobby: the limited summon's and the animal offer's greetings after a login.

#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/TimedEvent/EventManager.h"

namespace {
using Greetings = LobbyLoginPopupManager;
using Level = Tavrel::DialogExclusiveLevel;

const bool kLimitSummon = Greetings::AddGreeting({
    .dialog = "EventSummonFaceUIDialog",
    .level = Level::EVENT_LIMIT_SUMMON,
    .due = [] { return EventManager::Instance().IsEventOpen(static_cast<int>(ServerShared::EventId::EVENT_SUMMON)); },
    .feature = "limited summon",
    .alpha = Greetings::kOfferAlpha,
    .daily_key = "event_limit_summon",
    .click_log = "mainpush_diamondsummon",
});

const bool kAnimals = Greetings::AddGreeting({
    .dialog = "EventAnimalsPreviewUIDialog",
    .level = Level::EVENT_ANIMALS,
    .due = [] { return EventManager::Instance().ShowAnimalOffer(); },
    .feature = "animal offer",
});
}  // namespace
