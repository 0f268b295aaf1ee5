/*
 * Runs TCP and UDP sockets on one shared worker thread, beside address helpers and a host lookup
 * that run on the calling thread. Connecting, sending, receiving and closing are posted to the
 * worker, so the receive handler and the send queue need no lock; handlers run there too and hold
 * up every other socket meanwhile. Each pending operation holds a shared pointer to its socket,
 * and a gate keeps handlers from running after close(). Only the blocking connect and send go
 * round the gate, since their caller waits for the outcome.
 */
#include "engine/net/Sockets.h"

#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <asio.hpp>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Larger than any UDP datagram can be (65535 bytes), so none is cut short; a TCP read hands over
// at most this much at a time.
constexpr size_t kReceiveBufferSize = 131072;

// The one worker thread that runs every socket of the process. Made on first use and never torn down, so
// completions that arrive while the process ends find it still there.
// Both parts stay reachable from here, so a leak checker does not take them for lost.
struct Worker {
    asio::io_context context{1};
    // Keeps run() from returning while no socket has work pending, which would end the thread for
    // good. It is built from the context, so it must be declared after it.
    asio::executor_work_guard<asio::io_context::executor_type> guard{context.get_executor()};
};

asio::io_context& worker() {
    static Worker* running = [] {
        auto* made = new Worker;
        std::thread([made] { made->context.run(); }).detach();
        return made;
    }();
    return running->context;
}

// Lets completions through until the socket is closed; close waits for one that is running.
struct Gate {
    // Recursive because a handler may close its own socket: shut() then locks again on the thread
    // that already holds the lock in run().
    std::recursive_mutex lock;
    bool open = true;

    template <class F>
    bool run(F&& action) {
        std::lock_guard guard(lock);
        if (!open) return false;
        action();
        return true;
    }
    // Returns only after a handler running on another thread has finished, so the caller must not
    // hold a lock that the handler waits for.
    void shut() {
        std::lock_guard guard(lock);
        open = false;
    }
    bool isOpen() {
        std::lock_guard guard(lock);
        return open;
    }
};

// Throws on text that is not a numeric address. Both uses evaluate it on the calling thread,
// before anything is posted, so the exception reaches the caller and not the worker.
asio::ip::address toAsio(const IpAddress& address) { return asio::ip::make_address(address.text); }

// What a stream and a datagram socket share: the socket on the worker, the receive buffer and handler, and the
// gate that holds completions back once closed. `Self` reads with its own readNext.
template <class Self, class Socket>
class AsioSocketCore : public std::enable_shared_from_this<Self> {
  protected:
    explicit AsioSocketCore(bool v6) : socket_(worker()), v6_(v6), buffer_(kReceiveBufferSize) {}

    // Call it once per socket: a second call would start a second chain of reads into the same
    // buffer. The handler is set on the worker, the thread that also calls and clears it.
    void receiveWith(ReceiveHandler handler) {
        auto self = this->shared_from_this();
        asio::post(worker(), [self, handler = std::move(handler)]() mutable {
            self->receiver_ = std::move(handler);
            self->readNext();
        });
    }

    // Holds back every later completion, then closes the socket on the worker.
    void closeOnWorker() {
        gate_->shut();
        auto self = this->shared_from_this();
        // Posted and not done here, because a handler that closes its own socket must not be
        // destroyed while it still runs. The gate is shut by then, so the cleared handler is not
        // called again.
        asio::post(worker(), [self] {
            std::error_code ignored;
            self->socket_.close(ignored);
            // The handler often holds its owner, which holds this socket: letting it go ends that cycle.
            self->receiver_ = nullptr;
        });
    }

    Socket socket_;
    bool v6_;
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    std::vector<uint8_t> buffer_;
    ReceiveHandler receiver_;
};

class AsioTcpSocket : public TcpSocket, public AsioSocketCore<AsioTcpSocket, asio::ip::tcp::socket> {
    friend AsioSocketCore;

  public:
    explicit AsioTcpSocket(bool v6) : AsioSocketCore(v6) {}

    void connect(const IpAddress& address, uint16_t port, ConnectHandler done) override {
        startConnect(address, port, std::move(done), true);
    }

    // Waits on the calling thread for what the worker does, so a call from inside a handler would
    // block the worker and run into the time-out. The completion bypasses the gate, as it has to
    // fulfil the promise even when a close aborts the connect.
    std::error_code connectBlocking(const IpAddress& address, uint16_t port) override {
        // Shared with the completion, which may still set it after the wait has given up.
        auto result = std::make_shared<std::promise<std::error_code>>();
        auto future = result->get_future();
        startConnect(
            address, port, [result](const std::error_code& error) { result->set_value(error); }, false);
        // A close during the wait keeps the completion from running; the time-out keeps the wait bounded.
        if (future.wait_for(std::chrono::seconds(75)) != std::future_status::ready) return asio::error::timed_out;
        return future.get();
    }

    void send(const uint8_t* data, size_t size, SendHandler done) override {
        enqueue(data, size, std::move(done), true);
    }

