/*
 * Measures the round trip of one ICMP echo without blocking the caller. start() makes a probe that
 * the caller and a detached thread share; the thread sends the packet, waits for the matching
 * reply and stores the outcome in two atomics, which the caller reads through the base class. A
 * failure on the way, such as an unreadable address or a late reply, ends as -1 with done() true.
 */
#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace engine {

namespace {

constexpr uint8_t kEchoRequestV4 = 8, kEchoReplyV4 = 0;
constexpr uint8_t kEchoRequestV6 = 128, kEchoReplyV6 = 129;

// Adds the data as 16-bit big-endian words, folds the carries back in and inverts the result. The
// bytes ff ff 00 02 add up to 0x10001, fold to 0x0002 and give 0xfffd.
uint16_t checksum(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

class IcmpProbe : public PingProbe {
  public:
    bool done() const override { return done_; }
    int milliseconds() const override { return result_; }

    // Runs on the probe's own thread; the kernel's unprivileged ping sockets do the rest.
    void run(const std::string& address, std::chrono::milliseconds timeout) {
        // The result goes in before the flag, so whoever sees done() true also reads the final
        // time.
        result_ = echo(address, timeout);
        done_ = true;
    }

  private:
    static int echo(const std::string& address, std::chrono::milliseconds timeout) {
        sockaddr_storage target{};
        socklen_t length = 0;
        bool v6 = false;
        auto* v4addr = reinterpret_cast<sockaddr_in*>(&target);
        auto* v6addr = reinterpret_cast<sockaddr_in6*>(&target);
        // Only numeric addresses parse; a host name fails both attempts and gives -1.
        if (inet_pton(AF_INET, address.c_str(), &v4addr->sin_addr) == 1) {
            v4addr->sin_family = AF_INET;
            length = sizeof(sockaddr_in);
        } else if (inet_pton(AF_INET6, address.c_str(), &v6addr->sin6_addr) == 1) {
            v6addr->sin6_family = AF_INET6;
            length = sizeof(sockaddr_in6);
            v6 = true;
        } else {
            return -1;
        }
        // Unprivileged ping sockets where the system allows them, else a raw socket where the process may.
        const int family = v6 ? AF_INET6 : AF_INET;
        const int protocol = v6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP);
        bool raw = false;
        int fd = socket(family, SOCK_DGRAM, protocol);
        if (fd < 0) {
            fd = socket(family, SOCK_RAW, protocol);
            raw = true;
        }
        if (fd < 0) return -1;
        const uint16_t id = static_cast<uint16_t>(getpid());
        // Type, code, checksum, id and sequence number 1, high bytes first. The checksum bytes
        // start as zero because the sum is taken over the whole packet, these two included.
        uint8_t packet[16] = {v6 ? kEchoRequestV6 : kEchoRequestV4,
                              0,
                              0,
                              0,
                              static_cast<uint8_t>(id >> 8),
                              static_cast<uint8_t>(id),
                              0,
                              1};
        std::memcpy(packet + 8, "corvala!", 8);
        const uint16_t sum = checksum(packet, sizeof packet);
        packet[2] = static_cast<uint8_t>(sum >> 8);
        packet[3] = static_cast<uint8_t>(sum);
        const auto started = std::chrono::steady_clock::now();
        int result = -1;
        if (sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&target), length) == sizeof packet) {
            while (true) {
                const auto elapsed = std::chrono::steady_clock::now() - started;
                // Worked out anew each round, so packets that are not ours do not lengthen the
                // wait. It must not reach poll as a negative number, which would mean no limit at
                // all.
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timeout - elapsed).count();
                if (left <= 0) break;
                pollfd wait{fd, POLLIN, 0};
                if (poll(&wait, 1, static_cast<int>(left)) <= 0) break;
                uint8_t reply[1500];
                const ssize_t got = recv(fd, reply, sizeof reply, 0);
                // A raw IPv4 socket hands over the IP header too, and every echo reply on the device.
                const size_t skip = raw && !v6 && got > 0 ? static_cast<size_t>(reply[0] & 0x0f) * 4 : 0;
                const uint8_t* icmp = reply + skip;
                // A first byte of 0x45 gives a header of 5 × 4 = 20 bytes, so a raw IPv4 reply
                // needs at least 28. A failed recv returns -1 and is passed over here too.
                if (got < static_cast<ssize_t>(skip + 8)) continue;
                if (raw && (icmp[4] != packet[4] || icmp[5] != packet[5])) continue;
                if (icmp[0] == (v6 ? kEchoReplyV6 : kEchoReplyV4)) {
                    // Whole milliseconds, rounded down: a reply after 0.7 ms gives 0, which is an
                    // answer and not a failure.
                    result = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - started)
                                                  .count());
                    break;
                }
            }
        }
        close(fd);
        return result;
    }

    std::atomic<bool> done_{false};
    std::atomic<int> result_{-1};
};

}  // namespace

std::shared_ptr<PingProbe> PingProbe::start(const std::string& address, std::chrono::milliseconds timeout) {
    auto probe = std::make_shared<IcmpProbe>();
    // The lambda's copy of the pointer keeps the probe alive until the thread is done, even when
    // the caller has dropped its own.
    std::thread([probe, address, timeout] { probe->run(address, timeout); }).detach();
    return probe;
}

}  // namespace engine
