#include "ClientHost.h"

#include "engine/core/Random.h"

#include <curl/curl.h>
#include <algorithm>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "GalleryCheck.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "RunQueue.h"
#include "SceneQuery.h"
#include "Settling.h"
#include "Sight.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/BackgroundReads.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Plays.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpPolling.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/ScreenLoads.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "platform/HostActivity.h"
#include "update/WebRequest.h"

namespace drive {
namespace {

constexpr std::uint64_t kRandomSeed = 1;

using nlohmann::json;

// Frames in a row with nothing pending before the client counts as settled: the one that saw the last reply
// handled, and one more for the frame tasks that were waiting on it.
constexpr int kQuietFrames = 2;
// How long a frame waits for background disk reads, and how often it looks.
constexpr auto kBackgroundWaitLimit = std::chrono::seconds(10);
constexpr auto kBackgroundPoll = std::chrono::microseconds(200);
// How long a frame may wait for the network in real time before game time runs on without it.
constexpr auto kWireWait = std::chrono::seconds(2);
// How long a tap lost under the waiting overlay waits, in real time, for the reply before it is made again.
constexpr double kRetapWait = 10;
// At most the frames of a second, run until the clock turns a whole second.
constexpr int kFramesToAWholeSecond = 61;
// Frames a drag takes from press to release.
constexpr int kDragFrames = 10;
// Where the player ends up after logging in: the lobby, or the campaign map page on top of it.
constexpr const char* kLobbyScene = "LobbyGameScene";
constexpr const char* kLobbyPages[] = {"LobbyUIScene", "DungeonUIScene"};

// The page the gallery shows a dialog over when no page is open.
constexpr std::string_view kGalleryPage = "LobbyUIScene";

[[noreturn]] void refuse(const std::string& what) { throw std::runtime_error(what); }

std::string where(glm::vec2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

platform::StandinHost& standin() {
    platform::StandinHost* host = platform::standinHost();
    if (!host) refuse("the client talks to a real host, not the stand-in that journeys script");
    return *host;
}

constexpr const char* kLoginScreen = "LoginUIScene";
constexpr const char* kEnterButton = "LoginUIScene/Button_Login";

bool atLobby() {
    if (topGameScene() == kLobbyScene) return true;
    std::string page = Tavrel::SceneManager::instance().PeekSceneName();
    for (const char* lobby : kLobbyPages)
        if (page == lobby) return true;
    return false;
}

// The process's resident memory now and at its peak, in MB, from /proc.
json memoryNow() {
    std::ifstream status("/proc/self/status");
    double rss = 0, peak = 0;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream words(line);
        std::string name;
        double kb = 0;
        words >> name >> kb;
        if (name == "VmRSS:") rss = kb / 1024;
        if (name == "VmHWM:") peak = kb / 1024;
    }
    // The processor time of the whole process, every thread's, for the figures that ask what sitting idle costs.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return {{"rss", rss},
            {"peak", peak},
            {"cpu", static_cast<double>(cpu.tv_sec) + cpu.tv_nsec / 1e9},
            {"sight", secondsInSight()}};
}

// A point in screen pixels from an order's x and y.
glm::vec2 pointIn(const json& order) { return {order.at("x").get<float>(), order.at("y").get<float>()}; }

}  // namespace

void applySetting(const std::string& name, const std::string& value) {
    // As a settings file gives it: numbers, true, false and JSON texts as such, anything else as a text.
    json parsed = json::parse(value, nullptr, false);
    if (parsed.is_discarded() || parsed.is_object() || parsed.is_array()) parsed = value;
    json object = json::object();
    object[name] = parsed;
    std::string error = engine::Settings::instance().loadText(object.dump());
    if (!error.empty()) refuse("setting " + name + ": " + error);
}

ClientHost::~ClientHost() {
    if (logSubscription_ >= 0) engine::log::unsubscribe(logSubscription_);
    if (soundListener_ >= 0) engine::audio::unlisten(soundListener_);
    if (!hooked_) return;
    Prompt::observeToasts({});
    Tavrel::AudioManager::observePlays({});
    engine::plays::observe({});
}

