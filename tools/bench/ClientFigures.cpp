// The client figures: the whole client as a process of its own (the journey driver's client side), against the
// stand-in with the sample world on loopback, in stepped time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "BenchClient.h"
#include "Figures.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kSourceDir = CORVALA_SOURCE_DIR;
constexpr const char* kCampaign = "DungeonUIScene";
constexpr const char* kBossButton = "Button_bosschallenge";
constexpr const char* kLobby = "LobbyUIScene";
constexpr double kSettleSeconds = 30;
constexpr double kCampaignWaitSeconds = 5;
constexpr int kColdStarts = 3;
constexpr int kBattleFrames = 20 * 60;
constexpr double kFramesPerSecond = 60;
constexpr int kLobbyWarmUpFrames = 60;
constexpr int kLobbyFrames = 600;
constexpr double kWarmUpSeconds = 120;
constexpr double kSoakChunkSeconds = 60;
constexpr std::size_t kSlowestShown = 5;
// A screen whose opening takes longer than this is named, however many there are (the figure's target).
constexpr double kSlowOpeningMs = 8;

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class Session {
  public:
    Session(const std::string& server, const fs::path& work, const std::string& name, const fs::path& content)
        : client_(drive::makeClientSide()) {
        fs::path data = work / name / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        // The day's greetings (the season previews, the event faces) would cover the lobby that the figures play
        // from: the sessions start as after an earlier login that day.
        drive::ClientStart start{server, data, content, {}};
        start.greetingsShown = true;
        client_->start(start);
    }
    ~Session() { client_->stop(); }
    drive::ClientSide& operator*() { return *client_; }
    drive::ClientSide* operator->() { return client_.get(); }

    void toCampaign() { bench::toCampaign(*client_); }

  private:
    std::unique_ptr<drive::ClientSide> client_;
};

// The screens' first openings, over passes of a fresh client each.
constexpr int kScreenPasses = 5;

struct ScreenPass {
    std::map<std::string, double> openings;                      // milliseconds, by screen
    std::map<std::string, std::vector<std::string>> madeBefore;  // by screen: screens its sample made first
    std::vector<std::string> notOpened;
    double peak = 0;
};

// The screens in the order a pass opens them: each after the screens its sample made before it (known from an
// earlier pass), so that their first openings are counted on their own.
std::vector<std::string> openingOrder(const std::vector<std::string>& screens, const ScreenPass* earlier) {
    std::vector<std::string> order;
    std::set<std::string> placed;
    const std::set<std::string> known(screens.begin(), screens.end());
    std::function<void(const std::string&)> place = [&](const std::string& screen) {
        if (!placed.insert(screen).second) return;
        if (earlier)
            if (auto it = earlier->madeBefore.find(screen); it != earlier->madeBefore.end())
                for (const std::string& first : it->second)
                    if (known.contains(first)) place(first);
        order.push_back(screen);
    };
    for (const std::string& screen : screens) place(screen);
    return order;
}

// Opens every page and dialog once in a fresh client, the campaign map's among them, each with the gallery's
// sample data where it has some (a screen that needs a parameter gets it there): each one's first opening, its
// build and first frame, and the peak memory after them all. The screens that do not open are named: they are
// missing from the figure.
ScreenPass screenPass(const std::string& server, const fs::path& work, const fs::path& content,
                      const std::vector<std::string>& only, const ScreenPass* earlier) {
    Session client(server, work, "screens", content);
    client.toCampaign();
    std::vector<std::string> screens;
    for (const std::string& name : client->screenClasses())
        if ((endsWith(name, "Scene") || endsWith(name, "Dialog")) &&
            (only.empty() || std::find(only.begin(), only.end(), name) != only.end()))
            screens.push_back(name);
    ScreenPass pass;
    for (const std::string& name : openingOrder(screens, earlier)) {
        try {
            client->closeScreens();
            client->settle(kSettleSeconds);
            drive::ClientSide::TimedOpening opened = client->timedOpening(name);
            double spent = opened.ms;
            for (double frame : client->frameTimes(1)) spent += frame;
            pass.openings[name] = spent;
            if (!opened.madeBefore.empty()) pass.madeBefore[name] = std::move(opened.madeBefore);
            client->settle(kSettleSeconds);
        } catch (const drive::ClientLost&) {
            throw;
        } catch (const std::exception& e) {
            pass.notOpened.push_back(name + " (" + e.what() + ")");
        }
    }
    client->closeScreens();
    client->settle(kSettleSeconds);
    pass.peak = client->memory().peak;
    client->takeErrors();
    return pass;
}

