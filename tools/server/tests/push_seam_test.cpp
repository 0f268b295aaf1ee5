/*
 * Checks over real sockets that a push written under a reply rule reaches the TCP connection of
 * the uid that made the HTTP call. The test writes a one-rule reply folder, starts a server on it,
 * verifies a push connection, then posts the call and reads the next frame. The helpers build and
 * read the frames by hand, and frames must be read in the order they arrive.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "StandinServer.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kVerify = 5001;
// Two single bytes and four 32-bit integers: 2 + 4 * 4 = 18. The proc starts at byte 2 and the
// body's length at byte 14.
constexpr size_t kHeadLength = 18;

// Writes the lowest byte first, whatever the host's byte order: 5001 (0x1389) goes out as 89 13 00
// 00.
void putInt(std::string& out, int32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
}

// Each byte passes through uint8_t so that one of 0x80 or more is not sign-extended over the
// higher bytes. The caller must make sure that four bytes exist from `at`.
int32_t getInt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(value);
}

// The length goes ahead in two bytes, low byte first, so a text may hold at most 65535 bytes.
void putString(std::string& out, const std::string& text) {
    out += static_cast<char>(text.size() & 0xff);
    out += static_cast<char>(text.size() >> 8);
    out += text;
}

// A push connection over TCP as a client opens one: the preamble, then a verify request for `uid`.
class PushConnection {
  public:
    PushConnection(uint16_t port, const std::string& uid) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        // A receive gives up after five seconds, so a push that never comes fails the test instead
        // of hanging it.
        timeval wait{5, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        std::string body;
        putString(body, "1");
        putString(body, uid);
        putString(body, "token");
        std::string frame = "Tavrel00";
        frame += static_cast<char>(1);  // a request that expects a reply
        frame += static_cast<char>(0);
        putInt(frame, kVerify);
        putInt(frame, 1);
        putInt(frame, 0);
        putInt(frame, static_cast<int32_t>(body.size()));
        send(frame + body);
    }
    ~PushConnection() { ::close(socket_); }

    bool connected() const { return connected_; }

    // The next frame: its proc and body.
    std::pair<int32_t, std::string> next() {
        // A head cut short by a timeout or a close gives proc 0 and an empty body.
        std::string head = read(kHeadLength);
        if (head.size() < kHeadLength) return {0, {}};
        return {getInt(head, 2), read(static_cast<size_t>(getInt(head, 14)))};
    }

  private:
    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), 0); }
    std::string read(size_t size) {
        std::string out(size, '\0');
        size_t got = 0;
        // TCP may deliver a frame in pieces, so this reads on until `size` bytes are in.
        while (got < size) {
            ssize_t n = ::recv(socket_, out.data() + got, size - got, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        out.resize(got);
        return out;
    }

    int socket_ = -1;
    bool connected_ = false;
};

TEST(PushSeam, APushAfterAReplyReachesTheCallersConnection) {
    fs::path root = fs::temp_directory_path() / ("standin-push-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "claim.txtpb") << "#! reply ok\n#! push 100022 google.protobuf.Int32Value { value: 1 }\n";
    StandinOptions options;
    options.replyFolders.push_back(root);
    options.clockStart = kTestClockStart;
    StandinServer server(std::move(options));
    server.start();
    ASSERT_NE(server.pushPorts().tcp, 0);

    PushConnection connection(server.pushPorts().tcp, "31");
    ASSERT_TRUE(connection.connected());
    // Takes the verify reply off the stream first; otherwise the later next() would return it in
    // place of the push.
    auto [verifyProc, verifyBody] = connection.next();
    EXPECT_EQ(verifyProc, kVerify);

    httplib::Client client(server.baseUrl());
    auto reply = client.Post("/claim", "pid=1&uid=31&token=token", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "\x01");
    auto [proc, body] = connection.next();
    ASSERT_EQ(proc, 100022) << "no push arrived";
    ASSERT_GE(body.size(), 2u);
    // Past the two leading bytes stands Base64 for 08 01, which is field 1 holding 1.
    EXPECT_EQ(body.substr(2), "CAE=");
    server.stop();
    fs::remove_all(root);
}

}  // namespace
}  // namespace standin