    std::error_code sendBlocking(const uint8_t* data, size_t size) override {
        auto result = std::make_shared<std::promise<std::error_code>>();
        auto future = result->get_future();
        enqueue(
            data, size, [result](size_t, const std::error_code& error) { result->set_value(error); }, false);
        if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready) return asio::error::timed_out;
        return future.get();
    }

    void startReceiving(ReceiveHandler handler) override { receiveWith(std::move(handler)); }

    bool isConnected() const override { return connected_; }
    bool isV6() const override { return v6_; }

    // Leaves the gate open, unlike close(), so handlers still hear how pending reads and writes
    // end. It does not wait for sends still in the queue.
    void shutdown() override {
        auto self = shared_from_this();
        asio::post(worker(), [self] {
            std::error_code ignored;
            self->socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        });
    }

    void close() override {
        connected_ = false;
        closeOnWorker();
    }

  private:
    void startConnect(const IpAddress& address, uint16_t port, ConnectHandler done, bool gated) {
        auto self = shared_from_this();
        asio::post(worker(), [self, endpoint = asio::ip::tcp::endpoint(toAsio(address), port), done, gated] {
            auto finish = [&](const std::error_code& result) {
                self->connected_ = !result;
                if (gated) {
                    self->gate_->run([&] { done(result); });
                } else {
                    done(result);
                }
            };
            std::error_code error;
            // The family comes from the address; v6_ is only what isV6() reports.
            if (!self->socket_.is_open()) self->socket_.open(endpoint.protocol(), error);
            if (!error) self->socket_.set_option(asio::ip::tcp::no_delay(true), error);
            if (error) return finish(error);
            self->socket_.async_connect(endpoint, [self, done, gated](const std::error_code& result) {
                // A connect that completes after close() must not mark the socket as connected
                // again.
                self->connected_ = !result && self->gate_->isOpen();
                if (gated) {
                    self->gate_->run([&] { done(result); });
                } else {
                    done(result);
                }
            });
        });
    }

    // The bytes are not copied: the caller must keep them alive and unchanged while the write is
    // pending.
    void enqueue(const uint8_t* data, size_t size, SendHandler done, bool gated) {
        auto self = shared_from_this();
        asio::post(worker(), [self, data, size, done = std::move(done), gated]() mutable {
            self->queue_.push_back({data, size, std::move(done), gated});
            // The front of the queue is the write under way. With A and then B sent, A makes the
            // size 1 and starts; B makes it 2 and waits until A's completion starts it.
            if (self->queue_.size() == 1) self->writeNext();
        });
    }

    struct PendingSend {
        const uint8_t* data;
        size_t size;
        SendHandler done;
        bool gated;
    };

    // Runs on the worker: one write at a time, so frames never interleave on the stream.
    void writeNext() {
        auto self = shared_from_this();
        const PendingSend& next = queue_.front();
        asio::async_write(socket_, asio::buffer(next.data, next.size),
                          [self](const std::error_code& error, size_t sent) {
                              // Taken off before the handler runs. A send made inside the handler
                              // is only posted, so it joins the queue after the check below and
                              // cannot start a second write beside this chain.
                              PendingSend finished = std::move(self->queue_.front());
                              self->queue_.pop_front();
                              if (error) self->connected_ = false;
                              // Blocking sends wait on their own promise, so they bypass the gate.
                              if (finished.gated) {
                                  self->gate_->run([&] { finished.done(sent, error); });
                              } else {
                                  finished.done(sent, error);
                              }
                              // Goes on after an error too, so each send behind the failed one
                              // gets its own outcome.
                              if (!self->queue_.empty()) self->writeNext();
                          });
    }

    // One read at a time into the one buffer: the next starts when the handler has returned, so
    // the bytes are valid only during the call. An orderly end by the peer arrives as a null
    // pointer, size 0 and no error; a failure brings its error instead.
    void readNext() {
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(buffer_), [self](const std::error_code& error, size_t size) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                self->connected_ = false;
                if (error == asio::error::eof) {
                    self->gate_->run([&] { self->receiver_(nullptr, 0, {}); });
                } else {
                    self->gate_->run([&] { self->receiver_(nullptr, 0, error); });
                }
                return;
            }
            // When the handler closes the socket itself, run() still returns true and one more
            // read starts; the posted close then aborts it.
            if (self->gate_->run([&] { self->receiver_(self->buffer_.data(), size, {}); })) self->readNext();
        });
    }

    std::atomic<bool> connected_{false};
    std::deque<PendingSend> queue_;
};

class AsioUdpSocket : public UdpSocket, public AsioSocketCore<AsioUdpSocket, asio::ip::udp::socket> {
    friend AsioSocketCore;

  public:
    // Opens and binds on the calling thread, as the worker does not know the socket yet, and
    // throws when the system refuses. Port 0 lets the system pick a free port, so receiving can
    // start before the first send.
    explicit AsioUdpSocket(bool v6) : AsioSocketCore(v6) {
        const auto protocol = v6 ? asio::ip::udp::v6() : asio::ip::udp::v4();
        socket_.open(protocol);
        socket_.bind(asio::ip::udp::endpoint(protocol, 0));
    }

