/*
 * Keeps callbacks in slots that removal blanks instead of erasing, so a running pass can go on
 * using its indexes. Adding, removing and finding share one match, and only `run` takes blank
 * slots out of the list.
 */
#include "framework/core/CallbackList.h"

#include <algorithm>

namespace Tavrel {

bool CallbackList::add(Callback callback) {
    if (!callback || contains(callback)) return false;
    slots_.push_back(std::move(callback));
    return true;
}

namespace {
// The match skips a slot whose owner is gone, so such a leftover neither blocks a new `add` nor
// counts as something to remove.
auto liveEqual(const CallbackList::Callback& callback) {
    return [&callback](const CallbackList::Callback& slot) { return slot.alive() && slot == callback; };
}
}  // namespace

bool CallbackList::remove(const Callback& callback) {
    auto found = std::find_if(slots_.begin(), slots_.end(), liveEqual(callback));
    if (found == slots_.end()) return false;
    *found = Callback();
    return true;
}

bool CallbackList::contains(const Callback& callback) const {
    return std::find_if(slots_.begin(), slots_.end(), liveEqual(callback)) != slots_.end();
}

std::size_t CallbackList::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Callback& c) { return c.alive(); }));
}

void CallbackList::run() {
    compactingPass(
        slots_, [](const Callback& slot) { return !slot.alive(); },
        [this](std::size_t i) {
            Callback call = slots_[i];  // the call may grow the list
            engine::guarded(origin_, call);
        });
}

}  // namespace Tavrel
