/*
 * Serves three push nodes from one io_context run by a single worker thread: two TCP acceptors and
 * one UDP socket that carries KCP. Received bytes pass through the link's FrameCutter, which hands
 * frames to onFrame; that records the request and answers through the session's send(). Sessions
 * and sockets belong to the worker once it runs, so public calls that touch them are posted there
 * and waited for. Settings and records that other threads read sit behind one mutex instead.
 * start() arms the sockets before the thread exists, and stop() closes them on the worker before
 * joining it.
 */
#include "StandinPushServer.h"

#include <asio.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "framework/net/FrameCutter.h"
#include "framework/net/KCP.h"
#include "framework/net/NetData.h"

namespace standin {

using Tavrel::FrameCutter;
using Tavrel::KCP;
using Tavrel::NetData;
using Tavrel::NetDataPtr;

namespace {

constexpr int32_t kVerify = 5001;
constexpr int32_t kHeartbeat = 5002;
constexpr char kPreamble[] = "Tavrel00";
// Eight leaves out the zero that ends the string literal, which is not part of the preamble on the
// wire.
constexpr size_t kPreambleSize = 8;
constexpr auto kKcpTick = std::chrono::milliseconds(10);
// The first byte of a UDP datagram is one of these kinds.
constexpr uint8_t kSyn = 1, kAck = 2, kFin = 3, kMsg = 4;

using Bytes = std::vector<uint8_t>;

// Lowest byte first, whatever the host's byte order: 0x5e000001 is written as 01 00 00 5e.
void put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
// Reverses put32. The caller has to make sure that four bytes are there. Each byte is widened
// before its shift, so the top one cannot run into the sign bit of an int.
uint32_t get32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

// Call this after the body is written. The bytes are copied out, so the packet may be a local of
// the caller.
Bytes frameBytes(NetData& packet) {
    packet.makeHead();
    return Bytes(packet.getBuffer(), packet.getBuffer() + packet.getBufferSize());
}

// The order number is the one from the request, repeated in the reply. The first body byte is the
// result: 1 for a handled call, 0 for one that threw.
Bytes replyFrame(int32_t proc, int32_t order, std::initializer_list<uint8_t> body) {
    NetData packet;
    packet.setPackType(Tavrel::PACK_TYPE__PROCREPLY);
    packet.setProc(proc);
    packet.setClientOder(order);
    for (uint8_t b : body) packet.writeByte(b);
    return frameBytes(packet);
}

}  // namespace

struct PushServer::Impl {
    // One client link on any node. Frames out go through send().
    struct Session {
        virtual ~Session() = default;
        virtual void send(Bytes frame) = 0;
        // The server ends the link in order: the client takes it for being sent off.
        virtual void end() = 0;
        // The link is lost, as a network that fails loses it; nothing orderly reaches the client.
        virtual void lose() = 0;
        std::string uid;
        bool verified = false;
        // Set by adopt(), which has to run before any received bytes are fed in.
        std::unique_ptr<FrameCutter> cutter;
    };

    struct TcpSession : Session, std::enable_shared_from_this<TcpSession> {
        explicit TcpSession(asio::io_context& io) : socket(io) {}
        // Only one async_write may run on the socket at a time. A queue of exactly one means
        // nothing was under way, so this call starts the writing; otherwise the completion handler
        // reaches the frame in its turn.
        void send(Bytes frame) override {
            outgoing.push_back(std::move(frame));
            if (outgoing.size() == 1) writeNext();
        }
        // The front frame stays in the deque until its write completes because asio reads from it
        // in place; appending to a deque does not move it. The captured pointer keeps the session
        // alive meanwhile.
        void writeNext() {
            auto self = shared_from_this();
            asio::async_write(socket, asio::buffer(outgoing.front()), [self](const std::error_code& error, size_t) {
                self->outgoing.pop_front();
                if (!error && !self->outgoing.empty()) self->writeNext();
            });
        }
        // Errors are ignored because the peer may already have closed its side, in which case the
        // shutdown fails harmlessly.
        void end() override {
            std::error_code ignored;
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
        void lose() override {
            // Closing with a zero linger resets the connection instead of ending the stream.
            std::error_code ignored;
            socket.set_option(asio::socket_base::linger(true, 0), ignored);
            socket.close(ignored);
        }
        asio::ip::tcp::socket socket;
        std::deque<Bytes> outgoing;
        Bytes preamble = Bytes(kPreambleSize);
        uint8_t buffer[65536];
    };

