#pragma once
// Trouble on purpose: once armed with a seed and a rate, the stand-in answers that share of game calls badly, as
// a flaky network or a struggling server would. Which call gets which fault follows from the seed, the call's
// path and how many calls of that path came before, so a run that makes the same calls meets the same faults
// however its calls interleave. Apart from the seed and the rate, it may answer every call that no fault spoils
// at its defaults, as a server that knows the call but has nothing to fill its reply with.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace standin {

enum class Fault {
    None,
    Refuse,  // a failure code with a message, as a server that turns the call down
    Drop,    // no reply: a transport failure
    Delay,   // the right reply, late
    Empty,   // status 200 and no body at all
    Cut,     // the right reply with its tail missing
    // A success with every field of the reply at its default: empty texts, zeros, empty lists. A refusal or a
    // dropped reply that the rule scripts is left as it is.
    Defaults,
};

const char* faultName(Fault fault);

class FaultPlan {
  public:
    // A rate of 0 disarms it; 1 spoils every call.
    void arm(uint64_t seed, double rate);
    // Every call that the seed and the rate leave sound is answered at its defaults, or again soundly.
    void answerAtDefaults(bool on);
    bool atDefaults() const;
    bool armed() const;
    // The fault for the next call of `path`.
    Fault next(const std::string& path);
    // How long a delayed reply waits, for the same call.
    int delayMs(const std::string& path) const;

  private:
    uint64_t roll(const std::string& path, uint64_t call, uint64_t salt) const;

    mutable std::mutex mutex_;
    uint64_t seed_ = 0;
    double rate_ = 0;
    bool defaults_ = false;
    std::map<std::string, uint64_t> calls_;
};

}  // namespace standin
