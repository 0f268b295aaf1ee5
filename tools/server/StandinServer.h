#pragma once
// The stand-in game, version and log server on loopback: it answers calls from its reply book, serves downloads
// from a folder, records every request, and takes orders under /_control/ (see StandinControl for the client).
// It has no game rules. Tests make one in-process on port 0; corvala-server wraps one in a program.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Account.h"
#include "Faults.h"
#include "PushSide.h"
#include "ReplyBook.h"
#include "RequestLog.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

// The moment the stand-in's tests start its clock at, the gallery's: 2026-06-15T10:00:00Z, a weekday morning far
// from a day's turn, so that a case that moves the clock hours on sees the same days whenever it runs.
inline constexpr int64_t kTestClockStart = 1781517600;

struct StandinOptions {
    // Reply folders; a folder given later is tried before those given earlier.
    std::vector<std::filesystem::path> replyFolders;
    // Plain downloads (patches, extra packs); none: every GET gets 404.
    std::optional<std::filesystem::path> filesFolder;
    uint16_t port = 0;
    // The push side to use; none: the linked push library's (makePushSide).
    std::unique_ptr<PushSide> pushSide;
    // One line per call on stderr: what came and which rule answered.
    bool logCalls = false;
    // "unanswered: NAME" on stderr the first time a game call finds no rule, or only a catch-all refusal that is
    // not meant, so a missing reply file or rule shows.
    bool logUnanswered = true;
    // Where the accounts are kept (DIR/accounts/UID.json); none: in memory only.
    std::optional<std::filesystem::path> dataFolder;
    // The moment (seconds since 1970, UTC) the clock shows as the server is made, from where it runs on; none: the
    // wall clock's. Tests name one, so that what they see does not hang on the time of day they run at.
    std::optional<int64_t> clockStart;
};

