#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/net/INetworkInterface.h"

namespace Tavrel {

class SocketService;
class NetworkInterfaceTCP;
class NetworkInterfaceKCP;

// The process-wide push channel. The login gives it the push nodes; Connect picks one at random and connects
// over the transport its kind names (2 TCP, 3 KCP, anything else the legacy client), verifies the player (5001:
// pid, uid, token), keeps a heartbeat (5002: uid) every 10 s while answered, and reconnects to another node
// after failures. Features register push handlers once, by code; they work on whichever node is used later.
//
// Retries: a verified link that closes is retried after 1 s, without limit. Connect failures wait 0 to 6 s,
// growing by one each time, then ConnectFailCallBack runs and nothing more is tried; a link that closes before
// it is verified, or whose verify goes unanswered for kVerifySeconds, counts as a connect failure. A link that
// is lost (a socket error) is a close; the server ending the stream is a server halt. A refused verify, a
// server halt and three missed heartbeats each stop the channel and run their own callback; no reconnect
// follows.
// Everything runs on the main thread, driven by the frame pump.
class NotifyService {
  public:
    struct IpPort {
        std::string ip;
        int port = 0;
        int type = 0;
    };
    static constexpr int kNodeTcp = 2;
    static constexpr int kNodeKcp = 3;
    static constexpr int kVerifyProc = 5001;
    static constexpr int kHeartBeatProc = 5002;
    static constexpr double kHeartBeatSeconds = 10;
    static constexpr double kHeartBeatRetrySeconds = 3;
    static constexpr int kHeartBeatMisses = 2;
    static constexpr double kVerifySeconds = 10;
    static constexpr float kMaxRetrySpacing = 6;
    static constexpr float kSpacingCap = 10;

    using TextProvider = engine::Callback<std::string()>;

    static void ResetNodeList();
    static void AddNode(const std::string& ip, int port, int type);
    static void RegisterNotify(int proc, CallFuncNetData handler);
    static void Connect();
    static void Disconnect();

    // Callbacks and providers, set by the login flow.
    inline static CallFuncVoid ConnectSuccessCallBack;
    inline static CallFuncVoid ConnectFailCallBack;
    inline static CallFuncVoid VerifySuccessCallBack;
    inline static CallFuncVoid VerifyFailCallBack;
    inline static CallFuncVoid ServerHaltCallBack;
    inline static CallFuncVoid HeartBeatFailCallBack;
    inline static TextProvider GetPid;
    inline static TextProvider GetUid;
    inline static TextProvider GetToken;

    // The server ended the channel; cleared at every reconnect.
    inline static bool server_halt = false;

    // The transport in use, null before the first connect.
    static INetworkInterface* socket();
    static const std::vector<IpPort>& nodes();
    static int lastTriedNode();
    static float reconnectSpacing();
    static bool heartBeatRunning();
    // Packets received by any transport and not yet handled, legacy requests still queued to go out, a TCP or KCP
    // connect under way and their requests still waiting for a reply (the verify after a connect, a heartbeat):
    // what a test driver waits for before it calls the network settled.
    static size_t pushesWaiting();
    // For a driver that steps time: a TCP or KCP connect under way, or a reply waited for and no packet yet
    // received, so a frame would find nothing new; and the pushes received over TCP and KCP since the start.
    static bool onTheWire();
    // The transport in use holds a connection it has not yet seen end.
    static bool linkUp();
    static size_t pushesReceived();
    // Makes the three transports and hooks the channel into the frame pump; every entry point does it first.
    static void Start();
};

}  // namespace Tavrel
