#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/Sockets.h"
#include "framework/net/FrameCutter.h"
#include "framework/net/INetworkInterface.h"
#include "framework/net/PushDispatch.h"

namespace Tavrel {

// The older push transport: a plain TCP client for push nodes of the legacy kind. It differs from the newer
// connections on purpose: the connect blocks the calling thread, requests made while disconnected start a
// connect and wait in a queue, one queued packet leaves per frame, the preamble "Tavrel00" goes out after the
// connect-success callback, a failed reply without a failure callback is toasted, and the stream closing
// before a whole header is a server halt (within a body it is a plain disconnect). Log events are kinds 1 to 4.
class SocketService : public NetworkCallbacks, public engine::Object {
  public:
    static constexpr uint8_t SOCKET_RESULT_FAIL = 0;
    static constexpr uint8_t SOCKET_RESULT_SUCC = 1;

    ~SocketService() override;

    void Update() override;
    void RegisterNotify(int proc, CallFuncNetData callback) override;
    void unregisterNotify(int proc, const CallFuncNetData& callback);
    void CallProc(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply,
                  bool blockUI = false) override;
    void callProc(int proc, CallFuncNetData succ_reply, CallFuncNetData fail_reply, bool blockUI = false);
    // As CallProc, but ahead of every packet already waiting.
    void callProcDirectly(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply);
    void sendProc(int proc);
    void sendProc(NetDataPtr data);
    void ConnectTo(const std::string& ip, int port) override;
    void setTarget(const std::string& ip, int port);
    void doConnect();
    void Disconnect(bool to_log) override;
    bool Connected() override;

    SocketState state();
    const std::string& ip() const { return ip_; }
    const std::string& real_ip() const { return real_ip_; }
    int port() const { return port_; }
    size_t waitingToSend();
    // Received packets not yet handled by Update.
    size_t receiveQueued();

  protected:
    virtual bool onOtherResultReply(uint8_t result, NetData& packet) { return false; }

  private:
    void setState(SocketState state);
    void checkIsConnected();
    void queue(NetDataPtr packet, bool in_order);
    void register_(NetData& packet, CallFuncNetData succ_reply, CallFuncNetData fail_reply);
    void sendOne();
    void OnConnect();
    void onReply(NetDataPtr packet);
    // Socket-thread endings; the log event waits for the main thread.
    void endFromSocket(const std::shared_ptr<engine::TcpSocket>& socket, SocketState state, bool to_log);
    std::shared_ptr<engine::TcpSocket> takeSocket();
    void reportNetwork(int kind, bool flush);

    std::mutex stateLock_;
    SocketState socket_state_ = SocketState::DISCONNECT;
    SocketState pre_socket_state_ = SocketState::DISCONNECT;
    std::mutex socketLock_;
    std::shared_ptr<engine::TcpSocket> socket_;
    std::unique_ptr<FrameCutter> cutter_;
    std::string ip_, real_ip_;
    int port_ = 0;
    engine::IpAddress endpoint_;
    bool endpointKnown_ = false;
    bool first_connect_ = true;
    bool need_reconnect_ = false;
    std::atomic<bool> disconnectToReport_{false};
    std::mutex receiveLock_;
    std::deque<NetDataPtr> recive_datas_;
    std::mutex sendLock_;
    std::deque<NetDataPtr> send_datas_;
    PushDispatch dispatch_;
};

}  // namespace Tavrel