bool ClientHost::boot(const app::Options& options, const std::vector<std::pair<std::string, std::string>>& settings,
                      std::string& error) {
    hooked_ = true;
    logSubscription_ =
        engine::log::subscribe([this](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(message);
        });
    Prompt::observeToasts([this](const std::string& text) { toasts_.push_back(text); });
    Tavrel::AudioManager::observePlays([this](const std::string& name) { sounds_.push_back(name); });
    // A middleware event posted frame after frame ("bgm_up" while no effect plays) is kept once: a journey reads
    // what changed, and an hour in the campaign would otherwise keep every frame's.
    soundListener_ = engine::audio::listen([this](std::string_view event) {
        if (sounds_.empty() || sounds_.back() != event) sounds_.emplace_back(event);
    });

    // The game's one random source starts the same in every run (the campaign's waves, effects, picks), so a
    // journey or a monkey seed plays the same game each time.
    engine::Random::global().seed(kRandomSeed);
    // A disk read or a request the game starts in a frame and looks at later in the same frame is done by then,
    // however quick the thread or the server was: the frames a load or an exchange takes, and so every step after
    // it, are the same in every run and build.
    engine::assets::setFinishWhenAsked(true);
    engine::http::setPollWait(std::chrono::duration_cast<std::chrono::milliseconds>(kWireWait));
    error = app::applyOptions(options);
    if (!error.empty()) return false;
    try {
        for (const auto& [name, value] : settings) applySetting(name, value);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    long long serverNow = 0;
    if (!standin_.empty()) {
        // Pushes the stand-in handed out before this process started are not for it.
        int inFlight = 0;
        long long pushed = 0;
        if (standinStatus(inFlight, pushed, &serverNow))
            pushBaseline_ = pushed;
        else
            standin_.clear();  // another server: nothing to ask
    }
    if (serverClockFollows_ && !standin_.empty()) {
        json stopped = standinCall("clock", "stop=1");
        serverSecond_ = stopped.is_object() ? stopped.value("now", serverNow) : serverNow;
    }
    app_ = std::make_unique<app::ClientApp>(options, std::vector<std::string>{"corvala"});
    if (!app_->boot()) {
        error = "the client could not open its headless window";
        return false;
    }
    // Today is the stand-in's day; another server's is not known yet, so the device's stands for it.
    if (greetingsShown_)
        LobbyLoginPopupManager::MarkDailyGreetingsShown(serverNow > 0 ? static_cast<std::int32_t>(serverNow)
                                                                      : Tavrel::TimeUtil::now());
    // The stepped wall clock starts on a whole second, so that whole seconds turn at the same frames in every run;
    // against a stand-in, on the stand-in's second, so that both tell the same time (a journey or a monkey may have
    // stopped the stand-in's at another day) and a run does not depend on when it was made.
    auto& clock = engine::Clock::instance();
    const long long startSecond = serverSecond_ > 0 ? serverSecond_ : serverNow;
    clock.useSteps(clock.step(), startSecond > 0 ? static_cast<double>(startSecond) : std::floor(clock.wallSeconds()));
    return true;
}

void ClientHost::frame() {
    pace();
    work();
}

void ClientHost::pace() {
    using Clock = std::chrono::steady_clock;
    // Game time stands still while the network works: a frame waits until every reply and download on its way has
    // come, the push channel has its connect or its reply, and the stand-in has handed out the pushes that follow
    // the replies. Each exchange then costs the same frames however quick the machine is, so a run repeats.
    followServerClock();
    // A reply still on its way, or one the last frame both asked for and took (its poll waits for it).
    const std::uint64_t answered = engine::http::answered();
    const bool took = std::exchange(answeredBefore_, answered) != answered;
    const bool settleBegins = std::exchange(settleBegins_, false);
    repliesInLastFrame_ = engine::HttpClient::inFlightEverywhere() > 0 || took || settleBegins;
    if (waitForTheWire()) {
        lastFrame_ = Clock::now();
        return;
    }
    // Slower than a wait may be (a server that does not answer, a long download): game time runs on, but no
    // faster than real time, so the transfer costs as much game time as it would on a device.
    auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Clock::instance().step()));
    std::this_thread::sleep_until(lastFrame_ + step);
    lastFrame_ = Clock::now();
}

