// The client side of the driver: the whole client runs in a process of its own (corvala-drive-client, beside
// this program), which the driver orders about over two pipes (Wire.h). A process per run keeps every
// process-wide singleton fresh, so a restart is simply a new process on the same data folder, while the
// stand-in, which lives in the driver, keeps its rules, call counts and record across it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fstream>
#include <sstream>

#include "ClientSide.h"
#include "Wire.h"

// Turns each driver call into one JSON order written to the child process's pipe, then blocks for
// the one-line reply, whose value becomes the return value. Spawning, ordering and ending share
// one state: the process id, two pipe ends and a read buffer. A process id of zero means no
// client, and an order then throws. A reply carrying an error throws ClientError and leaves the
// process running, while a dead or hung process is reaped first and reported as ClientLost.
// `start` has to come first, because it fills in the paths and settings that every later spawn
// reuses.
extern char** environ;

namespace drive {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Fixed when the driver is compiled, so the source tree must still be at that path at run time:
// the sample settings are read from it and the packer is pointed at it.
const char* const kSourceDir = CORVALA_SOURCE_DIR;
constexpr const char* kPortToken = "@HTTP_PORT@";
// Contains kPortToken, which is why writeSettings must replace this whole address before the bare
// token.
constexpr const char* kSampleAddress = "http://127.0.0.1:@HTTP_PORT@";
// Restarts the game may ask for within one settling before the driver calls it a loop.
constexpr int kMaxRestartsPerSettle = 3;
// Game time the login may take to reach the lobby.
constexpr double kLoginSeconds = 10;

// posix_spawn does no PATH search, so callers need a full path. It comes from the running
// executable's own folder, or from the current directory when the /proc link cannot be read.
fs::path besideMe(const std::string& program) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path() : self.parent_path()) / program;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty: an empty string matches at every position and the loop
    // would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Takes the raw status from waitpid, not an exit code: a process ended by SIGKILL reads "killed by
