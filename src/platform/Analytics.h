#pragma once
// Product analytics: decides once per run (by client version) whether analytics is used, starts the service
// with the project id, the device and the player's region, and tracks events with properties added to every
// event. The service sits behind IAnalyticsService; the desktop build records what would be sent.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct TrackedEvent {
    std::string name;
    std::string properties;  // JSON text, the super-properties first
    int64_t timeMs = 0;      // 0: the service's own clock
};

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void start(const std::string& appId) = 0;
    virtual void identify(const std::string& distinctId) = 0;
    virtual void track(const TrackedEvent& event) = 0;
    virtual std::string distinctId() const = 0;
    // The service's own device properties (carrier, system, device id, bundle id, maker, model, system language,
    // system version, network type, screen height and width), in that order, under the service's names.
    using Properties = std::vector<std::pair<std::string, std::string>>;
    virtual Properties presetProperties() const = 0;
};

class StandinAnalytics : public IAnalyticsService {
  public:
    void start(const std::string& appId) override { started.push_back(appId); }
    void identify(const std::string& id) override { distinct = id; }
    void track(const TrackedEvent& event) override { events.push_back(event); }
    std::string distinctId() const override { return distinct; }
    // What a phone's service would read, from the device facts of this machine.
    Properties presetProperties() const override;

    std::vector<std::string> started;
    std::vector<TrackedEvent> events;
    std::string distinct;
};

IAnalyticsService& analytics();
void setAnalytics(IAnalyticsService* service);
StandinAnalytics* standinAnalytics();

}  // namespace platform

// The facts every event carries that come from other layers, which plug them in: each fact given replaces the one
// held, and a fact left empty keeps it.
struct AnalyticsFacts {
    std::function<std::string()> serverResVersion;  // the announced resource version, empty while none
    std::function<int()> bigRegionId;
};

class ThinkingSDKManager {
  public:
    static constexpr const char* kMinVersion = "3.21.0.0";
    static ThinkingSDKManager& getInstance();
    static void setFacts(AnalyticsFacts facts);

    bool UseThinking();
    void Initialize();
    void SetLocation_name();
    void SetFirstEvent();
    void UploadEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& properties,
                     int64_t timeMs = 0);
    void SetAdMediationBind();
    std::string GetApplyCustomId();
    // The properties added to every event, in order, as JSON text.
    std::string GetDynamicSuperProperties();
    // The service's device properties, each under "ta_" and its name, for the login's user-id requests; none
    // while analytics is off.
    platform::IAnalyticsService::Properties LoginDeviceProperties();

    int location_id = 0;
    std::string app_id() const { return _app_id; }

  private:
    ThinkingSDKManager();
    std::string _app_id;
    int _use_thinking = -1;
    std::string _res_last;
    bool firstEventSent_ = false;
};
