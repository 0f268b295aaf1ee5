#pragma once
// The monkey: after logging in, random taps, drags, back keys and waits on whatever the client shows, while the
// stand-in spoils a share of its replies and now and then drops the push link. Everything it does follows from
// its seed and what the client shows, so a seed that fails fails again the same way.
//
// It fails on a client that dies, hangs (no answer within the watchdog, or a network that never settles) or is
// left with its input blocked at the end; with sound replies, also on any error the client logs and on any call
// that no rule was written for.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AccountText.h"
#include "ClientSide.h"
#include "StandinControl.h"

namespace drive {

struct MonkeyOptions {
    int steps = 300;
    uint64_t seed = 1;
    // Spoil this share of the replies (0: every reply sound, and any logged error fails the run).
    double faultRate = 0.1;
    // Every reply after the login that no fault spoils comes with its fields at their defaults (empty texts,
    // zeros, empty lists, success), as a server with nothing to say; a login made again, and the start-up before
    // it, get sound replies. With a fault rate of 0 too, an error caught in a screen fails the run, and any other
    // error the client logs is listed.
    bool defaults = false;
    // The new account (passport 2001) from its prologue: the login only enters the game, and the steps play the
    // prologue, the guide and whatever opens after them.
    bool newAccount = false;
    // Steps as a player takes them: seldom a tap beside what a touch reaches, a drag or a wait (the new account's
    // play, held to what a player does); else as a careless hand, that looks for faults, makes them.
    bool asPlayer = false;
    // Game time a step may take to settle.
    double settleSeconds = 30;
    // The client moves the stand-in's clock with its own (drive::ClientStart), waits too; else the waits move it.
    bool serverClockFollows = false;
    // Every step played, one a line, as it is played, and what was shown after it with the client's frame count,
    // then each of the player's actions its calls did ("did: summon"); none when empty.
    std::filesystem::path stepLog;
    // Fail a run that has not done each of these of the player's actions (their names in playerActions()) by its
    // last step.
    std::vector<std::string> expectedActions;
};

// What a player does in the game, as a run counts it: the calls that do it, each a path and, where one path does
// several things, the form field that says which ("lobby/out/batch_operate_mail operate=2" claims the mails).
struct PlayerAction {
    const char* name;
    std::vector<std::string> calls;
};
const std::vector<PlayerAction>& playerActions();
// Their names, in that order: level, dress, buy, use, claim-task, claim-mail, summon, compose, fight.
std::vector<std::string> actionNames();

// A line the game writes to the error log by design, which fails no run, and why it is written.
struct MeantError {
    const char* line;
    const char* reason;
};
const std::vector<MeantError>& meantErrors();

class MonkeyFailure : public std::runtime_error {
  public:
    MonkeyFailure(int step, const std::string& what) : std::runtime_error(what), step(step) {}
    int step;  // 0: before the first step
};

struct MonkeyReport {
    int steps = 0;
    int logins = 0;
    // Errors the client logged under spoilt replies: the text and how often.
    std::map<std::string, int> errors;
    // Lines the game logs as errors by design (meantErrors()), each how often it was logged.
    std::map<std::string, int> meant;
    // The calls that no rule was written for (none answered them, or only a file's catch-all refusal not meant),
    // each once, sorted.
    std::vector<std::string> unanswered;
    // How often each of the player's actions was done, by its name, in the order of playerActions(): judged from
    // the calls the stand-in answered with a success, so a refused level-up is no level.
    std::vector<std::pair<std::string, int>> actions;
    // The actions never done.
    std::vector<std::string> notDone() const;
};

// "level 2, summon 1, fight 4": the actions done, each with its count; "nothing" for none.
std::string describeActions(const MonkeyReport& report);

class Monkey {
  public:
    Monkey(standin::StandinControl& server, ClientSide& client, MonkeyOptions options);

    // Logs in and plays the steps; throws MonkeyFailure at the first fault found.
    MonkeyReport run();
    // The last steps played, oldest first, for a failure's report.
    std::vector<std::string> trail() const;
    // What the run has done so far, for a failure's report too.
    const MonkeyReport& report() const { return report_; }

