#include "platform/AdService.h"

#include "engine/core/StartOver.h"
#include "platform/StandinAdUIDialog.h"

namespace platform {

std::vector<AdEventRecord> StandinAdService::watchedScript() {
    return {{AdEvent::Opened},
            {AdEvent::Started},
            {AdEvent::Ended},
            {AdEvent::Rewarded, false, "DefaultRewardedVideo", "Reward", 1},
            {AdEvent::Closed}};
}

void StandinAdService::showRewardedVideo(const std::string& placement) {
    calls_.push_back("show " + placement);
    // With screens, the player is told that no ad plays and says how the video ended.
    if (StandinAdUIDialog::Ask([this] { play(script_); }, [this] { play({{AdEvent::Opened}, {AdEvent::Closed}}); }))
        return;
    play(script_);
}

void StandinAdService::play(const std::vector<AdEventRecord>& events) {
    for (const auto& e : events) pending_.push_back(e);
}

void StandinAdService::pump() {
    if (pending_.empty() || !listener_) return;
    auto event = pending_.front();
    pending_.pop_front();
    listener_(event);
}

namespace {
IAdService* current = nullptr;
StandinAdService& standin() {
    static StandinAdService s;
    return s;
}
// Starting over forgets the stand-in's calls, the events queued and its script, and the service plugged in
// instead of it.
const bool kStartsOver = engine::onStartOver([] {
    standin() = StandinAdService{};
    current = nullptr;
});
}  // namespace

IAdService& adService() { return current ? *current : standin(); }
void setAdService(IAdService* service) { current = service; }
StandinAdService* standinAdService() { return current ? dynamic_cast<StandinAdService*>(current) : &standin(); }

}  // namespace platform
