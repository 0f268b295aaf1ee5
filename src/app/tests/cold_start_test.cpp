// A cold start against the stand-in: start-up calls, the login screen with the sample account's server, then
// entering the game through the loading screen into the lobby game scene.

#include <SDL.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ColdStartFixture.h"
#include "Game/Common/PackageUtils.h"
#include "Game/Lobby/DevConsole.h"
#include "Game/Login/ui/LoginUIScene.h"
#include "Game/Player/User.h"
#include "app/LoadingScene.h"
#include "app/LobbyGameScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/text/Text.h"
#include "framework/core/GameScene.h"
#include "framework/core/Platform.h"
#include "framework/ui/UIManager.h"
#include "platform/AdService.h"
#include "platform/HostActivity.h"

namespace coldstart {
namespace {

bool loginScreenShown() {
    auto* login = Tavrel::UIManager::instance().GetUI<LoginUIScene>();
    return login && login->IsShow();
}

bool inLobby() {
    auto* manager = Tavrel::GameSceneManager::Instance();
    return manager && dynamic_cast<LobbyGameScene*>(manager->Peek()) != nullptr;
}

std::string textOf(const std::string& name) {
    engine::Node* node = engine::World::instance().find(name);
    auto* text = node ? node->getComponent<engine::Text>().get() : nullptr;
    return text ? text->text() : std::string("<none>");
}

// A field's value in one logged call ("path name=value ..."); empty when missing or empty.
std::string fieldOf(const std::string& call, const std::string& name) {
    const std::string key = " " + name + "=";
    const auto at = call.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return call.substr(from, call.find(' ', from) - from);
}

TEST_F(ColdStart, ReachesTheLoginScreenThenTheLobby) {
    ASSERT_TRUE(runUntil(loginScreenShown)) << "no login screen";
    runUntil([] { return !User::pid.empty(); });
    for (const char* call : {"log/outer/start", "version/outer/check_server", "version/outer/check_version",
                             "lobby/out/get_client_lru_size memory=2048", "lobby/out/passport passtype=0"})
        EXPECT_TRUE(requested(call)) << call;
    // The update steps come one after the other: servers open, then the version, then the extra-pack list.
    auto firstOf = [calls = requests()](std::string_view part) {
        auto it = std::ranges::find_if(calls, [part](const std::string& c) { return c.find(part) != c.npos; });
        return it - calls.begin();
    };
    EXPECT_LT(firstOf("version/outer/check_server"), firstOf("version/outer/check_version"));
    EXPECT_LT(firstOf("version/outer/check_version"), firstOf("extra_files_info.txt"));
    EXPECT_LT(firstOf("extra_files_info.txt"), firstOf("lobby/out/get_client_lru_size"));
    EXPECT_EQ(User::pid, "1001");
    EXPECT_EQ(User::token, "sample-token");
    for (const auto& call : requests())
        if (call.rfind("lobby/out/passport", 0) == 0)
            for (const char* version : {"client_version", "res_version"}) EXPECT_NE(fieldOf(call, version), "") << call;
    EXPECT_EQ(User::entry_id, 1u);
    EXPECT_EQ(textOf("server_name_now"), "Sample World");
#ifndef NDEBUG
    // A debug build starts with the developer console on, the features' own commands in it.
    const auto& console = DevConsole::Instance();
    EXPECT_TRUE(console.enabled());
    EXPECT_TRUE(std::ranges::any_of(console.commands(), [](const auto& c) { return c.name == "$$#guild_war"; }));
#endif
    shot("login.png");

    // The host's advertising id and push token go with the user-id request.
    platform::standinHost()->setAnswer("getADID", "ad-42");
    platform::standinHost()->inject("PelmoraFcmToken", "fcm-7");
    runFor(0.1);
    ASSERT_TRUE(tap("Button_Login"));
    ASSERT_TRUE(runUntil(inLobby)) << "the lobby game scene did not open";
    // The preload of the shared attack effects loads them and keeps no instance of them in the scene.
    for (const auto& root : engine::World::instance().roots())
        EXPECT_NE(root->name().rfind("attack_", 0), 0u) << root->name();
    runUntil([&] { return requested("lobby/out/get_notice_info"); }, 2);
    for (const char* call :
         {"log/outer/loading step_id=loading_res_start", "log/outer/loading step_id=loading_res_end",
          "lobby/out/try_get_uid_v2 entry_id=1 pid=1001 token=sample-token", "log/outer/loading step_id=enter lobby",
          "dynamicconfig/getall pid=1001 uid=7 token=sample-token"})
        EXPECT_TRUE(requested(call)) << call;
    EXPECT_EQ(User::uid, "7");
    EXPECT_TRUE(User::logged_in);
    for (const auto& call : requests())
        if (call.rfind("lobby/out/try_get_uid_v2", 0) == 0) {
            EXPECT_EQ(fieldOf(call, "ad_id"), "ad-42") << call;
            EXPECT_EQ(fieldOf(call, "fcm_token"), "fcm-7") << call;
        }
    platform::standinHost()->setAnswer("getADID", std::nullopt);
    // The publisher learns the server and role of each user-data load, its keys in their order.
    const auto reports = platform::standinHost()->callsOf("reportServerCode");
    ASSERT_FALSE(reports.empty());
    const auto report = nlohmann::ordered_json::parse(reports.back().args.at(0));
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"serverId", "roleId", "roleName", "roleLevel", "vipLevel", "diamonds"}));
    runFor(0.5);
    shot("lobby.png");
}

