/*
 * The legacy TCP transport: it connects with a blocking call and then exchanges frames through two
 * queues. Socket callbacks just queue received frames and record how the link ended, under locks;
 * Update, called once per frame, turns those records into the connect, close and halt callbacks,
 * sends one packet and handles one. It works from the pair of current and previous state, where a
 * difference means a change still to be announced. Requests pass through checkIsConnected, which
 * may connect first, then register their reply callbacks and wait in the send queue.
 */
#include "framework/net/SocketService.h"

#include "engine/core/Log.h"
#include "framework/net/LogService.h"
#include "framework/net/NetHost.h"

namespace Tavrel {

SocketService::~SocketService() {
    if (auto socket = takeSocket()) socket->close();
}

SocketState SocketService::state() {
    std::lock_guard guard(stateLock_);
    return socket_state_;
}

// Moves the current state to the previous one, which is how Update sees a change. Setting
// DISCONNECT twice in a row therefore hides the first change: the pair becomes DISCONNECT and
// DISCONNECT, which Update takes for a link long since down.
void SocketService::setState(SocketState state) {
    std::lock_guard guard(stateLock_);
    pre_socket_state_ = socket_state_;
    socket_state_ = state;
}

size_t SocketService::receiveQueued() {
    std::lock_guard guard(receiveLock_);
    return recive_datas_.size();
}

size_t SocketService::waitingToSend() {
    std::lock_guard guard(sendLock_);
    return send_datas_.size();
}

bool SocketService::Connected() {
    std::lock_guard guard(socketLock_);
    return socket_ && socket_->isConnected();
}

void SocketService::reportNetwork(int kind, bool flush) { LogService::LogNetwork(kind, real_ip_, flush); }

void SocketService::setTarget(const std::string& ip, int port) {
    // An unchanged target keeps its resolved endpoint, so a reconnect to it skips the host lookup.
    if (ip == ip_ && port == port_) return;
    ip_ = ip;
    port_ = port;
    endpointKnown_ = false;
}

void SocketService::ConnectTo(const std::string& ip, int port) {
    setTarget(ip, port);
    doConnect();
}

// Blocks the caller until the connect succeeds or fails. Every exception on the way, from an empty
// lookup to a refused connect, ends in the catch below, which leaves DISCONNECT after CONNECTING;
// the next Update reads that pair as a failed connect.
void SocketService::doConnect() {
    if (state() == SocketState::CONNECTING) return;
    setState(SocketState::CONNECTING);
    try {
        if (!endpointKnown_) {
            const auto addresses = engine::resolveHost(ip_);
            for (const auto& a : addresses)
                engine::log::info("{}|{}", a.text, a.v6 ? "InterNetworkV6" : "InterNetwork");
            if (addresses.empty()) throw std::runtime_error("no address for '" + ip_ + "'");
            endpoint_ = addresses.front();
            endpointKnown_ = true;
            engine::log::info("family {}", endpoint_.v6 ? "InterNetworkV6" : "InterNetwork");
        }
        real_ip_ = engine::endpointText(endpoint_, static_cast<uint16_t>(port_));
        // A failed socket is not reused: each attempt starts from a fresh one.
        if (auto old = takeSocket()) old->close();
        auto socket = engine::TcpSocket::create(endpoint_.v6);
        auto cutter = std::make_unique<FrameCutter>([this](NetDataPtr frame) {
            std::lock_guard guard(receiveLock_);
            recive_datas_.push_back(std::move(frame));
        });
        // The receive callback uses this plain pointer after cutter_ has taken ownership. It is
        // valid until the next connect replaces cutter_, which is why the old socket is closed
        // before that happens.
        FrameCutter* cutting = cutter.get();
        {
            std::lock_guard guard(socketLock_);
            socket_ = socket;
            cutter_ = std::move(cutter);
        }
        reportNetwork(first_connect_ ? LogService::CONNECT : LogService::RECONNECT, true);
        first_connect_ = false;
        if (const auto error = socket->connectBlocking(endpoint_, static_cast<uint16_t>(port_))) {
            throw std::runtime_error(error.message());
        }
        const SocketState before = state();
        setState(SocketState::CONNECTED);
        engine::log::info("connect to ip: {}:{} success! _pre_socket_state: {} _socket_state: {}", ip_, port_,
                          socketStateName(before), socketStateName(SocketState::CONNECTED));
        reportNetwork(LogService::CONNECT_SUCCESS, false);
        // Started after the state is CONNECTED, so a stream that ends at once is recorded as
        // CONNECTED to DISCONNECT. Started earlier, its end could be overwritten by CONNECTED.
        socket->startReceiving([this, socket, cutting](const uint8_t* data, size_t size, const std::error_code& e) {
            if (e) {
                engine::log::warn("SocketService::reciveHeader exception: {}", e.message());
                return endFromSocket(socket, SocketState::DISCONNECT, true);
            }
            if (size == 0) {
                engine::log::info("disconnect by server!");
                // Before a whole header the server ended the session; inside a body the stream just broke.
                return endFromSocket(socket, cutting->inBody() ? SocketState::DISCONNECT : SocketState::SERVER_HALT,
                                     cutting->inBody());
            }
            // After a rejected header the start of the next frame is unknown, so the link is ended
            // rather than read further.
            if (!cutting->feed(data, size)) {
                engine::log::error("SocketService::receiveBody exception: a header declares {} body bytes",
                                   cutting->rejectedSize());
                endFromSocket(socket, SocketState::DISCONNECT, true);
            }
        });
    } catch (const std::exception& error) {
        setState(SocketState::DISCONNECT);
        engine::log::warn("SocketService::doConnect exception: {}", error.what());
    }
}

// Moving out of the shared_ptr leaves socket_ null, so one caller gets the socket to close, and an
// endFromSocket for the same socket then finds no match and does nothing.
std::shared_ptr<engine::TcpSocket> SocketService::takeSocket() {
    std::lock_guard guard(socketLock_);
    return std::move(socket_);
}

void SocketService::endFromSocket(const std::shared_ptr<engine::TcpSocket>& socket, SocketState state, bool to_log) {
    {
        std::lock_guard guard(socketLock_);
        // A late event from a socket already replaced or taken must not end the present link. It
        // also makes a second report of the same end, say a failed send after a failed read, do
        // nothing.
        if (socket_ != socket) return;
        socket_.reset();
    }
    socket->close();
    engine::log::info("Socket disconnect!");
    // Left for Update to log, so that the socket's callback does not call the log service itself.
    if (to_log) disconnectToReport_ = true;
    setState(state);
}

// Without a socket nothing is logged and the state stays. On a connected link the pair becomes
// DISCONNECT after CONNECTED, so the next Update runs on_close_ for a deliberate disconnect as
// well; the owner has to tell the two apart.
void SocketService::Disconnect(bool to_log) {
    auto socket = takeSocket();
    if (!socket) return;
    socket->shutdown();
    socket->close();
    engine::log::info("Socket disconnect!");
    if (to_log) reportNetwork(LogService::DISCONNECT, false);
    setState(SocketState::DISCONNECT);
}

// Makes a request connect the link first when it is down. The result is not checked here: the
// packet is queued either way.
void SocketService::checkIsConnected() {
    if (state() == SocketState::DISCONNECT) doConnect();
}

void SocketService::RegisterNotify(int proc, CallFuncNetData callback) {
    dispatch_.registerNotify(proc, std::move(callback));
}

void SocketService::unregisterNotify(int proc, const CallFuncNetData& callback) {
    dispatch_.unregisterNotify(proc, callback);
}

void SocketService::queue(NetDataPtr packet, bool in_order) {
    std::lock_guard guard(sendLock_);
    // Packets queued out of order go to the front, so of two waiting there the later one is sent
    // first.
    if (in_order) {
        send_datas_.push_back(std::move(packet));
    } else {
        send_datas_.push_front(std::move(packet));
    }
}

void SocketService::register_(NetData& packet, CallFuncNetData succ_reply, CallFuncNetData fail_reply) {
    packet.setPackType(PACK_TYPE__PROC);
    dispatch_.expectReply(packet.getClientOder(), std::move(succ_reply), std::move(fail_reply));
}

void SocketService::CallProc(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply, bool) {
    checkIsConnected();
    // Registered before the packet is queued, because the move gives it away and its client order
    // is needed to match the reply.
    register_(*data, std::move(succ_reply), std::move(fail_reply));
    queue(std::move(data), true);
}

void SocketService::callProc(int proc, CallFuncNetData succ_reply, CallFuncNetData fail_reply, bool blockUI) {
    CallProc(NetData::pop(proc), std::move(succ_reply), std::move(fail_reply), blockUI);
}

void SocketService::callProcDirectly(NetDataPtr data, CallFuncNetData succ_reply, CallFuncNetData fail_reply) {
    checkIsConnected();
    register_(*data, std::move(succ_reply), std::move(fail_reply));
    queue(std::move(data), false);
}

void SocketService::sendProc(int proc) { sendProc(NetData::pop(proc)); }

void SocketService::sendProc(NetDataPtr data) {
    checkIsConnected();
    data->setPackType(PACK_TYPE__ASYNCPROC);
    queue(std::move(data), true);
}

// Sends the preamble with a blocking call, so it is out before Update goes on to sendOne. The
// socket is copied under the lock and used outside it, so the lock is not held during the send.
void SocketService::OnConnect() {
    std::shared_ptr<engine::TcpSocket> socket;
    {
        std::lock_guard guard(socketLock_);
        socket = socket_;
    }
    if (!socket) {
        engine::log::error("OnConnect socket == null");
        return;
    }
    if (const auto error = socket->sendBlocking(reinterpret_cast<const uint8_t*>(kTcpPreamble), kTcpPreambleSize)) {
        engine::log::error("OnConnect preamble failed: {}", error.message());
    }
}

void SocketService::sendOne() {
    NetDataPtr packet;
    {
        std::lock_guard guard(sendLock_);
        if (send_datas_.empty()) return;
        packet = std::move(send_datas_.front());
        send_datas_.pop_front();
    }
    std::shared_ptr<engine::TcpSocket> socket;
    {
        std::lock_guard guard(socketLock_);
        socket = socket_;
    }
    if (!socket) return;
    packet->makeHead();
    // The send works on the packet's own buffer, so the packet has to live until the completion
    // callback. The shared holder is captured there for that purpose and emptied once the send is
    // done.
    auto holder = std::make_shared<NetDataPtr>(std::move(packet));
    const uint8_t* frame = (*holder)->getBuffer();
    const size_t size = static_cast<size_t>((*holder)->getBufferSize());
    socket->send(frame, size, [this, socket, holder](size_t sent, const std::error_code& error) {
        holder->reset();
        // A send that reports no error but 0 bytes is treated as a broken link too.
        if (!error && sent > 0) return;
        engine::log::warn("SocketService::sendCallback exception: {}", error ? error.message() : "nothing sent");
        endFromSocket(socket, SocketState::DISCONNECT, true);
    });
}

void SocketService::Update() {
    // Read and cleared in one step, so an end recorded meanwhile by a socket callback is not lost.
    if (disconnectToReport_.exchange(false)) reportNetwork(LogService::DISCONNECT, false);
    SocketState current, previous;
    {
        std::lock_guard guard(stateLock_);
        current = socket_state_;
        previous = pre_socket_state_;
    }
    // Equal states mean the loss has been announced. The return also leaves received frames in
    // their queue while the link is down.
    if (current == SocketState::DISCONNECT && previous == SocketState::DISCONNECT) {
        if (need_reconnect_) doConnect();
        return;
    }
    // Announces a new connection once, by making both states equal afterwards. Packets the
    // callback queues, such as the verify, just wait in send_datas_, so the preamble sent by
    // OnConnect still comes first. The state is read again because the callback may have ended the
    // link.
    if (current == SocketState::CONNECTED && previous == SocketState::CONNECTING) {
        on_connect_succ_();
        {
            std::lock_guard guard(stateLock_);
            pre_socket_state_ = socket_state_;
            current = socket_state_;
        }
        OnConnect();
    }
    if (current == SocketState::CONNECTED) sendOne();
    // The previous state becomes SERVER_HALT, which matches neither case below, so a halt is not
    // followed by a close or connect-fail callback. The lock is taken after the callback, which
    // may call back into this class.
    if (current == SocketState::SERVER_HALT) {
        on_server_halt_();
        std::lock_guard guard(stateLock_);
        pre_socket_state_ = socket_state_;
        socket_state_ = SocketState::DISCONNECT;
        current = SocketState::DISCONNECT;
        previous = pre_socket_state_;
    }
    // A copy, run at the end of Update: the packet taken below is handled before the close is
    // announced, and the callback may replace the stored ones while it runs.
    CallFuncVoid chosen;
    if (current == SocketState::DISCONNECT && previous != SocketState::DISCONNECT) {
        if (previous == SocketState::CONNECTING) chosen = on_connect_fail_;
        if (previous == SocketState::CONNECTED) chosen = on_close_;
        if (previous == SocketState::CONNECTING || previous == SocketState::CONNECTED) {
            std::lock_guard guard(stateLock_);
            pre_socket_state_ = SocketState::DISCONNECT;
        }
    }
    // One packet is taken per Update, and the lock is released before its handlers run, so
    // receiving can go on meanwhile.
    NetDataPtr packet;
    {
        std::lock_guard guard(receiveLock_);
        if (!recive_datas_.empty()) {
            packet = std::move(recive_datas_.front());
            recive_datas_.pop_front();
        }
    }
    if (packet) {
        packet->parseHead();
        if (packet->getPackType() == PACK_TYPE__PROCREPLY)
            onReply(std::move(packet));
        else if (packet->getPackType() == PACK_TYPE__DISPATCH)
            dispatch_.notify(*packet);
    }
    chosen();
}

void SocketService::onReply(NetDataPtr packet) {
    switch (dispatch_.matchReply(*packet)) {
        case PushDispatch::ReplyOutcome::FailedUnhandled:
            // matchReply has already read the result byte, so the string read here is what follows
            // it.
            engine::guarded("failed reply", [&] { NetHost::get().toast(packet->readString()); });
            return;
        case PushDispatch::ReplyOutcome::Other: {
            // Taken from its fixed place after the head, since the read position has moved past
            // it.
            const uint8_t result = packet->getBuffer()[NetData::HEAD_LENGTH];
            if (onOtherResultReply(result, *packet)) return;
            // The callback gets the body from its start, result byte included.
            packet->resetReadOffset();
            if (on_call_failed_.alive()) engine::guarded("call-failed callback", [&] { on_call_failed_(*packet); });
            return;
        }
        default:
            return;
    }
}

}  // namespace Tavrel
