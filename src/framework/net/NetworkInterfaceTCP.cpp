/*
 * Opens a TCP link asynchronously: the address is resolved first, and the rest happens in the
 * connect callback, which starts reading, queues the preamble and marks the link CONNECTED. The
 * callbacks carry the link they were made for, so a late event is not charged to a newer link_.
 */
#include "framework/net/NetworkInterfaceTCP.h"

#include "engine/core/Log.h"
#include "framework/net/LogService.h"

namespace Tavrel {

void NetworkInterfaceTCP::ConnectTo(const std::string& ip, int port) {
    engine::IpAddress address;
    const bool resolved = beginConnect(ip, port, address);
    // Reported before the resolve result is checked, so an address that fails to resolve also uses
    // up first_connect_ and the next attempt is logged as RECONNECT.
    reportNetwork(first_connect_ ? LogService::CONNECT : LogService::RECONNECT, true);
    first_connect_ = false;
    if (!resolved) return;

    auto link = makeLink(endpoint_);
    link->tcp = engine::TcpSocket::create(address.v6);
    link_ = link;
    link->tcp->connect(address, static_cast<uint16_t>(port), [this, link](const std::error_code& error) {
        if (error) {
            engine::log::error("connect to '{}' fail, {} ...", link->endpoint, error.message());
            _SetLinkState(link, SocketState::DISCONNECT);
            return;
        }
        engine::log::info("connect to '{}' success ...", link->endpoint);
        link->tcp->startReceiving([this, link](const uint8_t* data, size_t size, const std::error_code& e) {
            if (size > 0) {
                onBytes(link, data, size);
            } else {
                onReceiveEnd(link, e);
            }
        });
        // Queued before the state turns CONNECTED, so no frame can go out ahead of it.
        _Send(link, reinterpret_cast<const uint8_t*>(kTcpPreamble), kTcpPreambleSize, nullptr);
        _SetLinkState(link, SocketState::CONNECTED);
    });
}

}  // namespace Tavrel