bool ClientHost::waitForTheWire() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + kWireWait;
    if (engine::HttpClient::inFlightEverywhere() == 0) httpSlow_ = false;
    if (!httpSlow_ && engine::HttpClient::inFlightEverywhere() > 0 &&
        !engine::HttpClient::finishOnTheWireEverywhere(until))
        httpSlow_ = true;
    if (Tavrel::WebRequest::inFlight() == 0) downloadSlow_ = false;
    if (!downloadSlow_ && Tavrel::WebRequest::inFlight() > 0 && !Tavrel::WebRequest::finishOnTheWire(until))
        downloadSlow_ = true;
    if (!Tavrel::NotifyService::onTheWire()) pushSlow_ = false;
    while (!pushSlow_ && Tavrel::NotifyService::onTheWire()) {
        if (Clock::now() >= until) pushSlow_ = true;
        std::this_thread::sleep_for(kBackgroundPoll);
    }
    if (!standin_.empty() && repliesInLastFrame_) {
        // The pushes that follow a reply go out once it has been written: wait for them to arrive too.
        int inFlight = 0;
        long long pushed = 0;
        while (standinStatus(inFlight, pushed)) {
            long long missing =
                pushed - pushBaseline_ - static_cast<long long>(Tavrel::NotifyService::pushesReceived());
            if (missing < 0) {
                // Pushes written off as lost (below) came after all: count them again, or every later wait would
                // let as many new pushes go unwaited for.
                pushBaseline_ += missing;
                missing = 0;
            }
            if (inFlight == 0 && missing <= 0) break;
            if (Clock::now() >= until) {
                // Sent to a link that closed: those never come.
                if (inFlight == 0) pushBaseline_ += missing;
                break;
            }
            std::this_thread::sleep_for(kBackgroundPoll);
        }
    }
    return !httpSlow_ && !downloadSlow_ && !pushSlow_;
}

bool ClientHost::standinStatus(int& inFlight, long long& pushed, long long* now) const {
    json reply = standinCall("status", "");
    if (!reply.is_object() || !reply.contains("inFlight")) return false;
    inFlight = reply.value("inFlight", 0);
    pushed = reply.value("pushed", 0LL);
    if (now) *now = reply.value("now", 0LL);
    return true;
}

json ClientHost::standinCall(const std::string& verb, const std::string& form) const {
    // One connection, kept open between the questions (the stand-in has workers to spare for it).
    if (!statusEasy_) {
        statusEasy_.reset(curl_easy_init());
        CURL* made = statusEasy_.get();
        if (!made) return {};
        curl_easy_setopt(made, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(made, CURLOPT_TCP_NODELAY, 1L);
        curl_easy_setopt(made, CURLOPT_TIMEOUT_MS, 1000L);
        curl_easy_setopt(made, CURLOPT_WRITEDATA, &statusBody_);
        curl_easy_setopt(
            made, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
                static_cast<std::string*>(out)->append(data, size * count);
                return size * count;
            });
    }
    CURL* easy = statusEasy_.get();
    const std::string url = standin_ + "/_control/" + verb;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());  // copied by curl
    if (form.empty())
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    else
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    statusBody_.clear();
    long status = 0;
    bool ok = curl_easy_perform(easy) == CURLE_OK;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (!ok || status != 200) return {};
    return json::parse(statusBody_, nullptr, false);
}

void ClientHost::followServerClock() {
    if (!serverClockFollows_ || standin_.empty()) return;
    const auto second = static_cast<long long>(std::floor(engine::Clock::instance().wallSeconds()));
    if (second <= serverSecond_) return;
    json reply = standinCall("clock", "advance=" + std::to_string(second - serverSecond_));
    if (reply.is_object()) serverSecond_ = reply.value("now", second);
}

void ClientHost::setClock(long long second) {
    // A hair into the second: set on it exactly, the wall could read a hair short of it (the real time run since
    // the start is taken from the second and added again), and each second it turned after fell a frame earlier
    // or later as the screens before went.
    constexpr double kIntoTheSecond = 1.0 / 1024;
    engine::Clock::instance().setWall(static_cast<double>(second) + kIntoTheSecond);
    if (!serverClockFollows_ || standin_.empty()) return;
    json reply = standinCall("clock", "advance=" + std::to_string(second - serverSecond_));
    serverSecond_ = reply.is_object() ? reply.value("now", second) : second;
}

void ClientHost::EasyCleanup::operator()(void* easy) const { curl_easy_cleanup(easy); }

void ClientHost::work() {
    awaitReads();
    runFrame();
}

