// corvala-drive: plays a journey against the whole client, headless, in a fresh data folder, with a stand-in of
// its own or against another server.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "Buttons.h"
#include "ClientSide.h"
#include "Gallery.h"
#include "Journey.h"
#include "Monkey.h"
#include "Runner.h"
#include "StandinServer.h"

namespace {

namespace fs = std::filesystem;

const char* const kSourceDir = CORVALA_SOURCE_DIR;
constexpr double kSettleSeconds = 30;
constexpr double kLookSeconds = 0.5;
// The moment a gallery run (unless told another) and a monkey start their clocks at: a weekday morning, far from a
// day's turn, so that what a screen shows of the date and the time of day, and what a countdown or a day's turn
// does, is the same in every run.
constexpr const char* kRunMoment = "2026-06-15T10:00:00Z";
// Screens the gallery's check still finds faults on, each with the owner who mends it.
constexpr const char* kGalleryKnownFailures = "tools/drive/gallery-known-failures.txt";
// Where the screens show the figures that must agree from screen to screen.
constexpr const char* kGalleryFigures = "tools/drive/gallery-figures.txt";
// What the check would call a fault that the game draws so on purpose, each with its reason.
constexpr const char* kGalleryAsDesigned = "tools/drive/gallery-as-designed.txt";
// Real time one order to the monkey's client may take before it counts as hung: long enough for a slow settle of
// a sanitized build on a busy machine.
constexpr double kMonkeyWatchdogSeconds = 180;
// The passport of the sample world's new account, whose prologue makes its user.
constexpr const char* kNewAccountPassport = "2001";
// The presses of every button whose nothing is meant, each with its reason, and those that still fail.
constexpr const char* kButtonsMeant = "tools/drive/buttons-meant.txt";
constexpr const char* kButtonsKnownFailures = "tools/drive/buttons-known-failures.txt";

// A name for the journey's output that two journeys of the same file name in different folders don't share.
std::string journeyName(const fs::path& file) {
    fs::path absolute = fs::weakly_canonical(file);
    fs::path relative = absolute.lexically_relative(kSourceDir);
    std::string name = (relative.empty() || relative.native().starts_with("..") ? absolute.filename() : relative)
                           .replace_extension()
                           .generic_string();
    for (char& c : name) c = c == '/' ? '_' : c;
    return name;
}

// A journey marked "# pending: REASON" waits on something still to be built: its failure is expected and
// reported without failing the run, and once it passes the mark must go, so the run fails saying so.
std::string pendingReason(const fs::path& file) {
    constexpr std::string_view kMark = "# pending:";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(kMark)) continue;
        size_t begin = line.find_first_not_of(' ', kMark.size());
        return begin == std::string::npos ? std::string("(no reason given)") : line.substr(begin);
    }
    return {};
}

// Set by --log-calls: the stand-in writes a line per call to stderr, with the rule that answered it.
bool logCalls = false;

// The sample world, then `extra` reply folders, each tried before those listed ahead of it.
std::unique_ptr<standin::StandinServer> startStandin(const std::vector<fs::path>& extra) {
    standin::StandinOptions options;
    fs::path world = fs::path(kSourceDir) / "content" / "standin";
    if (fs::is_directory(world / "replies")) options.replyFolders.push_back(world / "replies");
    if (fs::is_directory(world / "files")) options.filesFolder = world / "files";
    options.replyFolders.insert(options.replyFolders.end(), extra.begin(), extra.end());
    options.logCalls = logCalls;
    auto server = std::make_unique<standin::StandinServer>(std::move(options));
    server->start();
    return server;
}

// The journey's own replies, beside it, are tried first.
std::unique_ptr<standin::StandinServer> startStandin(const fs::path& journey) {
    fs::path beside = journey.parent_path() / "replies";
    return startStandin(fs::is_directory(beside) ? std::vector<fs::path>{beside} : std::vector<fs::path>{});
}

