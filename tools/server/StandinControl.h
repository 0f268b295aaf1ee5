#pragma once
// The client of the stand-in's control interface: how the journey driver and tests script a running stand-in
// (replies, failures, drops, pushes, its clock) and read back the requests it received.
// Every call blocks until the stand-in answers and throws ControlError when it refuses or cannot be reached.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RequestLog.h"

namespace httplib {
class Client;
}

namespace standin {

class ControlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StandinStatus {
    uint16_t http = 0, tcp = 0, kcp = 0, legacy = 0;
    int inFlight = 0;    // calls being answered right now
    int64_t last = 0;    // sequence number of the last recorded request
    int64_t now = 0;     // the stand-in's clock, in seconds
    int64_t pushed = 0;  // pushes handed to a connection since the start, one per connection reached
};

class StandinControl {
  public:
    // `base` is the stand-in's address, "http://127.0.0.1:PORT", with or without a trailing slash.
    explicit StandinControl(std::string base);
    ~StandinControl();

    // Answers later calls of `path` by `rule`, written as in a reply file after "#! reply"
    // ("[@N] [field=value...] ACTION"), optionally followed by "#! push" lines.
    void reply(std::string_view path, std::string_view rule);
    void fail(std::string_view path, uint32_t code, std::string_view message = {});
    void drop(std::string_view path);
    // Forgets the run-time rules of `path` (of every path when empty): the reply files answer again.
    void clear(std::string_view path = {});
    // Pushes "TYPE { fields }" with push code `code` to `uid` (empty: everyone). Returns the users reached.
    int push(int32_t code, std::string_view message, std::string_view uid = {});
    // Loses the push connections of `uid` (empty: everyone), as a failing network would; with `halt` the
    // server ends them in order instead, which sends the player off.
    void disconnect(std::string_view uid = {}, bool halt = false);
    std::vector<RecordedRequest> requests(int64_t since = 0);
    StandinStatus status();
    // The paths of game calls that no rule answered since the start or the last reset, each once, sorted.
    std::vector<std::string> unanswered();
    // Moves the stand-in's clock; returns its new "now".
    int64_t advanceClock(int64_t seconds);
    // Stops the clock (it then moves only when advanced), or lets it follow the wall clock again.
    void stopClock(bool stop);
    // Spoils that share (0 to 1) of later game calls, chosen by the seed: refused, dropped, late, empty or cut
    // short. A rate of 0 answers soundly again.
    void faults(uint64_t seed, double rate);
    // Answers every later game call that no fault spoils at its defaults: a success with empty texts, zeros and
    // empty lists. False answers soundly again.
    void defaults(bool on);
    void reset();
    void stop();
    // The account of `uid`: its values by name ("1:2" the gems, "arena.fights_left", ...); with `names`, only
    // the values of those names (a name the account holds no number for is left out).
    std::map<std::string, int64_t> account(std::string_view uid, const std::vector<std::string>& names = {});

  private:
    std::string call(const std::string& verb, const FormFields& fields);

    std::unique_ptr<httplib::Client> client_;
};

// "text" with quotes and backslashes escaped, as the reply syntax reads a quoted text.
std::string quoteText(std::string_view text);

}  // namespace standin
