/*
 * Decides from the armed seed, a hash of the path, that path's call number and a salt whether a
 * call is spoiled, in which way, and how long a delay lasts. Nothing is drawn from a running
 * generator, so the outcome does not depend on the traffic of other paths. next advances a path's
 * count and delayMs reads it back, so delayMs belongs after the next that returned Delay.
 */
#include "Faults.h"

namespace standin {
namespace {

constexpr Fault kFaults[] = {Fault::Refuse, Fault::Drop, Fault::Delay, Fault::Empty, Fault::Cut};
constexpr uint64_t kFaultSalt = 1;
constexpr uint64_t kKindSalt = 2;
constexpr uint64_t kDelaySalt = 3;
// Long enough to span many frames, short of any client timeout.
constexpr int kMinDelayMs = 20;
constexpr int kMaxDelayMs = 400;

uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// FNV-1a: the same on every build, so a seed means the same faults everywhere.
uint64_t hashText(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

}  // namespace

const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "none";
        case Fault::Refuse:
            return "refuse";
        case Fault::Drop:
            return "drop";
        case Fault::Delay:
            return "delay";
        case Fault::Empty:
            return "empty";
        case Fault::Cut:
            return "cut";
        case Fault::Defaults:
            return "defaults";
    }
    return "?";
}

void FaultPlan::arm(uint64_t seed, double rate) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    rate_ = rate;
    // The counts restart with the seed, so arming again with the same seed and rate replays the
    // same faults.
    calls_.clear();
}

void FaultPlan::answerAtDefaults(bool on) {
    std::lock_guard lock(mutex_);
    defaults_ = on;
}

bool FaultPlan::atDefaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

bool FaultPlan::armed() const {
    std::lock_guard lock(mutex_);
    return rate_ > 0 || defaults_;
}

// Called with mutex_ held; it must not lock again, as the mutex is not recursive.
uint64_t FaultPlan::roll(const std::string& path, uint64_t call, uint64_t salt) const {
    return mix(mix(mix(seed_ ^ hashText(path)) + call) + salt);
}

Fault FaultPlan::next(const std::string& path) {
    std::lock_guard lock(mutex_);
    const Fault sound = defaults_ ? Fault::Defaults : Fault::None;
    // Returns before counting: calls made at rate 0 leave the path's count alone.
    if (rate_ <= 0) return sound;
    uint64_t call = ++calls_[path];
    // The top 53 bits fit a double exactly, giving a chance in [0, 1), so a rate of 1 spoils every
    // call.
    double chance = static_cast<double>(roll(path, call, kFaultSalt) >> 11) / static_cast<double>(1ULL << 53);
    if (chance >= rate_) return sound;
    return kFaults[roll(path, call, kKindSalt) % std::size(kFaults)];
}

int FaultPlan::delayMs(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = calls_.find(path);
    uint64_t call = found == calls_.end() ? 0 : found->second;
    // A remainder of 0 to 380 is added to 20; the + 1 makes 400 reachable.
    return kMinDelayMs + static_cast<int>(roll(path, call, kDelaySalt) % (kMaxDelayMs - kMinDelayMs + 1));
}

}  // namespace standin