    struct KcpSession : Session {
        KcpSession(Impl& server, asio::ip::udp::endpoint peer, uint32_t clientId, uint32_t serverId)
            : server(server), peer(peer), clientId(clientId), serverId(serverId), kcp(serverId, nullptr) {
            // KCP hands out at most 1400 bytes at a time, and the output callback puts 5 in front,
            // so a datagram is at most 1405 bytes.
            kcp.SetMTU(1400);
            kcp.WndSize(1024, 1024);
            // No-delay mode with a 10 ms internal interval, a fast resend after two skipped
            // acknowledgements, and congestion control off.
            kcp.NoDelay(1, 10, 2, 1);
            kcp.SetMinRTO(10);
            kcp.SetOutput([this](const uint8_t* bytes, int size, void*) {
                // Five bytes precede the KCP data: the kind and the client's id. The members are
                // reached through this-> because the constructor's parameters have the same names.
                Bytes datagram{kMsg};
                put32(datagram, this->clientId);
                datagram.insert(datagram.end(), bytes, bytes + size);
                this->server.sendDatagram(this->peer, std::move(datagram));
                return 0;
            });
        }
        // KCP's flush does nothing until the first update, so Update comes first. Flushing here
        // sends the frame now rather than at a later tick.
        void send(Bytes frame) override {
            kcp.Send(frame.data(), 0, static_cast<int>(frame.size()));
            kcp.Update(server.clock());
            kcp.Flush();
        }
        // The FIN takes 13 bytes: the kind, the server's id, the client's id and a zero word. It
        // bypasses KCP, so it is sent once and not repeated.
        void end() override {
            Bytes fin{kFin};
            put32(fin, serverId);
            put32(fin, clientId);
            put32(fin, 0);
            server.sendDatagram(peer, std::move(fin));
        }
        // Datagrams carry no connection: a lost link is one whose datagrams go unanswered from now on.
        void lose() override {}
        Impl& server;
        asio::ip::udp::endpoint peer;
        uint32_t clientId, serverId;
        KCP kcp;
        Bytes received = Bytes(NetData::POOL_BLOCK_SIZE);
    };

    // Declared first and therefore destroyed last, after the sockets, the timer and the sessions
    // that use it.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::ip::tcp::acceptor legacy{io}, tcp{io};
    asio::ip::udp::socket udp{io};
    asio::steady_timer ticker{io};
    // Only one receive is pending at a time, so a single sender and buffer suffice; onDatagram
    // must be done with both before the next receive is armed.
    asio::ip::udp::endpoint sender;
    uint8_t datagram[65536];
    std::thread thread;
    // Owns every adopted link, verified or not. A KCP link is also held by kcpByClient, so ending
    // one means removing it from both maps.
    std::map<Session*, std::shared_ptr<Session>> sessions;
    std::map<uint32_t, std::shared_ptr<KcpSession>> kcpByClient;
    uint32_t nextServerId = 0x5e000001;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    mutable std::mutex lock;  // guards what other threads read: the settings and the records below
    Verifier verifier;
    bool answerHeartbeats = true;
    // One entry per verified link, not per user: a user with two links is listed twice, and losing
    // one link removes one entry.
    std::vector<std::string> users;
    std::vector<int32_t> requests;
    std::map<NodeKind, uint16_t> ports;

    // Milliseconds since construction. The value wraps after about 49.7 days, which KCP allows for
    // by comparing times through their signed difference.
    uint32_t clock() const {
        return static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    }

    // Runs the action on the worker and blocks until it is done, so the action may capture the
    // caller's locals by reference; what it throws is rethrown here. The worker must be running,
    // and must not call this itself, or it would wait for its own queue.
    template <class F>
    auto onWorker(F&& action) {
        using R = decltype(action());
        std::packaged_task<R()> task(std::forward<F>(action));
        // Posting a packaged task hands back its future.
        auto future = asio::post(io, std::move(task));
        return future.get();
    }

