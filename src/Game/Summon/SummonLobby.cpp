// The summons' entries in the lobby: the summon hall's button, and the egg machine, the lucky cat and the
// limited summon in the top bar.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/LuckyCatManager.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/core/Observer.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"

namespace {
using Tavrel::LogService;

const lobby::Entry kSummonHall{"summon", {.open = [] { Tavrel::openScreen(SummonScreen{}); }}};

const lobby::Entry kEggMachine{"egg_machine",
                               {.shown = [] { return EggMachineManager::getInstance().IsOpen(); },
                                .red = [] { return EggMachineManager::getInstance().CanHandle(); },
                                .open =
                                    [] {
                                        LogService::LogButtonClick("egg_machine");
                                        Tavrel::openScreen(EggMachineScreen{});
                                        LogService::LogButtonClick("main_gachamachine");
                                    },
                                .codes = {ObserverCode::EGG_MACHINE_GET_CONFIG, ObserverCode::EGG_MACHINE_GET_INFO}}};

// The cat's entry is a timed event's, which places it; its red point is the event's or the cat's own, and the
// bar asks for it again whenever the cat's state arrives.
const lobby::Entry kLuckyCat{"lucky_cat",
                             {.red = [] { return LuckyCatManager::getInstance().CheckRedDot(); },
                              .open =
                                  [] {
                                      Tavrel::openScreen(LuckyCatScreen{});
                                      LogService::LogButtonClick("main_fortune_cat");
                                  },
                              .codes = {ObserverCode::LUCKY_CAT_INFO}}};

void onLuckyCatState(const ProtoMessage::MsgLuckyCatInfo&) {
    Observer::getInstance().update(ObserverCode::LUCKY_CAT_INFO);
}
const bool kLuckyCatState = (LuckyCatManager::getInstance().AddDataListener(&onLuckyCatState), true);

const lobby::Entry kLimitSummon{"limit_summon", {.open = [] {
                                    LogService::LogButtonClick("main_limited_summon");
                                    Tavrel::openScreen(EventLimitSummonScreen{});
                                }}};

const bool kLuckyCatEvent = EventManager::AddRule(ServerShared::EventId::LUCKY_CAT,
                                                  {.red = [] { return LuckyCatManager::getInstance().CheckRedDot(); }});
const bool kLimitSummonEvent = EventManager::AddRule(ServerShared::EventId::EVENT_SUMMON,
                                                     {.show = [] { Tavrel::openScreen(EventLimitSummonScreen{}); }});

// The events' items wait for summon places and summon at them.
const bool kEventPlaces = EventManager::SetSummonPlaces(
    {.unlocked = [](int32_t place_id) { return SummonProxy::getInstance().IsPlaceOneUnlock(place_id); },
     .configured = [](int32_t place_id) { return static_cast<bool>(SummonConfigManager::GetConfigPlace(place_id)); }});
}  // namespace
