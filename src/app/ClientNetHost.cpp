/*
 * Forwards the net layer's questions and reports to the game's own singletons, settings and SDK
 * managers. Nearly everything is looked up at the moment of the call, so a changed setting or user
 * id shows in the next answer. The online time is the one value held here. installNetHost()
 * registers a single static object.
 */
#include "app/ClientNetHost.h"

#include "Game/Common/PackageUtils.h"
#include "Game/Player/UserSession.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetHost.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/Analytics.h"
#include "platform/GameSDKManager.h"
#include "update/VersionLang.h"

namespace app {
namespace {

class ClientNetHost : public Tavrel::NetHost {
  public:
    void toast(const std::string& text) override { Prompt::autoAlert(text); }
    std::string text(const std::string& key) override { return Lang::get(key); }
    std::string versionText(const std::string& key) override { return VersionLang::get(key); }
    std::string userId() override { return UserSession::uid; }
    int64_t serverNow() override { return static_cast<int64_t>(Tavrel::TimeUtil::now()); }
    // Translates the engine's enumeration into the net layer's own, so neither has to know the
    // other. A value outside the three cases falls through to Unknown.
    Tavrel::NetReach reachability() override {
        switch (engine::device().reachability) {
            case engine::Reachability::None:
                return Tavrel::NetReach::NotReachable;
            case engine::Reachability::Mobile:
                return Tavrel::NetReach::Carrier;
            case engine::Reachability::LocalNetwork:
                return Tavrel::NetReach::Wifi;
        }
        return Tavrel::NetReach::Unknown;
    }
    std::string deviceModel() override { return engine::device().model; }
    std::string osDescription() override { return setting("device.os", "Linux"); }
    std::string countryCode() override { return setting("device.country", "US"); }
    std::string deviceId() override { return engine::device().uniqueId; }
    // The Korean edition's reports carry "kr" before the package version.
    std::string packageVersion() override {
        // With a package version of 1.2.0 the Korean package reports kr1.2.0 and the others plain
        // 1.2.0. The prefix is added after the lookup, so the stored setting should not contain
        // it.
        return (Utils::IsKorPackage() ? "kr" : "") + setting("app.package_version", CORVALA_VERSION);
    }
    std::string clientVersion() override { return setting("app.version", CORVALA_VERSION); }
    void analyticsEvent(const std::string& name, const engine::HttpFields& fields) override {
        ThinkingSDKManager::getInstance().UploadEvent(name, fields);
    }
    // Takes an ordered map, unlike analyticsEvent, and copies its pairs into the field type the
    // uploader takes. The caller's time stamp goes along as a third argument.
    void analyticsEventAt(const std::string& name, const std::map<std::string, std::string>& properties,
                          int64_t timeMs) override {
        ThinkingSDKManager::getInstance().UploadEvent(name, {properties.begin(), properties.end()}, timeMs);
    }
    void reportGameEvent(const std::string& kind, const std::string& key, const std::string& value) override {
        GameSDKManager::getInstance().ReportGameEvent(kind, key, value);
    }
    int64_t onlineTime() override { return online_; }
    void setOnlineTime(int64_t seconds) override { online_ = seconds; }

  private:
    // Every caller passes its own fallback: the two version texts use the built-in
    // CORVALA_VERSION, the system and country fixed words.
    static std::string setting(const char* key, const char* fallback) {
        return engine::Settings::instance().getString(key, fallback);
    }
    // Stays at -1 until setOnlineTime() is first called, which sets an unset time apart from a
    // true zero.
    int64_t online_ = -1;
};

}  // namespace

void installNetHost() {
    // The net layer gets a pointer and not a copy, so the host is static and outlives this call.
    static ClientNetHost host;
    Tavrel::NetHost::install(&host);
}

}  // namespace app
