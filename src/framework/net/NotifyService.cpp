/*
 * Runs the push channel as one long-lived Channel object, to which the static NotifyService
 * functions forward. A link goes through reconnect, onConnected, the verify reply and then the
 * heartbeat timer; its failures end either in retryOrGiveUp, which tries another node, or in
 * disconnect, which stops the channel. The current transport reports back through four callbacks,
 * attached in reconnect and cleared by detach when a link is to end unheard. Nodes have to be
 * listed, ResetNodeList before AddNode, before Connect is called.
 */
#include "framework/net/NotifyService.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StartOver.h"
#include "framework/net/NetFrame.h"
#include "framework/net/NetHost.h"
#include "framework/net/NetworkInterfaceKCP.h"
#include "framework/net/NetworkInterfaceTCP.h"
#include "framework/net/SocketService.h"

namespace Tavrel {

namespace {

// Online-time thresholds (seconds) and the minutes reported when a heartbeat tick crosses one.
struct OnlineStep {
    int64_t seconds;
    const char* minutes;
};
constexpr OnlineStep kOnlineSteps[] = {{600, "10"}, {1800, "30"}, {3600, "60"}, {10800, "180"}, {21600, "360"}};
constexpr int64_t kOnlineLimit = 21600;
constexpr int64_t kTickSeconds = 10;

// The channel's state and the owner of the callbacks it hands to the transports.
struct Channel : engine::Object {
    std::unique_ptr<SocketService> old_socket = std::make_unique<SocketService>();
    std::unique_ptr<NetworkInterfaceTCP> new_socket = std::make_unique<NetworkInterfaceTCP>();
    std::unique_ptr<NetworkInterfaceKCP> kcp_socket = std::make_unique<NetworkInterfaceKCP>();
    // Points at one of the three transports owned above. Null until reconnect has picked a node,
    // and again after startOver.
    INetworkInterface* socket = nullptr;
    // Has no value until ResetNodeList runs; AddNode drops a node given before that.
    std::optional<std::vector<NotifyService::IpPort>> nodes;
    int last_try_connect_idx = -1;
    bool called_connect = false;
    bool stop_reconnect = true;
    // Both the delay in seconds before the next retry and the count by which retryOrGiveUp decides
    // to stop.
    float reconnect_spacing = 0;
    bool last_heart_beat_receive_reply = false;
    int heart_beat_fail_count = 0;
    NetFrame::TimerHandle heart_beat_timer = 0;
    // Lowering this leaves a scheduled tick in place; the tick reads the flag and then does not
    // schedule another.
    bool need_heart_beat = false;
    // The link in use has been verified; until then every way it ends counts as a failed connect.
    bool verified = false;
    NetFrame::TimerHandle verify_timer = 0;
    // Counts the disconnects, so that a retry scheduled before one is dropped rather than run on the next link.
    int epoch = 0;

    Channel() {
        NetFrame::registerUpdate("NotifyService", [this] {
            // Only the transport in use is pumped; the other two get no Update from here until
            // reconnect picks them.
            if (socket) socket->Update();
        });
    }