void ClientHost::awaitReads() {
    using Clock = std::chrono::steady_clock;
    // Disk reads on background threads finish before game time moves on, as on a quick device, so that a run
    // does not depend on how busy the machine is.
    auto deadline = Clock::now() + kBackgroundWaitLimit;
    while (engine::AssetPackage::backgroundWorkInFlight() > 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(kBackgroundPoll);
}

void ClientHost::runFrame() {
    inFrame_ = true;
    app_->frame();
    inFrame_ = false;
}

double ClientHost::timedFrame() {
    pace();  // waiting for real time to catch up is no part of the frame, nor are the reads it waits for
    awaitReads();
    Stopwatch watch;
    runFrame();
    return watch.milliseconds();
}

ClientHost::Stopwatch::Stopwatch() : began(std::chrono::steady_clock::now()), waitedBefore(waitedNow()) {}

double ClientHost::Stopwatch::milliseconds() const {
    auto waited = waitedNow() - waitedBefore;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began - waited).count();
}

std::chrono::steady_clock::duration ClientHost::Stopwatch::waitedNow() {
    // The waits for replies and disk reads that stepped time makes a frame take (on a device the frame goes on
    // and the answer comes in a later one), and the time this thread was ready to run while the machine ran
    // other programs: neither is the client's.
    return engine::http::pollWaited() + engine::assets::finishWaited() + drive::timeKeptFromRunning();
}

json ClientHost::timedOpen(const std::string& sample, const std::string& screen) {
    // The clock starts as the sample asks for its screen, after what it showed first (the page a dialog opens
    // over, the state it sets up), whose frames are run before: those are the other screens' openings, and a
    // player has met them before this one. A screen asked for only later (by a reply) counts the whole sample.
    // The screens made for the first time before the clock started are named, so that a benchmark can open
    // them on their own first and count their first openings there.
    auto& ui = Tavrel::UIManager::instance();
    std::optional<Stopwatch> watch;
    bool settling = false;
    json madeBefore = json::array();
    Tavrel::setScreenLoadListener([&](std::string_view asked) {
        if (watch) return;
        if (asked != screen) {
            if (!ui.isLoaded(asked)) madeBefore.push_back(asked);
            return;
        }
        if (settling) return;
        if (!inFrame_) {
            settling = true;
            settle(kRetapWait);
            settling = false;
        }
        watch.emplace();
    });
    Stopwatch whole;
    try {
        if (!Tavrel::gallery::openSample(sample)) open(screen);
    } catch (...) {
        Tavrel::setScreenLoadListener({});
        throw;
    }
    Tavrel::setScreenLoadListener({});
    return {{"ms", watch ? watch->milliseconds() : whole.milliseconds()}, {"madeBefore", madeBefore}};
}

void ClientHost::frames(double seconds) {
    const double step = engine::Clock::instance().step();
    const auto count = static_cast<long>(std::ceil(seconds / step - 1e-9));
    for (long i = 0; i < count && !app::ClientApp::restartRequested(); ++i) frame();
}

bool ClientHost::idle(std::string* waiting) const {
    size_t transfers = engine::HttpClient::inFlightEverywhere() + Tavrel::WebRequest::outstanding();
    size_t pushes = Tavrel::NotifyService::pushesWaiting();
    platform::StandinHost* host = platform::standinHost();
    bool callbacks = host && host->hasPending();
    size_t loads = Tavrel::AssetsLoadManager::Instance().pending();
    if (waiting) {
        waiting->clear();
        auto add = [waiting](const std::string& what) { *waiting += (waiting->empty() ? "" : ", ") + what; };
        if (transfers) add(std::to_string(transfers) + " HTTP transfer(s) in flight");
        if (pushes) add(std::to_string(pushes) + " push packet(s), connect(s) or push repl(ies) waiting");
        if (callbacks) add("host callbacks not yet taken by the client");
        if (loads) add(std::to_string(loads) + " asset load(s) under way");
    }
    return transfers == 0 && pushes == 0 && !callbacks && loads == 0;
}

ClientHost::Settled ClientHost::settle(double maxSeconds) {
    const auto& clock = engine::Clock::instance();
    const double start = clock.realtimeSinceStartup();
    // A step may have had the stand-in push (a journey's push step): its first frame waits until the push came.
    settleBegins_ = true;
    int quiet = 0;
    while (!app::ClientApp::restartRequested()) {
        frame();
        quiet = idle() ? quiet + 1 : 0;
        if (quiet >= kQuietFrames) return {true, {}};
        if (clock.realtimeSinceStartup() - start >= maxSeconds) {
            Settled late;
            idle(&late.waiting);
            return late;
        }
    }
    return {true, {}};
}

