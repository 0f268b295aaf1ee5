/*
 * Runs one ping as a coroutine task and reports it through a callback. CreatePing makes the
 * object, Init stores the target and callback, and StartPing starts run, which turns the target
 * into an address, probes it and ends in finish; that hands over the result and destroys the node.
 * A host name is resolved on a separate thread, while run polls the shared Lookup instead of
 * blocking.
 */
#include "framework/net/EnginePing.h"

#include <fmt/format.h>

#include <arpa/inet.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Node.h"
#include "engine/net/Ping.h"
#include "framework/net/NetworkInterfaceBase.h"

namespace Tavrel {

namespace {

std::string hostOf(const std::string& target) {
    std::string host = target;
    if (const auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    return host.substr(0, host.find('/'));
}

// A name lookup on a thread of its own; dropping it never waits for the resolver.
struct Lookup {
    std::atomic<bool> done{false};
    std::mutex lock;
    std::vector<engine::IpAddress> addresses;
};

// Thread and caller each hold the shared_ptr, so the thread can still store its result after run
// has given up waiting.
std::shared_ptr<Lookup> startLookup(const std::string& host) {
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        auto found = engine::resolveHost(host);
        std::lock_guard guard(lookup->lock);
        lookup->addresses = std::move(found);
        lookup->done = true;
    }).detach();
    return lookup;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

EnginePing* EnginePing::CreatePing(const std::string& name) {
    engine::Node* node = engine::Node::create(name);
    node->setPersistent(true);
    return node->addComponent<EnginePing>();
}

void EnginePing::Init(const std::string& ip, Callback callback, double timeout) {
    if (!callback || ip.empty()) return;
    ip_ = ip;
    callback_ = std::move(callback);
    timeout_ = timeout;
}

void EnginePing::StartPing() { engine::startTask(this, run(), "ping"); }

void EnginePing::onDestroy() {
    ip_.clear();
    callback_ = {};
}

std::string EnginePing::ResolveHostNameToIP(const std::vector<engine::IpAddress>& addresses) {
    if (addresses.empty()) return {};
    const engine::IpAddress& first = addresses.front();
    if (!first.v6) return first.text;
    in6_addr bytes{};
    if (inet_pton(AF_INET6, first.text.c_str(), &bytes) != 1) return {};
    std::string text;
    // A colon precedes each even byte but the first, giving eight groups and 39 characters: ::1
    // becomes seven groups of 0000, then 0001.
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 2 == 0) text += ':';
        text += fmt::format("{:02x}", bytes.s6_addr[i]);
    }
    return text;
}

void EnginePing::finish(int milliseconds) {
    time_ = milliseconds;
    // The local copy keeps the callable alive if the callback destroys this component, because
    // onDestroy clears callback_.
    auto callback = callback_;
    callback(*this);
    if (node()) node()->destroy();
}

engine::Task EnginePing::run() {
    // Polls per time-out: 2 seconds gives 20. The lookup and the probe each count afresh, so
    // together they can take about twice the time-out.
    const int limit = static_cast<int>(timeout_ * 10);
    std::string address;
    if (containsDottedIpv4(ip_)) {
        address = ip_;
    } else {
        const auto lookup = startLookup(hostOf(ip_));
        for (int counter = 0;; ++counter) {
            co_await engine::seconds(kPollSeconds);
            if (lookup->done) {
                std::lock_guard guard(lookup->lock);
                address = ResolveHostNameToIP(lookup->addresses);
                break;
            }
            if (counter > limit) break;
        }
    }
    // Blank after an empty lookup, a lookup that ran out of polls, or an IPv6 text that did not
    // parse.
    if (blank(address)) {
        finish(-1);
        co_return;
    }
    const auto probe = engine::PingProbe::start(address, std::chrono::milliseconds(static_cast<int>(timeout_ * 1000)));
    for (int counter = 0; !probe->done() && counter <= limit; ++counter) co_await engine::seconds(kPollSeconds);
    finish(probe->done() ? probe->milliseconds() : -1);
}

}  // namespace Tavrel
