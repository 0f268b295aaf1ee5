#pragma once
// The entries of the lobby and its top bar that lead into other features. The lobby knows its buttons by name;
// the feature behind each says, from its own folder, whether the entry shows, whether its red point is lit, how
// it looks, when its countdown ends and what a tap does, and names the codes of the bus on which the bar asks
// again:
//
//   const lobby::Entry kFountain{"trevi_fountain", {.shown = [] { return TreviFountainProxy::getInstance().IsOpen(); },
//                                                   .open = [] { Tavrel::openScreen(TreviFountainScreen{}); },
//                                                   .codes = {ObserverCode::TREVI_FOUNTAIN_UPDATE_INFO}}};
//
// An entry that no feature registers takes no place, and a tap on it does nothing. What a feature asks for when
// the lobby first shows after a login (its state behind the lobby's buttons) is a lobby::FirstShow.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Common/TimedEventIds.h"
#include "framework/core/ObserverCode.h"

namespace lobby {

// A label (already in the player's language) and an icon's file name in the entry's picture folder; an empty
// one leaves the layout's.
struct Look {
    std::string label;
    std::string icon;
};

struct EntryRule {
    std::function<bool()> shown;
    std::function<bool()> red = {};                          // empty: the entry has no red point of its own
    std::function<Look()> look = {};                         // asked while the entry shows
    std::function<std::optional<std::int64_t>()> ends = {};  // the server second its countdown runs to
    std::function<void()> open = {};
    std::vector<ObserverCode> codes = {};
};

class Entry {
  public:
    Entry(std::string_view name, EntryRule rule);
};

// The rule registered under the name, or null.
const EntryRule* entryRule(std::string_view name);
// Whether the entry's rule answers the question yes (`says("task", &EntryRule::red)`); no without the rule.
bool says(std::string_view name, std::function<bool()> EntryRule::*question);
// Every code some entry is asked again on, each once.
std::vector<ObserverCode> entryCodes();
// Runs the entry's tap, if it has one.
void open(std::string_view name);

class FirstShow {
  public:
    explicit FirstShow(void (*request)());
};
// Runs every FirstShow, in registration order; the lobby calls it once per login.
void firstShow();

// The timed events as the bar's event buttons and its banner show them. The events register their board at
// start-up (Game/TimedEvent/TimedEventLobby.cpp); while none is registered no event runs, none has a red dot,
// and a tap on an event opens nothing. The bar asks again on ObserverCode::EVENT_LIST_ARRIVED.
struct OpenEvent {
    ServerShared::EventId id{};
    std::string name;     // in the player's language
    std::string picture;  // the file name of its banner and button pictures
};
struct EventBoard {
    std::vector<OpenEvent> (*open)() = nullptr;  // the events open to the player, by sort order
    int (*running)() = nullptr;                  // the events running now, whether or not open to the player
    bool (*red)(ServerShared::EventId id) = nullptr;
    void (*show)(ServerShared::EventId id) = nullptr;  // opens the event's screen
    void (*showAll)() = nullptr;                       // opens the scene of every event
};
bool setEventBoard(EventBoard board);
// The registered board's answers.
std::vector<OpenEvent> openEvents();
int runningEvents();
bool eventRed(ServerShared::EventId id);
void showEvent(ServerShared::EventId id);
void showAllEvents();

}  // namespace lobby
