/*
 * Keeps rules per hall mode in one map; a later registration of a mode replaces the earlier.
 */
#include "Game/Arena/PvpEntranceCards.h"

#include <map>

namespace {
std::map<PvpEntranceCard::Mode, PvpEntranceCard::Rules>& cards() {
    // Built on first call, so registrations during static initialization find it ready.
    static std::map<PvpEntranceCard::Mode, PvpEntranceCard::Rules> registered;
    return registered;
}
}  // namespace

PvpEntranceCard::PvpEntranceCard(Mode mode, Rules rules) { cards()[mode] = rules; }

PvpEntranceCard::Rules PvpEntranceCard::rules(Mode mode) {
    auto it = cards().find(mode);
    return it == cards().end() ? Rules{} : it->second;
}
