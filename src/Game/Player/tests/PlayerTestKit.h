#pragma once
// A small world for the profile tests: the packed sample content (tables, texts, pictures), screens built
// from their layout files, a game server on loopback that answers by path and records every request, and
// stepped frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "Game/Player/User.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpForm.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "google/protobuf/message.h"

namespace playertest {

namespace fs = std::filesystem;
using Seen = loopback::LoopbackHttpServer::Seen;

inline fs::path sourceDir() { return fs::path(CORVALA_SOURCE_DIR); }

// Registers every layout under the given folders as the template of its `path`.
inline void addLayouts(const std::vector<fs::path>& folders) {
    shotkit::findLayoutsAnywhere();
    const std::regex pathAttr("path=\"([^\"]+)\"");
    for (const auto& folder : folders) {
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().extension() != ".xml") continue;
            std::smatch m;
            std::string text = shotkit::readText(e.path());
            if (!std::regex_search(text, m, pathAttr)) continue;
            std::string file = e.path().string();
            Tavrel::UITemplateSource::add(std::string(Tavrel::UIManager::kTemplateFolder) + m[1].str(),
                                          [file] { return engine::layout::loadFile(file, nullptr); });
        }
    }
}

// Packs the sample content once per process into a folder of its own and mounts it.
inline bool mountSampleContent() {
    fs::path pack = shotkit::packer();
    if (pack.empty()) return false;
    fs::path out = fs::temp_directory_path() / ("corvala_player_" + std::to_string(::getpid()));
    static const testcontent::ProcessFolder cleanup{out};
    return shotkit::packAndMount(pack, out);
}

struct TestHost : Tavrel::UIHost {
    std::vector<std::string> sounds;
    int restarts = 0;
    std::map<std::string, std::string> store;
    void postSound(std::string_view event, engine::Node*) override { sounds.emplace_back(event); }
    void restartApplication() override { ++restarts; }
    std::string localString(const std::string& key) const override {
        auto it = store.find(key);
        return it == store.end() ? std::string() : it->second;
    }
    void setLocalString(const std::string& key, const std::string& value) override { store[key] = value; }
};

// The start of a feature's screen tests: stepped time, a recording host, the sample content mounted with every
// English text, the layouts of those folders and of the framework's prompts, the layers, and the sample player's
// login ids. The host, or null when the sample content could not be packed or mounted.
inline TestHost* startScreens(std::vector<fs::path> layoutFolders) {
    engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
    auto made = std::make_unique<TestHost>();
    TestHost* host = made.get();
    Tavrel::setUIHost(std::move(made));
    if (!mountSampleContent()) return nullptr;
    LangBase::setTableReader([texts = shotkit::allEnglishTexts()](const std::string&) { return texts; });
    layoutFolders.push_back(sourceDir() / "src/framework/ui/text/ui");
    addLayouts(layoutFolders);
    if (!Tavrel::LayerManager::instance().built()) Tavrel::LayerManager::instance().resetLayers();
    User::pid = "p1";
    User::uid = "7";
    User::token = "tok";
    return host;
}

// The game server: answers each path with a reply body (varint code 1 plus a message, or a refusal) and
// records the requests in order.
class Server {
  public:
    Server() {
        http.setResponder([this](const Seen& seen) {
            std::lock_guard guard(lock);
            auto found = replies.find(seen.path.substr(1));
            if (found == replies.end()) return loopback::LoopbackHttpServer::Reply{200, replybytes::varint(1)};
            return loopback::LoopbackHttpServer::Reply{found->second.first, found->second.second};
        });
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(http.port) + "/");
    }
    void reply(const std::string& path, const google::protobuf::Message& message) {
        std::lock_guard guard(lock);
        replies[path] = {200, replybytes::success(message)};
    }
    void refuse(const std::string& path, uint8_t code) {
        std::lock_guard guard(lock);
        replies[path] = {200, replybytes::refusal(code, "")};
    }
    void fail(const std::string& path) {
        std::lock_guard guard(lock);
        replies[path] = {500, ""};
    }
    std::vector<Seen> requests(const std::string& path) {
        std::vector<Seen> out;
        for (auto& s : http.seen())
            if (s.path == "/" + path) out.push_back(s);
        return out;
    }
    std::mutex lock;
    std::map<std::string, std::pair<int, std::string>> replies;
    // Last, so it stops serving (its thread joined) before the replies it reads go away.
    loopback::LoopbackHttpServer http;
};

// The form of a request body, in order, decoded.
inline std::vector<std::pair<std::string, std::string>> form(const std::string& body) {
    auto decode = [](std::string s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+')
                out += ' ';
            else if (s[i] == '%' && i + 2 < s.size())
                out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)), i += 2;
            else
                out += s[i];
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    std::stringstream in(body);
    std::string part;
    while (std::getline(in, part, '&')) {
        auto eq = part.find('=');
        fields.emplace_back(decode(part.substr(0, eq)), eq == std::string::npos ? "" : decode(part.substr(eq + 1)));
    }
    return fields;
}

using uitest::frames;

// Runs frames until every request has been answered and handled, and a few more for what the callbacks set going;
// a slow answer costs no frames.
inline void settle() { ASSERT_TRUE(pushkit::settle(4)); }

inline std::vector<std::string> toasts() {
    std::vector<std::string> out;
    for (const auto& t : Prompt::getInstance().flows())
        if (t)
            if (auto text = t->node()->getComponentInChildren<engine::Text>(true)) out.push_back(text->text());
    return out;
}

}  // namespace playertest
