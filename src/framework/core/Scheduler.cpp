#include "framework/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"

namespace Tavrel {
namespace {
// A registration whose owner is gone matches nothing: a new owner made where it lived compares equal to it.
template <class Entry, class Callback>
bool liveEqual(const Entry& entry, const Callback& callback) {
    return entry.first.alive() && entry.first == callback;
}
}  // namespace

Scheduler& Scheduler::getInstance() {
    static Scheduler instance;
    // Starting over keeps what is registered, which belongs to whoever registered it, and counts the seconds
    // from the start again, as the clock does for the next case. The slots of what is gone go, so that the
    // timed callbacks left run in the order they were registered in, as in a process of their own.
    static const bool named = engine::onStartOver([] {
        instance.lastSecond_ = 0;
        std::erase_if(instance.timedMap_, [](const auto& entry) { return !entry.first.alive(); });
        std::erase_if(instance.timedList_, [](const Record& slot) { return !slot || !slot->action(); });
    });
    (void)named;
    return instance;
}

float Scheduler::now() { return static_cast<float>(engine::Clock::instance().realtimeSinceStartup()); }

void Scheduler::RegisterSecond(Callback callback) { seconds_.add(std::move(callback)); }
void Scheduler::UnregisterSecond(const Callback& callback) { seconds_.remove(callback); }

std::vector<std::pair<Scheduler::Callback, Scheduler::Record>>::iterator Scheduler::findPoint(
    const Callback& callback) {
    return std::find_if(timedMap_.begin(), timedMap_.end(), [&](auto& entry) { return liveEqual(entry, callback); });
}

bool Scheduler::HasPoint(const Callback& callback) const {
    return std::any_of(timedMap_.begin(), timedMap_.end(), [&](auto& entry) { return liveEqual(entry, callback); });
}

void Scheduler::RegisterPoint(Callback callback, int seconds) {
    if (!callback) return;
    std::erase_if(timedMap_, [](const auto& entry) { return !entry.first.alive(); });
    auto found = findPoint(callback);
    if (found == timedMap_.end()) {
        timedMap_.emplace_back(callback, std::make_shared<PointData>());
        found = timedMap_.end() - 1;
    } else if (!found->second) {
        found->second = std::make_shared<PointData>();
    }
    Record record = found->second;
    record->setAction(callback);
    record->setRegister_time(now());
    record->setSchedule_second(seconds);
    if (auto listed = std::find(timedList_.begin(), timedList_.end(), record); listed != timedList_.end())
        timedList_.erase(listed);
    timedList_.push_back(record);
}

void Scheduler::UnregisterPoint(const Callback& callback) {
    auto found = findPoint(callback);
    if (found == timedMap_.end()) return;
    if (auto listed = std::find(timedList_.begin(), timedList_.end(), found->second); listed != timedList_.end())
        listed->reset();
    timedMap_.erase(found);
}

void Scheduler::OnLateFrame() {
    const float time = now();
    if (time > lastSecond_ + kSecondPeriod) {
        lastSecond_ = time;
        seconds_.run();
    }
    timedPass();
}

void Scheduler::timedPass() {
    const float time = now();
    compactingPass(
        timedList_, [](const Record& slot) { return !slot || !slot->action(); },
        [&](std::size_t i) {
            const Record record = timedList_[i];
            if (!(time > record->register_time() + static_cast<float>(record->schedule_second()))) return;
            timedList_[i].reset();
            if (auto found = findPoint(record->action()); found != timedMap_.end()) timedMap_.erase(found);
            const Callback call = record->action();
            engine::guarded("Scheduler point", call);
        });
}

}  // namespace Tavrel
