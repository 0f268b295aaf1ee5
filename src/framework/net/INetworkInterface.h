#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "framework/net/NetData.h"
#include "framework/net/NetDelegates.h"

namespace Tavrel {

// Socket state shared by the push transports.
enum class SocketState { DISCONNECT = 0, SERVER_HALT = 1, CONNECTING = 2, CONNECTED = 3 };
const char* socketStateName(SocketState state);

// A socket-level failure with its error number (10057: not connected).
class SocketException : public std::runtime_error {
  public:
    SocketException(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};
constexpr int kSocketNotConnected = 10057;

// A push transport as the channel manager drives it. Everything here is called on the main thread, and every
// callback runs there, from Update, one state change and at most one received packet per frame.
class INetworkInterface {
  public:
    virtual ~INetworkInterface() = default;

    virtual void Update() = 0;
    // Adds a handler for a push code; one already registered for that code is not added again.
    virtual void RegisterNotify(int proc, CallFuncNetData callback) = 0;
    virtual void SetOnConnectSucceCallback(CallFuncVoid callback) = 0;
    virtual void SetOnConnectFailCallback(CallFuncVoid callback) = 0;
    virtual void SetOnCloseCallback(CallFuncVoid callback) = 0;
    virtual void SetOnServerHaltCallBack(CallFuncVoid callback) = 0;
    virtual void SetCallFailback(CallFuncNetData callback) = 0;
    // Sends a request that expects a reply; the reply's body is read from just after its result byte.
    virtual void CallProc(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply,
                          bool blockUI = false) = 0;
    virtual void ConnectTo(const std::string& ip, int port) = 0;
    virtual void Disconnect(bool to_log) = 0;
    virtual bool Connected() = 0;
};

// The callbacks a push transport keeps for the channel manager, set through the interface.
class NetworkCallbacks : public INetworkInterface {
  public:
    void SetOnConnectSucceCallback(CallFuncVoid callback) override { on_connect_succ_ = std::move(callback); }
    void SetOnConnectFailCallback(CallFuncVoid callback) override { on_connect_fail_ = std::move(callback); }
    void SetOnCloseCallback(CallFuncVoid callback) override { on_close_ = std::move(callback); }
    void SetOnServerHaltCallBack(CallFuncVoid callback) override { on_server_halt_ = std::move(callback); }
    void SetCallFailback(CallFuncNetData callback) override { on_call_failed_ = std::move(callback); }

  protected:
    CallFuncVoid on_connect_succ_, on_connect_fail_, on_server_halt_, on_close_;
    CallFuncNetData on_call_failed_;
};

}  // namespace Tavrel
