#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/net/KCP.h"
#include "framework/net/NetworkInterfaceBase.h"

namespace Tavrel {

// The push connection over UDP. The client sends SYN datagrams (1, client id) every 300 ms until the node
// answers ACK (2, server id, client id); then frames travel as KCP messages inside MSG datagrams
// (4, client id, segments). The node ends the link with FIN (3, server id, client id, error code).
// Only datagrams from the node's own address and port are taken, and only with both ids matching.
// No ACK within 5 s fails the connect; 60 s without an accepted MSG closes the link. Log events are 201 to 204.
class NetworkInterfaceKCP : public NetworkInterfaceBase {
  public:
    enum KcpProtocalType : uint8_t { SYN = 1, ACK = 2, FIN = 3, MSG = 4 };
    static constexpr uint32_t kSynInterval = 300;
    static constexpr uint32_t kConnectGiveUp = 5000;
    static constexpr uint32_t kSilenceLimit = 60000;
    static constexpr int kMtu = 1400;

    ~NetworkInterfaceKCP() override;

    void ConnectTo(const std::string& ip, int port) override;
    void Disconnect(bool to_log) override;
    bool Connected() override;
    void Update() override;
    void Reset() override;

    uint32_t localConnID() const { return localConnID_; }
    uint32_t remoteConnID() const { return remoteConnID_; }

  protected:
    void Send(NetDataPtr packet) override;
    int ConvertLogType(int type) override { return type + 200; }

  private:
    void sendSyn();
    void sendDatagram(const uint8_t* payload, size_t size, uint8_t kind);
    void onDatagram(const std::shared_ptr<Link>& link, const uint8_t* data, size_t size);
    void onMsg(const std::shared_ptr<Link>& link, const uint8_t* data, size_t size);
    void onKcpConnect(const std::shared_ptr<Link>& link, uint32_t serverId);
    void finiKcp();
    int outputKcp(const uint8_t* bytes, int size);

    std::mutex kcpLock_;
    std::unique_ptr<KCP> kcp_;
    std::vector<uint8_t> receiveBuffer_;
    // Written by the socket thread, read by the main thread.
    std::atomic<uint32_t> localConnID_{0};
    std::atomic<uint32_t> remoteConnID_{0};
    std::atomic<bool> kcpConnecting_{false};
    std::atomic<bool> kcpConnected_{false};
    // Set by the socket thread when it accepts a datagram; the main thread turns it into a time under kcpLock_,
    // so the clock is read on one thread only and never behind the last receive time.
    std::atomic<bool> receivedSinceCheck_{false};
    uint32_t nextTickKcpUpdate_ = 0;
    uint32_t lastKcpRecvTime_ = 0;
    uint32_t kcpConnectStartTick_ = 0;
};

}  // namespace Tavrel
