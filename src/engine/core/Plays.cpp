/*
 * Holds one process-wide observer, empty until set and never freed, so a start reported during
 * process exit can still reach it.
 */
#include "engine/core/Plays.h"

#include <utility>

namespace engine::plays {
namespace {

Observer& observer() {
    static Observer* held = new Observer;
    return *held;
}

}  // namespace

void observe(Observer next) { observer() = std::move(next); }

bool observed() { return static_cast<bool>(observer()); }

void started(const Node* node, std::string_view what) {
    if (node && observer()) observer()(*node, what);
}

}  // namespace engine::plays
