/*
 * Keeps two process-wide lists, ways back and mark holders, filled by registration and run by
 * startOver() and keepMarks(). Both copy their list under the lock and call the copies after
 * releasing it, so a callback may register another without deadlocking on the mutex. Registrations
 * are not removed.
 */
#include "engine/core/StartOver.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Ways {
    std::mutex lock;
    std::vector<std::function<void()>> back;
    std::vector<std::function<PutBack()>> marks;
    std::atomic<bool> started{false};
};

Ways& ways() {
    static Ways* made = new Ways;  // reached from static initialisers and from exit paths alike
    return *made;
}

}  // namespace

bool onStartOver(std::function<void()> back) {
    std::lock_guard guard(ways().lock);
    ways().back.push_back(std::move(back));
    return true;
}

bool startedOver() { return ways().started.load(std::memory_order_acquire); }

void startOver() {
    // Set before the ways back run, so a piece first made by one of them already counts as made
    // after the start.
    ways().started.store(true, std::memory_order_release);
    std::vector<std::function<void()>> now;
    {
        std::lock_guard guard(ways().lock);
        now = ways().back;
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) (*it)();
}

bool holdsMarks(std::function<PutBack()> keep) {
    std::lock_guard guard(ways().lock);
    ways().marks.push_back(std::move(keep));
    return true;
}

KeptMarks keepMarks() {
    std::vector<std::function<PutBack()>> holders;
    {
        std::lock_guard guard(ways().lock);
        holders = ways().marks;
    }
    KeptMarks kept;
    for (const auto& keep : holders) kept.back_.push_back(keep());
    return kept;
}

void KeptMarks::putBack() const {
    // An empty PutBack is skipped, so a holder may return one when it has nothing to restore.
    for (auto it = back_.rbegin(); it != back_.rend(); ++it)
        if (*it) (*it)();
}

}  // namespace engine
