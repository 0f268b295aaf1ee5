#include "engine/core/StartOver.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Ways {
    std::mutex lock;
    std::vector<std::function<void()>> back;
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
    ways().started.store(true, std::memory_order_release);
    std::vector<std::function<void()>> now;
    {
        std::lock_guard guard(ways().lock);
        now = ways().back;
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) (*it)();
}

}  // namespace engine
