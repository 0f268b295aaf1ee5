#pragma once
// The gallery: every registered page and dialog opened on its own, with its feature's sample where it has one,
// and a screenshot of each. With the check on, each screen is also looked over as drawn (client/GalleryCheck.h)
// and the errors it logged are read: a picture that did not load, anything else logged; a toast it showed in its
// first seconds (the screen said its sample made something fail or end) is a fault too. The run fails on a
// screen with faults, unless the screen is listed as a known failure; a listed screen that passes fails it too,
// so the list only shrinks. A finding that the game draws so on purpose is answered by a line of the as-designed
// list: it is printed with its reason and fails nothing, and a line that answers no finding of its screen fails
// the run until it goes. The figures a table says the screens show are read as each is pictured, and the run
// fails on a figure that two places show differently (Agreement.h).

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Agreement.h"
#include "ClientSide.h"
#include "ListLines.h"

namespace standin {
class StandinServer;
}

namespace drive {

// A line of the as-designed list: on `screen`, a finding whose words hold `what` is drawn so on purpose.
using AsDesigned = ListLine;

struct GalleryOptions {
    std::filesystem::path outDir;  // DIR/<class>.png
    bool check = false;
    std::set<std::string> knownFailures;  // screen classes
    std::vector<AsDesigned> asDesigned;
    double settleSeconds = 30;
    // The picture comes this long after the screen's opening and the reveal its sample names.
    double lookSeconds = 0.5;
    // One share of the screens, so that several runs side by side check them all: the screens numbered
    // shard, shard + shards, shard + 2 shards... in the registered order, counted from 0.
    int shard = 0;
    int shards = 1;
    // When not empty, only the screens whose names begin with one of these ("HonorArena", "WorldBoss").
    std::vector<std::string> only;
    // After the picture, how long the check still listens for toasts: a count-down says an event has ended on
    // its first tick, a second after the screen opened.
    double toastSeconds = 1;
    // Called before each screen opens, and before the screens close after it: puts the server back as the first
    // screen found it, so that a screen shows the same whichever screens came before it. None: the server is not
    // the gallery's own.
    std::function<void()> beforeScreen;
    // With the check on, the figures to read on the screens and compare at the end; none: not read. In a share,
    // the screens the table names are all played by the first, so that their figures meet in one run.
    FigureReadings* figures = nullptr;
    // The calls the server has named so far that no rule was written for (the stand-in's "unanswered"), each once:
    // a call a screen made that is new among them is a fault of that screen. None: not read.
    std::function<std::vector<std::string>()> unanswered;
};

// What the gallery's own stand-in is put back to before each screen (GalleryOptions::beforeScreen): its clock, and
// the client's with it, and every account as they stood when the first screen opened, and the call counts as the
// login left them. Each screen so opens at the same moment on the same account, whichever screens came before it,
// and a whole run pictures what a run of that screen alone does: a round that a count-down waits for is not fought
// because earlier screens took game time.
class ScreenStart {
  public:
    // Made once the client has logged in, before the gallery plays.
    ScreenStart(standin::StandinServer& server, ClientSide& client);
    void operator()();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

// Reads the known failures: one screen class a line, "#" starts a comment. "~Name" marks a screen whose fault
// depends on timing (a reply that lands before or after the picture): it is not stale when it passes.
std::set<std::string> readKnownFailures(const std::filesystem::path& file);

// Reads the as-designed list: "Screen[@sample] | words of the finding | reason" a line, "#" starts a comment line.
// Throws on a line that is not so, naming it.
// The three fields of a list line "first | second | reason", each trimmed; none when the line has fewer bars or a
// field is empty. The as-designed list and the every-button run's lists are written so.
std::optional<std::array<std::string, 3>> listLineFields(const std::string& text);

std::vector<AsDesigned> readAsDesigned(const std::filesystem::path& file);

// A fault named by a logged error: "picture did not load: PATH" for a missing picture, else "logged: ERROR".
std::string faultOfLoggedError(std::string_view error);

// After the login: shows the lobby once, lets the login's greetings come and closes each, and closes the screens, so
// that the first screen opened shows nothing of the login's.
void showFirstScreen(ClientSide& client, double settleSeconds);

// Plays the gallery on a client that has logged in; writes a line per screen to `out`. Returns the exit code.
int playGallery(ClientSide& client, const GalleryOptions& options, std::ostream& out);

}  // namespace drive