json ClientHost::login(double maxSeconds, bool lobby) {
    const auto& clock = engine::Clock::instance();
    const double start = clock.realtimeSinceStartup();
    bool entered = false;
    while (lobby ? !atLobby() : !(entered && !screenShown(kLoginScreen))) {
        if (app::ClientApp::restartRequested()) return true;
        // The sample account's server is chosen already: entering the game is the one tap a player makes.
        if (!entered && screenShown(kLoginScreen) && settle(maxSeconds).done) {
            engine::Node* enter = findTarget(kEnterButton);
            if (enter && enter->activeInHierarchy()) {
                tap(kEnterButton);
                entered = true;
            }
        }
        if (clock.realtimeSinceStartup() - start >= maxSeconds)
            refuse("the lobby was not reached within " + std::to_string(std::lround(maxSeconds)) + " s of game time (" +
                   shownScreens() + ")");
        frame();
    }
    return true;
}

engine::Node* ClientHost::target(const std::string& path) const {
    engine::Node* node = findTarget(path);
    if (!node) refuse("there is no " + path + " (" + shownScreens() + ")");
    return node;
}

glm::vec2 ClientHost::tapPoint(const std::string& path) const {
    engine::Node* node = target(path);
    if (!node->activeInHierarchy()) refuse(path + " is hidden: " + pathOf(node) + " is not active");
    // A person touches only what they see. What covers the target is named by hit-testing below, which says
    // more than that its pixels do not show.
    Sight seen = sight(node, path);
    if (!seen.seen() && seen.kind != SightKind::Unseen) refuse(seen.why);
    glm::vec2 point;
    if (!screenCenter(node, point)) refuse(path + " is not under any camera");
    bool inside =
        point.x >= 0 && point.y >= 0 && point.x < engine::screen::width() && point.y < engine::screen::height();
    if (!inside) refuse(path + " is off screen: its middle is at " + where(point));
    engine::Node* hit = nullptr;
    if (!touchReaches(node, point, &hit)) {
        if (!hit) refuse(path + " takes no touches: nothing is hit at " + where(point));
        refuse(path + " is covered: a touch at " + where(point) + " hits " + pathOf(hit));
    }
    if (!seen.seen()) refuse(seen.why);
    return point;
}

