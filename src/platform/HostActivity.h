#pragma once
// The host activity the game runs inside: methods called by name with text arguments, some answering a text, and
// answers sent back later as named callbacks with one text. The desktop build has no host, so StandinHost plays
// one: it records every call, answers text calls from a script, and delivers injected callbacks on a later frame
// (never inside the call that caused them), which is what journeys and tests drive. What a phone would show for
// a call (the store's payment, the publisher's account page) it says on screen, so a tap never ends in nothing.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class IHostActivity {
  public:
    virtual ~IHostActivity() = default;
    // Calls a host method; answers its text, or nothing when the call failed or the method answers nothing.
    virtual std::optional<std::string> call(const std::string& method, const std::vector<std::string>& args) = 0;
    // True when the host behaves as the phone build's activity (purchases and stores are started only then).
    virtual bool isAndroid() const = 0;
};

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class StandinHost : public IHostActivity {
  public:
    using Deliver = std::function<void(const std::string& callback, const std::string& payload)>;

    std::optional<std::string> call(const std::string& method, const std::vector<std::string>& args) override;
    bool isAndroid() const override { return true; }

    // What the host answers to a text method ("getArchAbi" -> "arm64-v8a"); unset methods answer nothing.
    void setAnswer(const std::string& method, std::optional<std::string> answer);
    // A host method that fails when called, as a missing method would.
    void setFailing(const std::string& method, bool failing);
    // The stand-in store: a payment request shows a dialog saying that this is a stand-in store; Pay reports the
    // product paid, Cancel reports the payment failed. Off: payments wait for an injected answer.
    void setStoreDialog(bool on) { storeDialog_ = on; }
    // Queues a callback; it reaches the bridge on the next frame (see pump).
    void inject(const std::string& callback, const std::string& payload);
    // Queues a callback sent automatically after the next call of a method.
    void answerNextCall(const std::string& method, const std::string& callback, const std::string& payload);

    const std::vector<HostCall>& calls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<HostCall> callsOf(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // Delivers what was queued before this frame; installed as a frame hook by the bridge.
    void pump(const Deliver& deliver);
    bool hasPending() const { return !pending_.empty(); }

  private:
    struct Pending {
        std::string callback;
        std::string payload;
    };
    std::vector<HostCall> calls_;
    std::map<std::string, std::optional<std::string>> answers_;
    std::map<std::string, bool> failing_;
    std::multimap<std::string, Pending> afterCall_;
    std::deque<Pending> pending_;
    bool storeDialog_ = true;
    void askStandinStore(const std::string& order);
};

// The host in use; the stand-in unless the app set another.
IHostActivity& host();
void setHost(IHostActivity* activity);
// The stand-in, for journeys and tests; null when another host was set.
StandinHost* standinHost();

}  // namespace platform