    void listen(asio::ip::tcp::acceptor& acceptor, const asio::ip::address& host, NodeKind kind) {
        acceptor.open(host.is_v6() ? asio::ip::tcp::v6() : asio::ip::tcp::v4());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        // Port 0 lets the system pick a free port, which is read back below.
        acceptor.bind({host, 0});
        acceptor.listen();
        ports[kind] = acceptor.local_endpoint().port();
        accept(acceptor);
    }

    // The session is made before there is a client because it owns the socket to accept into. Each
    // accepted link arms the next accept without waiting for its preamble; closing the acceptor
    // ends the chain through the error.
    void accept(asio::ip::tcp::acceptor& acceptor) {
        auto session = std::make_shared<TcpSession>(io);
        acceptor.async_accept(session->socket, [this, &acceptor, session](const std::error_code& error) {
            if (error) return;
            std::error_code ignored;
            session->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            // Adopted before the preamble is checked, so that stop() also reaches a link that has
            // sent nothing yet.
            adopt(session);
            asio::async_read(session->socket, asio::buffer(session->preamble),
                             [this, session](const std::error_code& e, size_t) {
                                 // The read completes with all 8 bytes or an error. On a mismatch
                                 // the session is forgotten, and its socket closes when this
                                 // handler lets go of the last pointer.
                                 if (e || std::memcmp(session->preamble.data(), kPreamble, kPreambleSize) != 0) {
                                     return forget(session.get());
                                 }
                                 readTcp(session);
                             });
            accept(acceptor);
        });
    }

    void adopt(const std::shared_ptr<Session>& session) {
        Session* raw = session.get();
        // The callback holds a raw pointer: the session owns the cutter, so a shared one would
        // form a cycle and never be freed.
        session->cutter = std::make_unique<FrameCutter>([this, raw](NetDataPtr frame) { onFrame(*raw, *frame); });
        sessions[raw] = session;
    }

    // Forgetting a link twice does nothing the second time. That happens after a drop or halt on
    // TCP, when the pending read fails and its handler comes here again.
    void forget(Session* session) {
        auto found = sessions.find(session);
        if (found == sessions.end()) return;
        // Keeps the session alive past the erase, since its uid is still needed below.
        auto keep = found->second;
        sessions.erase(found);
        std::lock_guard guard(lock);
        if (session->verified) {
            auto it = std::find(users.begin(), users.end(), session->uid);
            if (it != users.end()) users.erase(it);
        }
    }

    void readTcp(const std::shared_ptr<TcpSession>& session) {
        session->socket.async_read_some(asio::buffer(session->buffer),
                                        [this, session](const std::error_code& error, size_t size) {
                                            if (error || !session->cutter->feed(session->buffer, size)) {
                                                session->end();
                                                return forget(session.get());
                                            }
                                            readTcp(session);
                                        });
    }

    void onFrame(Session& session, NetData& frame) {
        frame.parseHead();
        {
            std::lock_guard guard(lock);
            // Recorded before the pack type is checked, so a frame that gets no answer is listed
            // too.
            requests.push_back(frame.getProc());
        }
        if (frame.getPackType() != Tavrel::PACK_TYPE__PROC) return;
        const int32_t order = frame.getClientOder();
        try {
            if (frame.getProc() == kVerify) {
                const std::string pid = frame.readString();
                const std::string uid = frame.readString();
                const std::string token = frame.readString();
                bool accepted;
                {
                    std::lock_guard guard(lock);
                    // The verifier runs under the lock, so it must not call back into methods that
                    // take it, such as connectedUsers(), and it holds up the whole worker while it
                    // runs.
                    accepted = !verifier || verifier(pid, uid, token);
                    // A repeated verify on a link that is already verified adds no second entry.
                    if (accepted && !session.verified) users.push_back(uid);
                }
                if (accepted) {
                    session.uid = uid;
                    session.verified = true;
                }
                // A refusal is still a handled call: the body is 1, 0 rather than 1, 1. The server
                // leaves the link open.
                session.send(replyFrame(kVerify, order, {1, static_cast<uint8_t>(accepted ? 1 : 0)}));
            } else if (frame.getProc() == kHeartbeat) {
                bool answer;
                {
                    std::lock_guard guard(lock);
                    answer = answerHeartbeats;
                }
                if (answer) session.send(replyFrame(kHeartbeat, order, {1, 1}));
            } else {
                session.send(replyFrame(frame.getProc(), order, {1}));
            }
        } catch (const std::exception&) {
            // Also reached when the verifier throws; the link stays open and can try again.
            session.send(replyFrame(frame.getProc(), order, {0}));
        }
    }