// A first pass learns which screens each sample makes before its own, and opens everything once from the
// machine's disk; the passes after it, in the order that counts those first, give each screen's figure, the
// median of its openings: one opening that the machine interrupted is not the screen's.
std::vector<Figure> screens(const std::string& server, const fs::path& work, const fs::path& content,
                            const std::vector<std::string>& only) {
    ScreenPass learnt = screenPass(server, work, content, only, nullptr);
    std::vector<ScreenPass> passes;
    for (int i = 0; i < kScreenPasses; ++i) passes.push_back(screenPass(server, work, content, only, &learnt));
    std::vector<std::pair<double, std::string>> openings;
    std::map<std::string, std::vector<double>> each;
    std::vector<double> peaks;
    for (const ScreenPass& pass : passes) peaks.push_back(pass.peak);
    for (const auto& [name, ms] : passes.front().openings) {
        std::vector<double> times;
        for (const ScreenPass& pass : passes)
            if (auto it = pass.openings.find(name); it != pass.openings.end()) times.push_back(it->second);
        openings.emplace_back(quantile(times, 0.5), name);
        each[name] = times;
    }
    std::stable_sort(openings.begin(), openings.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::cerr << "# " << openings.size() << " screens opened; the slowest:";
    for (std::size_t i = 0; i < openings.size() && (i < kSlowestShown || openings[i].first > kSlowOpeningMs); ++i)
        std::cerr << " " << openings[i].second << " " << std::round(openings[i].first * 10) / 10 << " ms";
    std::cerr << "\n";
    for (const std::string& line : passes.front().notOpened) std::cerr << "# not opened: " << line << "\n";
    // Every screen's figure, slowest first, for a feature's own screens.
    std::ofstream all(work / "screen-openings.txt");
    for (const auto& [ms, name] : openings) {
        all << name << " " << std::round(ms * 10) / 10 << " ms (";
        for (double t : each[name]) all << " " << std::round(t * 10) / 10;
        all << " )\n";
    }
    double worst = openings.empty() ? 0 : openings.front().first;
    return {{"screen_open_worst_ms", worst, "ms"}, {"peak_rss_mb", quantile(peaks, 0.5), "MB"}};
}

// From the client's start to its campaign page, without the driver's check that a person sees the button it
// taps to enter the game: that check draws the screen twice over in software, and a player's tap needs none.
// Beside it, the processor time the client's threads took for the same starts, the sight checks' drawing
// included: the time a start waits for a processor on a busy host is in the first and not in the second.
std::vector<Figure> coldStart(const std::string& server, const fs::path& work, const fs::path& content) {
    std::vector<double> runs, cpu;
    std::string each;
    for (int i = 0; i < kColdStarts; ++i) {
        auto began = Clock::now();
        Session client(server, work, "cold-" + std::to_string(i), content);
        client.toCampaign();
        const double ms = millisecondsSince(began);
        const drive::ClientSide::Memory used = client->memory();
        runs.push_back(ms - used.sight * 1000);
        cpu.push_back(used.cpu * 1000);
        // The client's processor time holds the sight checks' drawing too; the run queue's waits it does not.
        each +=
            " " + std::to_string(std::lround(runs.back())) + " (" + std::to_string(std::lround(used.cpu * 1000)) + ")";
    }
    std::cerr << "# cold starts, ms (the client's processor time):" << each << "\n";
    return {{"cold_start_ms", quantile(runs, 0.5), "ms"}, {"cold_start_cpu_ms", quantile(cpu, 0.5), "ms"}};
}

Figure battle(const std::string& server, const fs::path& work, const fs::path& content) {
    Session client(server, work, "battle", content);
    client.toCampaign();
    client->tap(kBossButton);
    client->settle(kSettleSeconds);
    return {"battle_frame_p99_ms", quantile(client->frameTimes(kBattleFrames), 0.99), "ms"};
}

// The lobby as a player sits in it, its figure, animations and effects running: the median frame, and the share of
// one core that the frames take, the process's processor time over them against the ten seconds that 600 frames
// last at 60 a second.
std::vector<Figure> lobbyIdle(const std::string& server, const fs::path& work, const fs::path& content) {
    Session client(server, work, "lobby", content);
    client.toCampaign();
    client->closeScreens();
    client->open(kLobby);
    client->settle(kSettleSeconds);
    if (!client->screenShown(kLobby)) throw std::runtime_error("the lobby did not come: " + client->shownScreens());
    client->frameTimes(kLobbyWarmUpFrames);
    const double before = client->memory().cpu;
    std::vector<double> frames = client->frameTimes(kLobbyFrames);
    const double used = client->memory().cpu - before;
    return {{"lobby_idle_us", quantile(frames, 0.5) * 1000, "us"},
            {"lobby_idle_cpu_pct", used / (kLobbyFrames / kFramesPerSecond) * 100, "%"}};
}

Figure soak(const std::string& server, const fs::path& work, const fs::path& content, double seconds,
            const std::string& screen) {
    Session client(server, work, "soak", content);
    client.toCampaign();
    if (!screen.empty()) {
        client->open(screen, true);
        client->settle(kSettleSeconds);
        if (!client->screenShown(screen)) throw std::runtime_error(screen + " did not come: " + client->shownScreens());
    }
    client->advance(kWarmUpSeconds);
    client->settle(kSettleSeconds);
    double before = client->memory().rss;
    for (double done = 0; done < seconds; done += kSoakChunkSeconds) {
        client->advance(std::min(kSoakChunkSeconds, seconds - done));
        client->settle(kSettleSeconds);
    }
    double after = client->memory().rss;
    return {"soak_growth_mb", after - before, "MB"};
}

}  // namespace

