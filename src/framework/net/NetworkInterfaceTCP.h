#pragma once

#include "framework/net/NetworkInterfaceBase.h"

namespace Tavrel {

// The push connection over one TCP stream: an asynchronous connect, the 8-byte preamble "Tavrel00" as the
// first bytes of every connection, then frames both ways. Log events are reported as 101 to 104.
class NetworkInterfaceTCP : public NetworkInterfaceBase {
  public:
    ~NetworkInterfaceTCP() override { Reset(); }

    void ConnectTo(const std::string& ip, int port) override;

  protected:
    int ConvertLogType(int type) override { return type + 100; }
};

}  // namespace Tavrel
