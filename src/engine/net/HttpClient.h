#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpFilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::vector<uint8_t> bytes;
};

// The most a reply body may hold by default, as it arrives and after any content encoding is undone: a small
// gzip body that inflates past it would otherwise fill the memory.
inline constexpr size_t kHttpMaxBodyBytes = 32u << 20;

struct HttpRequest {
    enum class Method { Get, PostForm, PostMultipart };
    Method method = Method::Get;
    std::string url;
    HttpFields form;                          // PostForm
    HttpFilePart file;                        // PostMultipart
    size_t maxBodyBytes = kHttpMaxBodyBytes;  // a longer reply body fails the transfer, and no more is read
};

// ok is false when the transfer failed (no connection, failed lookup, time-out) or the status is 400 or above;
// error then says why. A status below 400 is passed on whatever the body holds.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::vector<uint8_t> body;
    std::string error;
};

// Many HTTP transfers at once without blocking: start() returns at once, and poll(), called once per frame,
// moves every transfer on and runs the callbacks of those that finished, on the polling thread, in the order
// their requests were started. Connections to the same host are kept alive and reused.
class HttpClient {
  public:
    using Done = std::function<void(HttpResult&& result)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A transfer taking longer than the whole time-out fails; so does a connect taking longer than its own.
    void setTimeouts(std::chrono::milliseconds whole, std::chrono::milliseconds connect);
    void start(HttpRequest request, Done done);
    void poll();
    size_t inFlight() const;
    // Drops every transfer in flight and every reply not yet handed over, closing their connections: no callback
    // of theirs runs, not even one left in the poll under way. For the end of a run, whose callbacks would reach
    // what it made and is gone.
    void cancelAll();
    // Transfers in flight in every client of the process, for a test driver that waits for the network to settle.
    static size_t inFlightEverywhere();
    // For a test driver that steps time: moves every client's transfers on, without running a callback, until
    // none is still on the wire (their callbacks then run at the next poll, in the order the requests were
    // started); false when `until` came first.
    static bool finishOnTheWireEverywhere(std::chrono::steady_clock::time_point until);

    // application/x-www-form-urlencoded body of the fields, in their order.
    static std::string formEncode(const HttpFields& fields);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
