#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin {

// The stand-in's push side: one node of each kind (legacy, TCP, KCP) on loopback, speaking the push protocol.
// It answers verify (5001) and heartbeat (5002) requests, delivers pushes to verified users and can end a link
// the way a real node does (TCP close, KCP FIN). All operations are safe from any thread; the sockets run on
// a worker thread of their own.
class PushServer {
  public:
    enum class NodeKind { Legacy = 1, Tcp = 2, Kcp = 3 };

    // (pid, uid, token) -> whether the verification is accepted. The default accepts everyone.
    using Verifier = std::function<bool(const std::string& pid, const std::string& uid, const std::string& token)>;

    PushServer();
    ~PushServer();
    PushServer(const PushServer&) = delete;
    PushServer& operator=(const PushServer&) = delete;

    // Binds all three nodes on free loopback ports and starts serving. Throws when a port cannot be had.
    void start(const std::string& host = "127.0.0.1");
    void stop();
    uint16_t port(NodeKind kind) const;

    void setVerifier(Verifier verifier);
    // Whether heartbeats are answered (true) or left unanswered, to test the client's give-up rule.
    void setAnswerHeartbeats(bool answer);

    // The longest text a push carries: the client reads it with a signed 16-bit count of its bytes, so a message
    // of up to 24,573 bytes travels as its Base64 text.
    static constexpr size_t kLongestText = 32767;

    // Sends a push of that code whose body is the one string given (normally the Base64 text of a message).
    // Returns false when no verified link of that user is open. Throws std::length_error, sending nothing, for a
    // text longer than kLongestText.
    bool sendPush(const std::string& uid, int32_t code, const std::string& payload);
    // Loses every link of that user, as a failing network would: the TCP and legacy nodes reset the connection,
    // the KCP node leaves the link's datagrams unanswered from then on.
    void drop(const std::string& uid);
    // Sends that user off: the TCP and legacy nodes end the stream, the KCP node sends FIN.
    void halt(const std::string& uid);

    // Users with a verified link, in verification order.
    std::vector<std::string> connectedUsers() const;
    // Process codes of the requests received so far, in arrival order, over every node.
    std::vector<int32_t> receivedRequests() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