    void reconnect();
    void detach();
    void scheduleReconnect();
    void onConnected();
    void onConnectFailed();
    void onVerifyUnanswered();
    void onClosed();
    void retryOrGiveUp();
    void onServerHalt();
    void onVerifyReply(NetData& reply);
    void onVerifyRefused(NetData& reply);
    void startHeartBeat();
    void stopHeartBeat() { need_heart_beat = false; }
    void heartBeatTick();
    void onHeartBeatReply(NetData& reply);
    void heartBeatFailed();
    void countOnlineTime();
    void disconnect();
    void startOver();
};

Channel* made = nullptr;

Channel& channel() {
    static Channel* instance = made = new Channel;  // lives for the process, like the transports' sockets
    // Starting over keeps the transports and the push handlers registered with them, which belong to whoever
    // registered them, and ends the link with its nodes and its retry count, as a process of its own begins.
    static const bool named = engine::onStartOver([] { instance->startOver(); });
    (void)named;
    return *instance;
}

// An unset provider yields an empty string, so the packets keep their number of fields.
std::string provided(const NotifyService::TextProvider& provider) { return provider ? provider() : std::string(); }

void Channel::reconnect() {
    if (stop_reconnect) {
        engine::log::warn("【NotifyNode】_Reconnect is stop need call Connect!");
        return;
    }
    if (!nodes || nodes->empty()) {
        engine::log::error("【NotifyNode】list == null !");
        return;
    }
    NotifyService::server_halt = false;
    verified = false;
    NetFrame::cancel(verify_timer);
    const int count = static_cast<int>(nodes->size());
    // With several nodes the draw repeats until it differs from the last index tried. A single
    // node has to be exempt, or the loop would wait forever for an index other than 0.
    int index = engine::Random::global().range(0, count);
    while (count > 1 && index == last_try_connect_idx) index = engine::Random::global().range(0, count);
    const NotifyService::IpPort node = (*nodes)[index];
    engine::log::info("【NotifyNode】正在尝试与NotifyNode建立连接——{}:{}:{}", node.ip, node.port, node.type);
    // Detached first, so that the end of the old link cannot come back as a close or a failure and
    // schedule a second retry.
    if (socket) {
        detach();
        socket->Disconnect(false);
    }
    if (node.type == NotifyService::kNodeTcp) {
        socket = new_socket.get();
    } else if (node.type == NotifyService::kNodeKcp) {
        socket = kcp_socket.get();
    } else {
        socket = old_socket.get();
    }
    socket->SetOnConnectSucceCallback({this, &Channel::onConnected});
    socket->SetOnConnectFailCallback({this, &Channel::onConnectFailed});
    socket->SetOnCloseCallback({this, &Channel::onClosed});
    socket->SetOnServerHaltCallBack({this, &Channel::onServerHalt});
    socket->Disconnect(false);
    // Recorded before the attempt, so a node whose ConnectTo throws is also avoided by the next
    // draw.
    last_try_connect_idx = index;
    try {
        socket->ConnectTo(node.ip, node.port);
    } catch (const std::exception& error) {
        engine::log::error("【NotifyNode】connect failed: {}", error.what());
    }
}

void Channel::detach() {
    socket->SetOnConnectSucceCallback({});
    socket->SetOnConnectFailCallback({});
    socket->SetOnCloseCallback({});
    socket->SetOnServerHaltCallBack({});
}

// Uses the current spacing, then lengthens it for the next time. From 0, failed connects wait 0,
// 1, 2, 3, 4, 5 and 6 s; the spacing is then 7, above kMaxRetrySpacing, so the eighth failure in a
// row gives up.
void Channel::scheduleReconnect() {
    NetFrame::scheduleOnce(reconnect_spacing, [this, at = epoch] {
        if (at == epoch) reconnect();
    });
    if (reconnect_spacing < NotifyService::kSpacingCap) reconnect_spacing += 1;
}

void Channel::onConnected() {
    engine::log::info("【NotifyNode】连接成功！");
    // Runs before the providers are asked, so values this callback sets still go into the verify
    // packet.
    NotifyService::ConnectSuccessCallBack();
    NetDataPtr verify = NetData::pop(NotifyService::kVerifyProc);
    verify->writeString(provided(NotifyService::GetPid));
    verify->writeString(provided(NotifyService::GetUid));
    verify->writeString(provided(NotifyService::GetToken));
    // A reply with result 0 is a refusal as much as a result byte of 0 after success.
    socket->CallProc(std::move(verify), {this, &Channel::onVerifyReply}, {this, &Channel::onVerifyRefused});
    // One timer serves all links: the old one goes before the new one is armed, or it could end
    // this link early.
    NetFrame::cancel(verify_timer);
    verify_timer = NetFrame::scheduleOnceCanStop(NotifyService::kVerifySeconds, [this] { onVerifyUnanswered(); });
}

void Channel::onVerifyUnanswered() {
    if (verified || !socket) return;
    engine::log::warn("【NotifyNode】no verify reply in {} s; the node counts as failed",
                      NotifyService::kVerifySeconds);
    // The channel ends the link itself, so it counts the failure here and now: the transport's later report of
    // the close (or its silence, if the link ended some other way meanwhile) must not decide whether a retry
    // follows. The next reconnect attaches the callbacks again.
    detach();
    socket->Disconnect(true);
    onConnectFailed();
}

void Channel::onVerifyReply(NetData& reply) {
    // Stays false if the read throws, so an unreadable reply is handled as a refusal.
    bool accepted = false;
    try {
        accepted = reply.readByte() != 0;
    } catch (const std::exception& error) {
        engine::log::error("【NotifyNode】verify reply unreadable: {}", error.what());
    }
    NetFrame::cancel(verify_timer);
    if (!accepted) return onVerifyRefused(reply);
    verified = true;
    // Leaves the count of earlier failures behind: the next close is waited out for 1 s, whatever
    // it took to get this link.
    reconnect_spacing = 1;
    engine::log::info("【NotifyNode】校验成功！");
    NotifyService::VerifySuccessCallBack();
    startHeartBeat();
}

void Channel::onVerifyRefused(NetData&) {
    NetFrame::cancel(verify_timer);
    engine::log::error("【NotifyNode】校验失败！");
    disconnect();
    NotifyService::VerifyFailCallBack();
    stopHeartBeat();
}

void Channel::onConnectFailed() {
    engine::log::info("【NotifyNode】连接NotifyNode失败！尝试连接新的Node！");
    stopHeartBeat();
    retryOrGiveUp();
}

void Channel::retryOrGiveUp() {
    // Giving up leaves called_connect set, so Connect is turned away until Disconnect has run.
    if (called_connect && reconnect_spacing <= NotifyService::kMaxRetrySpacing) {
        scheduleReconnect();
        return;
    }
    NotifyService::ConnectFailCallBack();
}

// Tells three cases apart: a close after disconnect is ignored, one before the verify counts as a
// failed connect, and one after it is retried without asking retryOrGiveUp. That retry waits 1 s
// and leaves the spacing at 2, so if the following connects fail, they wait 2 to 6 s before the
// channel gives up.
void Channel::onClosed() {
    engine::log::info("【NotifyNode】断开了与NotifyNode之间的连接！");
    stopHeartBeat();
    NetFrame::cancel(verify_timer);
    if (!called_connect) return;
    // A node that ends the link before it verifies the player is as good as one that refuses the connect.
    if (!verified) return retryOrGiveUp();
    engine::log::info("【NotifyNode】{}秒后，将尝试连接新的Node！", reconnect_spacing);
    scheduleReconnect();
}

void Channel::onServerHalt() {
    NetFrame::cancel(verify_timer);
    // Set before ServerHaltCallBack runs, so the callback can already read it.
    NotifyService::server_halt = true;
    engine::log::info("【NotifyNode】服务器主动踢下线！");
    socket->Disconnect(true);
    NotifyService::ServerHaltCallBack();
    stopHeartBeat();
}

// Lowers the flags before it ends the link, because the transport may report the close afterwards
// and onClosed must then find called_connect false. Callers run it before their own callback, so
// that the callback can call Connect again; with called_connect still set, Connect would refuse.
void Channel::disconnect() {
    ++epoch;
    NetFrame::cancel(verify_timer);
    called_connect = false;
    stop_reconnect = true;
    if (socket) socket->Disconnect(true);
    stopHeartBeat();
}

// The link is ended while socket still points at its transport; only then are the callbacks
// cleared and the pointer dropped. The heartbeat timer is cancelled here too, since disconnect
// lowers just its flag and a leftover tick would work on the reset counters.
void Channel::startOver() {
    disconnect();
    NetFrame::cancel(heart_beat_timer);
    if (socket) detach();
    socket = nullptr;
    nodes.reset();
    last_try_connect_idx = -1;
    reconnect_spacing = 0;
    verified = false;
    last_heart_beat_receive_reply = false;
    heart_beat_fail_count = 0;
    NotifyService::server_halt = false;
}

void Channel::startHeartBeat() {
    need_heart_beat = true;
    // No beat has been sent yet, so the first tick must not count a missing reply.
    last_heart_beat_receive_reply = true;
    heart_beat_fail_count = 0;
    NetFrame::cancel(heart_beat_timer);
    heart_beat_timer = NetFrame::scheduleOnceCanStop(NotifyService::kHeartBeatSeconds, [this] { heartBeatTick(); });
}

// Judges the previous beat, then sends the next. If replies stop with the beat sent 10 s after the
// verify, the tick at 20 s counts miss 1 and shortens the delay to 3 s, the one at 23 s counts
// miss 2, and the one at 26 s counts miss 3, which is above kHeartBeatMisses and ends the link.
void Channel::heartBeatTick() {
    double delay = NotifyService::kHeartBeatSeconds;
    if (!last_heart_beat_receive_reply) {
        ++heart_beat_fail_count;
        engine::log::warn("【NotifyNode】与NotifyNode的心跳失败{}次！", heart_beat_fail_count);
        delay = NotifyService::kHeartBeatRetrySeconds;
    }
    if (heart_beat_fail_count > NotifyService::kHeartBeatMisses) {
        countOnlineTime();
        return heartBeatFailed();
    }
    if (!need_heart_beat) return;
    countOnlineTime();
    NetFrame::cancel(heart_beat_timer);
    heart_beat_timer = NetFrame::scheduleOnceCanStop(delay, [this] { heartBeatTick(); });
    // Cleared before the beat goes out, so that the reply to it can set the flag again.
    last_heart_beat_receive_reply = false;
    NetDataPtr beat = NetData::pop(NotifyService::kHeartBeatProc);
    beat->writeString(provided(NotifyService::GetUid));
    // No failure callback is given: a reply with result 0 does not reset the misses, and the beat
    // counts as unanswered.
    socket->CallProc(std::move(beat), {this, &Channel::onHeartBeatReply}, {});
}

void Channel::onHeartBeatReply(NetData& reply) {
    heart_beat_fail_count = 0;
    last_heart_beat_receive_reply = true;
    // A 0 in the body is the server's refusal and ends the link at once, without waiting for
    // misses.
    if (reply.readByte() == 0) heartBeatFailed();
}

void Channel::heartBeatFailed() {
    engine::log::error("【NotifyNode】由于与NotifyNode的心跳失败过多，即将断开连接！");
    disconnect();
    NotifyService::HeartBeatFailCallBack();
}

void Channel::countOnlineTime() {
    NetHost& host = NetHost::get();
    const int64_t before = host.onlineTime();
    // A negative time is not counted. 21600 itself still passes and becomes 21610, after which
    // calls return here.
    if (before < 0 || before > kOnlineLimit) return;
    for (const OnlineStep& step : kOnlineSteps) {
        // True for the one tick that crosses the threshold: 590 + 10 reaches 600 and reports "10",
        // while the next tick starts at 600 and no longer matches.
        if (before < step.seconds && before + kTickSeconds >= step.seconds) {
            host.reportGameEvent(" custom_active", "time_spend_min", step.minutes);
            // The thresholds lie further apart than one tick, so no second one can be crossed.
            break;
        }
    }
    host.setOnlineTime(before + kTickSeconds);
}

}  // namespace

void NotifyService::Start() { channel(); }

void NotifyService::ResetNodeList() { channel().nodes.emplace(); }

void NotifyService::AddNode(const std::string& ip, int port, int type) {
    if (channel().nodes) channel().nodes->push_back({ip, port, type});
}

void NotifyService::RegisterNotify(int proc, CallFuncNetData handler) {
    // The handler goes to all three transports, since a later node may use any of them; it is
    // passed as a copy because each keeps its own.
    Channel& c = channel();
    c.old_socket->RegisterNotify(proc, handler);
    c.new_socket->RegisterNotify(proc, handler);
    c.kcp_socket->RegisterNotify(proc, handler);
}

void NotifyService::Connect() {
    Channel& c = channel();
    if (c.called_connect) {
        engine::log::error("【NotifyNode】connect methord had been called before!");
        return;
    }
    // Both flags are set before reconnect, which returns at once while stop_reconnect is true.
    c.called_connect = true;
    c.stop_reconnect = false;
    c.reconnect();
}

void NotifyService::Disconnect() { channel().disconnect(); }

INetworkInterface* NotifyService::socket() { return channel().socket; }

// Refers to the live list, so iterators into it do not survive ResetNodeList or AddNode. Without a
// list it is a shared empty vector.
const std::vector<NotifyService::IpPort>& NotifyService::nodes() {
    static const std::vector<IpPort> none;
    return channel().nodes ? *channel().nodes : none;
}

int NotifyService::lastTriedNode() { return channel().last_try_connect_idx; }

float NotifyService::reconnectSpacing() { return channel().reconnect_spacing; }

bool NotifyService::heartBeatRunning() { return channel().need_heart_beat; }

size_t NotifyService::pushesWaiting() {
    if (!made) return 0;  // asking does not start the channel
    Channel& c = *made;
    return c.old_socket->receiveQueued() + c.old_socket->waitingToSend() + c.new_socket->receiveQueued() +
           c.kcp_socket->receiveQueued() + c.new_socket->awaited() + c.kcp_socket->awaited();
}

bool NotifyService::onTheWire() {
    if (!made) return false;
    // The legacy transport is not asked about a connect: its connect blocks, so no frame finds one
    // under way.
    return made->new_socket->onTheWire() || made->kcp_socket->onTheWire();
}

bool NotifyService::linkUp() {
    if (!made || !made->socket) return false;
    if (made->socket == made->new_socket.get()) return made->new_socket->state() == SocketState::CONNECTED;
    if (made->socket == made->kcp_socket.get()) return made->kcp_socket->state() == SocketState::CONNECTED;
    return made->old_socket->state() == SocketState::CONNECTED;
}

size_t NotifyService::pushesReceived() {
    if (!made) return 0;
    return made->new_socket->pushesReceived() + made->kcp_socket->pushesReceived();
}

}  // namespace Tavrel
