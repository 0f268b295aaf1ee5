#pragma once
// One HTTP GET that the caller polls once per frame: progress, bytes received so far, done, error text and the
// body. Only http and https addresses are fetched. An HTTP status of 400 or above is an error, and so is a
// transfer that brings no byte for kStallSeconds, as a phone's own download gives up on a dead connection.
// Dropping the object cancels the transfer. Transfers move on in the engine's update phase.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel {

class WebRequest {
  public:
    static constexpr long kStallSeconds = 60;

    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const;
    bool isDone() const;
    // Empty while running and on success.
    const std::string& error() const;
    int64_t downloadedBytes() const;
    // 0..1 by the announced length; 0 while the length is unknown.
    float progress() const;
    const std::vector<uint8_t>& data() const;
    std::vector<uint8_t> takeData();

    // Moves every running transfer on; installed as an engine hook on first use, callable from tests.
    static void pollAll();
    // Transfers still running, for the journey driver's pacing.
    static size_t inFlight();
    // Moves the running transfers on, waiting on their sockets, until none is still on the wire or `until` has
    // passed; true when none is. Their ends are taken at the next poll, as usual. For the journey driver, whose
    // game time stands still while a download works.
    static bool finishOnTheWire(std::chrono::steady_clock::time_point until);
    // Requests whose caller still holds them, done or not: a frame task that polls one has not yet seen its end,
    // so the journey driver's settle test waits for these.
    static size_t outstanding();
    // How long a transfer may bring nothing before it fails; tests shorten it.
    static void setStallSeconds(long seconds);

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tavrel
