#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/net/HttpClient.h"

namespace Tavrel {

// How the device reaches the network, as the log service reports it.
enum class NetReach { NotReachable, Wifi, Carrier, Unknown };

// What the net layer asks of the layers above it: texts and toasts of the UI, the player's id and online time,
// device facts and analytics. The app installs its own implementation at start-up; until then every call gives
// a neutral answer (texts are their keys, toasts only go to the log), so the layer works on its own in tests.
class NetHost {
  public:
    virtual ~NetHost() = default;

    // The process-wide host; install() does not take ownership and null restores the neutral one.
    static NetHost& get();
    static void install(NetHost* host);

    // A short message over the screen.
    virtual void toast(const std::string& text);
    // The localised text of a key of the language tables; the key itself when there is none.
    virtual std::string text(const std::string& key) { return key; }
    // The same for the start-up text table, which is there before any asset package.
    virtual std::string versionText(const std::string& key) { return key; }

    // The player's id, empty before login.
    virtual std::string userId() { return {}; }
    // The server clock in seconds.
    virtual int64_t serverNow();
    virtual NetReach reachability() { return NetReach::Wifi; }

    // Device and build facts that go with log reports.
    virtual std::string deviceModel() { return {}; }
    virtual std::string osDescription() { return {}; }
    virtual std::string countryCode() { return {}; }
    virtual std::string deviceId() { return {}; }
    virtual std::string packageVersion() { return {}; }
    virtual std::string clientVersion() { return {}; }
    // The ad service's state as JSON text, sent with ad analytics.
    virtual std::string adsInfoJson() { return {}; }

    // Analytics: a named event with its fields, the same with an explicit event time, and a game event.
    virtual void analyticsEvent(const std::string& name, const engine::HttpFields& fields) {}
    virtual void analyticsEventAt(const std::string& name, const std::map<std::string, std::string>& properties,
                                  int64_t timeMs) {}
    virtual void reportGameEvent(const std::string& kind, const std::string& key, const std::string& value) {}

    // The player's counted online seconds (loaded with the user data); negative before it is known.
    virtual int64_t onlineTime() { return -1; }
    virtual void setOnlineTime(int64_t seconds) {}
};

}  // namespace Tavrel
