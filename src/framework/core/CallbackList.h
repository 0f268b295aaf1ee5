#pragma once
// The one pass that the frame pump's callback lists and the scheduler's lists share.
//
// A removed entry only blanks its slot, so removing during a pass is safe. The pass walks the entries that were
// there when it started: a blank slot before the end of that range takes the range's last entry (which then runs
// in this pass) and the range shrinks by one; a blank last slot stays until a later pass. Entries added during a
// pass sit behind the range and first run in the next pass. Order is not kept across removals.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace Tavrel {

// Runs visit(i) for every filled slot of the range; isBlank(slot) tells a blank slot.
template <class Slot, class IsBlank, class Visit>
void compactingPass(std::vector<Slot>& list, IsBlank isBlank, Visit visit) {
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!isBlank(list[i])) {
            visit(i);
            continue;
        }
        if (i + 1 >= n) continue;
        list[i] = std::move(list[n - 1]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(n - 1));
        --n;
        if (!isBlank(list[i])) visit(i);
    }
}

// A list of no-argument callbacks in registration order, each held once. A callback whose owner is gone counts
// as removed. What a callback throws is logged with the list's name, and the pass goes on.
class CallbackList {
  public:
    using Callback = engine::Callback<void()>;

    explicit CallbackList(std::string origin) : origin_(std::move(origin)) {}

    // False when an equal callback is already listed.
    bool add(Callback callback);
    // Blanks the slot of an equal callback; false when there is none.
    bool remove(const Callback& callback);
    bool contains(const Callback& callback) const;
    void run();

    // Slots, blank ones included, for tests and diagnostics.
    std::size_t slotCount() const { return slots_.size(); }
    std::size_t liveCount() const;

  private:
    std::string origin_;
    std::vector<Callback> slots_;
};

}  // namespace Tavrel
