#pragma once
// The ad mediation service behind rewarded videos. The desktop build has none, so StandinAdService plays one:
// it records every call, says whether a video is available as the test or journey set it, and plays a
// scripted sequence of events on later frames after a show. Where screens are registered it first says that
// it is a stand-in and asks whether the video was watched (StandinAdUIDialog); closing it plays a video that
// ended without its reward.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class AdEvent { Opened, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };

struct AdEventRecord {
    AdEvent event = AdEvent::Opened;
    bool available = false;   // AvailabilityChanged
    std::string placement;    // Rewarded: placement name
    std::string rewardName;   // Rewarded
    int rewardAmount = 0;     // Rewarded
    std::string description;  // ShowFailed
};

class IAdService {
  public:
    using Listener = std::function<void(const AdEventRecord&)>;
    virtual ~IAdService() = default;
    virtual void init(const std::string& appKey) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;
    virtual void setListener(Listener listener) = 0;
    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool paused) = 0;
};

class StandinAdService : public IAdService {
  public:
    void init(const std::string& appKey) override { calls_.push_back("init " + appKey); }
    void setUserId(const std::string& id) override { calls_.push_back("setUserId " + id); }
    bool isRewardedVideoAvailable() override { return available_; }
    void showRewardedVideo(const std::string& placement) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void onApplicationPause(bool paused) override { calls_.push_back(paused ? "pause true" : "pause false"); }

    void setAvailable(bool available) { available_ = available; }
    // What a show plays, one event per frame; by default a watched video: opened, started, ended, rewarded, closed.
    void setScript(std::vector<AdEventRecord> script) { script_ = std::move(script); }
    static std::vector<AdEventRecord> watchedScript();
    // Sends one event on the next frame, as the service would on its own.
    void inject(AdEventRecord event) { pending_.push_back(std::move(event)); }
    // Delivers one queued event; called each frame by the ad manager.
    void pump();
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    void play(const std::vector<AdEventRecord>& events);
    bool available_ = true;
    std::vector<AdEventRecord> script_ = watchedScript();
    std::deque<AdEventRecord> pending_;
    std::vector<std::string> calls_;
    Listener listener_;
};

IAdService& adService();
void setAdService(IAdService* service);
StandinAdService* standinAdService();

}  // namespace platform
