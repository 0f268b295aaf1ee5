#pragma once
// Loopback peers written by hand for the push transport tests, a frame pump to drive the client, and a wait for
// the game server's answers that the feature tests share.

#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "framework/net/INetworkInterface.h"
#include "framework/net/NetData.h"
#include "framework/net/NetFrame.h"

namespace pushkit {

using Bytes = std::vector<uint8_t>;

// Stepped clocks, so the tests decide how time passes; socket traffic still needs real waiting.
inline void useSteppedClock() { engine::Clock::instance().useSteps(1.0 / 60, 1.8e9); }

// Runs frames until the condition holds, or until both `maxFrames` frames and `patience` of real time have passed.
// The wait is bounded by real time as well as by frames: on a loaded machine a loopback answer can take longer than
// the frames alone would wait (2000 of them are some five seconds), and a wait that gave up then would fail a case
// that the next answer would have passed.
inline bool pumpUntil(const std::function<bool()>& done, int maxFrames = 2000,
                      std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < deadline; ++i) {
        if (done()) return true;
        engine::World::instance().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// Runs frames until every request has been answered and handled, at least `minFrames` of them (none when nothing
// is in flight and `minFrames` is 0). Before each frame the answers still on the wire are waited for in real time,
// so each is handled in the first frame after its request went out: a slow answer on a loaded machine costs no
// frames, and the case sees the same frames, the same clock and the same scheduler seconds however long the server
// took. Fails when an answer takes longer than `patience`, or when requests still go out after `maxFrames` frames.
inline ::testing::AssertionResult settle(int minFrames = 1, int maxFrames = 2000,
                                         std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int frame = 0;; ++frame) {
        if (frame >= minFrames && engine::HttpClient::inFlightEverywhere() == 0) return ::testing::AssertionSuccess();
        if (frame >= maxFrames)
            return ::testing::AssertionFailure() << "requests still go out after " << maxFrames << " frames";
        if (!engine::HttpClient::finishOnTheWireEverywhere(deadline))
            return ::testing::AssertionFailure() << "no answer within " << patience.count() << " seconds";
        engine::World::instance().frame();
    }
}

// Drives a transport's Update from the frame pump, as the channel manager does, while it lives.
class Pumped {
  public:
    explicit Pumped(Tavrel::INetworkInterface& transport)
        : id_(Tavrel::NetFrame::registerUpdate("test transport", [&transport] { transport.Update(); })) {}
    ~Pumped() { Tavrel::NetFrame::unregisterUpdate(id_); }

  private:
    int id_;
};

inline void pumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::instance().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline void put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline uint32_t get32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16) |
           (static_cast<uint32_t>(at[3]) << 24);
}

// A frame as the server would write it, byte by byte.
inline Bytes frame(uint8_t packType, int32_t proc, int32_t order, const Bytes& body) {
    Bytes out{packType, 0};
    put32(out, static_cast<uint32_t>(proc));
    put32(out, static_cast<uint32_t>(order));
    put32(out, 0);
    put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes stringBody(const std::string& text) {
    Bytes out{static_cast<uint8_t>(text.size()), static_cast<uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// A one-connection TCP server driven synchronously from the test thread.
class TcpPeer {
  public:
    TcpPeer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), socket_(io_) {}
    uint16_t port() const { return acceptor_.local_endpoint().port(); }
    void accept() { acceptor_.accept(socket_); }
    Bytes read(size_t count) {
        Bytes got(count);
        asio::read(socket_, asio::buffer(got));
        return got;
    }
    // Reads one whole frame: header, then the body its header announces.
    Bytes readFrame() {
        Bytes head = read(18);
        Bytes body = read(get32(head.data() + 14));
        head.insert(head.end(), body.begin(), body.end());
        return head;
    }
    void write(const Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    void close() {
        std::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

  private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket socket_;
};

// A TCP push node that plays a script on each connection it accepts, one after the other, on a thread of its
// own: the tests play faulty servers with it. Reads wait for the bytes, and give up (with an empty result)
// when the client ends the link or the node stops.
class ScriptedNode {
  public:
    class Link {
      public:
        explicit Link(asio::ip::tcp::socket socket, const std::atomic<bool>& stop)
            : socket_(std::move(socket)), stop_(stop) {
            socket_.non_blocking(true);
        }
        std::optional<Bytes> read(size_t count) {
            Bytes got(count);
            size_t have = 0;
            while (have < count) {
                if (stop_) return std::nullopt;
                std::error_code error;
                const size_t n = socket_.read_some(asio::buffer(got.data() + have, count - have), error);
                if (error == asio::error::would_block) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                if (error) return std::nullopt;
                have += n;
            }
            return got;
        }
        // The preamble and the first frame the client sends: its verify request.
        std::optional<Bytes> readRequest() {
            if (!read(8)) return std::nullopt;
            auto head = read(18);
            if (!head) return std::nullopt;
            auto body = read(get32(head->data() + 14));
            if (!body) return std::nullopt;
            head->insert(head->end(), body->begin(), body->end());
            return head;
        }
        void write(const Bytes& bytes) {
            std::error_code ignored;
            socket_.non_blocking(false);
            asio::write(socket_, asio::buffer(bytes), ignored);
            socket_.non_blocking(true);
        }
        // Says nothing more, until the client ends the link.
        void waitForEnd() {
            while (read(1)) {
            }
        }
        // Ends the link with a reset, as a node that fails does.
        void abort() {
            std::error_code ignored;
            socket_.set_option(asio::socket_base::linger(true, 0), ignored);
            socket_.close(ignored);
        }

      private:
        asio::ip::tcp::socket socket_;
        const std::atomic<bool>& stop_;
    };
    using Script = std::function<void(Link& link, int index)>;

    explicit ScriptedNode(Script script)
        : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), thread_([this, script] { run(script); }) {}
    ~ScriptedNode() {
        stop_ = true;
        thread_.join();
    }
    uint16_t port() const { return acceptor_.local_endpoint().port(); }
    int accepted() const { return accepted_; }

  private:
    void run(const Script& script) {
        acceptor_.non_blocking(true);
        while (!stop_) {
            asio::ip::tcp::socket socket(io_);
            std::error_code error;
            acceptor_.accept(socket, error);
            if (error) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            Link link(std::move(socket), stop_);
            script(link, accepted_++);
        }
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> accepted_ = 0;
    std::thread thread_;
};

// A reply frame to a request frame the client sent: the request's proc and client order, a body of the
// result byte and then the given bytes.
inline Bytes replyTo(const Bytes& request, uint8_t result, const Bytes& rest) {
    Bytes body{result};
    body.insert(body.end(), rest.begin(), rest.end());
    return frame(2, static_cast<int32_t>(get32(request.data() + 2)), static_cast<int32_t>(get32(request.data() + 6)),
                 body);
}

// A UDP peer that receives with a time-out.
class UdpPeer {
  public:
    UdpPeer() : socket_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {}
    uint16_t port() const { return socket_.local_endpoint().port(); }
    // The next datagram, or none after the time-out; the pump keeps the client going meanwhile.
    std::optional<Bytes> receive(int timeoutMs = 3000) {
        socket_.non_blocking(true);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until) {
            Bytes got(65536);
            std::error_code error;
            const size_t size = socket_.receive_from(asio::buffer(got), client, 0, error);
            if (!error) {
                got.resize(size);
                return got;
            }
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }
    void send(const Bytes& bytes) { socket_.send_to(asio::buffer(bytes), client); }
    asio::ip::udp::endpoint client;

  private:
    asio::io_context io_;
    asio::ip::udp::socket socket_;
};

}  // namespace pushkit