// The features' gallery replies (src/Game/<Feature>/gallery/replies/): what the server answers a screen that asks
// again when it opens, so that the answer agrees with the feature's sample. A call is answered by one feature
// only: a reply file that two folders hold is an error.
std::vector<fs::path> galleryReplyFolders() {
    std::vector<fs::path> out;
    std::map<fs::path, fs::path> owner;  // reply file, relative to its folder -> the folder
    fs::path src = fs::path(kSourceDir) / "src";
    for (auto it = fs::recursive_directory_iterator(src); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_directory() || it->path().filename() != "replies" ||
            it->path().parent_path().filename() != "gallery")
            continue;
        it.disable_recursion_pending();
        out.push_back(it->path());
        for (const auto& file : fs::recursive_directory_iterator(it->path())) {
            if (!file.is_regular_file()) continue;
            auto [at, added] = owner.emplace(fs::relative(file.path(), it->path()), it->path());
            if (!added)
                throw std::runtime_error("gallery replies: " + at->first.string() + " is answered by both " +
                                         at->second.string() + " and " + it->path().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Logs in, then plays the gallery (Gallery.h): a screenshot of every page and dialog as DIR/<class>.png, and
// with `check` the check of each. A client that dies on a screen is started again for the next one.
// "K/N": the K-th of N shares of the gallery's screens (K from 1); false when it is not that.
bool readShard(const std::string& text, drive::GalleryOptions& options) {
    int k = 0, n = 0;
    char slash = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &k, &slash, &n, &rest) != 3 || slash != '/' || k < 1 || k > n)
        return false;
    options.shard = k - 1;
    options.shards = n;
    return true;
}

int runGallery(const fs::path& outDir, bool check, std::string serverUrl, const std::string& content,
               const std::string& shard, std::vector<std::string> only, const std::string& clock, bool defaults) {
    drive::GalleryOptions options;
    options.only = std::move(only);
    if (!shard.empty() && !readShard(shard, options)) {
        std::cerr << "gallery: --shard takes K/N with 1 <= K <= N, not " << shard << "\n";
        return 1;
    }
    // Shares played side by side keep their clients apart: each has a folder of its own for its account data and
    // the settings its client starts with (the client's files lie beside its data). The pictures go to the one
    // folder.
    const fs::path work = options.shards > 1 ? outDir / ("share-" + std::to_string(options.shard + 1)) : outDir;
    fs::path dataDir = work / "data";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    if (defaults && !serverUrl.empty()) {
        std::cerr << "gallery: --defaults needs the gallery's own stand-in, not --server\n";
        return 1;
    }
    std::unique_ptr<standin::StandinServer> standin;
    if (serverUrl.empty()) {
        standin = startStandin(galleryReplyFolders());
        serverUrl = standin->baseUrl();
    }
    // Another server keeps its own time unless told one.
    if (standin || !clock.empty()) {
        const auto at = drive::utcMoment(clock.empty() ? kRunMoment : clock);
        if (!at) {
            std::cerr << "gallery: --clock takes a UTC moment such as 2026-12-15T10:00:00Z, not " << clock << "\n";
            return 1;
        }
        // The clock stops there; the client, which moves it from then on, starts its own there too.
        standin::StandinControl control(serverUrl);
        control.stopClock(true);
        control.advanceClock(*at - control.advanceClock(0));
    }
    options.outDir = outDir;
    options.check = check;
    options.settleSeconds = kSettleSeconds;
    options.lookSeconds = kLookSeconds;
    if (check) options.knownFailures = drive::readKnownFailures(fs::path(kSourceDir) / kGalleryKnownFailures);
    std::optional<drive::FigureReadings> figures;
    if (check) options.figures = &figures.emplace(drive::readFigurePlaces(fs::path(kSourceDir) / kGalleryFigures));
    if (check) {
        options.knownFailures = drive::readKnownFailures(fs::path(kSourceDir) / kGalleryKnownFailures);
        options.asDesigned = drive::readAsDesigned(fs::path(kSourceDir) / kGalleryAsDesigned);
    }
    auto client = drive::makeClientSide();
    // The looks move the client's game time far faster than the wall clock; the stand-in's clock follows the
    // client's, so that a time a reply names ("ten minutes ago") is what the client counts from.
    drive::ClientStart start{serverUrl, dataDir, content, {}};
    start.serverClockFollows = true;
    // The day's greetings were shown at an earlier login, so that none of them comes over the first screens; the
    // greetings' own samples open them.
    start.greetingsShown = true;
    client->start(start);
    client->login();
    client->settle(kSettleSeconds);
    if (defaults) {
        // Every screen as a server with nothing to say would leave it: each shows what its sample holds and
        // what the replies it asks for leave out.
        standin::StandinControl(serverUrl).defaults(true);
    }
    // Each screen opens at the moment and on the account the first found, with the call counts of the login:
    // otherwise what a screen shows would depend on how long the screens before it took, what they moved and how
    // many of them made the same call.
    if (standin) options.beforeScreen = drive::ScreenStart(*standin, *client);
    if (standin) options.unanswered = [server = standin.get()] { return server->unanswered(); };
    int code = drive::playGallery(*client, options, std::cout);
    client->stop();
    return code;
}

// " --expect-actions a,b" for the actions a run must do; empty for none.
std::string expectedActions(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::string out = " --expect-actions ";
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
    return out;
}

// The new account from the login screen to its camp: the prologue's lines are tapped on as they come and its first
// fight plays itself, until the camp or the lobby is the top page.
void enterAsNewAccount(drive::ClientSide& client) {
    constexpr int kTaps = 90;
    constexpr double kBetweenTaps = 1;
    client.enter();
    client.settle(kSettleSeconds);
    for (int i = 0; i < kTaps; ++i) {
        const std::string shown = client.shownScreens();
        if (shown.find("top page: DungeonUIScene") != std::string::npos ||
            shown.find("top page: LobbyUIScene") != std::string::npos)
            return;
        // Low on the screen, where a story line is tapped on and no fight's button lies.
        client.tapAtDesign(360, 300);
        client.advance(kBetweenTaps);
        client.settle(kSettleSeconds);
    }
    throw std::runtime_error("the new account did not reach its camp: " + client.shownScreens());
}

// Every button of every screen pressed (Buttons.h), as the sample player or, with `newAccount`, as the new account
// once its prologue has made it; the table goes to stdout and DIR/buttons[-new-account].txt.
int runButtons(const fs::path& outDir, bool newAccount, const std::string& content, const std::string& shard,
               std::vector<std::string> only) {
    drive::GalleryOptions share;
    if (!shard.empty() && !readShard(shard, share)) {
        std::cerr << "buttons: --shard takes K/N with 1 <= K <= N, not " << shard << "\n";
        return 1;
    }
    const std::string who = newAccount ? "new-account" : "sample";
    const fs::path work = outDir / (who + (share.shards > 1 ? "-" + std::to_string(share.shard + 1) : ""));
    const fs::path dataDir = work / "data";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    auto standin = startStandin(galleryReplyFolders());
    standin::StandinControl control(standin->baseUrl());
    control.stopClock(true);
    control.advanceClock(*drive::utcMoment(kRunMoment) - control.advanceClock(0));
    auto client = drive::makeClientSide();
    drive::ClientStart start{standin->baseUrl(), dataDir, content, {}, kMonkeyWatchdogSeconds};
    start.serverClockFollows = true;
    start.greetingsShown = true;
    if (newAccount) start.settings["sdk.user_id"] = std::string(kNewAccountPassport);
    drive::ButtonsOptions options;
    options.table = work.string() + ".txt";
    options.heldLines = work.string() + ".lines";
    options.account = newAccount ? "the new account" : "the sample player";
    options.settleSeconds = kSettleSeconds;
    options.lookSeconds = kLookSeconds;
    options.shard = share.shard;
    options.shards = share.shards;
    options.only = std::move(only);
    const std::string section = newAccount ? "new account" : "sample player";
    options.meant = drive::readMeantPresses(fs::path(kSourceDir) / kButtonsMeant, section);
    options.known = drive::readMeantPresses(fs::path(kSourceDir) / kButtonsKnownFailures, section);
    options.login = [&] {
        if (newAccount)
            enterAsNewAccount(*client);
        else
            client->login();
        client->settle(kSettleSeconds);
    };
    try {
        client->start(start);
        options.login();
        // Each screen opens at the moment and on the accounts the first found, as in the gallery.
        drive::ScreenStart putBack(*standin, *client);
        putBack();
        standin::AccountBook::Accounts noted;
        drive::ButtonsServer server;
        server.lastCall = [&] { return standin->requests().last(); };
        server.callsSince = [&](int64_t since) {
            std::vector<drive::PressCall> calls;
            // A rule's file is named from the checkout.
            const std::string checkout = std::string(kSourceDir) + "/";
            for (const auto& request : standin->requests().since(since)) {
                if (request.method != "POST") continue;
                std::string answer = request.answer;
                if (answer.starts_with(checkout)) answer.erase(0, checkout.size());
                calls.push_back({request.path, answer});
            }
            return calls;
        };
        server.unanswered = [&] { return standin->unanswered(); };
        server.noteAccounts = [&] { noted = standin->accounts().copy(); };
        server.accountsMoved = [&] {
            const auto now = standin->accounts().copy();
            return !std::equal(noted.begin(), noted.end(), now.begin(), now.end(), [](const auto& a, const auto& b) {
                return a.first == b.first && a.second.values == b.second.values && a.second.texts == b.second.texts;
            });
        };
        server.putBack = putBack;
        server.busy = [&] { return control.status().inFlight > 0; };
        const int code = drive::pressEveryButton(*client, server, options, std::cout);
        client->stop();
        return code;
    } catch (const std::exception& e) {
        std::cerr << "buttons: " << e.what() << "\n";
        fs::path shot = work.string() + ".fail.png";
        if (client->screenshot(shot)) std::cerr << "  screenshot: " << shot.string() << "\n";
        client->stop();
        return 1;
    }
}

// Logs in and plays the monkey's steps; on a failure prints the seed, the step and the steps before it.
int runMonkey(drive::MonkeyOptions options, const fs::path& outDir, const std::string& content) {
    const std::string name = "monkey-" + std::to_string(options.seed);
    const std::string again = "scripts/drive --monkey " + std::to_string(options.steps) + " --seed " +
                              std::to_string(options.seed) + (options.faultRate > 0 ? "" : " --no-faults") +
                              (options.defaults ? " --defaults" : "") + (options.newAccount ? " --new-account" : "") +
                              (options.asPlayer ? " --as-player" : "") + expectedActions(options.expectedActions);
    fs::path dataDir = outDir / name / "data";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    options.stepLog = outDir / (name + ".steps");
    auto began = std::chrono::steady_clock::now();
    auto standin = startStandin(fs::path(kSourceDir) / "monkey");
    standin::StandinControl control(standin->baseUrl());
    // The stand-in's clock stops at the run's moment and the client's starts there too, whenever the run is made.
    control.stopClock(true);
    control.advanceClock(*drive::utcMoment(kRunMoment) - control.advanceClock(0));
    auto client = drive::makeClientSide();
    // The client moves the stand-in's clock with its own, as a journey's does: a countdown the client shows runs
    // out when the stand-in counts it out too. The monkey's waits alone moved it, while every frame of a step
    // moved the client's, so the portal's energy was due on the client long before the stand-in gave it, and the
    // client asked for it again at each answer.
    options.serverClockFollows = true;
    drive::ClientStart start{standin->baseUrl(), dataDir, content, {}, kMonkeyWatchdogSeconds};
    start.serverClockFollows = true;
    // The new account logs in with its own passport, whose first login has no user yet.
    if (options.newAccount) start.settings["sdk.user_id"] = std::string(kNewAccountPassport);
    drive::Monkey monkey(control, *client, options);
    try {
        client->start(start);
        drive::MonkeyReport report = monkey.run();
        client->stop();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        std::cout << name << ": " << report.steps << " steps passed in " << std::lround(spent.count()) << " s, "
                  << report.logins << " login(s)";
        if (options.faultRate > 0 || options.defaults)
            std::cout << ", with " << report.errors.size() << " kind(s) of error logged";
        std::cout << "\n";
        for (const auto& [error, count] : report.errors) std::cout << "  " << count << " x " << error << "\n";
        for (const drive::MeantError& meant : drive::meantErrors())
            if (auto logged = report.meant.find(meant.line); logged != report.meant.end())
                std::cout << logged->second << " x logged as meant: " << meant.line << " (" << meant.reason << ")\n";
        std::cout << "did: " << drive::describeActions(report) << "\n";
        if (auto never = report.notDone(); !never.empty()) {
            std::cout << "never did:";
            for (const std::string& action : never) std::cout << " " << action;
            std::cout << "\n";
        }
        std::cout << report.unanswered.size() << " call(s) no rule was written for\n";
        for (const std::string& path : report.unanswered) std::cout << "  unanswered: " << path << "\n";
        return 0;
    } catch (const drive::MonkeyFailure& e) {
        std::cerr << name << ": failed at step " << e.step << " of " << options.steps << ": " << e.what() << "\n";
        for (const std::string& step : monkey.trail()) std::cerr << "  " << step << "\n";
        std::cerr << "  did: " << drive::describeActions(monkey.report()) << "\n";
        std::cerr << "  every step: " << options.stepLog.string() << "\n";
        fs::path shot = outDir / (name + ".fail.png");
        if (client->screenshot(shot)) std::cerr << "  screenshot: " << shot.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << "\n";
    }
    client->stop();
    std::cerr << "  seed " << options.seed << "; the same again: " << again << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a journey against the whole client, headless"};
    std::string file;
    std::string out = "journey-out";
    std::string serverUrl;
    std::string content;
    std::string gallery;
    auto* fileOption = app.add_option("FILE", file, "The journey");
    bool galleryCheck = false;
    app.add_option("--gallery", gallery, "Instead of a journey: a screenshot of every screen into this folder")
        ->excludes(fileOption);
    app.add_flag("--check", galleryCheck, "With --gallery: check every screen as drawn, and fail on faults");
    std::string shard;
    app.add_option("--shard", shard, "With --gallery or --buttons: only the K-th of N shares of the screens (K/N)");
    std::vector<std::string> only;
    app.add_option("--only", only,
                   "With --gallery or --buttons: only the screens whose names begin so (given once or more)");
    std::string clock;
    app.add_option("--clock", clock, "With --gallery: the clocks start at this UTC moment, not 2026-06-15T10:00:00Z");
    app.add_option("--out", out, "Folder for screenshots and the client's data")->capture_default_str();
    app.add_option("--server", serverUrl, "Play against this server instead of a stand-in of its own");
    app.add_option("--content", content, "Packed content for the client");
    drive::MonkeyOptions monkey;
    monkey.steps = 0;
    bool soundReplies = false;
    app.add_option("--monkey", monkey.steps, "Instead of a journey: this many random steps after login")
        ->excludes(fileOption);
    app.add_option("--seed", monkey.seed, "The monkey's seed")->capture_default_str();
    app.add_flag("--no-faults", soundReplies, "The monkey gets sound replies only, and fails on any logged error");
    app.add_option("--fault-rate", monkey.faultRate, "The share of replies the monkey's stand-in spoils")
        ->capture_default_str();
    bool defaults = false;
    app.add_flag("--defaults", defaults,
                 "The stand-in answers every game call after the login with its fields at their defaults (with "
                 "--monkey or --gallery)");
    std::string buttons;
    app.add_option("--buttons", buttons,
                   "Instead of a journey: press every button of every screen, and write what came of each here")
        ->excludes(fileOption);
    app.add_flag("--new-account", monkey.newAccount,
                 "With --monkey or --buttons: play the sample world's new account from its prologue, not the sample "
                 "player");
    app.add_flag("--as-player", monkey.asPlayer,
                 "With --monkey: seldom tap beside what a touch reaches, drag or wait, as a player does");
    std::string expected;
    app.add_option("--expect-actions", expected,
                   "With --monkey: fail unless the player did each of these actions, named with commas (level, dress, "
                   "buy, use, claim-task, claim-mail, summon, compose, fight), or all of them");
    app.add_flag("--log-calls", logCalls, "The stand-in writes a line per call to stderr");
    CLI11_PARSE(app, argc, argv);
    const std::vector<std::string> known = drive::actionNames();
    for (size_t begin = 0; begin < expected.size();) {
        const size_t comma = std::min(expected.find(',', begin), expected.size());
        const std::string name = expected.substr(begin, comma - begin);
        begin = comma + 1;
        if (name == "all") {
            monkey.expectedActions = known;
            continue;
        }
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::cerr << "--expect-actions: no action is called " << name << "\n";
            return 1;
        }
        monkey.expectedActions.push_back(name);
    }
    if (monkey.steps > 0) {
        if (soundReplies) monkey.faultRate = 0;
        monkey.defaults = defaults;
        return runMonkey(monkey, out, content);
    }
    if (!buttons.empty()) {
        try {
            return runButtons(buttons, monkey.newAccount, content, shard, only);
        } catch (const std::exception& e) {
            std::cerr << "buttons: " << e.what() << "\n";
            return 1;
        }
    }
    if (!gallery.empty()) {
        try {
            return runGallery(gallery, galleryCheck, serverUrl, content, shard, only, clock, defaults);
        } catch (const std::exception& e) {
            std::cerr << "gallery: " << e.what() << "\n";
            return 1;
        }
    }
    if (file.empty()) {
        std::cerr << "a journey FILE or --gallery DIR is needed\n";
        return 1;
    }

    std::string pending = pendingReason(file);
    auto began = std::chrono::steady_clock::now();
    auto seconds = [&] {
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        return std::to_string(spent.count()).substr(0, 5) + " s";
    };
    std::string failure;
    try {
        std::vector<drive::Step> steps = drive::readJourney(file);
        std::string name = journeyName(file);
        fs::path outDir = fs::path(out);
        fs::path dataDir = outDir / name / "data";
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);

        std::unique_ptr<standin::StandinServer> standin;
        if (serverUrl.empty()) {
            standin = startStandin(fs::path(file));
            serverUrl = standin->baseUrl();
        }
        standin::StandinControl control(serverUrl);
        if (auto at = drive::pinnedClock(steps)) {
            // The clock stops there; the client, which moves it from then on, starts its own there too.
            control.stopClock(true);
            control.advanceClock(*at - control.advanceClock(0));
        }
        auto client = drive::makeClientSide();
        try {
            drive::ClientStart start{serverUrl, dataDir, content, {}};
            start.greetingsShown = !drive::greetingsWanted(steps);
            start.serverClockFollows = true;
            client->start(start);
            drive::RunOptions options{outDir, name};
            options.serverClockFollows = start.serverClockFollows;
            drive::Runner runner(control, *client, options);
            runner.run(steps);
            // Every call the journey made has the answer a server would give: one that no rule was written for
            // (none answered it, or only a file's catch-all refusal not meant) is a gap in the replies.
            if (standin) {
                const std::vector<std::string> calls = standin->unanswered();
                if (!calls.empty()) {
                    std::string text =
                        "no rule was written for " + std::to_string(calls.size()) + " call(s) the journey made:";
                    for (const std::string& call : calls) text += "\n  unanswered: " + call;
                    throw std::runtime_error(text);
                }
            }
        } catch (...) {
            client->stop();
            throw;
        }
        client->stop();
        if (!pending.empty()) {
            std::cerr << file << ": passes, so it is no longer pending (" << pending << "): remove the mark\n";
            return 1;
        }
        std::cout << file << ": " << steps.size() << " steps passed in " << seconds() << "\n";
        return 0;
    } catch (const drive::JourneyError& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = file + ": " + e.what();
    }
    if (!pending.empty()) {
        std::cout << file << ": pending (" << pending << "), failing as expected in " << seconds() << ":\n"
                  << failure << "\n";
        return 0;
    }
    std::cerr << failure << "\n";
    return 1;
}
