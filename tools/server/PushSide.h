#pragma once
// The push side of the stand-in server: the socket listeners (TCP, KCP and the legacy socket) that a logged-in
// client keeps open, and the pushes the stand-in sends down them. The HTTP side owns one and reaches it only
// through this interface, so the stand-in also runs, without pushes, when no push library is linked.
//
// makePushSide() comes from PushServerSide.cpp when the push library (tools/server/push/, target
// corvala_server_push) is built, else from NoPushFactory.cpp. All calls may come from any thread.

#include <cstdint>
#include <memory>
#include <string>

namespace standin {

class PushSide {
  public:
    // Listener ports; 0 means "not listening".
    struct Ports {
        uint16_t tcp = 0;
        uint16_t kcp = 0;
        uint16_t legacy = 0;
    };

    virtual ~PushSide() = default;

    // Opens the listeners on free ports of 127.0.0.1. Returns false, with the reason in `error`, when it cannot.
    virtual bool start(std::string& error) = 0;
    virtual Ports ports() const = 0;
    // Sends one push with push code `code` whose body is the one string `payloadText` (the Base64 text of an
    // encoded message) to the verified connections of `uid`, or to every verified user when `uid` is empty.
    // Returns how many users it reached.
    virtual int push(const std::string& uid, int32_t code, const std::string& payloadText) = 0;
    // Loses the connections of `uid` (of everyone when empty), as a failing network would.
    virtual void drop(const std::string& uid) = 0;
    // Ends the connections of `uid` (of everyone when empty) in order: the server sends the player off.
    virtual void halt(const std::string& uid) = 0;
    // Closes everything; start is not called again afterwards.
    virtual void stop() = 0;
};

std::unique_ptr<PushSide> makePushSide();

}  // namespace standin
