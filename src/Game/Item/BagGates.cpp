/*
 * Keeps two replaceable gate functions in function-local statics, built on first use, and consults
 * them on each query; an empty one counts as open, even after setGates.
 */
#include "Game/Item/BagGates.h"

namespace {
BagGates::Gate& gate() {
    static BagGates::Gate g;
    return g;
}
BagGates::LevelOpen& levelGate() {
    static BagGates::LevelOpen g;
    return g;
}
}  // namespace

namespace BagGates {
void setGates(Gate g, LevelOpen level_open) {
    gate() = std::move(g);
    levelGate() = std::move(level_open);
}
bool open(int level_open_id, std::string_view function) { return !gate() || gate()(level_open_id, function); }
bool levelOpen(int level_open_id) { return !levelGate() || levelGate()(level_open_id); }
}  // namespace BagGates