std::unique_ptr<standin::StandinServer> startStandin(const std::vector<fs::path>& extraReplies) {
    standin::StandinOptions options;
    fs::path world = fs::path(kSourceDir) / "content" / "standin";
    options.replyFolders.push_back(world / "replies");
    options.replyFolders.insert(options.replyFolders.end(), extraReplies.begin(), extraReplies.end());
    options.filesFolder = world / "files";
    auto server = std::make_unique<standin::StandinServer>(std::move(options));
    server->start();
    return server;
}

void toCampaign(drive::ClientSide& client) {
    client.login();
    client.settle(kSettleSeconds);
    for (double waited = 0; !client.screenShown(kCampaign); waited += 1) {
        if (waited >= kCampaignWaitSeconds)
            throw std::runtime_error("the campaign page did not come: " + client.shownScreens());
        client.advance(1);
        client.settle(kSettleSeconds);
    }
}

std::vector<Figure> clientFigures(const fs::path& content, const fs::path& work, double soakSeconds,
                                  const Wanted& wanted) {
    auto standin = startStandin();
    const std::string server = standin->baseUrl();
    std::vector<Figure> out;
    if (wanted("cold_start_ms") || wanted("cold_start_cpu_ms"))
        for (Figure& f : coldStart(server, work, content)) out.push_back(std::move(f));
    if (wanted("battle_frame_p99_ms")) out.push_back(battle(server, work, content));
    if (wanted("lobby_idle_us") || wanted("lobby_idle_cpu_pct"))
        for (Figure& f : lobbyIdle(server, work, content)) out.push_back(std::move(f));
    if (wanted("screen_open_worst_ms") || wanted("peak_rss_mb"))
        for (Figure& f : screens(server, work, content, wanted.screens)) out.push_back(std::move(f));
    if (wanted("soak_growth_mb")) out.push_back(soak(server, work, content, soakSeconds, wanted.soakScreen));
    return out;
}

}  // namespace bench
