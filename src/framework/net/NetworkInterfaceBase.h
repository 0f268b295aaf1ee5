#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/Sockets.h"
#include "framework/net/FrameCutter.h"
#include "framework/net/INetworkInterface.h"
#include "framework/net/PushDispatch.h"

namespace Tavrel {

// The transport-independent half of a push connection: the state machine, the receive queue filled by the socket
// thread, reply matching by client order and push dispatch by process code. TCP and KCP derive from it.
//
// Each ConnectTo makes a new link (socket and frame cutter); completions of an earlier link never reach a later
// one, because a link's socket is closed, and its completions stopped, before the next one is made.
// Update, run once per frame, reports at most one state change and handles at most one received packet: one that
// had come when the frame began, so that a packet arriving while a frame runs (a push the server sends as soon as
// an HTTP reply of the same frame is written) is handled in the next frame however quick the machine is.
class NetworkInterfaceBase : public NetworkCallbacks, public engine::Object {
  public:
    static constexpr int RECEIVE_BUFF_SIZE = 131072;
    static constexpr uint8_t SOCKET_RESULT_FAIL = 0;
    static constexpr uint8_t SOCKET_RESULT_SUCC = 1;
    static constexpr double kConnectTimeout = 10.0;

    NetworkInterfaceBase();
    ~NetworkInterfaceBase() override;

    void Update() override;
    void RegisterNotify(int proc, CallFuncNetData callback) override;
    void UnregisterNotify(int proc, const CallFuncNetData& callback);
    void CallProc(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply,
                  bool blockUI = false) override;
    void CallProc(int proc, CallFuncNetData succ_reply, CallFuncNetData fail_reply);
    void CallProcDirectly(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply);
    void SendProc(int proc);
    void SendProc(NetDataPtr data);
    void Disconnect(bool to_log) override;
    bool Connected() override;
    virtual void Reset();

    SocketState state();
    // Received packets not yet handled by Update, a frame still arriving counting as one (a test driver waits
    // for none).
    size_t receiveQueued();
    // Work on the wire that will end in a packet or a state change: 1 while connecting (until a frame has
    // reported the connect), else the requests of the live connection whose reply has not come (a test driver
    // waits for none, as for an HTTP transfer).
    size_t awaited();
    // Connecting, or waiting for a reply with no packet yet received: nothing for a frame to do until the
    // network thread has something.
    bool onTheWire();
    // Pushes (not replies) received over every link since the start.
    size_t pushesReceived() const { return pushesReceived_; }
    // The end point of the current or last connection, "address:port".
    const std::string& endpoint() const { return endpoint_; }

  protected:
    bool connectPending();
    // What a transport keeps per connection. Completions hold the link they belong to.
    struct Link {
        std::shared_ptr<engine::TcpSocket> tcp;
        std::shared_ptr<engine::UdpSocket> udp;
        std::unique_ptr<FrameCutter> cutter;
        std::string endpoint;
        // Set (under the state lock) once this side has ended the link: its completions then change no state,
        // so a close of our own making never reads as the server's, nor hides the close it is.
        bool ended = false;
        void close();
    };

    // Frame bytes on the wire; overridden by KCP, which carries frames as engine messages.
    virtual void Send(NetDataPtr packet);
    // Sends bytes on the link; the packet (may be null) is kept until the send completes.
    void _Send(const std::shared_ptr<Link>& link, const uint8_t* bytes, size_t size, NetDataPtr packet);
    virtual int ConvertLogType(int type) = 0;
    virtual bool _OnOtherResultReply(uint8_t result, NetData& packet) { return false; }

    // Resolves the target and makes a link; false (state already failed) when the host has no address.
    bool beginConnect(const std::string& ip, int port, engine::IpAddress& address);
    std::shared_ptr<Link> makeLink(const std::string& endpoint);
    void _SetSocketState(SocketState state);
    // A state change reported by a link's own completion (socket thread); dropped once this side ended the link.
    void _SetLinkState(const std::shared_ptr<Link>& link, SocketState state);
    // Ends a link from this side (main thread); with disconnect set, the state turns DISCONNECT in the same step,
    // so no report of the link can come between.
    void endLink(std::shared_ptr<Link> link, bool disconnect);
    void _AddReceiveData(NetDataPtr packet);
    // Socket-thread reactions: feed bytes to the link's cutter, or end it by error or by the server's close.
    // False when the bytes broke the stream; the link is then ended.
    bool onBytes(const std::shared_ptr<Link>& link, const uint8_t* data, size_t size);
    void onReceiveEnd(const std::shared_ptr<Link>& link, const std::error_code& error);
    void processError(const std::shared_ptr<Link>& link);
    void reportNetwork(int type, bool flush);

    std::shared_ptr<Link> link_;
    std::string endpoint_;
    double connectingStartTick_ = 0;
    bool first_connect_ = true;

  private:
    void dispatch(NetDataPtr packet);

    std::mutex stateLock_;
    SocketState socket_state_ = SocketState::DISCONNECT;
    SocketState pre_socket_state_ = SocketState::DISCONNECT;
    std::mutex receiveLock_;
    std::deque<NetDataPtr> receive_datas_;
    std::atomic<bool> partialFrame_{false};  // set by the socket thread between the bytes of one frame
    PushDispatch dispatch_;
    std::set<int32_t> awaitedOrders_;        // main thread only; forgotten when a new link is made
    std::atomic<size_t> pushesReceived_{0};  // counted once the push is queued, so a frame begun after sees it
    size_t cameByFrame_ = 0;                 // queued packets that had come when this frame began
    size_t linkReports_ = 0;                 // state changes the links' own completions made, under the state lock
    size_t linkReportsByFrame_ = 0;          // of those, the ones made when this frame began
    int frameHook_ = -1;
};

// Whether the text holds a dotted IPv4 address anywhere in it.
bool containsDottedIpv4(const std::string& text);

}  // namespace Tavrel
