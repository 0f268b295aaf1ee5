#pragma once
// Every button a screen offers, pressed: each screen the gallery knows is opened with its sample, and each enabled
// button on it is pressed once, from the screen as its sample opens it (the server, the clocks and the client's
// marks put back as the gallery puts them back before each screen), so that no press sees what another left. What
// came of each press is written in a table: the calls it made and the rule that answered each, the screens it
// opened or closed, the toasts it showed, what it changed on the screen. A press of which nothing came fails the
// run, unless the list of what is meant names its screen and button with the reason; so does a call of it that no
// rule was written for, as the stand-in names those.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ClientSide.h"
#include "ListLines.h"

namespace drive {

// A line of the list of what is meant (or of what still fails): on `screen`, pressing the button `what` is meant to
// show nothing new.
using MeantPress = ListLine;

// Reads the list: "Screen[@sample] | button | reason" a line, "#" starts a comment line. A line "[WHO]" starts the
// lines of one player ("[sample player]", "[new account]"), which only a run as `who` reads; the lines before the
// first such line are everyone's. Throws on a line that is not so, naming it.
std::vector<MeantPress> readMeantPresses(const std::filesystem::path& file, const std::string& who);

// A call a press made, and what answered it.
struct PressCall {
    std::string path;
    std::string answer;  // the rule's "FILE:LINE", or "empty success"
};

// The client's data that a press may have moved (a hero levelled, goods used) is the server's to give back: the
// run starts the client again before the next press when a press moved an account.
struct ButtonsServer {
    // The sequence number of the last call received, and the calls received after one.
    std::function<int64_t()> lastCall;
    std::function<std::vector<PressCall>(int64_t since)> callsSince;
    // The calls named so far that no rule was written for (the stand-in's "unanswered"), each once.
    std::function<std::vector<std::string>()> unanswered;
    // Notes the accounts as they stand; whether one differs from what was last noted.
    std::function<void()> noteAccounts;
    std::function<bool()> accountsMoved;
    // Puts the server back as the first screen found it (ScreenStart).
    std::function<void()> putBack;
    // Whether the stand-in still answers a call or sends the pushes after it.
    std::function<bool()> busy;
};

struct ButtonsOptions {
    std::filesystem::path table;  // the table is also written here; none when empty
    std::string account;          // who plays, for the table's heading: "the sample player"
    double settleSeconds = 30;
    // The press comes this long after the screen's opening and the reveal its sample names, and what came of it is
    // read this long after the press: a toast shows for a little over a second.
    double lookSeconds = 0.5;
    double pressSeconds = 0.6;
    int shard = 0;
    int shards = 1;
    std::vector<std::string> only;  // screens whose names begin so; all when empty
    std::vector<MeantPress> meant;
    // Presses that still fail, each with what is wrong and who mends it (the same form as the meant list): their
    // faults are shown but fail nothing, and a listed press that passes fails the run until its line goes.
    std::vector<MeantPress> known;
    // Where each line of either list whose screen the run played is written, needed by a press or not: "meant:12
    // needed Screen | button", "known:3 unneeded Screen | button". None when empty.
    std::filesystem::path heldLines;
    // Brings a client that was started again (or sent back to its login) to the first screen: the login, and for
    // the new account the way there.
    std::function<void()> login;
};

// Presses every button of every screen on a client that has logged in; writes the table to `out` (and to the
// table's file). Returns the exit code: 1 when a press that is not a known failure came to nothing not meant or made
// a call that had no rule. A line of either list that no press of the run needed is named and written to the
// held lines' file, where the runs of all shares are read together.
int pressEveryButton(ClientSide& client, ButtonsServer& server, const ButtonsOptions& options, std::ostream& out);

// The name a button goes by in the table and the list: its path below the screen's node, each row of a list (a
// copy of a template, "ItemTaskUITpl(Clone)", or a numbered row, "ItemTaskUITpl-3") written without its number,
// so that the rows of one list are one button. Empty when the path is not below the screen's node.
std::string buttonName(const std::string& path, const std::string& screen);

}  // namespace drive
