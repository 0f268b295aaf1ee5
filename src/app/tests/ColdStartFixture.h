#pragma once
// A whole client against a stand-in server of its own: packs the checkout's content (or takes the test run's
// packed folder), starts corvala-server on a free loopback port, boots the client headless in stepped time and
// runs its frames. The stand-in writes one line per call, which requests() reads back.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientApp.h"
#include "app/Options.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "framework/ui/tests/ShotKit.h"

namespace coldstart {

namespace fs = std::filesystem;

inline fs::path binFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

inline fs::path tool(const std::string& name) {
    for (fs::path dir = binFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / name)) return dir / name;
        if (fs::exists(dir / "bin" / name)) return dir / "bin" / name;
    }
    return name;
}

// A logged-in client always has timers, heartbeats and socket work pending. Like the client itself, the test
// process ends at once after its tests instead of tearing the process-wide singletons down one by one.
class ExitAtOnce : public testing::Environment {
  public:
    void TearDown() override {
        bool passed = testing::UnitTest::GetInstance()->Passed();
        std::fflush(nullptr);
        std::_Exit(passed ? 0 : 1);
    }
};
inline const testing::Environment* const kExitAtOnce = testing::AddGlobalTestEnvironment(new ExitAtOnce);

class ColdStart : public testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        root_ = fs::temp_directory_path() / ("cold-start-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::path checkout = fs::path(CORVALA_TEST_DIR).parent_path().parent_path().parent_path();
        fs::path content = shotkit::packedForTheRun();
        if (content.empty()) {
            content = root_ / "content";
            std::string pack = tool("corvala-pack").string() + " --out " + content.string() + " " + checkout.string() +
                               " > " + (root_ / "pack.log").string() + " 2>&1";
            ASSERT_EQ(std::system(pack.c_str()), 0) << "packing failed; see " << root_ / "pack.log";
        }
        startServer(checkout);
        std::ofstream settings(root_ / "settings.json");
        settings << "{\"server.version_url\": \"http://127.0.0.1:" << port_ << "/\", \"server.log_url\": "
                 << "\"http://127.0.0.1:" << port_ << "/\", \"device.memory_mb\": 2048" << extraSettings_ << "}";
        settings.close();
        app::Options options;
        options.headless = true;
        options.dataDir = (root_ / "data").string();
        options.contentDir = content.string();
        options.settingsFile = (root_ / "settings.json").string();
        ASSERT_EQ(app::applyOptions(options), "");
        client_ = std::make_unique<app::ClientApp>(options, std::vector<std::string>{"corvala"});
        ASSERT_TRUE(client_->boot());
    }

    void TearDown() override {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        if (!HasFailure()) fs::remove_all(root_);
    }

    void startServer(const fs::path& checkout) {
        fs::path portFile = root_ / "ports";
        server_ = ::fork();
        if (server_ == 0) {
            std::string log = (root_ / "server.log").string();
            FILE* out = std::freopen(log.c_str(), "w", stderr);
            (void)out;
            std::string world = (checkout / "content" / "standin").string();
            std::string replies = (fs::path(CORVALA_TEST_DIR) / "replies").string();
            std::string server = tool("corvala-server").string();
            ::execl(server.c_str(), server.c_str(), "--world", world.c_str(), "--replies", replies.c_str(),
                    "--port-file", portFile.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // The stand-in reads its whole world before it listens: a few seconds under the sanitizers, more on a
        // busy machine. Wait while it is alive, up to a minute.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (port_ == 0 && std::chrono::steady_clock::now() < giveUp) {
            if (::waitpid(server_, nullptr, WNOHANG) == server_) {
                server_ = 0;  // it ended: nothing to wait for, nor to end at tear-down
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(portFile);
            std::string line;
            if (std::getline(in, line) && line.rfind("http=", 0) == 0) port_ = std::stoi(line.substr(5));
        }
        ASSERT_NE(port_, 0) << "the stand-in did not start";
    }

    // Runs frames until the test holds or the stepped seconds run out. Replies arrive over real sockets, so
    // each frame also gives the network a moment.
    bool runUntil(const std::function<bool()>& done, double seconds = 20) {
        for (double t = 0; t < seconds; t += kFrame) {
            client_->frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }

    void runFor(double seconds) {
        runUntil([] { return false; }, seconds);
    }

    // Saves the frame under the test's folder (kept for looking at) and says where.
    void shot(const std::string& name) {
        fs::path out = fs::path(::testing::TempDir()) / ("cold-start-" + name);
        ASSERT_TRUE(engine::Window::current()->screenshot(out.string()));
        std::printf("screenshot: %s\n", out.c_str());
    }

    // Presses the named button as a tap would.
    bool tap(const std::string& name) {
        engine::Node* node = engine::World::instance().find(name);
        if (!node || !node->activeInHierarchy()) return false;
        auto* button = node->getComponent<engine::Button>().get();
        if (!button) return false;
        button->press();
        return true;
    }

    // A run-time reply rule of the stand-in, written as after "#! reply".
    void reply(const std::string& path, const std::string& rule) {
        std::string command = "curl -s -o /dev/null --data-urlencode 'path=" + path +
                              "' --data-urlencode 'rule=" + rule + "' http://127.0.0.1:" + std::to_string(port_) +
                              "/_control/reply";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : requests())
            if (r.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    // The calls the stand-in answered, as "path field=value ...".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        std::ifstream in(root_ / "server.log");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("POST ", 0) == 0 || line.rfind("GET ", 0) == 0)
                out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

    bool requested(const std::string& prefix) const {
        for (const auto& r : requests())
            if (r.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::string extraSettings_;  // more settings, each led by a comma, for a fixture that needs them
    fs::path root_;
    pid_t server_ = 0;
    int port_ = 0;
    std::unique_ptr<app::ClientApp> client_;
};

}  // namespace coldstart
