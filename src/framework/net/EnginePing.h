#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/net/Sockets.h"

namespace Tavrel {

// Measures the ping time to a host: Init with the target (an address, a host name or a URL) and a callback,
// then StartPing. The callback gets the component once, with time() in milliseconds or -1 when the host did
// not resolve or answer within the time-out; the component's scene object is destroyed right after.
class EnginePing : public engine::Component {
  public:
    using Callback = engine::Callback<void(EnginePing& ping)>;
    static constexpr double kDefaultTimeout = 2;
    static constexpr double kPollSeconds = 0.1;

    // A new scene object of that name that survives scene changes, carrying a fresh EnginePing.
    static EnginePing* CreatePing(const std::string& name);
    // Ignored when the callback is empty or the target is.
    void Init(const std::string& ip, Callback callback, double timeout = kDefaultTimeout);
    void StartPing();

    const std::string& ip() const { return ip_; }
    int time() const { return time_; }

    // The first IPv4 or IPv6 address: IPv4 as dotted decimals, IPv6 as eight uncompressed groups of two-digit
    // lowercase hex bytes; empty when there is none.
    static std::string ResolveHostNameToIP(const std::vector<engine::IpAddress>& addresses);

  protected:
    void onDestroy() override;

  private:
    engine::Task run();
    void finish(int milliseconds);

    std::string ip_;
    Callback callback_;
    double timeout_ = kDefaultTimeout;
    int time_ = -1;
};

}  // namespace Tavrel
