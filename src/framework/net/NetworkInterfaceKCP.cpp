/*
 * Carries the base class's frames over UDP through a KCP engine, after a SYN and ACK have paired a
 * client id with a server id. An outgoing frame passes through Send, the engine, outputKcp and
 * sendDatagram; an incoming datagram passes through onDatagram, onMsg, the engine and the base's
 * onBytes. The engine lives from the ACK until finiKcp, and kcpLock_ guards it because the socket
 * thread feeds it while the main thread sends and ticks. Update has to keep running: it repeats
 * the SYN, ticks the engine and ends silent links.
 */
#include "framework/net/NetworkInterfaceKCP.h"

#include "engine/core/Log.h"
#include "framework/net/LogService.h"

namespace Tavrel {

namespace {

// One kind byte and two 4-byte ids make 9; a FIN adds a 4-byte error code, making 13. Shorter
// datagrams are dropped before any id is read.
constexpr size_t kIdsSize = 9;
constexpr size_t kFinSize = 13;

// Little-endian: bytes 1, 2, 0, 0 read as 513. The caller must have checked that four bytes are
// there.
uint32_t readId(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

// Signed, so it survives the clock's wrap: now 5 and then 0xFFFFFFFB give 10, and a `then` still
// ahead gives a negative result. It holds for times less than 2^31 ms apart.
int32_t since(uint32_t now, uint32_t then) { return static_cast<int32_t>(now - then); }

}  // namespace

// Closes the link while the members its callbacks use still exist; the base destructor would reach
// only the base's Reset, after they are gone.
NetworkInterfaceKCP::~NetworkInterfaceKCP() { NetworkInterfaceKCP::Reset(); }

// Takes the state lock through state(), so it must not be called with that lock held.
bool NetworkInterfaceKCP::Connected() {
    return link_ && link_->udp && kcpConnected_ && state() == SocketState::CONNECTED;
}

void NetworkInterfaceKCP::ConnectTo(const std::string& ip, int port) {
    engine::IpAddress address;
    // On failure the state has already gone from CONNECTING to DISCONNECT, so a later Update runs
    // the connect-fail callback; only the log event is left to do here.
    const bool resolved = beginConnect(ip, port, address);
    if (resolved) {
        auto link = makeLink(endpoint_);
        link->udp = engine::UdpSocket::create(address.v6);
        link->udp->setPeer(address, static_cast<uint16_t>(port));
        link_ = link;
        // Receiving starts before the SYN goes out, so a quick ACK finds a listener. The callback
        // holds the link, which keeps it alive while a completion may still run.
        link->udp->startReceiving([this, link](const uint8_t* data, size_t size, const std::error_code& error) {
            // An empty datagram from the node ends the link like a closed stream.
            if (error || size == 0) return onReceiveEnd(link, error);
            onDatagram(link, data, size);
        });
        localConnID_ = KCP::TimeUtils::iclock();
        sendSyn();
    }
    reportNetwork(first_connect_ ? LogService::CONNECT : LogService::RECONNECT, true);
    first_connect_ = false;
}

void NetworkInterfaceKCP::sendSyn() {
    const uint32_t now = KCP::TimeUtils::iclock();
    // While connecting, this field holds the time of the last SYN, from which Update measures the
    // repeat interval. The start tick is left alone on repeats, so retries do not push back the 5
    // s limit.
    lastKcpRecvTime_ = now;
    if (!kcpConnecting_) kcpConnectStartTick_ = now;
    engine::log::debug("KCP Connect {} => {} === {}...", localConnID_.load(), remoteConnID_.load(), endpoint_);
    kcpConnecting_ = true;
    sendDatagram(nullptr, 0, SYN);
}

void NetworkInterfaceKCP::sendDatagram(const uint8_t* payload, size_t size, uint8_t kind) {
    if (!link_) return;
    NetDataPtr packet = NetData::pop(0);
    packet->writeByte(kind);
    packet->writeUInt(localConnID_);
    if (size > 0) packet->writeBytes(payload, 0, static_cast<int>(size));
    // The datagram leaves out the frame head that NetData reserves. Pointer and length are taken
    // before the move empties `packet`; _Send keeps the buffer until the send completes.
    const uint8_t* body = packet->getBuffer() + NetData::HEAD_LENGTH;
    const size_t length = static_cast<size_t>(packet->getDataSize());
    _Send(link_, body, length, std::move(packet));
}

// Runs on the socket thread. The id order differs by kind: MSG has the client id first, ACK and
// FIN the server id.
void NetworkInterfaceKCP::onDatagram(const std::shared_ptr<Link>& link, const uint8_t* data, size_t size) {
    switch (data[0]) {
        case MSG: {
            if (size < kIdsSize) return;
            const uint32_t clientId = readId(data + 1);
            const uint32_t serverId = readId(data + 5);
            engine::log::debug("KCP MSG {} <= {} === {}...", clientId, serverId, link->endpoint);
            if (serverId != remoteConnID_) {
                engine::log::error("kcp MSG remoteConnID not same local:{}, server:{}", remoteConnID_.load(), serverId);
                return;
            }
            if (clientId != localConnID_) {
                engine::log::error("kcp MSG localConnID not same local:{}, server:{}", localConnID_.load(), clientId);
                return;
            }
            receivedSinceCheck_ = true;
            // The server id is also the first field of the KCP segment, so it is passed on with
            // the rest: a 33-byte datagram gives the engine 28 bytes.
            onMsg(link, data + 5, size - 5);
            return;
        }
        case ACK: {
            if (size < kIdsSize) return;
            const uint32_t serverId = readId(data + 1);
            const uint32_t clientId = readId(data + 5);
            engine::log::debug("KCP ACK {} <= {} === {}...", clientId, serverId, link->endpoint);
            // Only the client id can be checked here, since the server id is first learned from
            // this datagram.
            if (clientId != localConnID_) {
                engine::log::error("kcp ACK localConnID not same local:{}, server:{}", localConnID_.load(), clientId);
                return;
            }
            onKcpConnect(link, serverId);
            return;
        }
        case FIN: {
            if (size < kFinSize) return;
            const uint32_t serverId = readId(data + 1);
            const uint32_t clientId = readId(data + 5);
            const uint32_t errorCode = readId(data + 9);
            engine::log::info("KCP FIN {} <= {} === {}...", clientId, serverId, link->endpoint);
            if (serverId != remoteConnID_) {
                engine::log::error("kcp FIN remoteConnID not same local:{}, server:{}, errCode:{}",
                                   remoteConnID_.load(), serverId, errorCode);
                return;
            }
            if (clientId != localConnID_) {
                engine::log::error("kcp FIN localConnID not same local:{}, server:{}, errCode:{}", localConnID_.load(),
                                   clientId, errorCode);
                return;
            }
            kcpConnected_ = false;
            _SetLinkState(link, SocketState::SERVER_HALT);
            return;
        }
        default:
            engine::log::warn("KCP ?{} {} <= {} === {}...", data[0], 0, 0, link->endpoint);
    }
}

void NetworkInterfaceKCP::onMsg(const std::shared_ptr<Link>& link, const uint8_t* segments, size_t size) {
    std::lock_guard guard(kcpLock_);
    if (!kcp_) return;
    const int result = kcp_->Input(segments, 0, static_cast<int>(size));
    if (result != 0) {
        engine::log::error("kcp.Input Error return {}", result);
        return;
    }
    // One datagram may complete no message, or several, so the engine is drained until PeekSize
    // turns negative. onBytes takes the receive lock under kcpLock_; taking the two in the
    // opposite order elsewhere could deadlock.
    for (int next; (next = kcp_->PeekSize()) >= 0;) {
        // Sized for the message at hand: a message may be far larger than one receive buffer.
        if (receiveBuffer_.size() < static_cast<size_t>(next)) receiveBuffer_.resize(static_cast<size_t>(next));
        const int got = kcp_->Recv(receiveBuffer_.data(), 0, static_cast<int>(receiveBuffer_.size()));
        if (got < 0) break;
        if (got > 0 && !onBytes(link, receiveBuffer_.data(), static_cast<size_t>(got))) break;
    }
}

// Repeated SYNs can draw several ACKs; building a new engine for a later one would lose the
// sequence numbers and segments of the running one.
void NetworkInterfaceKCP::onKcpConnect(const std::shared_ptr<Link>& link, uint32_t serverId) {
    if (kcpConnected_) return;  // a repeated ACK
    {
        std::lock_guard guard(kcpLock_);
        kcp_ = std::make_unique<KCP>(serverId, this);
        kcp_->SetOutput([this](const uint8_t* bytes, int size, void*) { return outputKcp(bytes, size); });
        // Bounds what the engine hands to outputKcp; sendDatagram puts 5 bytes in front, so a
        // datagram can reach 1405 bytes.
        kcp_->SetMTU(kMtu);
        kcp_->WndSize(1024, 1024);
        // No-delay mode on, a 10 ms internal interval, fast resend after 2 skipping
        // acknowledgements, congestion window off.
        kcp_->NoDelay(1, 10, 2, 1);
        kcp_->SetMinRTO(10);
        nextTickKcpUpdate_ = 0;
    }
    // The engine and server id are in place before the flag and state change, because Connected()
    // lets the main thread use both.
    remoteConnID_ = serverId;
    kcpConnecting_ = false;
    kcpConnected_ = true;
    receivedSinceCheck_ = true;
    _SetLinkState(link, SocketState::CONNECTED);
}

// The engine calls this from within Flush or Update, with kcpLock_ already held, so it must not
// lock it again.
int NetworkInterfaceKCP::outputKcp(const uint8_t* bytes, int size) {
    if (!Connected()) {
        // The link ended between the caller's check and this flush; the segments are dropped with it.
        engine::log::warn("KCP output on '{}' dropped: invalid socket!", endpoint_);
        return -1;
    }
    engine::log::debug("KCP _OutputKCP {} => {} === {}...", localConnID_.load(), remoteConnID_.load(), endpoint_);
    sendDatagram(bytes, static_cast<size_t>(size), MSG);
    return 0;
}

void NetworkInterfaceKCP::Send(NetDataPtr packet) {
    if (!Connected()) throw SocketException(kSocketNotConnected, "not connected");
    packet->makeHead();
    std::lock_guard guard(kcpLock_);
    if (!kcp_) return;
    // Makes the next Update tick the engine at once, as the time Check gave did not account for
    // this frame.
    nextTickKcpUpdate_ = 0;
    const int result = kcp_->Send(packet->getBuffer(), 0, packet->getBufferSize());
    if (result < 0) engine::log::error("KCP refused a frame of {} bytes ({})", packet->getBufferSize(), result);
    kcp_->Flush();
}

void NetworkInterfaceKCP::Update() {
    // Runs first, as its callbacks may connect, send or disconnect; the checks below then see the
    // result.
    NetworkInterfaceBase::Update();
    const uint32_t now = KCP::TimeUtils::iclock();
    if (Connected()) {
        std::lock_guard guard(kcpLock_);
        if (receivedSinceCheck_.exchange(false)) lastKcpRecvTime_ = now;
        if (now - lastKcpRecvTime_ > kSilenceLimit) {
            engine::log::warn("KCP link to '{}' silent for {} ms", endpoint_, now - lastKcpRecvTime_);
            kcpConnected_ = false;
            _SetSocketState(SocketState::DISCONNECT);
            return;
        }
        // 0 means "at once", whatever the clock reads.
        if (!kcp_ || (nextTickKcpUpdate_ != 0 && since(now, nextTickKcpUpdate_) < 0)) return;
        kcp_->Update(now);
        // Check names the next time the engine has work. With 1010 stored, a frame at 1000 gets
        // -10 from since() and skips the tick.
        nextTickKcpUpdate_ = kcp_->Check(now);
        return;
    }
    if (!kcpConnecting_ || kcpConnected_) return;
    if (now - lastKcpRecvTime_ <= kSynInterval) return;
    // Below the base's 10 s timeout, so this limit normally ends the attempt; the base Update of a
    // later frame reports it as a failed connect.
    if (now - kcpConnectStartTick_ >= kConnectGiveUp) {
        kcpConnected_ = false;
        _SetSocketState(SocketState::DISCONNECT);
        return;
    }
    sendSyn();
}

void NetworkInterfaceKCP::finiKcp() {
    kcpConnected_ = false;
    kcpConnecting_ = false;
    // Taken out under the lock and released outside it: a concurrent onMsg either finishes first
    // or finds no engine and returns.
    std::unique_ptr<KCP> engine;
    {
        std::lock_guard guard(kcpLock_);
        engine = std::move(kcp_);
        nextTickKcpUpdate_ = 0;
    }
    if (engine) {
        // Cleared first, so releasing the engine cannot send through this object.
        engine->SetOutput(nullptr);
        engine->Release();
    }
    remoteConnID_ = 0;
}

void NetworkInterfaceKCP::Disconnect(bool to_log) {
    // The engine goes before the socket, so a datagram arriving in between finds nothing to feed.
    // A second call finds neither and does nothing.
    finiKcp();
    NetworkInterfaceBase::Disconnect(to_log);
}

void NetworkInterfaceKCP::Reset() {
    finiKcp();
    NetworkInterfaceBase::Reset();
}

}  // namespace Tavrel
