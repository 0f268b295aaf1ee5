#include "framework/net/NetworkInterfaceBase.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/net/LogService.h"
#include "framework/net/NetFrame.h"

namespace Tavrel {

const char* socketStateName(SocketState state) {
    switch (state) {
        case SocketState::DISCONNECT:
            return "DISCONNECT";
        case SocketState::SERVER_HALT:
            return "SERVER_HALT";
        case SocketState::CONNECTING:
            return "CONNECTING";
        case SocketState::CONNECTED:
            return "CONNECTED";
    }
    return "?";
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number from 0 to 255 written without a leading zero (but for 0 itself).
bool isOctet(std::string_view t) {
    if (t.empty() || t.size() > 3 || !std::all_of(t.begin(), t.end(), isDigit)) return false;
    if (t.size() > 1 && t[0] == '0') return false;
    return t.size() < 3 || t < "256";
}

// Whether `octets` octets with a dot between each begin at `at`.
bool octetsFrom(std::string_view text, std::size_t at, int octets) {
    for (std::size_t length = 1; length <= 3 && at + length <= text.size(); ++length) {
        if (!isOctet(text.substr(at, length))) continue;
        if (octets == 1) return true;
        const std::size_t dot = at + length;
        if (dot < text.size() && text[dot] == '.' && octetsFrom(text, dot + 1, octets - 1)) return true;
    }
    return false;
}

}  // namespace

// Read by hand: compiling the pattern as a regular expression was some four million instructions of each start.
bool containsDottedIpv4(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (octetsFrom(text, at, 4)) return true;
    return false;
}

void NetworkInterfaceBase::Link::close() {
    if (tcp) {
        tcp->shutdown();
        tcp->close();
    }
    if (udp) udp->close();
}

NetworkInterfaceBase::NetworkInterfaceBase() {
    Reset();
    frameHook_ = engine::World::instance().addHook(engine::Phase::Begin, "push connection", [this] {
        {
            std::lock_guard guard(receiveLock_);
            cameByFrame_ = receive_datas_.size();
        }
        std::lock_guard guard(stateLock_);
        linkReportsByFrame_ = linkReports_;
    });
}

NetworkInterfaceBase::~NetworkInterfaceBase() {
    engine::log::debug("NetworkInterfaceBase::~NetworkInterfaceBase(), destructed!!!");
    engine::World::instance().removeHook(frameHook_);
    Reset();
}

void NetworkInterfaceBase::Reset() {
    _SetSocketState(SocketState::DISCONNECT);
    if (!link_) return;
    engine::log::info("NetworkInterfaceBase::reset(), close socket from '{}'", endpoint_);
    endLink(std::move(link_), false);
}

size_t NetworkInterfaceBase::receiveQueued() {
    std::lock_guard guard(receiveLock_);
    return receive_datas_.size() + (partialFrame_ ? 1 : 0);
}

bool NetworkInterfaceBase::connectPending() {
    std::lock_guard guard(stateLock_);
    // A connect the socket thread finished counts until the frame that reports it (and sends what follows a
    // connect) has run.
    return socket_state_ == SocketState::CONNECTING ||
           (socket_state_ == SocketState::CONNECTED && pre_socket_state_ == SocketState::CONNECTING);
}

size_t NetworkInterfaceBase::awaited() {
    if (connectPending()) return 1;
    return state() == SocketState::CONNECTED && Connected() ? awaitedOrders_.size() : 0;
}

bool NetworkInterfaceBase::onTheWire() {
    const SocketState now = state();
    if (now == SocketState::CONNECTING) return true;
    return now == SocketState::CONNECTED && Connected() && !awaitedOrders_.empty() && receiveQueued() == 0;
}

SocketState NetworkInterfaceBase::state() {
    std::lock_guard guard(stateLock_);
    return socket_state_;
}

void NetworkInterfaceBase::_SetSocketState(SocketState state) {
    std::lock_guard guard(stateLock_);
    pre_socket_state_ = socket_state_;
    socket_state_ = state;
}

void NetworkInterfaceBase::_SetLinkState(const std::shared_ptr<Link>& link, SocketState state) {
    std::lock_guard guard(stateLock_);
    if (link->ended) return;
    pre_socket_state_ = socket_state_;
    socket_state_ = state;
    ++linkReports_;
}

void NetworkInterfaceBase::endLink(std::shared_ptr<Link> link, bool disconnect) {
    if (!link) return;
    {
        std::lock_guard guard(stateLock_);
        link->ended = true;
        if (disconnect) {
            pre_socket_state_ = socket_state_;
            socket_state_ = SocketState::DISCONNECT;
        }
    }
    // Outside the lock: closing waits for a completion still running, which may be waiting for the lock.
    link->close();
}

bool NetworkInterfaceBase::Connected() { return link_ && link_->tcp && link_->tcp->isConnected(); }

bool NetworkInterfaceBase::beginConnect(const std::string& ip, int port, engine::IpAddress& address) {
    if (Connected()) throw std::runtime_error("Have already connected!");
    if (link_) {
        // An earlier attempt that never connected: its completions must not reach the new one.
        endLink(std::move(link_), false);
    }
    bool found = false;
    if (containsDottedIpv4(ip)) {
        found = engine::parseIpAddress(ip, address);
    } else {
        const auto addresses = engine::resolveHost(ip);
        for (const auto& a : addresses) engine::log::info("{}|{}", a.text, a.v6 ? "InterNetworkV6" : "InterNetwork");
        if (!addresses.empty()) {
            address = addresses.front();
            found = true;
        }
    }
    connectingStartTick_ = NetFrame::realTime();
    awaitedOrders_.clear();  // the replies of an earlier link never come
    _SetSocketState(SocketState::CONNECTING);
    if (!found) {
        // Reported like a refused connect, so the owner's retry rules apply.
        engine::log::error("connect to '{}' fail, the host has no address", ip);
        endpoint_ = ip + ":" + std::to_string(port);
        _SetSocketState(SocketState::DISCONNECT);
        return false;
    }
    endpoint_ = engine::endpointText(address, static_cast<uint16_t>(port));
    return true;
}

std::shared_ptr<NetworkInterfaceBase::Link> NetworkInterfaceBase::makeLink(const std::string& endpoint) {
    auto link = std::make_shared<Link>();
    link->endpoint = endpoint;
    link->cutter = std::make_unique<FrameCutter>([this](NetDataPtr frame) { _AddReceiveData(std::move(frame)); });
    return link;
}

void NetworkInterfaceBase::reportNetwork(int type, bool flush) {
    LogService::LogNetwork(ConvertLogType(type), endpoint_, flush);
}

void NetworkInterfaceBase::_AddReceiveData(NetDataPtr packet) {
    // The head is parsed when the frame pump takes the packet; its first byte is the pack type.
    const bool push = packet->getBuffer()[0] == PACK_TYPE__DISPATCH;
    std::lock_guard guard(receiveLock_);
    receive_datas_.push_back(std::move(packet));
    if (push) ++pushesReceived_;
}

bool NetworkInterfaceBase::onBytes(const std::shared_ptr<Link>& link, const uint8_t* data, size_t size) {
    bool ok = link->cutter->feed(data, size);
    partialFrame_ = ok && link->cutter->midFrame();
    if (ok) return true;
    engine::log::error("ProcessReceive Error:a frame header declares {} body bytes", link->cutter->rejectedSize());
    processError(link);
    _SetLinkState(link, SocketState::DISCONNECT);
    return false;
}

void NetworkInterfaceBase::onReceiveEnd(const std::shared_ptr<Link>& link, const std::error_code& error) {
    processError(link);
    if (error) {
        engine::log::warn("receive from '{}' failed: {}", link->endpoint, error.message());
        _SetLinkState(link, SocketState::DISCONNECT);
        return;
    }
    engine::log::info("disconnect by server!");
    _SetLinkState(link, SocketState::SERVER_HALT);
}

void NetworkInterfaceBase::processError(const std::shared_ptr<Link>& link) {
    link->close();
    partialFrame_ = false;
}

void NetworkInterfaceBase::_Send(const std::shared_ptr<Link>& link, const uint8_t* bytes, size_t size,
                                 NetDataPtr packet) {
    auto holder = std::make_shared<NetDataPtr>(std::move(packet));
    auto done = [this, link, holder](size_t, const std::error_code& error) {
        holder->reset();
        if (!error) return;
        engine::log::warn("send to '{}' failed: {}", link->endpoint, error.message());
        processError(link);
        _SetLinkState(link, SocketState::DISCONNECT);
    };
    if (link->tcp) {
        link->tcp->send(bytes, size, std::move(done));
    } else if (link->udp) {
        link->udp->send(bytes, size, std::move(done));
    }
}

void NetworkInterfaceBase::Send(NetDataPtr packet) {
    if (!Connected()) throw SocketException(kSocketNotConnected, "not connected");
    packet->makeHead();
    const uint8_t* frame = packet->getBuffer();
    const size_t size = static_cast<size_t>(packet->getBufferSize());
    _Send(link_, frame, size, std::move(packet));
}

void NetworkInterfaceBase::Disconnect(bool to_log) {
    if (!link_) return;
    endLink(std::move(link_), true);
    engine::log::info("Socket disconnect!");
    if (to_log) reportNetwork(LogService::DISCONNECT, false);
}

void NetworkInterfaceBase::RegisterNotify(int proc, CallFuncNetData callback) {
    dispatch_.registerNotify(proc, std::move(callback));
}

void NetworkInterfaceBase::UnregisterNotify(int proc, const CallFuncNetData& callback) {
    dispatch_.unregisterNotify(proc, callback);
}

void NetworkInterfaceBase::CallProc(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply, bool) {
    if (!Connected()) {
        engine::log::error("CallProc proc={} socket not Connected ", data->getProc());
        return;
    }
    data->setPackType(PACK_TYPE__PROC);
    dispatch_.expectReply(data->getClientOder(), std::move(succ_reply), std::move(fail_reply));
    awaitedOrders_.insert(data->getClientOder());
    Send(std::move(data));
}

void NetworkInterfaceBase::CallProc(int proc, CallFuncNetData succ_reply, CallFuncNetData fail_reply) {
    CallProc(NetData::pop(proc), std::move(succ_reply), std::move(fail_reply));
}

void NetworkInterfaceBase::CallProcDirectly(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply) {
    if (!Connected()) {
        engine::log::error("CallProcDirectly proc={} socket not Connected ", data->getProc());
        return;
    }
    CallProc(std::move(data), std::move(succ_reply), std::move(fail_reply));
}

void NetworkInterfaceBase::SendProc(int proc) { SendProc(NetData::pop(proc)); }

void NetworkInterfaceBase::SendProc(NetDataPtr data) {
    data->setPackType(PACK_TYPE__ASYNCPROC);
    Send(std::move(data));
}

void NetworkInterfaceBase::Update() {
    // A frame takes a packet that had come when it began: the reply to an order sent earlier in the frame or below
    // (the login a connect sends), or a push that follows a reply taken earlier in the frame, waits for the next
    // frame, however quick the server was, rather than racing this frame's check. So does a connect's end, or a
    // link's, that the socket thread reported while the frame ran (a connect begun earlier in the frame that
    // the loopback finished at once): its callbacks run in the next frame.
    // Left alike while a change waits for the next frame: nothing to report.
    SocketState previous = SocketState::DISCONNECT, current = SocketState::DISCONNECT;
    {
        std::lock_guard guard(stateLock_);
        if (linkReports_ == linkReportsByFrame_) {
            previous = pre_socket_state_;
            current = socket_state_;
            pre_socket_state_ = current;
            if (current == SocketState::SERVER_HALT) socket_state_ = SocketState::DISCONNECT;
        }
    }
    if (current == SocketState::DISCONNECT && previous == SocketState::CONNECTING) {
        on_connect_fail_();
    } else if (current == SocketState::DISCONNECT && previous == SocketState::CONNECTED) {
        on_close_();
    } else if (current == SocketState::SERVER_HALT) {
        on_server_halt_();
    } else if (current == SocketState::CONNECTING) {
        if (NetFrame::realTime() - connectingStartTick_ > kConnectTimeout) {
            engine::log::warn("connect to '{}' timed out", endpoint_);
            endLink(std::move(link_), false);
            _SetSocketState(SocketState::DISCONNECT);
        }
    } else if (current == SocketState::CONNECTED && previous == SocketState::CONNECTING) {
        reportNetwork(LogService::CONNECT_SUCCESS, false);
        on_connect_succ_();
    }

    NetDataPtr packet;
    {
        std::lock_guard guard(receiveLock_);
        if (cameByFrame_ == 0 || receive_datas_.empty()) return;
        --cameByFrame_;
        packet = std::move(receive_datas_.front());
        receive_datas_.pop_front();
    }
    packet->parseHead();
    dispatch(std::move(packet));
}

void NetworkInterfaceBase::dispatch(NetDataPtr packet) {
    if (packet->getPackType() == PACK_TYPE__DISPATCH) return dispatch_.notify(*packet);
    if (packet->getPackType() != PACK_TYPE__PROCREPLY) return;
    awaitedOrders_.erase(packet->getClientOder());
    if (dispatch_.matchReply(*packet) != PushDispatch::ReplyOutcome::Other) return;
    packet->setReadOffset(1);
    if (_OnOtherResultReply(packet->getBuffer()[NetData::HEAD_LENGTH], *packet)) return;
    packet->resetReadOffset();
    if (on_call_failed_.alive()) engine::guarded("call-failed callback", [&] { on_call_failed_(*packet); });
}

}  // namespace Tavrel