// A publisher login that the host reports with nobody waiting for it comes from the publisher's account page: the
// player is taken back to the login screen, which logs in again.
TEST_F(ColdStart, APublisherLoginFromTheAccountPageGoesBackToTheLoginScreen) {
    ASSERT_TRUE(runUntil(loginScreenShown));
    ASSERT_TRUE(runUntil([] { return !User::pid.empty(); }));
    ASSERT_TRUE(tap("Button_Login"));
    ASSERT_TRUE(runUntil(inLobby));
    runFor(0.5);
    ASSERT_FALSE(loginScreenShown());
    const int logins = count("lobby/out/passport");
    platform::standinHost()->inject("PelmoraAutoLoginSuccess", R"({"userId":"1001","sign":"","timeStamp":"5"})");
    EXPECT_TRUE(runUntil(loginScreenShown)) << "no login screen";
    EXPECT_TRUE(runUntil([&] { return count("lobby/out/passport") > logins; })) << "no new login";
}

TEST_F(ColdStart, LoadingScreenClimbsToFullAndCloses) {
    ASSERT_TRUE(runUntil(loginScreenShown));
    LoadingScene::Show(false);
    LoadingScene::SetProgress(0.421f);
    runFor(0.1);
    ASSERT_NE(LoadingScene::Current(), nullptr);
    EXPECT_EQ(textOf("txt_progress"), "43%");
    // The figure stands on its anchor, and showing the screen again replaces it rather than adding one.
    engine::Node* anchor = engine::World::instance().find("transform_spine_hero");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->childCount(), 1u);
    LoadingScene::Show(false);
    LoadingScene::SetProgress(0.421f);
    runFor(0.1);
    EXPECT_EQ(anchor->childCount(), 1u);
    shot("loading.png");
    LoadingScene::SetProgress(1.0f);
    runFor(0.1);
    EXPECT_EQ(textOf("txt_progress"), "100%");
    LoadingScene::Hide();
    runFor(0.1);
    EXPECT_EQ(LoadingScene::Current(), nullptr);
}

// A client that is not a development build has no developer console, until the version server marks the
// server it talks to as a developer's.
class ColdStartOutsideDevelopment : public ColdStart {
  protected:
    ColdStartOutsideDevelopment() { extraSettings_ = ", \"device.debug\": false"; }
    bool consoleAfterAVersionReplyOfServerType(int server_type) {
        reply("version/outer/check_version",
              "MsgCheckVersionResult { result_code: 1 last_res_version: \"0.1.0.0\" last_client_version: \"0.1.0\" "
              "login_server_address: \"$base/\" log_server_address: \"$base/\" patch_url_root: \"$base/patch\" "
              "include_server_type: " +
                  std::to_string(server_type) + " }");
        EXPECT_TRUE(runUntil([this] { return requested("version/outer/check_version"); }));
        runFor(0.5);
        return DevConsole::Instance().enabled();
    }
};