json ClientHost::drawn(const std::string& path) const {
    engine::Node* node = findTarget(path);
    if (!node) return nullptr;
    Sight seen = sight(node, path);
    json out = {{"seen", seen.seen()}, {"why", seen.why}};
    const Box laid = screenBox(node);
    const glm::vec2 laidLow = screenToDesign(laid.low), laidHigh = screenToDesign(laid.high);
    out["box"] = {laidLow.x, laidLow.y, laidHigh.x - laidLow.x, laidHigh.y - laidLow.y};
    if (seen.seen()) {
        glm::vec2 low = screenToDesign({seen.drawn.x, seen.drawn.y});
        glm::vec2 high = screenToDesign({seen.drawn.xMax(), seen.drawn.yMax()});
        out["rect"] = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return out;
}

void ClientHost::tapDrawn(const std::string& path) {
    Sight seen = sight(target(path), path);
    if (!seen.seen()) refuse(seen.why);
    tapAt(seen.drawn.center());
}

void ClientHost::tap(const std::string& path) { tapAt(tapPoint(path)); }

void ClientHost::tapAt(glm::vec2 point) {
    auto& input = engine::Input::instance();
    const auto& waiting = Tavrel::NetWaitingUI::getInstance();
    const bool blockedBefore = waiting.IsShow();
    input.fingerDown(engine::Input::kMouseFinger, point);
    frame();
    // A call the game made on its own in the frame of the touch (a timer's, such as a background award try)
    // blocked input under the finger, and the release meets the waiting overlay: a person taps again once the
    // reply is in.
    const bool lost = !blockedBefore && waiting.IsShow();
    input.fingerUp(engine::Input::kMouseFinger, point);
    frame();
    if (!lost) return;
    settle(kRetapWait);
    input.fingerDown(engine::Input::kMouseFinger, point);
    frame();
    input.fingerUp(engine::Input::kMouseFinger, point);
    frame();
}

void ClientHost::hold(const std::string& path, double seconds) {
    glm::vec2 point = tapPoint(path);
    auto& input = engine::Input::instance();
    input.fingerDown(engine::Input::kMouseFinger, point);
    frame();
    frames(seconds);
    input.fingerUp(engine::Input::kMouseFinger, point);
    frame();
}

void ClientHost::drag(const std::string& path, double dx, double dy) {
    glm::vec2 from = tapPoint(path);
    engine::Node* node = target(path);
    glm::vec2 middle = node->rect().center();
    dragBetween(from, engine::events::localToScreen(node, middle + glm::vec2(dx, dy)));
}

void ClientHost::dragBetween(glm::vec2 from, glm::vec2 to) {
    auto& input = engine::Input::instance();
    input.fingerDown(engine::Input::kMouseFinger, from);
    frame();
    for (int i = 1; i <= kDragFrames; ++i) {
        input.fingerMove(engine::Input::kMouseFinger, from + (to - from) * (static_cast<float>(i) / kDragFrames));
        frame();
    }
    input.fingerUp(engine::Input::kMouseFinger, to);
    frame();
}

ClientHost::SampleStart ClientHost::SampleStart::now() {
    return {Tavrel::PopUpManager::instance().container().addedCount(),
            Tavrel::SystemPopUpManager::instance().container().addedCount(),
            LobbyDialogStateManager::Instance().choice(), engine::Random::global(), engine::keepMarks()};
}

void ClientHost::SampleStart::restore() const {
    Tavrel::PopUpManager::instance().container().countAddedFrom(dialogs);
    Tavrel::SystemPopUpManager::instance().container().countAddedFrom(systemDialogs);
    LobbyDialogStateManager::Instance().restoreChoice(talk);
    engine::Random::global() = random;
    marks.putBack();
}

void ClientHost::open(const std::string& screen) {
    auto& ui = Tavrel::UIManager::instance();
    std::string cls = ui.GetUITypeByName(screen);
    if (cls.empty()) refuse("no screen class " + screen + " is registered");
    Tavrel::UITemplate* made = ui.LoadUI(cls);
    if (!made) {
        std::string path = ui.GetUIPath(cls);
        refuse(screen + " could not be made: " +
               (path.empty() ? std::string("its template path is unknown") : "no template at " + path));
    }
    if (auto* page = dynamic_cast<Tavrel::UIScene*>(made)) {
        Tavrel::SceneManager::instance().pushScene(page);
    } else if (auto* dialog = dynamic_cast<Tavrel::UIDialog*>(made)) {
        Tavrel::PopUpManager::instance().AddPopUp(dialog);
    } else {
        refuse(screen + " is neither a page nor a dialog");
    }
}

json ClientHost::handle(const json& order) {
    const std::string op = order.at("op");
    auto text = [&](const char* key) { return order.at(key).get<std::string>(); };
    if (op == "settle") {
        Settled s = settle(order.at("max").get<double>());
        return {{"settled", s.done}, {"waiting", s.waiting}, {"restart", app::ClientApp::restartRequested()}};
    }
    if (op == "advance") {
        frames(order.at("seconds").get<double>());
        return true;
    }
    if (op == "set-clock") {
        setClock(order.at("second").get<long long>());
        return true;
    }
    if (op == "login") return login(order.at("max").get<double>(), order.value("lobby", true));
    if (op == "tap") {
        tap(text("target"));
        return true;
    }
    if (op == "tap-at") {
        glm::vec2 point = pointIn(order);
        tapAt(order.value("design", false) ? designToScreen(point) : point);
        return true;
    }
    if (op == "await-link-down") {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(order.at("max").get<double>());
        while (Tavrel::NotifyService::linkUp() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(kBackgroundPoll);
        return !Tavrel::NotifyService::linkUp();
    }
    if (op == "tap-drawn") {
        tapDrawn(text("target"));
        return true;
    }
    if (op == "drawn") return drawn(text("target"));
    if (op == "drag-at") {
        const bool design = order.value("design", false);
        glm::vec2 from = pointIn(order), by{order.at("dx").get<float>(), order.at("dy").get<float>()};
        if (design) from = designToScreen(from), by = designToScreen(by);
        dragBetween(from, from + by);
        return true;
    }
    if (op == "frame-times") {
        json out = json::array();
        for (int i = order.at("frames").get<int>(); i > 0 && !app::ClientApp::restartRequested(); --i)
            out.push_back(timedFrame());
        return out;
    }
    if (op == "memory") return memoryNow();
    if (op == "screen-size") return json::array({engine::screen::width(), engine::screen::height()});
    if (op == "touchables" || op == "buttons") {
        json out = json::array();
        for (const Touchable& t : op == "buttons" ? buttons() : touchables())
            out.push_back({{"path", t.path},
                           {"x", t.point.x},
                           {"y", t.point.y},
                           {"enabled", t.enabled},
                           {"dotted", t.dotted},
                           {"label", t.label},
                           {"accent", t.accent}});
        return out;
    }
    if (op == "hold") {
        hold(text("target"), order.at("seconds").get<double>());
        return true;
    }
    if (op == "drag") {
        drag(text("target"), order.at("dx").get<double>(), order.at("dy").get<double>());
        return true;
    }
    if (op == "type") {
        tap(text("target"));
        engine::Input::instance().typeText(text("text"));
        frame();
        return true;
    }
    if (op == "back") {
        engine::Input::instance().pressKey(engine::Key::Back);
        frame();
        return true;
    }
    if (op == "open") {
        // A further sample ("Class@name") opens its class in another tab or state.
        const std::string sample = text("screen");
        const std::string screen{Tavrel::gallery::screenOfSample(sample)};
        shownBeforeOpen_ = screensShownNow();
        if (!order.value("sample", false)) {
            openedAt_ = engine::Clock::instance().unscaledTime();
            open(screen);
            return true;
        }
        if (!sampleStart_) sampleStart_ = SampleStart::now();
        sampleStart_->restore();
        const auto& twice = Tavrel::gallery::samples().twice;
        if (std::find(twice.begin(), twice.end(), sample) != twice.end())
            refuse("more than one gallery sample is written for " + sample);
        // A dialog shows over a page, as in the game: over the lobby, from where the player opens most of them,
        // and a sample that needs another page opens it over that.
        auto& pages = Tavrel::SceneManager::instance();
        if (screen.ends_with("Dialog") && pages.PeekSceneName().empty()) {
            pages.pushScene(kGalleryPage);
            frame();
        }
        if (order.value("timed", false)) return timedOpen(sample, screen);
        // A sample opens on a whole second of the clock: a count-down it shows, to a time its reply names from
        // the server's second, then reads the same at its picture whatever the screens before it took.
        const double step = engine::Clock::instance().step();
        for (int i = 0; i < kFramesToAWholeSecond; ++i) {
            const double into = engine::Clock::instance().wallSeconds();
            const double part = into - std::floor(into);
            if (part < step / 2 || part > 1 - step / 2) break;
            frame();
        }
        openedAt_ = engine::Clock::instance().unscaledTime();
        // The count-downs and clocks a screen shows tick on the game's second, whose phase the frames run before
        // set: it starts on the sample's opening, so that they read the same at the picture in every run.
        Tavrel::Scheduler::getInstance().RestartSeconds();
        if (!Tavrel::gallery::openSample(sample)) open(screen);
        return true;
    }
    if (op == "advance-from-opening") {
        const double since = engine::Clock::instance().unscaledTime() - openedAt_;
        frames(order.at("seconds").get<double>() - since);
        return since;
    }
    if (op == "opening")
        return Tavrel::gallery::openingFrames(Tavrel::gallery::screenOfSample(text("screen"))) *
               engine::Clock::instance().step();
    if (op == "set") {
        applySetting(text("name"), text("value"));
        return true;
    }
    if (op == "screen") return screenShown(text("name"));
    if (op == "screens") return shownScreens();
    if (op == "frames") return engine::Clock::instance().frameCount();
    if (op == "quit") return app_->quitRequested();
    if (op == "classes") {
        // Each class, then its further gallery samples.
        std::vector<std::string> out;
        for (std::string& name : Tavrel::UIManager::registeredClasses()) {
            std::vector<std::string> further = Tavrel::gallery::furtherSamples(name);
            out.push_back(std::move(name));
            out.insert(out.end(), further.begin(), further.end());
        }
        return out;
    }
    if (op == "close-all") {
        // Closing a screen may open another (a fight page left early opens its result): a few rounds close
        // those too.
        constexpr int kRounds = 3;
        for (int round = 0; round < kRounds; ++round) {
            // Greetings wait for the lobby or the campaign page, and would come over the next of them that
            // opens, whatever screen was pictured before: each screen opens on its own, so nothing waits.
            Tavrel::ScenePopUpManager::instance().clear();
            Tavrel::PopUpManager::instance().RemoveAllPopUp();
            // The start-up dead ends (a lost connection, a server halt) stay until a restart in the game.
            Tavrel::SystemPopUpManager::instance().RemoveAllPopUp();
            // What a sample put on the guide layer (the guide's overlay, a story) would cover the next screens.
            if (engine::Node* guide = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::GUIDE))
                guide->forEachChild([](engine::Node* child) {
                    if (auto screen = child->getComponent<Tavrel::UITemplate>()) screen->SetVisible(false);
                });
            // An item's tip that a tap opened waits for the next touch to close, and would cover the next screens.
            Tavrel::openScreen(ItemTipScreen{});
            Tavrel::SceneManager::instance().popAllScene();
            Tavrel::gallery::undoSamples();
            // A notice scrolls on while no page shows the bar, and the next page that does would show it halfway.
            if (auto* bar = Tavrel::UIManager::instance().GetUI<Tavrel::NoticeBarUIFlow>()) bar->clear();
            frame();
            if (!anyPageOrDialogShown()) break;
        }
        return true;
    }
    if (op == "gallery-check") {
        json out = json::array();
        const std::string screen{Tavrel::gallery::screenOfSample(text("screen"))};
        for (const auto& finding : checkScreen(screen, shownBeforeOpen_))
            out.push_back({{"node", finding.node}, {"fault", finding.fault}});
        // The check runs on the picture's frame: what the screen shows then is what later frames are held to.
        pictureState_ = screenState(screenRoot(screen));
        pictureTime_ = engine::Clock::instance().time();
        return out;
    }
    if (op == "gallery-settling") {
        // Looked at again over a second and a half, from two seconds after the picture: more than one tick of a
        // count-down, which changes all along, while an opening, a text typed in or a count going up has ended.
        constexpr double kLooks[] = {2.0, 2.6, 3.4};
        const std::string screen{Tavrel::gallery::screenOfSample(text("screen"))};
        json out = json::array();
        // A screen that plays on by itself (a fight's steps) has moved on, not settled late.
        if (Tavrel::gallery::playsOn(screen)) return out;
        std::vector<ScreenState> later;
        for (double look : kLooks) {
            frames(std::max(0.0, pictureTime_ + look - engine::Clock::instance().time()));
            later.push_back(screenState(screenRoot(screen)));
        }
        for (const auto& finding : stillSettling(pictureState_, later))
            out.push_back({{"node", finding.node}, {"fault", finding.fault}});
        return out;
    }
    if (op == "text") {
        engine::Node* node = findTarget(text("target"));
        if (!node) return nullptr;
        auto shown = shownText(node);
        if (!shown) refuse(text("target") + " shows no text");
        return *shown;
    }
    if (op == "shown-texts") {
        engine::Node* node = findTarget(text("target"));
        if (!node) return nullptr;
        return drawnTexts(node);
    }
    if (op == "visible") {
        engine::Node* node = findTarget(text("target"));
        if (!node) return nullptr;
        return onScreen(node);
    }
    if (op == "toasts") return toasts_;
    if (op == "sounds") return sounds_;
    if (op == "plays") {
        // What starts to move is kept from the first time it is asked for, and only what a person can see: a
        // journey or a monkey that never asks keeps none.
        if (!watchingPlays_) {
            watchingPlays_ = true;
            engine::plays::observe([this](const engine::Node& node, std::string_view what) {
                if (node.activeInHierarchy()) plays_.push_back(pathOf(&node) + ": " + std::string(what));
            });
        }
        json out = plays_;
        plays_.clear();
        return out;
    }
    if (op == "errors") {
        json out = errors_;
        errors_.clear();
        return out;
    }
    if (op == "tree") {
        std::string root = text("root");
        if (root.empty()) return sceneTree(nullptr);
        return sceneTree(target(root));
    }
    if (op == "shot") {
        engine::Window* window = engine::Window::current();
        return window && window->screenshot(text("file"));
    }
    if (op == "host") {
        standin().inject(text("name"), text("payload"));
        return true;
    }
    if (op == "host calls") {
        json out = json::array();
        for (const auto& call : standin().calls()) out.push_back({{"name", call.method}, {"args", call.args}});
        return out;
    }
    refuse("the client does not know the order " + op);
}

}  // namespace drive
