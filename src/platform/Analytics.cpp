#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StartOver.h"
#include "engine/core/StartOverInstance.h"
#include "engine/platform/Device.h"
#include "framework/core/GameHelper.h"
#include "framework/core/TimeUtil.h"
#include "platform/AdService.h"
#include "platform/AppInfo.h"

namespace platform {
namespace {
StandinAnalytics& standin() {
    static StandinAnalytics s;
    return s;
}
IAnalyticsService* current = nullptr;
// Starting over forgets what the stand-in heard and the service plugged in instead of it.
const bool kStartsOver = engine::onStartOver([] {
    standin() = StandinAnalytics{};
    current = nullptr;
});
}  // namespace

IAnalyticsService::Properties StandinAnalytics::presetProperties() const {
    auto& settings = engine::Settings::instance();
    const auto& device = engine::device();
    // Any state other than local network or mobile is sent as the text "NULL", not as an empty
    // value.
    const char* network = device.reachability == engine::Reachability::LocalNetwork ? "WIFI"
                          : device.reachability == engine::Reachability::Mobile     ? "4G"
                                                                                    : "NULL";
    return {{"carrier", settings.getString("device.carrier", "")},
            {"os", settings.getString("device.os", "Linux")},
            {"device_id", device.uniqueId},
            {"bundle_id", device.packageName},
            {"manufacturer", settings.getString("device.manufacturer", "")},
            {"device_model", device.model},
            {"system_language", device.systemLanguage},
            {"os_version", settings.getString("device.os_version", "")},
            {"network_type", network},
            {"screen_height", std::to_string(settings.getInt("device.screen_height", 1280))},
            {"screen_width", std::to_string(settings.getInt("device.screen_width", 720))}};
}

IAnalyticsService& analytics() { return current ? *current : standin(); }
void setAnalytics(IAnalyticsService* service) { current = service; }
// Null when the service plugged in is of another type, so callers have to check.
StandinAnalytics* standinAnalytics() { return current ? dynamic_cast<StandinAnalytics*>(current) : &standin(); }
}  // namespace platform

namespace {
// The facts the layers' static initialisers plugged in stay; those plugged in later go with their start.
AnalyticsFacts& facts() {
    static AnalyticsFacts f;
    static const bool named = engine::backToItsStart(f);
    (void)named;
    return f;
}
constexpr int kDefaultRegion = 2;

bool olderThan(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& t) {
        std::vector<long> p;
        size_t start = 0;
        while (p.size() < 4) {
            auto dot = t.find('.', start);
            // For the last part dot is npos; the count is then larger than what is left, and
            // substr stops at the end of the text.
            p.push_back(std::strtol(t.substr(start, dot - start).c_str(), nullptr, 10));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        p.resize(4, 0);
        return p;
    };
    return parts(a) < parts(b);
}
}  // namespace

ThinkingSDKManager& ThinkingSDKManager::getInstance() {
    return engine::instanceUntilStartOver<ThinkingSDKManager>([] { return new ThinkingSDKManager; });
}

void ThinkingSDKManager::setFacts(AnalyticsFacts f) {
    if (f.serverResVersion) facts().serverResVersion = std::move(f.serverResVersion);
    if (f.bigRegionId) facts().bigRegionId = std::move(f.bigRegionId);
}

ThinkingSDKManager::ThinkingSDKManager()
    : _app_id(engine::Settings::instance().getString("analytics.debug_app_id", "e91f40c7a8d25b36f0e4c19a7d52b803")) {}

bool ThinkingSDKManager::UseThinking() {
    // -1 means not decided yet. The first answer is kept for the life of this manager, so a later
    // change of the version text has no effect on it.
    if (_use_thinking != -1) return _use_thinking == 1;
    if (olderThan(platform::appVersionText(), kMinVersion)) {
        _use_thinking = 0;
        engine::log::warn("version is older than {}, analytics off", kMinVersion);
        return false;
    }
    _use_thinking = 1;
    return true;
}

void ThinkingSDKManager::Initialize() {
    if (!UseThinking()) return;
    // Outside debug the id chosen in the constructor is replaced, which has to happen before start
    // receives it.
    if (!engine::Settings::instance().getBool("device.debug"))
        _app_id =
            engine::Settings::instance().getString("analytics.release_app_id", "5b2e7a90c4d1f36e8a0b9c27d4e61f05");
    auto& service = platform::analytics();
    service.start(_app_id);
    // The device id and the region are set before the first upload; an event sent earlier would
    // carry location 0.
    service.identify(Tavrel::GameHelper::GetDeviceID());
    SetLocation_name();
    SetFirstEvent();
    UploadEvent("loading", {{"step_id", "start"}});
}

void ThinkingSDKManager::SetLocation_name() {
    if (!UseThinking()) return;
    // Until a layer supplies bigRegionId the region is 2.
    location_id = facts().bigRegionId ? facts().bigRegionId() : kDefaultRegion;
}

void ThinkingSDKManager::SetFirstEvent() {
    // The flag is set only when analytics is on, and it limits "device_active" to one per manager.
    if (!UseThinking() || firstEventSent_) return;
    firstEventSent_ = true;
    UploadEvent("device_active", {});
}

std::string ThinkingSDKManager::GetDynamicSuperProperties() {
    if (facts().serverResVersion) {
        auto announced = facts().serverResVersion();
        // An empty announcement keeps the last version heard, so events go on carrying it; before
        // the first one client_version is empty.
        if (!announced.empty()) _res_last = announced;
    }
    nlohmann::ordered_json p;
    p["client_time"] = Tavrel::TimeUtil::now();
    p["client_version"] = _res_last;
    p["package_version"] = platform::appVersionText();
    p["location"] = location_id;
    p["#device_id"] = Tavrel::GameHelper::GetDeviceID();
    p["Pelmora_id"] = Tavrel::GameHelper::GetTALogUUID();
    return p.dump();
}

void ThinkingSDKManager::UploadEvent(const std::string& name,
                                     const std::vector<std::pair<std::string, std::string>>& properties,
                                     int64_t timeMs) {
    if (!UseThinking()) return;
    auto all = nlohmann::ordered_json::parse(GetDynamicSuperProperties());
    // An event's own property replaces a shared one of the same name and keeps its place; new
    // names go to the end. The "loading" event thus ends with "step_id": "start".
    for (auto& [k, v] : properties) all[k] = v;
    platform::analytics().track({name, all.dump(), timeMs});
}

void ThinkingSDKManager::SetAdMediationBind() {
    if (!UseThinking()) return;
    platform::adService().setUserId(platform::analytics().distinctId());
}

std::string ThinkingSDKManager::GetApplyCustomId() {
    // With analytics off callers get this fixed text, so testing the result for emptiness does not
    // detect that case.
    if (!UseThinking()) return "erroe";
    return platform::analytics().distinctId();
}

platform::IAnalyticsService::Properties ThinkingSDKManager::LoginDeviceProperties() {
    if (!UseThinking()) return {};
    auto properties = platform::analytics().presetProperties();
    // Renames in the local list by reference, so "os" becomes "ta_os" while order and values stay.
    for (auto& [name, value] : properties) name = "ta_" + name;
    return properties;
}
