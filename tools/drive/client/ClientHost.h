#pragma once
// The client process a journey plays against: the whole client (app::ClientApp) booted headless in stepped
// time, and every player action and question of drive::ClientSide done inside it. The driver reaches it
// through the line protocol of Wire.h; see ChildClient.cpp for the other end.

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Lobby/LobbyDialogStateManager.h"
#include "Settling.h"
#include "app/ClientApp.h"
#include "engine/core/Random.h"
#include "engine/core/StartOver.h"

namespace engine {
class Node;
}

namespace drive {

class ClientHost {
  public:
    ClientHost() = default;
    ClientHost(const ClientHost&) = delete;
    ClientHost& operator=(const ClientHost&) = delete;
    // Unhooks what boot hooked into the process (the log, the toasts, the sounds): they outlive the host.
    ~ClientHost();
    // The stand-in the client plays against, "http://127.0.0.1:PORT": frames then also wait for the pushes that
    // follow its replies. Set before boot; none for another server.
    void setStandin(std::string base) {
        while (!base.empty() && base.back() == '/') base.pop_back();
        standin_ = std::move(base);
    }
    // The greetings a login shows once a day are marked as shown today before the client starts, so that a
    // journey meets the lobby itself; the game's own once-a-day rule then leaves them out. Set before boot.
    void setGreetingsShown(bool shown) { greetingsShown_ = shown; }
    // Holds the stand-in's clock at this client's stepped clock (see drive::ClientStart).
    void setServerClockFollows(bool follows) { serverClockFollows_ = follows; }
    // Boots the client; false (with `error` set) when it cannot start.
    bool boot(const app::Options& options, const std::vector<std::pair<std::string, std::string>>& settings,
              std::string& error);
    // Answers one order; throws std::runtime_error with what went wrong for the driver to show.
    nlohmann::json handle(const nlohmann::json& order);

  private:
    struct Settled {
        bool done = false;
        std::string waiting;  // what was still pending
    };
    void frame();
    // A frame is paced, then worked: pacing holds game time to real time while a transfer is out, work waits
    // for the disk reads in flight and runs the frame.
    void pace();
    // Waits (in real time) until the network has nothing more on its way for the next frame; false when that
    // took longer than a wait may, and the frames are then paced instead.
    bool waitForTheWire();
    // The stand-in's calls in flight and pushes handed out; false when it cannot be asked.
    bool standinStatus(int& inFlight, long long& pushed, long long* now = nullptr) const;
    // A question to the stand-in's control interface over the kept connection: GET without a form, else POST.
    nlohmann::json standinCall(const std::string& verb, const std::string& form) const;
    // Moves the stand-in's clock on to this client's stepped clock, when it follows it.
    void followServerClock();
    // Sets the stepped wall clock to a second (back, as well), and the stand-in's with it when it follows.
    void setClock(long long second);
    void work();
    void awaitReads();
    void runFrame();
    // Real time that leaves out the waits a stepped frame makes for the network and the disk, and the time the
    // machine's other programs kept the thread from running.
    struct Stopwatch {
        std::chrono::steady_clock::time_point began;
        std::chrono::steady_clock::duration waitedBefore;
        Stopwatch();
        double milliseconds() const;
        static std::chrono::steady_clock::duration waitedNow();
    };
    // One frame, paced, and the milliseconds its work took, without its waits.
    double timedFrame();
    // Opens the sample (or the bare screen): {ms: its screen's own opening, madeBefore: the screens made for the
    // first time before it}.
    nlohmann::json timedOpen(const std::string& sample, const std::string& screen);
    void frames(double seconds);
    bool idle(std::string* waiting = nullptr) const;
    Settled settle(double maxSeconds);
    // To the lobby, or with `lobby` false only until the login screen is left.
    nlohmann::json login(double maxSeconds, bool lobby);

    engine::Node* target(const std::string& path) const;
    glm::vec2 tapPoint(const std::string& path) const;
    void tap(const std::string& path);
    void tapAt(glm::vec2 point);
    // What a person sees of the target: {seen, why, rect: [x, y, width, height] in design units}; null when
    // there is no such node.
    nlohmann::json drawn(const std::string& path) const;
    void tapDrawn(const std::string& path);
    void hold(const std::string& path, double seconds);
    void drag(const std::string& path, double dx, double dy);
    void dragBetween(glm::vec2 from, glm::vec2 to);
    void open(const std::string& screen);

    std::unique_ptr<app::ClientApp> app_;
    std::chrono::steady_clock::time_point lastFrame_;
    std::string standin_;
    struct EasyCleanup {
        void operator()(void* easy) const;
    };
    mutable std::unique_ptr<void, EasyCleanup> statusEasy_;  // the connection the status questions go over
    mutable std::string statusBody_;
    bool greetingsShown_ = false;
    bool serverClockFollows_ = false;
    long long serverSecond_ = 0;        // where the stand-in's clock was last set, in seconds since 1970
    bool repliesInLastFrame_ = false;   // the last frame handled replies, so the stand-in may still be pushing
    std::uint64_t answeredBefore_ = 0;  // the HTTP replies handed over before the last frame
    bool settleBegins_ = false;         // a settle's first frame: a push a step sent may still be on its way
    long long pushBaseline_ = 0;        // stand-in pushes that this process never gets (sent before it, or lost)
    bool httpSlow_ = false, downloadSlow_ = false, pushSlow_ = false;
    bool inFrame_ = false;  // inside a frame's work, where no frame may be run  // a wait ran out: paced until it ends
    std::vector<std::string> errors_;
    int logSubscription_ = -1;
    int soundListener_ = -1;
    bool hooked_ = false;
    std::vector<std::string> toasts_;
    std::vector<std::string> sounds_;
    bool watchingPlays_ = false;
    std::vector<std::string> plays_;  // "PATH: what" started on a shown node since they were last asked for
    // The screens shown when the last screen was opened: those still shown after it are left over.
    std::vector<std::string> shownBeforeOpen_;
    // What the client holds of its own that a screen's showing moves on, as the first sample found it and put back
    // before each sample opens, so that a screen opens on what a run of it alone finds, whichever screens came
    // before it (the stand-in's side is put back by the gallery's driver).
    struct SampleStart {
        // How many dialogs the pop-up and the system pop-up layers had added: each dialog's root lies right of the
        // one before, and the text of a root far to the right of the world is placed on pixels a little differently.
        int dialogs = 0;
        int systemDialogs = 0;
        // The lobby hero's conversation: each showing of the lobby offers the next one, and its badge shows that
        // one's state.
        LobbyDialogStateManager::Choice talk;
        // The game's one random source, which effects, picks and the lobby's conversation draw on.
        engine::Random random;
        // The marks the client holds of its own (red dots, summons marked as seen, the tab a scene shows first):
        // every holder that names them is kept, so that a screen that moves one leaves nothing to the next.
        engine::KeptMarks marks;

        static SampleStart now();
        void restore() const;
    };
    std::optional<SampleStart> sampleStart_;
    // The unscaled game time the last screen was opened at (a sample's on its whole second).
    double openedAt_ = 0;
    // What the screen showed when the gallery checked its picture, and the game time then.
    ScreenState pictureState_;
    double pictureTime_ = 0;
};

void applySetting(const std::string& name, const std::string& value);

}  // namespace drive
