/*
 * Maps a link kind to the function that opens its duel. The map is a function-local static, so
 * DuelLink constants in other files can register during static initialisation.
 */
#include "Game/Battle/DuelLinks.h"

#include <map>

namespace {
std::map<std::string, DuelLink::Open, std::less<>>& links() {
    static std::map<std::string, DuelLink::Open, std::less<>> registered;
    return registered;
}
}  // namespace

DuelLink::DuelLink(std::string_view kind, Open open) { links().insert_or_assign(std::string(kind), open); }

bool openDuelLink(std::string_view kind, const DuelLink::Duel& duel) {
    auto it = links().find(kind);
    if (it == links().end() || !it->second) return false;
    it->second(duel);
    return true;
}