TEST_F(ColdStartOutsideDevelopment, AnOrdinaryServerLeavesTheConsoleOff) {
    EXPECT_FALSE(consoleAfterAVersionReplyOfServerType(0));
}

TEST_F(ColdStartOutsideDevelopment, ADevelopersServerTurnsTheConsoleOn) {
    EXPECT_TRUE(consoleAfterAVersionReplyOfServerType(1));
    const auto& commands = DevConsole::Instance().commands();
    EXPECT_TRUE(std::ranges::any_of(commands, [](const auto& c) { return c.name == "$$#goods"; }));
}

// The Korean package waits two seconds on its own picture before the login scene, and its features know it.
class ColdStartKorean : public ColdStart {
  protected:
    ColdStartKorean() {
        extraSettings_ = std::string(", \"device.package\": \"") + Tavrel::Platform::kKorPackageId + "\"";
    }
};

// The version check names the channel of the package.
std::string versionCheckChannel(const std::vector<std::string>& calls) {
    for (const auto& call : calls)
        if (call.rfind("version/outer/check_version", 0) == 0) return fieldOf(call, "channel");
    return "<no version check>";
}

TEST_F(ColdStartKorean, TheLoginSceneFollowsTheWaitingPicture) {
    EXPECT_TRUE(Utils::IsKorPackage());
    EXPECT_TRUE(engine::device().screenNeverSleeps);
    auto loginPushed = [] {
        auto* manager = Tavrel::GameSceneManager::Instance();
        return manager && manager->Peek() != nullptr;
    };
    runFor(1.5);
    EXPECT_FALSE(loginPushed()) << "pushed before the two seconds were up";
    EXPECT_TRUE(runUntil(loginPushed, 1.5));
    EXPECT_TRUE(runUntil([this] { return requested("version/outer/check_version"); }));
    EXPECT_EQ(versionCheckChannel(requests()), "google_kor");
}

TEST_F(ColdStart, AnOrdinaryPackageGoesStraightToTheLoginScene) {
    EXPECT_FALSE(Utils::IsKorPackage());
    EXPECT_TRUE(engine::device().screenNeverSleeps);
    ASSERT_NE(Tavrel::GameSceneManager::Instance()->Peek(), nullptr);
    EXPECT_TRUE(runUntil([this] { return requested("version/outer/check_version"); }));
    EXPECT_EQ(versionCheckChannel(requests()), "google");
}

// Minimising the window, or another window taking the focus, sends the client to the background; it
// comes back when the window is in sight and has the focus again. The runner logs each change and tells the ad
// service, once per change however many window events say it.
TEST_F(ColdStart, GoingToTheBackgroundAndBackIsPassedToTheAdService) {
    runFor(0.2);
    std::vector<std::string> lines;
    const int subscription = engine::log::subscribe(
        [&](engine::LogLevel, std::string_view message, std::string_view) { lines.emplace_back(message); });
    auto* ads = platform::standinAdService();
    ASSERT_NE(ads, nullptr);
    const std::size_t before = ads->calls().size();
    auto raise = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        engine::Window::current()->handleEvent(e);
    };
    struct Step {
        Uint32 type;
        Uint8 windowEvent;
        bool paused;  // afterwards
    };
    // A window that is only hidden and shown again (as a new one is, once) stays in the foreground.
    for (const Step& step :
         {Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, false}, Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false},
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true}, Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, true},  // still minimised
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false}, Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true},
          Step{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false}, Step{SDL_APP_WILLENTERBACKGROUND, 0, true},
          Step{SDL_APP_DIDENTERFOREGROUND, 0, false}}) {
        raise(step.type, step.windowEvent);
        EXPECT_EQ(engine::World::instance().applicationPaused(), step.paused)
            << step.type << "/" << int(step.windowEvent);
    }
    engine::log::unsubscribe(subscription);

    const std::vector<std::string> calls(ads->calls().begin() + static_cast<std::ptrdiff_t>(before),
                                         ads->calls().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"pause true", "pause false", "pause true", "pause false", "pause true",
                                               "pause false"}));
    EXPECT_EQ(std::ranges::count(lines, std::string("OnApplicationPauses")), 6);
    engine::World::instance().setApplicationPaused(false);
}

}  // namespace
}  // namespace coldstart