    void readUdp() {
        udp.async_receive_from(asio::buffer(datagram), sender, [this](const std::error_code& error, size_t size) {
            // Only the closing of the socket ends the loop. Other errors concern a single
            // datagram, and the node goes on receiving.
            if (error == asio::error::operation_aborted) return;
            if (!error) onDatagram(size);
            readUdp();
        });
    }

    void onDatagram(size_t size) {
        if (size == 0) return;
        if (datagram[0] == kSyn && size >= 5) {
            const uint32_t clientId = get32(datagram + 1);
            // A client that missed the ack sends its SYN again. It then finds its session here and
            // gets the same server id, with no second link made.
            auto& session = kcpByClient[clientId];
            if (!session) {
                session = std::make_shared<KcpSession>(*this, sender, clientId, nextServerId++);
                adopt(session);
            }
            Bytes ack{kAck};
            put32(ack, session->serverId);
            put32(ack, clientId);
            sendDatagram(sender, std::move(ack));
            return;
        }
        // Nine bytes are the kind, the client's id and at least four bytes for KCP.
        if (datagram[0] != kMsg || size < 9) return;
        auto found = kcpByClient.find(get32(datagram + 1));
        // The datagram must come from the address and port that sent the first SYN; knowing the
        // client's id is not enough.
        if (found == kcpByClient.end() || found->second->peer != sender) return;
        KcpSession& session = *found->second;
        // KCP's data starts at offset 5, after the prefix: a datagram of 40 bytes gives it 35.
        if (session.kcp.Input(datagram, 5, static_cast<int>(size - 5)) != 0) return;
        // One datagram can complete several messages, for instance when it fills a gap, so all
        // that are ready are taken. PeekSize is negative when none is complete.
        for (int next; (next = session.kcp.PeekSize()) >= 0;) {
            if (session.received.size() < static_cast<size_t>(next)) session.received.resize(next);
            const int got = session.kcp.Recv(session.received.data(), 0, static_cast<int>(session.received.size()));
            if (got <= 0 || !session.cutter->feed(session.received.data(), static_cast<size_t>(got))) break;
        }
    }

    void sendDatagram(const asio::ip::udp::endpoint& to, Bytes bytes) {
        // The bytes must outlive this call, so the completion handler holds them.
        auto shared = std::make_shared<Bytes>(std::move(bytes));
        udp.async_send_to(asio::buffer(*shared), to, [shared](const std::error_code&, size_t) {});
    }

    // KCP has no timer of its own: its resends and delayed acknowledgements move on only through
    // Update, so each tick arms the next until the timer is cancelled.
    void tick() {
        ticker.expires_after(kKcpTick);
        ticker.async_wait([this](const std::error_code& error) {
            if (error) return;
            const uint32_t now = clock();
            for (auto& [id, session] : kcpByClient) session->kcp.Update(now);
            tick();
        });
    }

    // Returns owning copies, so callers can end the links, which changes the session map, while
    // they walk the result.
    std::vector<std::shared_ptr<Session>> sessionsOf(const std::string& uid) {
        std::vector<std::shared_ptr<Session>> found;
        for (auto& [raw, session] : sessions) {
            if (session->verified && session->uid == uid) found.push_back(session);
        }
        return found;
    }