class StandinServer {
  public:
    // Reads the reply folders; throws ReplyError naming file and line.
    explicit StandinServer(StandinOptions options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own. Throws std::runtime_error when a port cannot open.
    void start();
    // Stops serving; also reached through /_control/stop. Safe to call more than once.
    void stop();
    // Blocks until the server has stopped.
    void wait();

    uint16_t port() const { return port_; }
    std::string baseUrl() const;
    PushSide::Ports pushPorts() const;
    // "http=P tcp=P kcp=P legacy=P": the line the program prints and writes to its port file.
    std::string portLine() const;

    ReplyBook& replies() { return replies_; }
    AccountBook& accounts() { return accounts_; }
    RequestLog& requests() { return requests_; }
    // The server's "now": the wall clock (moved to the clock's start, when one is given) moved by the offset the
    // driver set.
    int64_t nowSeconds() const;
    // What the tokens of a reply stand for now.
    RenderContext renderContext() const;
    void setClockOffset(int64_t seconds) { clockOffset_ = seconds; }
    int64_t clockOffset() const { return clockOffset_; }
    // Stops the clock where it is (it then moves only by the offset; stopped already, it stays where it was
    // stopped), or lets it follow the wall clock again.
    void stopClock(bool stop);
    // Pushes an encoded message to `uid` (everyone when empty); returns how many users it reached.
    int push(const std::string& uid, int32_t code, const Payload& payload);
    // The game calls that no rule answered (they got the empty success), by path, and those that only a rule not
    // written for them answered, by path and the fields the path's rules select on: a catch-all refusal not
    // written down as meant ("PATH task_id=3 (to the refusal at FILE:LINE)"), a rule written for another
    // player's account ("PATH (of uid 8, to the rule for uid 7 at FILE:LINE)") and, on a path that changes the
    // account, a success that moves nothing and is not meant ("PATH (to the success that moves nothing at
    // FILE:LINE)"): each once, sorted.
    std::vector<std::string> unanswered() const;
    // Spoils that share of the game calls from now on (see FaultPlan); a rate of 0 answers every call soundly.
    void setFaults(uint64_t seed, double rate) { faults_.arm(seed, rate); }
    // Waits until no call is being answered, each answered call's pushes out with it; false when calls are still
    // being answered after `limit`.
    bool awaitSettled(std::chrono::milliseconds limit);

  private:
    // A call's place in its account's order: the account's calls reply, and push, in the order they moved it, so
    // that a call's pushes are out before the next call's reply. Taken where the answer is made, under the
    // account's lock; its turn ends when it is dropped, after its pushes have gone.
    class PushTurn {
      public:
        PushTurn(StandinServer& server, std::string uid, uint64_t place)
            : server_(server), uid_(std::move(uid)), place_(place) {}
        PushTurn(const PushTurn&) = delete;
        PushTurn& operator=(const PushTurn&) = delete;
        ~PushTurn();
        // Blocks until every earlier call of the account has sent its pushes.
        void await();

      private:
        StandinServer& server_;
        std::string uid_;
        uint64_t place_;
    };
    struct PushOrder {
        uint64_t taken = 0;  // places handed out
        uint64_t done = 0;   // places whose calls have replied and pushed, all before `done` among them
    };
    std::shared_ptr<PushTurn> takePushTurn(const std::string& uid);

    void route();
    void answerCall(const httplib::Request& request, httplib::Response& response);
    void serveFile(const httplib::Request& request, httplib::Response& response);
    void control(const std::string& verb, const httplib::Request& request, httplib::Response& response);
    // Answers in place of the rule when the fault spoils the call; false when the call is answered as usual.
    bool spoil(Fault fault, const std::optional<ReplyRule>& rule, httplib::Response& response);
    struct ReadyPush {
        std::string uid;
        int32_t code = 0;
        std::string payload;  // Base64
        std::string origin;
    };
    struct Answer {
        std::string body;
        std::vector<ReadyPush> pushes;
    };
    // The player a call comes from: the uid it sends, else, for a call that names nobody, the player last heard
    // from (none before the first); empty for a call without an account.
    std::string playerOf(const FormFields& fields);
    // The reply and its pushes, with what the rule does to the account of the caller, uid, done first.
    Answer prepare(const ReplyRule& rule, const FormFields& fields, const std::string& uid);
    AccountValues seedAccount(const std::string& uid);
    // Builds uid's login replies (those that start an account) as their first call gets them, for `visit`; with
    // `account`, their tokens read it (a hero the account has gained is listed), else they read none.
    void readLogin(const std::string& uid,
                   const std::function<void(const char* path, const google::protobuf::Message&)>& visit,
                   const Account* account = nullptr);
    // The record of hero `hid` as uid's login replies give it with the account as it stands, for a sync block; none
    // when they do not list it.
    std::unique_ptr<google::protobuf::Message> heroRecord(const Account& account, const std::string& hid);
    void sendPushes(const std::vector<ReadyPush>& pushes);
    // The call counts of the data folder, read at start and written after every call.
    std::optional<std::filesystem::path> callCountsFile() const;
    void readCallCounts();
    void saveCallCounts();
    // Names the call of player uid when no rule answered it, or only one no rule was written for: a catch-all
    // refusal not meant, a rule written for another player's account, or, on a path that changes the account, a
    // success that moves nothing and is not meant.
    void noteUnanswered(const std::string& path, const FormFields& fields, const std::string& uid,
                        const std::optional<ReplyRule>& rule);
    void logCall(const char* method, const std::string& path, const FormFields& fields, const std::string& answer);

    StandinOptions options_;
    ReplyBook replies_;
    AccountBook accounts_;
    RequestLog requests_;
    FaultPlan faults_;
    std::unique_ptr<PushSide> push_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};  // the library's loop returned
    uint16_t port_ = 0;
    int listenSocket_ = -1;   // the HTTP side's listening socket, once bound
    int64_t startShift_ = 0;  // how far the clock's start lies from the wall clock; set once
    std::atomic<int64_t> clockOffset_{0};
    std::atomic<int64_t> stoppedAt_{0};  // the wall clock when stopped; 0: it runs
    // When the world started, for $started: the clock at the first call it answered (0: none yet), kept beside
    // the call counts, so that a young server opened a while before is as old at every login.
    std::atomic<int64_t> started_{0};
    std::atomic<int> inFlight_{0};
    std::mutex settleMutex_;
    std::condition_variable settled_;  // inFlight_ went down, under settleMutex_
    std::mutex pushOrderMutex_;
    std::condition_variable pushOrderMoved_;
    std::map<std::string, PushOrder> pushOrder_;  // by uid, under pushOrderMutex_
    std::atomic<int64_t> pushesSent_{0};          // pushes handed to a connection, every one counted
    std::mutex lastPlayerMutex_;
    std::string lastPlayer_;  // the uid of the last call that sent one, under lastPlayerMutex_
    mutable std::mutex logMutex_;
    std::set<std::string> unanswered_;  // under logMutex_
    std::mutex callsFileMutex_;
    std::mutex stopMutex_;
    std::condition_variable stopDone_;
    bool stopping_ = false;
    bool stopped_ = false;
};

}  // namespace standin