// signal 9", one that returned 3 reads "exit code 3".
std::string exitText(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// Whether `fd` has something to read (or was closed) within `seconds` of real time.
bool readableWithin(int fd, double seconds) {
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so a poll cut short by a signal goes round again with only the
    // time that remains, not the full wait.
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watch{fd, POLLIN, 0};
        // Time already past is clamped to 0, which still makes one poll that does not block, so
        // data that is already waiting is found even with `seconds` at 0. The upper bound keeps a
        // huge wait from overflowing poll's int.
        int ready = poll(&watch, 1, static_cast<int>(std::clamp<long long>(left, 0, INT32_MAX)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;  // let the read report it
        if (left <= 0) return false;
    }
}

// Runs a program to its end, its report on standard output dropped; its exit status.
int runQuietly(const std::vector<std::string>& args) {
    // The pointers lead into the strings of `args`, which outlive the spawn; the const_cast is
    // there only because posix_spawn's signature wants char*.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected, and only in the child, so what the program writes to
    // standard error still reaches the driver's own.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 stands for a program that did not start. A caller comparing with 0 thus catches a failed
    // start, a non-zero exit and death by signal alike.
    if (failed) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Orders and answers alternate strictly: one line out, one line back, the next order only after
// that. An answer has no number to match it to its order, so an order written without reading its
// answer would shift every later reply by one.
class ChildClient : public ClientSide {
  public:
    // Writing to the pipe of a client that has died would otherwise raise SIGPIPE and kill the
    // driver. With the signal ignored the write fails instead, and `order` reports the loss. The
    // setting holds for the whole driver process.
    ChildClient() { signal(SIGPIPE, SIG_IGN); }
    ~ChildClient() override { end(); }

    void start(const ClientStart& start) override {
        start_ = start;
        // Copied to a list of its own because `set` adds to it during the run, and `spawn` hands
        // the whole list to each new process.
        settings_.assign(start.settings.begin(), start.settings.end());
        // The content and the settings file go beside the data folder. `dataDir` must not end in a
        // slash, since the parent of "run/data/" is "run/data" and both would then land inside it.
        fs::path work = start.dataDir.parent_path();
        // The packed folder is stored back into `start_`, so a restart uses it again without
        // packing a second time.
        if (start_.contentDir.empty()) start_.contentDir = packSampleContent(work / "content");
        settingsFile_ = work / "settings.json";
        writeSettings();
        spawn();
    }

    void stop() override {
        if (pid_ <= 0) return;
        try {
            order({{"op", "stop"}});
        } catch (const ClientError&) {
            // Already gone: what it died of was reported by the order that found out.
        }
        // Needed after a clean stop to close the pipes and reap the process. If the order already
        // found the client dead, `end` has run once and this second call does nothing.
        end();
    }

    void restart() override {
        stop();
        spawn();
    }

    void limitOrders(double realSeconds) override {
        limit_ = realSeconds;
        // One absolute deadline shared by all the orders that follow, not an allowance for each. A
        // limit of 0 or less switches it off, as `answer` tests for a positive one.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(realSeconds));
    }

    bool settle(double maxSeconds) override {
        for (int restarts = 0;; ++restarts) {
            json answer = order({{"op", "settle"}, {"max", maxSeconds}});
            if (answer.value("restart", false)) {
                // Three restarts are carried out and the fourth request throws. Each new process
                // gets the full `maxSeconds` again, so a call may take up to four times that in
                // game time.
                if (restarts == kMaxRestartsPerSettle) throw ClientError("the client keeps asking to restart");
                restart();
                continue;
            }
            if (answer.value("settled", false)) return true;
            // Failure to settle is an exception naming what was still awaited, so this
            // implementation returns nothing but true.
            throw ClientError("the network did not settle within " + number(maxSeconds) +
                              " s of game time: " + answer.value("waiting", std::string("something")) + " still");
        }
    }

    void advance(double seconds) override { order({{"op", "advance"}, {"seconds", seconds}}); }
    void setClock(std::int64_t second) override { order({{"op", "set-clock"}, {"second", second}}); }
    void login() override { order({{"op", "login"}, {"max", kLoginSeconds}}); }
    // The same order as `login`, with "lobby" sent as false.
    void enter() override { order({{"op", "login"}, {"max", kLoginSeconds}, {"lobby", false}}); }
    void tap(const std::string& target) override { order({{"op", "tap"}, {"target", target}}); }
    void hold(const std::string& target, double seconds) override {
        order({{"op", "hold"}, {"target", target}, {"seconds", seconds}});
    }
    void drag(const std::string& target, double dx, double dy) override {
        order({{"op", "drag"}, {"target", target}, {"dx", dx}, {"dy", dy}});
    }
    void type(const std::string& target, const std::string& text) override {
        order({{"op", "type"}, {"target", target}, {"text", text}});
    }
    void back() override { order({{"op", "back"}}); }
    void tapAt(double x, double y) override { order({{"op", "tap-at"}, {"x", x}, {"y", y}}); }
    void tapAtDesign(double x, double y) override { order({{"op", "tap-at"}, {"x", x}, {"y", y}, {"design", true}}); }
    void dragAtDesign(double x, double y, double dx, double dy) override {
        order({{"op", "drag-at"}, {"x", x}, {"y", y}, {"dx", dx}, {"dy", dy}, {"design", true}});
    }
    void awaitPushLinkDown(double maxSeconds) override { order({{"op", "await-link-down"}, {"max", maxSeconds}}); }
    void tapDrawn(const std::string& target) override { order({{"op", "tap-drawn"}, {"target", target}}); }
    std::optional<Drawn> drawn(const std::string& target) override {
        json shown = order({{"op", "drawn"}, {"target", target}});
        // A null answer becomes nullopt. "rect" and "box" may each be missing from an answer that
        // is not null, and the matching fields then keep the defaults of Drawn.
        if (shown.is_null()) return std::nullopt;
        Drawn out;
        out.seen = shown.value("seen", false);
        out.why = shown.value("why", "");
        if (shown.contains("rect")) {
            const json& r = shown["rect"];
            out.x = r[0], out.y = r[1], out.width = r[2], out.height = r[3];
        }
        if (shown.contains("box")) {
            const json& b = shown["box"];
            out.boxX = b[0], out.boxY = b[1], out.boxWidth = b[2], out.boxHeight = b[3];
        }
        return out;
    }
    void dragAt(double x, double y, double dx, double dy) override {
        order({{"op", "drag-at"}, {"x", x}, {"y", y}, {"dx", dx}, {"dy", dy}});
    }
    std::vector<TouchPoint> touchables() override { return points("touchables"); }
    std::vector<TouchPoint> pressables() override { return points("buttons"); }
    std::pair<double, double> screenSize() override {
        json size = order({{"op", "screen-size"}});
        return {size.at(0).get<double>(), size.at(1).get<double>()};
    }
    void open(const std::string& screen, bool withSample) override {
        order({{"op", "open"}, {"screen", screen}, {"sample", withSample}});
    }
    void openFirstScreen() override { open("LobbyUIScene", false); }
    double openingSeconds(const std::string& screen) override {
        return order({{"op", "opening"}, {"screen", screen}}).get<double>();
    }
    double advanceFromOpening(double seconds) override {
        return order({{"op", "advance-from-opening"}, {"seconds", seconds}}).get<double>();
    }
    std::vector<std::string> screenClasses() override {
        return order({{"op", "classes"}}).get<std::vector<std::string>>();
    }
    void closeScreens() override { order({{"op", "close-all"}}); }
    std::vector<std::pair<std::string, std::string>> galleryCheck(const std::string& screen) override {
        return findings(order({{"op", "gallery-check"}, {"screen", screen}}));
    }
    std::vector<std::pair<std::string, std::string>> galleryStillSettling(const std::string& screen) override {
        return findings(order({{"op", "gallery-settling"}, {"screen", screen}}));
    }
    static std::vector<std::pair<std::string, std::string>> findings(const json& answer) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& finding : answer)
            out.emplace_back(finding.at("node").get<std::string>(), finding.at("fault").get<std::string>());
        return out;
    }
    // The callback's one text: the arguments joined by spaces.
    void host(const std::string& name, const std::vector<std::string>& args) override {
        std::string payload;
        // The space depends on the payload so far being non-empty, so an empty first argument
        // leaves no trace: {"", "a"} gives "a", while {"a", "", "b"} gives "a", two spaces and
        // "b".
        for (const auto& arg : args) payload += (payload.empty() ? "" : " ") + arg;
        order({{"op", "host"}, {"name", name}, {"payload", payload}});
    }
    void set(const std::string& name, const std::string& value) override {
        // Recorded before the order goes out, so the setting reaches the next process even if this
        // one fails on it. A name set twice stays in the list twice, the later value after the
        // earlier.
        settings_.emplace_back(name, value);  // kept for the runs after a restart
        order({{"op", "set"}, {"name", name}, {"value", value}});
    }

    bool screenShown(const std::string& screen) override {
        return order({{"op", "screen"}, {"name", screen}}).get<bool>();
    }
    bool quitRequested() override { return order({{"op", "quit"}}).get<bool>(); }
    std::string shownScreens() override { return order({{"op", "screens"}}).get<std::string>(); }
    std::uint64_t framesRun() override { return order({{"op", "frames"}}).get<std::uint64_t>(); }
    std::optional<std::string> text(const std::string& target) override {
        json shown = order({{"op", "text"}, {"target", target}});
        if (shown.is_null()) return std::nullopt;
        return shown.get<std::string>();
    }
    std::optional<std::vector<std::string>> shownTexts(const std::string& target) override {
        json shown = order({{"op", "shown-texts"}, {"target", target}});
        if (shown.is_null()) return std::nullopt;
        return shown.get<std::vector<std::string>>();
    }
    std::optional<bool> visible(const std::string& target) override {
        json shown = order({{"op", "visible"}, {"target", target}});
        if (shown.is_null()) return std::nullopt;
        return shown.get<bool>();
    }
    // Toasts and sounds of every run, so the driver's place in them survives a restart.
    std::vector<std::string> toasts() override { return seen(toasts_, "toasts"); }
    std::vector<std::string> sounds() override { return seen(sounds_, "sounds"); }
    // Host calls of every run, like toasts.
    std::vector<HostCall> hostCalls() override {
        // With no process running, what was read last is still returned, so the calls can be
        // looked at after `stop`. `seen` follows the same pattern for the lists of strings.
        if (pid_ > 0) {
            hostCalls_.now.clear();
            for (const auto& call : order({{"op", "host calls"}}))
                hostCalls_.now.push_back({call.at("name"), call.at("args").get<std::vector<std::string>>()});
        }
        std::vector<HostCall> all = hostCalls_.earlier;
        all.insert(all.end(), hostCalls_.now.begin(), hostCalls_.now.end());
        return all;
    }
    std::vector<std::string> takePlays() override {
        if (pid_ <= 0) return {};
        return order({{"op", "plays"}}).get<std::vector<std::string>>();
    }
    std::vector<std::string> takeErrors() override {
        if (pid_ <= 0) return {};
        return order({{"op", "errors"}}).get<std::vector<std::string>>();
    }
    std::string tree(const std::string& root) override {
        // A missing client or a failed order comes back as text here rather than as an exception,
        // so a caller can put the result straight into a report.
        if (pid_ <= 0) return "(the client is not running)\n";
        try {
            return order({{"op", "tree"}, {"root", root}}).get<std::string>();
        } catch (const ClientError& e) {
            return std::string(e.what()) + "\n";
        }
    }
    bool screenshot(const fs::path& file) override {
        if (pid_ <= 0) return false;
        std::error_code ec;
        // Made absolute first because a bare "shot.png" has an empty parent path. An error in
        // creating the folder is dropped.
        fs::create_directories(fs::absolute(file).parent_path(), ec);
        try {
            return order({{"op", "shot"}, {"file", fs::absolute(file).string()}}).get<bool>();
        } catch (const ClientError&) {
            return false;
        }
    }

    TimedOpening timedOpening(const std::string& screen) override {
        // The same "open" order as `open` with the sample, but with "timed" added, which makes the
        // answer an object instead of one to be ignored.
        json out = order({{"op", "open"}, {"screen", screen}, {"sample", true}, {"timed", true}});
        return {out.at("ms").get<double>(), out.at("madeBefore").get<std::vector<std::string>>()};
    }
    std::vector<double> frameTimes(int frames) override {
        return order({{"op", "frame-times"}, {"frames", frames}}).get<std::vector<double>>();
    }
    Memory memory() override {
        json now = order({{"op", "memory"}});
        return {now.at("rss").get<double>(), now.at("peak").get<double>(), now.value("cpu", 0.0),
                now.value("sight", 0.0)};
    }

  private:
    template <class T>
    struct Seen {
        // `now` is replaced whole at each read, because the client reports the full list of its
        // own run. Unless it is moved here before a new process is read, the first read after a
        // restart would overwrite it.
        std::vector<T> earlier;  // of runs before a restart
        std::vector<T> now;
        void carryOver() {
            earlier.insert(earlier.end(), now.begin(), now.end());
            now.clear();
        }
    };

    // A stream drops trailing zeros, so 30.0 reads "30" in messages where std::to_string would
    // give "30.000000".
    static std::string number(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    void writeSettings() {
        std::ifstream in(fs::path(kSourceDir) / "content" / "settings.sample.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string server = start_.server;
        while (!server.empty() && server.back() == '/') server.pop_back();
        std::string port = server.substr(server.rfind(':') + 1);
        // The inner call must run first. Filling in the port token beforehand would turn the
        // sample address into a plain one that no longer matches, and the server's own address
        // would never be put in.
        std::string settings = replaceAll(replaceAll(text.str(), kSampleAddress, server), kPortToken, port);
        std::ofstream(settingsFile_) << settings;
    }

    void spawn() {
        int orders[2], answers[2];
        if (pipe(orders) != 0 || pipe(answers) != 0) throw ClientError("no pipes for the client process");
        // The driver's two ends must not pass to the child. A child holding the write end of its
        // own orders pipe would never see end of input when the driver closes it. The other two
        // ends stay inheritable, and their numbers are passed as arguments.
        fcntl(orders[1], F_SETFD, FD_CLOEXEC);
        fcntl(answers[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> args = {besideMe("corvala-drive-client").string(),
                                         "--orders",
                                         std::to_string(orders[0]),
                                         "--answers",
                                         std::to_string(answers[1]),
                                         "--data-dir",
                                         start_.dataDir.string(),
                                         "--content",
                                         start_.contentDir.string(),
                                         "--settings",
                                         settingsFile_.string(),
                                         "--standin",
                                         start_.server};
        if (start_.greetingsShown) args.insert(args.end(), {"--greetings", "shown"});
        if (start_.serverClockFollows) args.insert(args.end(), {"--server-clock", "follows"});
        if (!start_.language.empty()) args.insert(args.end(), {"--language", start_.language});
        for (const auto& [name, value] : settings_) args.insert(args.end(), {"--set", name + "=" + value});
        // Built only once `args` is complete, since a later insert could move the strings and
        // leave these pointers dangling.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int failed = posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ);
        close(orders[0]);
        // The driver must drop its copy of the child's write end; otherwise a read would never
        // report end of file after the child dies.
        close(answers[1]);
        ordersFd_ = orders[1];
        answersFd_ = answers[0];
        // Bytes left from an earlier process would otherwise be taken for this one's first answer.
        buffer_.clear();
        if (failed) {
            // The process id is not meaningful after a failed spawn, so it is cleared before
            // `end`, which then closes the pipes without waiting for anything. That is why the
            // descriptors are stored before this check.
            pid_ = 0;
            end();
            throw ClientLost("the client program " + args[0] + " could not be started");
        }
        toasts_.carryOver();
        sounds_.carryOver();
        hostCalls_.carryOver();
        // The client sends one line unasked when it is up. Reading it here keeps orders and
        // answers in step, and makes a failure during start-up throw from `start` or `restart`.
        answer("start-up");
    }

    // The nodes an order of that kind lists, with where a touch meets each.
    std::vector<TouchPoint> points(const char* op) {
        std::vector<TouchPoint> out;
        // Path and position are required. A node whose answer does not mention "enabled" counts as
        // enabled; the other extras default to false or empty.
        for (const auto& t : order({{"op", op}}))
            out.push_back({t.at("path"), t.at("x").get<double>(), t.at("y").get<double>(), t.value("enabled", true),
                           t.value("dotted", false), t.value("label", std::string()), t.value("accent", false)});
        return out;
    }

    json order(const json& what) {
        if (pid_ <= 0) throw ClientLost("the client is not running");
        // dump() without an indent escapes line breaks inside strings, so typed text containing
        // one still travels as a single line. It throws on text that is not valid UTF-8.
        if (!wire::writeLine(ordersFd_, what.dump())) lost(what.value("op", ""));
        return answer(what.value("op", ""));
    }

    json answer(const std::string& op) {
        // A whole line may already be in the buffer, and polling the pipe would not show it, so
        // the wait is skipped in that case.
        if (buffer_.find('\n') == std::string::npos) {
            const double left =
                limit_ > 0 ? std::chrono::duration<double>(deadline_ - std::chrono::steady_clock::now()).count() : 0;
            // The nearer of the two bounds applies. With a watchdog of 30 s and 12 s left of the
            // limit, the wait is 12 s and the limit is blamed; with 50 s left, the watchdog's 30 s
            // apply. With neither set, the read below blocks until the client answers or ends.
            const bool limited = limit_ > 0 && (start_.watchdogSeconds <= 0 || left < start_.watchdogSeconds);
            const double wait = limited ? std::max(left, 0.0) : start_.watchdogSeconds;
            if ((limited || wait > 0) && !readableWithin(answersFd_, wait)) {
                // Hung: ended hard, since it takes no more orders.
                kill(pid_, SIGKILL);
                // After the kill, so that the wait inside returns; a hung process would not leave
                // just because its pipes closed.
                end();
                throw ClientLost(limited ? "ran past its limit of " + number(limit_) + " s, still in " + op
                                         : "the client hung: no answer to " + op + " within " +
                                               number(start_.watchdogSeconds) + " s");
            }
        }
        auto line = wire::readLine(answersFd_, buffer_);
        if (!line) lost(op);
        // Parsing without exceptions yields a discarded value, so stray output is reported
        // together with the order it answered. The process stays up in this case.
        json reply = json::parse(*line, nullptr, false);
        if (reply.is_discarded()) throw ClientError("the client answered " + op + " with: " + *line);
        if (reply.contains("error")) throw ClientError(reply["error"].get<std::string>());
        // An answer without a value becomes null, which orders such as "tap" ignore and queries
        // such as `text` turn into nullopt.
        return reply.value("value", json());
    }

    [[noreturn]] void lost(const std::string& op) {
        // Ending comes first because the exit status is known only once the process is reaped. It
        // also clears the process id, so later orders fail at once with "not running".
        int status = end();
        throw ClientLost("the client process ended during " + op + " (" + exitText(status) + ")");
    }

    std::vector<std::string> seen(Seen<std::string>& list, const char* op) {
        if (pid_ > 0) list.now = order({{"op", op}}).get<std::vector<std::string>>();
        std::vector<std::string> all = list.earlier;
        all.insert(all.end(), list.now.begin(), list.now.end());
        return all;
    }

    // Closes the pipes and waits for the process; its exit status.
    int end() {
        // The pipes close before the wait, so a client still reading orders meets end of input.
        // Waiting first could block both sides for good.
        if (ordersFd_ >= 0) close(ordersFd_);
        if (answersFd_ >= 0) close(answersFd_);
        // Resetting the descriptors makes a second call harmless: the system may have given the
        // same numbers to other files by then, and closing them again would hit those.
        ordersFd_ = answersFd_ = -1;
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

    ClientStart start_;
    std::vector<std::pair<std::string, std::string>> settings_;
    fs::path settingsFile_;
    // 0 when no process runs; the guards and `end` go by this value.
    pid_t pid_ = 0;
    int ordersFd_ = -1;
    int answersFd_ = -1;
    // Keeps what was read from the pipe beyond the line last returned, so it belongs to one
    // process and is cleared at each spawn.
    std::string buffer_;
    double limit_ = 0;  // limitOrders
    // Has a meaning only while `limit_` is positive.
    std::chrono::steady_clock::time_point deadline_;
    Seen<std::string> toasts_;
    Seen<std::string> sounds_;
    Seen<HostCall> hostCalls_;
};

}  // namespace

fs::path packSampleContent(const fs::path& out) {
    // The raw wait status is enough here, as only 0 means that the packer ran and ended well.
    int status = runQuietly({besideMe("corvala-pack").string(), "--source", kSourceDir, "--out", out.string()});
    if (status != 0) throw ClientError("packing the sample content into " + out.string() + " failed");
    return out;
}

std::unique_ptr<ClientSide> makeClientSide() { return std::make_unique<ChildClient>(); }

}  // namespace drive