    void endSession(const std::shared_ptr<Session>& session, bool halt) {
        if (halt)
            session->end();
        else
            session->lose();
        // Once out of this map a KCP client's messages find no session and go unanswered, which is
        // what makes lose() work there. A TCP session is simply not found.
        for (auto it = kcpByClient.begin(); it != kcpByClient.end(); ++it) {
            if (it->second == session) {
                kcpByClient.erase(it);
                break;
            }
        }
        forget(session.get());
    }
};

PushServer::PushServer() : impl_(std::make_unique<Impl>()) {}

// A std::thread destroyed while still joinable ends the program, so the worker is joined here at
// the latest.
PushServer::~PushServer() { stop(); }

void PushServer::start(const std::string& host) {
    const auto address = asio::ip::make_address(host);
    impl_->listen(impl_->legacy, address, NodeKind::Legacy);
    impl_->listen(impl_->tcp, address, NodeKind::Tcp);
    impl_->udp.open(address.is_v6() ? asio::ip::udp::v6() : asio::ip::udp::v4());
    impl_->udp.bind({address, 0});
    {
        std::lock_guard guard(impl_->lock);
        impl_->ports[NodeKind::Kcp] = impl_->udp.local_endpoint().port();
    }
    // These only queue work; no handler runs before the thread below enters run().
    impl_->readUdp();
    impl_->tick();
    // Keeps run() from returning whenever no handler is pending.
    impl_->work.emplace(impl_->io.get_executor());
    impl_->thread = std::thread([this] { impl_->io.run(); });
}

void PushServer::stop() {
    // Not started, or already stopped: there is no worker to post to.
    if (!impl_->thread.joinable()) return;
    impl_->onWorker([this] {
        // Calls end() directly, since endSession() would erase from the map being walked.
        for (auto& [raw, session] : impl_->sessions) session->end();
        impl_->sessions.clear();
        impl_->kcpByClient.clear();
        std::error_code ignored;
        impl_->legacy.close(ignored);
        impl_->tcp.close(ignored);
        impl_->udp.close(ignored);
        impl_->ticker.cancel();
        return 0;
    });
    impl_->work.reset();
    impl_->io.stop();
    impl_->thread.join();
}

uint16_t PushServer::port(NodeKind kind) const {
    std::lock_guard guard(impl_->lock);
    auto found = impl_->ports.find(kind);
    return found == impl_->ports.end() ? 0 : found->second;
}

void PushServer::setVerifier(Verifier verifier) {
    std::lock_guard guard(impl_->lock);
    impl_->verifier = std::move(verifier);
}

void PushServer::setAnswerHeartbeats(bool answer) {
    std::lock_guard guard(impl_->lock);
    impl_->answerHeartbeats = answer;
}

bool PushServer::sendPush(const std::string& uid, int32_t code, const std::string& payload) {
    // The bound fits the Base64 growth of 3 bytes to 4: 24573 bytes become 32764 characters, while
    // 24574 would become 32768, one too many. Checked before posting, so nothing is sent in part.
    if (payload.size() > kLongestText)
        throw std::length_error("a push carries a text of at most " + std::to_string(kLongestText) +
                                " bytes (a message of at most 24573), not " + std::to_string(payload.size()));
    return impl_->onWorker([&] {
        auto targets = impl_->sessionsOf(uid);
        for (auto& session : targets) {
            NetData packet;
            packet.setPackType(Tavrel::PACK_TYPE__DISPATCH);
            packet.setProc(code);
            // A push answers no request, so it carries -1 where a reply repeats the request's
            // order number.
            packet.setClientOder(-1);
            packet.writeString(payload);
            session->send(frameBytes(packet));
        }
        // True means the push was handed to at least one link, not that the client has read it.
        return !targets.empty();
    });
}

void PushServer::drop(const std::string& uid) {
    impl_->onWorker([&] {
        for (auto& session : impl_->sessionsOf(uid)) impl_->endSession(session, false);
        return 0;
    });
}

void PushServer::halt(const std::string& uid) {
    impl_->onWorker([&] {
        for (auto& session : impl_->sessionsOf(uid)) impl_->endSession(session, true);
        return 0;
    });
}

std::vector<std::string> PushServer::connectedUsers() const {
    // The copy is made under the lock, so the caller's list does not change as links come and go.
    std::lock_guard guard(impl_->lock);
    return impl_->users;
}

std::vector<int32_t> PushServer::receivedRequests() const {
    std::lock_guard guard(impl_->lock);
    return impl_->requests;
}

}  // namespace standin
