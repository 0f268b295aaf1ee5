#pragma once
// The push side of the stand-in server: the socket listeners (TCP, KCP and the legacy socket) that a logged-in
// client keeps open, and the frames the stand-in sends down them. The HTTP side owns one and reaches it only
// through this interface, so the stand-in also runs, without pushes, when no push library is linked.
//
// The push library (tools/server/push/, target corvala_server_push) defines makePushSide(). All calls may come
// from any thread; an implementation locks what it shares.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace standin {

class PushSide {
  public:
    // Listener ports; 0 asks for a free one (start) or means "not listening" (ports).
    struct Ports {
        uint16_t tcp = 0;
        uint16_t kcp = 0;
        uint16_t legacy = 0;
    };
    // One frame a client sent on its push connection, for the request record. `body` holds the frame's body bytes.
    struct ClientFrame {
        int64_t uid = 0;
        int32_t proc = 0;
        std::string body;
    };
    using FrameListener = std::function<void(const ClientFrame&)>;

    virtual ~PushSide() = default;

    // Opens the listeners on 127.0.0.1. Returns false, with the reason in `error`, when one cannot open.
    virtual bool start(const Ports& wanted, std::string& error) = 0;
    virtual Ports ports() const = 0;
    // Sends one server push with push code `code` whose body is the one string `payloadText` (the Base64 text of an
    // encoded message) to every connection verified as `uid`, or to every connection when `uid` is 0.
    // Returns how many connections it was sent to.
    virtual int push(int64_t uid, int32_t code, const std::string& payloadText) = 0;
    // Closes the connections of `uid` (every connection when 0), as a lost network would.
    virtual void drop(int64_t uid) = 0;
    // Called for every frame a client sends, after the push side has answered it itself (verify, heartbeat).
    virtual void setFrameListener(FrameListener listener) = 0;
    // Closes everything; start is not called again afterwards.
    virtual void stop() = 0;
};

// Made by the push library. Without it the stand-in uses a push side that opens nothing and reaches no one.
std::unique_ptr<PushSide> makePushSide();

}  // namespace standin
