// The push side over the push library's PushServer.
#include <set>

#include "PushSide.h"
#include "push/StandinPushServer.h"

namespace standin {
namespace {

// Forwards calls to the push library's server and spreads a call with an empty uid over the
// connected users itself, one user at a time.
class PushServerSide : public PushSide {
  public:
    bool start(std::string& error) override {
        try {
            server_.start();
            return true;
        } catch (const std::exception& e) {
            // The exception ends here: the caller sees false and the text, as the interface
            // promises.
            error = e.what();
            return false;
        }
    }

    Ports ports() const override {
        return {server_.port(PushServer::NodeKind::Tcp), server_.port(PushServer::NodeKind::Kcp),
                server_.port(PushServer::NodeKind::Legacy)};
    }

    int push(const std::string& uid, int32_t code, const std::string& payloadText) override {
        if (!uid.empty()) return server_.sendPush(uid, code, payloadText) ? 1 : 0;
        int reached = 0;
        // users() returns a copy, so the loop walks a fixed list even when connections change
        // meanwhile; a user for whom sendPush reports false is not counted.
        for (const auto& user : users()) reached += server_.sendPush(user, code, payloadText) ? 1 : 0;
        return reached;
    }

    void drop(const std::string& uid) override {
        if (!uid.empty()) return server_.drop(uid);
        for (const auto& user : users()) server_.drop(user);
    }

    void halt(const std::string& uid) override {
        if (!uid.empty()) return server_.halt(uid);
        for (const auto& user : users()) server_.halt(user);
    }

    void stop() override { server_.stop(); }

  private:
    // A user verified on several nodes counts once.
    std::set<std::string> users() const {
        // Named first, so that begin and end below come from one list rather than from two calls.
        auto list = server_.connectedUsers();
        return {list.begin(), list.end()};
    }

    PushServer server_;
};

}  // namespace

std::unique_ptr<PushSide> makePushSide() { return std::make_unique<PushServerSide>(); }

}  // namespace standin
