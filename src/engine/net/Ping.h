#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

// One ICMP echo to an address, answered on a thread of its own; poll done() from the frame pump.
// milliseconds() is the round trip, or -1 when the host did not answer in time or the device cannot ping.
class PingProbe {
  public:
    static std::shared_ptr<PingProbe> start(const std::string& address, std::chrono::milliseconds timeout);
    virtual ~PingProbe() = default;
    virtual bool done() const = 0;
    virtual int milliseconds() const = 0;
};

}  // namespace engine
