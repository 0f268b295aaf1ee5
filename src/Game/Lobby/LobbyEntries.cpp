/*
 * Keeps what features register for the lobby: entry rules by name, first-show requests and one
 * event board. Static initialisers fill these registries, and the lobby then reads them through
 * the free functions. Each registry is a function-local static, so it exists whichever source file
 * registers first. An absent rule or empty function yields a neutral answer.
 */
#include "Game/Lobby/LobbyEntries.h"

#include <algorithm>
#include <map>

#include "engine/core/StartOver.h"

namespace lobby {
namespace {
// The registries below are filled by the features' static initialisers; what is registered later goes when the
// game starts over, and a feature's own rule that it replaced comes back.
std::map<std::string, EntryRule, std::less<>>& rules() {
    static std::map<std::string, EntryRule, std::less<>> registered;
    // Being static, this runs once, on first use of the registry, and hands it to the start-over
    // mechanism.
    static const bool named = engine::backToItsStart(registered);
    (void)named;
    return registered;
}
}  // namespace

// A second registration under the same name replaces the whole rule; fields are not merged.
Entry::Entry(std::string_view name, EntryRule rule) { rules().insert_or_assign(std::string(name), std::move(rule)); }

const EntryRule* entryRule(std::string_view name) {
    auto found = rules().find(name);
    return found == rules().end() ? nullptr : &found->second;
}

bool says(std::string_view name, std::function<bool()> EntryRule::*question) {
    const EntryRule* rule = entryRule(name);
    // Tests the rule, then whether the chosen std::function is set, and only then calls it;
    // calling an empty one would throw.
    return rule && rule->*question && (rule->*question)();
}

std::vector<ObserverCode> entryCodes() {
    std::vector<ObserverCode> codes;
    // Codes come in the order of the entries' names. Two entries listing {A, B} and {B, C} give A,
    // B, C.
    for (const auto& [name, rule] : rules())
        for (ObserverCode code : rule.codes)
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

void open(std::string_view name) {
    const EntryRule* rule = entryRule(name);
    if (rule && rule->open) rule->open();
}

namespace {
std::vector<void (*)()>& firstShows() {
    static std::vector<void (*)()> requests;
    static const bool named = engine::backToItsStart(requests);
    (void)named;
    return requests;
}
}  // namespace

FirstShow::FirstShow(void (*request)()) { firstShows().push_back(request); }

void firstShow() {
    for (auto request : firstShows()) request();
}

namespace {
EventBoard& board() {
    static EventBoard registered;
    static const bool named = engine::backToItsStart(registered);
    (void)named;
    return registered;
}
}  // namespace

bool setEventBoard(EventBoard events) {
    // Replaces the whole board, so a function left null here is not kept from an earlier board.
    board() = events;
    return true;
}

std::vector<OpenEvent> openEvents() { return board().open ? board().open() : std::vector<OpenEvent>{}; }

int runningEvents() { return board().running ? board().running() : 0; }

bool eventRed(ServerShared::EventId id) { return board().red && board().red(id); }

void showEvent(ServerShared::EventId id) {
    if (board().show) board().show(id);
}

void showAllEvents() {
    if (board().showAll) board().showAll();
}

}  // namespace lobby
