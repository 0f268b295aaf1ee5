#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <future>
#include <thread>

#include "engine/net/Sockets.h"

using namespace engine;

namespace {

template <class Predicate>
bool waitFor(Predicate ready) {
    // Looks every 5 ms for about two seconds, then once more after the last sleep.
    for (int i = 0; i < 400; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ready();
}

TEST(Sockets, AddressesParseAndResolve) {
    IpAddress address;
    EXPECT_TRUE(parseIpAddress("127.0.0.1", address));
    EXPECT_FALSE(address.v6);
    EXPECT_TRUE(parseIpAddress("::1", address));
    EXPECT_TRUE(address.v6);
    EXPECT_FALSE(parseIpAddress("localhost", address));
    EXPECT_EQ(endpointText({"::1", true}, 80), "[::1]:80");
    EXPECT_FALSE(resolveHost("localhost").empty());
    // The .invalid top-level domain is reserved and never resolves.
    EXPECT_TRUE(resolveHost("no-such-host.invalid").empty());
}

TEST(Sockets, TcpConnectsSendsReceivesAndSeesThePeerClose) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const uint16_t port = acceptor.local_endpoint().port();
    // accept and read block, so the peer runs on a thread of its own.
    auto server = std::async(std::launch::async, [&] {
        asio::ip::tcp::socket peer(io);
        acceptor.accept(peer);
        char got[5];
        asio::read(peer, asio::buffer(got));
        asio::write(peer, asio::buffer(std::string(got, 5) + "!"));
        // Ends the stream after the "!", which reaches the client's handler as size 0 without an
        // error.
        peer.shutdown(asio::ip::tcp::socket::shutdown_both);
        peer.close();
    });

    auto socket = TcpSocket::create(false);
    std::promise<std::error_code> connected;
    socket->connect({"127.0.0.1", false}, port, [&](const std::error_code& e) { connected.set_value(e); });
    // A set error_code converts to true, so false here means connected.
    ASSERT_FALSE(connected.get_future().get());
    EXPECT_TRUE(socket->isConnected());

    std::mutex lock;
    std::string received;
    std::atomic<bool> closed{false};
    socket->startReceiving([&](const uint8_t* data, size_t size, const std::error_code& error) {
        std::lock_guard guard(lock);
        if (size == 0 && !error) closed = true;
        // Appended, as TCP keeps no message bounds and "hello!" may come in pieces.
        if (size > 0) received.append(reinterpret_cast<const char*>(data), size);
    });
    // Static, so the bytes outlive the asynchronous send.
    static const uint8_t hello[] = {'h', 'e', 'l', 'l', 'o'};
    socket->send(hello, 5, [](size_t sent, const std::error_code& error) { EXPECT_EQ(sent, 5u); });
    EXPECT_TRUE(waitFor([&] { return closed.load(); }));
    std::lock_guard guard(lock);
    EXPECT_EQ(received, "hello!");
    server.get();
}

TEST(Sockets, TcpConnectToAClosedPortFails) {
    auto socket = TcpSocket::create(false);
    EXPECT_TRUE(socket->connectBlocking({"127.0.0.1", false}, 1));
    EXPECT_FALSE(socket->isConnected());
}

TEST(Sockets, UdpTakesDatagramsOnlyFromItsPeerAndNothingAfterClose) {
    asio::io_context io;
    asio::ip::udp::socket peer(io, {asio::ip::make_address("127.0.0.1"), 0});
    asio::ip::udp::socket stranger(io, {asio::ip::make_address("127.0.0.1"), 0});
    auto socket = UdpSocket::create(false);
    socket->setPeer({"127.0.0.1", false}, peer.local_endpoint().port());

    std::mutex lock;
    std::vector<std::string> datagrams;
    socket->startReceiving([&](const uint8_t* data, size_t size, const std::error_code& error) {
        std::lock_guard guard(lock);
        datagrams.emplace_back(reinterpret_cast<const char*>(data), size);
    });
    static const uint8_t syn[] = {1, 2, 3, 4, 5};
    std::atomic<bool> sent{false};
    socket->send(syn, 5, [&](size_t, const std::error_code& e) { sent = !e; });
    ASSERT_TRUE(waitFor([&] { return sent.load(); }));
    char got[16];
    asio::ip::udp::endpoint client;
    // Fills client with the address the socket sends from, which both the peer and the stranger
    // aim at below.
    ASSERT_EQ(peer.receive_from(asio::buffer(got), client), 5u);

    stranger.send_to(asio::buffer(std::string("fake")), client);
    // Waiting for the count proves that the fake datagram arrived and was dropped, rather than
    // being merely late.
    ASSERT_TRUE(waitFor([&] { return socket->strangerDatagrams() == 1; }));
    peer.send_to(asio::buffer(std::string("real")), client);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard guard(lock);
        return datagrams.size() == 1;
    }));
    socket->close();
    peer.send_to(asio::buffer(std::string("late")), client);
    // Leaves time for a datagram wrongly delivered after close() to show up in the list.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard guard(lock);
    EXPECT_EQ(datagrams, std::vector<std::string>{"real"});
}

}  // namespace