  private:
    void play(int step);
    // Turns the defaults fault off while the game starts up, and on again once it plays.
    void answerAtDefaults();
    void note(int step, const std::string& what);
    void act(int step);
    void settle(int step);
    void takeErrors(int step);
    // Logs in again on the login screen; under spoilt replies not more often than every few steps.
    void relogin(int step);
    void checkInput();
    // The touchable a tap or a drag picks: the kind of thing tapped (or dragged) least most likely.
    enum class Step { Tap, Drag };
    size_t untried(const std::vector<TouchPoint>& points, Step step);
    // How often the kind of thing `t` is (what its node is and what it shows) was tapped; none while its dot lit
    // since it was last pressed.
    uint64_t timesTapped(const TouchPoint& t) const;
    uint64_t timesDragged(const TouchPoint& t) const;
    // Notes the kinds of thing shown whose red dot lit since they were last seen: they are fresh until pressed.
    void watchDots(const std::vector<TouchPoint>& points);
    bool freshDot(const TouchPoint& t) const;
    // Notes what the screens the last tap opened name (points: what they show), which may list what the account holds.
    void noteListing(const std::vector<TouchPoint>& points);
    // Notes the goods and shards the account holds (account: all it holds), and for each list whether it came to
    // hold a kind of it not held before, or more of one, since the last reading.
    void watchHoldings(const std::map<std::string, int64_t>& account);
    // Notes whether the press of `kind` was refused for what the account lacks (the screens shown before and after
    // it), or not.
    void noteRefusal(const std::string& kind, const std::set<std::string>& before, const std::set<std::string>& after);
    // A press refused for what the account lacked, as the account's readings stood then.
    struct Refusal {
        uint64_t readings, gains;
    };
    // Whether the time to try a press so refused again has come: a while later, and the account holds more.
    bool dueAgain(const Refusal& refusal) const;
    // Whether the tap of `kind` last opened a list that grew since.
    bool listGrew(const std::string& kind) const;
    // A balance the top bar shows may change only to a value the account held since the bar was last read: no
    // balance moves without a reply that moves it.
    void checkBalances(int step);
    // The player whose account the run reads: the uid of the latest call that sent one.
    std::string player();
    // Reads the calls the stand-in has recorded since last read: the player's uid and the actions done.
    void readCalls();
    uint64_t below(uint64_t n);
    double between(double low, double high);
    bool faults() const { return options_.faultRate > 0; }

    standin::StandinControl& server_;
    ClientSide& client_;
    MonkeyOptions options_;
    uint64_t state_;
    MonkeyReport report_;
    std::vector<std::string> trail_;
    std::ofstream log_;
    int lastLogin_ = 0;
    BalanceWatch balances_;
    std::string player_;        // the sample player's before any call names one; the new account's none
    int64_t requestsRead_ = 0;  // the sequence number of the last request read for the player's uid
    double waited_ = 0;         // seconds of waits not yet moved onto the server's clock
    std::map<std::string, uint64_t, std::less<>> tapped_;   // taps by the kind of what was tapped
    std::map<std::string, uint64_t, std::less<>> dragged_;  // drags by the kind of what they began on
    std::map<std::string, bool, std::less<>> dotLit_;       // by kind: whether its dot was lit when last shown
    std::set<std::string, std::less<>> freshDots_;          // kinds whose dot lit and that were not pressed since
    bool novel_ = false;                                    // the screen shows something new, its ways out aside
    int held_ = 0;        // steps a screen the last taps opened still holds the taps for
    std::string opener_;  // the kind of thing whose tap opened the screens shown, until they are seen
    // What the screens a tap opened named: the ids in their touchables' paths, and growths_ of each list as it stood
    // then. They list what the account holds when it holds enough of the kinds they name.
    struct Listing {
        std::set<std::string> named;
        std::map<std::string, uint64_t> growths;
    };
    // By the kind of thing whose tap last opened screens that named ids.
    std::map<std::string, Listing, std::less<>> listing_;
    std::map<std::string, int64_t> holdings_;  // the goods and shards the account held at the last reading
    std::map<std::string, uint64_t> growths_;  // by list: the readings at which it held more of its kinds
    bool holdingsRead_ = false;
    // The balances and goods the account held at the last reading, and the readings at which it held more of one.
    std::map<std::string, int64_t> balancesHeld_;
    uint64_t gains_ = 0, readings_ = 0;
    // Kinds whose last press the game refused for what the account lacked: readings_ and gains_ as they stood then.
    std::map<std::string, Refusal, std::less<>> refused_;
};

}  // namespace drive
