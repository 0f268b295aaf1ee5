#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

// An IP address as text ("127.0.0.1", "::1") with its family.
struct IpAddress {
    std::string text;
    bool v6 = false;
};

// Parses a literal IPv4 or IPv6 address; false when the text is not one.
bool parseIpAddress(const std::string& text, IpAddress& out);
// Synchronous name lookup; every address in the order the resolver gives them, none on failure.
std::vector<IpAddress> resolveHost(const std::string& host);
// Every unicast address of every network interface of the device, in interface order.
std::vector<IpAddress> localAddresses();
// The device's own host name.
std::string hostName();
// "address:port", with IPv6 addresses in brackets.
std::string endpointText(const IpAddress& address, uint16_t port);

// Completion of a receive: size 0 without an error means the peer closed the stream (TCP) or sent an empty
// datagram (UDP). After an error or a close no further completion comes.
using ReceiveHandler = std::function<void(const uint8_t* data, size_t size, const std::error_code& error)>;
using SendHandler = std::function<void(size_t sent, const std::error_code& error)>;
using ConnectHandler = std::function<void(const std::error_code& error)>;

// An asynchronous TCP socket with send coalescing (Nagle) off. Completions run on the network worker thread.
// After close() returns, no completion of this socket runs any more (one already running on another thread is
// waited for), so a new socket never sees the old one's completions. Bytes handed to send() must stay alive
// until its completion runs.
class TcpSocket {
  public:
    static std::shared_ptr<TcpSocket> create(bool v6);
    virtual ~TcpSocket() = default;

    virtual void connect(const IpAddress& address, uint16_t port, ConnectHandler done) = 0;
    // Waits on the calling thread until the connect succeeds or fails. Never call it from a completion.
    virtual std::error_code connectBlocking(const IpAddress& address, uint16_t port) = 0;
    // Sends all the bytes (or fails); completions of several sends come in the order they were started.
    virtual void send(const uint8_t* data, size_t size, SendHandler done) = 0;
    virtual std::error_code sendBlocking(const uint8_t* data, size_t size) = 0;
    // Receives continuously, handing each chunk to the handler, until an error or the peer's close.
    virtual void startReceiving(ReceiveHandler handler) = 0;
    virtual bool isConnected() const = 0;
    virtual bool isV6() const = 0;
    virtual void shutdown() = 0;
    virtual void close() = 0;
};

// An asynchronous UDP socket talking to one peer. Datagrams from any other address or port are dropped
// before they reach the handler, so a stranger cannot speak for the peer.
class UdpSocket {
  public:
    static std::shared_ptr<UdpSocket> create(bool v6);
    virtual ~UdpSocket() = default;

    virtual void setPeer(const IpAddress& address, uint16_t port) = 0;
    virtual void send(const uint8_t* data, size_t size, SendHandler done) = 0;
    virtual void startReceiving(ReceiveHandler handler) = 0;
    virtual bool isOpen() const = 0;
    virtual bool isV6() const = 0;
    // Datagrams dropped because they came from elsewhere than the peer.
    virtual size_t strangerDatagrams() const = 0;
    virtual void close() = 0;
};

// Error codes the transports report themselves.
std::error_code notConnectedError();

}  // namespace engine