    void setPeer(const IpAddress& address, uint16_t port) override {
        // The worker reads the peer while the caller may be setting it. A send goes to the peer in
        // force when the worker gets to it, not the one at the time of the call.
        std::lock_guard guard(peerLock_);
        peer_ = asio::ip::udp::endpoint(toAsio(address), port);
    }

    void send(const uint8_t* data, size_t size, SendHandler done) override {
        auto self = shared_from_this();
        // Needs no queue as TCP does, since each datagram goes out whole. The bytes are not copied
        // here either.
        asio::post(worker(), [self, data, size, done = std::move(done)] {
            self->socket_.async_send_to(asio::buffer(data, size), self->peer(),
                                        [self, done](const std::error_code& error, size_t sent) {
                                            self->gate_->run([&] { done(sent, error); });
                                        });
        });
    }

    void startReceiving(ReceiveHandler handler) override { receiveWith(std::move(handler)); }

    bool isOpen() const override { return open_; }
    bool isV6() const override { return v6_; }
    size_t strangerDatagrams() const override { return strangers_; }

    void close() override {
        open_ = false;
        closeOnWorker();
    }

  private:
    asio::ip::udp::endpoint peer() {
        std::lock_guard guard(peerLock_);
        return peer_;
    }

    void readNext() {
        auto self = shared_from_this();
        socket_.async_receive_from(asio::buffer(buffer_), sender_, [self](const std::error_code& error, size_t size) {
            if (error == asio::error::operation_aborted) return;
            // Address and port must both match. A datagram from elsewhere is counted and dropped
            // without reaching the handler, and reading goes on.
            if (!error && self->sender_ != self->peer()) {
                ++self->strangers_;
                if (self->gate_->isOpen()) self->readNext();
                return;
            }
            // Refused datagrams (an ICMP port-unreachable) are reported like any socket error.
            if (error) {
                self->open_ = false;
                self->gate_->run([&] { self->receiver_(nullptr, 0, error); });
                return;
            }
            if (self->gate_->run([&] { self->receiver_(self->buffer_.data(), size, {}); })) self->readNext();
        });
    }

    std::atomic<bool> open_{true};
    std::atomic<size_t> strangers_{0};
    std::mutex peerLock_;
    asio::ip::udp::endpoint peer_;
    asio::ip::udp::endpoint sender_;
};

}  // namespace

// On failure out stays as it was. On success it holds the standard spelling, so 0:0::1 becomes ::1
// and texts of the same address compare equal.
bool parseIpAddress(const std::string& text, IpAddress& out) {
    std::error_code error;
    const auto address = asio::ip::make_address(text, error);
    if (error) return false;
    out = {address.to_string(), address.is_v6()};
    return true;
}

// Blocks the calling thread for the whole lookup, on a context of its own so that the worker is
// not held up. A failed lookup gives an empty list.
std::vector<IpAddress> resolveHost(const std::string& host) {
    asio::io_context context;
    asio::ip::tcp::resolver resolver(context);
    std::error_code error;
    const auto results = resolver.resolve(host, "", error);
    std::vector<IpAddress> addresses;
    if (error) return addresses;
    for (const auto& entry : results) {
        const auto address = entry.endpoint().address();
        addresses.push_back({address.to_string(), address.is_v6()});
    }
    return addresses;
}

std::vector<IpAddress> localAddresses() {
    std::vector<IpAddress> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        std::error_code error;
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            asio::ip::address_v4::bytes_type bytes;
            std::memcpy(bytes.data(), &in->sin_addr, bytes.size());
            addresses.push_back({asio::ip::address_v4(bytes).to_string(), false});
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            asio::ip::address_v6::bytes_type bytes;
            std::memcpy(bytes.data(), &in->sin6_addr, bytes.size());
            // Built from the bytes alone, without a scope id, so a link-local address comes out
            // without its interface.
            const asio::ip::address_v6 address(bytes);
            if (address.is_multicast()) continue;
            addresses.push_back({address.to_string(), true});
        }
    }
    freeifaddrs(list);
    return addresses;
}

std::string hostName() {
    // Zero-filled and passed one byte short, so the name ends in a zero even when the system cuts
    // it.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

// Brackets keep the colons of an IPv6 address apart from the one before the port: ::1 with port
// 443 gives [::1]:443.
std::string endpointText(const IpAddress& address, uint16_t port) {
    return (address.v6 ? "[" + address.text + "]" : address.text) + ":" + std::to_string(port);
}

std::shared_ptr<TcpSocket> TcpSocket::create(bool v6) { return std::make_shared<AsioTcpSocket>(v6); }

std::shared_ptr<UdpSocket> UdpSocket::create(bool v6) { return std::make_shared<AsioUdpSocket>(v6); }

std::error_code notConnectedError() { return std::make_error_code(std::errc::not_connected); }

}  // namespace engine
