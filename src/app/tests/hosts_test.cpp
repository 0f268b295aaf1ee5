// What the application plugs into the lower layers' hooks: each one answers from the game once installed.

#include <gtest/gtest.h>

#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "VersionProtocol.pb.h"
#include "app/AppHosts.h"
#include "engine/core/Settings.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/LocalData.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/tests/UITestKit.h"
#include "platform/AdsManager.h"
#include "platform/DMMManager.h"
#include "platform/ServerCall.h"
#include "platform/testpelmsdk.h"
#include "platform/tests/LoopbackServer.h"
#include "update/VersionProxy.h"
#include "update/VersionSystem.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

struct HostsPage : Tavrel::UIScene {
    int hidden = 0;
    void OnHideScene() override { ++hidden; }
};
const Tavrel::ScreenClass<HostsPage> kHostsPage{"Test/HostsPage"};

std::string field(const Tavrel::HttpForm& form, const std::string& name) {
    for (const auto& [key, value] : form)
        if (key == name) return value.text();
    return "<none>";
}

TEST(AppHosts, TheLoginSendsTheVersionsAndTheBuildsServerType) {
    app::installHosts();
    EXPECT_EQ(UserLoginController::serverType(), -1) << "no version reply yet";
    engine::Settings::instance().set("app.version", "1.4.0.0");
    Tavrel::VersionSystem::SetServerLastResVersion(Tavrel::Version("1.4.0.9"));
    for (int type : {2, 1, 0}) {
        ProtoMessage::MsgCheckVersionResult reply;
        reply.set_include_server_type(type);
        VersionProxy::Instance().keep(reply);
        EXPECT_EQ(UserLoginController::serverType(), type);
    }
    EXPECT_EQ(UserLoginController::clientVersion(), "1.4.0.0");
    EXPECT_EQ(UserLoginController::newestResVersion(), "1.4.0.9");
    EXPECT_EQ(UserLoginController::resVersion(), Tavrel::VersionSystem::localLastResVersion().ver_str());
    Tavrel::HttpForm form;
    UserLoginController::PackClientParam(form);
    EXPECT_EQ(field(form, "package_version"), "1.4.0.0");
    EXPECT_EQ(field(form, "client_version"), "1.4.0.9");
}

TEST(AppHosts, PlatformCallsCarryTheAccountAndNamesFollowTheLanguage) {
    app::installHosts();
    User::pid = "1001";
    User::uid = "7";
    User::token = "sample-token";
    const auto fields = platform::ServerCall::commonFields();
    EXPECT_EQ(field(fields, "pid"), "1001");
    EXPECT_EQ(field(fields, "uid"), "7");
    EXPECT_EQ(field(fields, "token"), "sample-token");
    EXPECT_EQ(platform::ServerCall::userId(), "7");

    Tavrel::LocalData::getInstance().setString("Lang", "KOR");
    EXPECT_EQ(Tavrel::StringUtil::GetLimitLenght(), 5);
}

// Rewarded videos follow the switch of the entry the player entered, not of the one the login named last.
TEST(AppHosts, AdsFollowTheEnteredServerEntry) {
    app::installHosts();
    ProtoMessage::MsgLoginResult login;
    login.set_last_entry_id(1);
    for (std::uint32_t id : {1u, 2u}) {
        auto* entry = login.add_entry_list();
        entry->set_entry_id(id);
        entry->set_is_open_ads(id == 2 ? 1 : 0);
    }
    UserLoginController::getInstance().setLoginReply(login);
    User::entry_id = 2;
    EXPECT_TRUE(AdsManager::Instance().IsAdsOpen());
    User::entry_id = 1;
    EXPECT_FALSE(AdsManager::Instance().IsAdsOpen());
}

// The PC store's calls and the publisher's test messages name the player who logged in and the server entered.
TEST(AppHosts, ThePlatformsNameThePlayerOfTheLogin) {
    app::installHosts();
    User::passport = "1001";
    User::entry_id = 2;
    User::uid = "7";
    User::level = 12;
    User::name = "Ana";
    const std::string link = DMMManager::Instance()._GetForward();
    for (const char* part : {"serverId=2&", "roleId=7&", "roleLevel=12&", "roleName=Ana&"})
        EXPECT_NE(link.find(part), std::string::npos) << part << " in " << link;

    testing_loopback::LoopbackServer server;
    engine::Settings::instance().set("server.version_url", server.base());
    testpelmsdk::TestRequestUserOnlie();
    const auto sent = server.requests("lobby/out/pelmsdk/online");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find(R"(,1001","serverID":"2")"), std::string::npos) << sent[0].body;
}

// Whatever a screen loads while a scene is shown is the scene's, released with it; -1 stays nobody's.
TEST(AppHosts, AssetsLoadedUnderASceneBelongToIt) {
    app::installHosts();
    uitest::setUp({});
    uitest::addTemplate("Test/HostsPage", {{"Text_title"}});
    auto& assets = Tavrel::AssetManager::Instance();
    assets.LoadSync("Assets/GameRes/none.png", 7);
    EXPECT_EQ(assets.loadedCount(7), 1u) << "no scene: the key stays";
    Tavrel::SceneManager::instance().pushScene<HostsPage>();
    auto* page = Tavrel::UIManager::instance().GetUI<HostsPage>();
    ASSERT_TRUE(page);
    const int sceneKey = static_cast<int>(page->ownerKey());
    assets.LoadSync("Assets/GameRes/none.png", 7);
    assets.LoadSync("Assets/GameRes/none.png", Tavrel::AssetManager::kNoOwner);
    EXPECT_EQ(assets.loadedCount(7), 1u);
    EXPECT_EQ(assets.loadedCount(sceneKey), 1u);
    EXPECT_EQ(assets.loadedCount(Tavrel::AssetManager::kNoOwner), 1u);

    // A parked copy of a full-screen scene is hidden by its own hook, anything else is moved to the hidden layer.
    EXPECT_TRUE(Tavrel::AssetsHost::hideIfScene(page->node()));
    EXPECT_EQ(page->hidden, 1);
    EXPECT_FALSE(Tavrel::AssetsHost::hideIfScene(engine::Node::create("plain")));
}

// The start-up lists last run's patched files before the updater starts, so a patch already installed is used
// from the first package that opens.
TEST(AppHosts, TheFirstPatchedFileListSeesInstalledPatches) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("hosts-patch-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Tavrel::FilePathHelper::setFolders(root.string(), (root / "shipped").string());
    fs::create_directories(fs::path(Tavrel::FilePathHelper::PATCH_GAME_RES_DIR()) / "assets/gameres");
    std::ofstream(fs::path(Tavrel::FilePathHelper::PATCH_GAME_RES_DIR()) / "assets/gameres/ui.ab") << "x";
    std::ofstream(Tavrel::FilePathHelper::PATCH_FILES_INFO_FILE())
        << "assets/gameres/ui.ab," << Tavrel::VersionSystem::GetCurClientVersion().ver_str() << "\n";
    app::installHosts();
    Tavrel::FilePathHelper::InitPatchDict();
    EXPECT_EQ(Tavrel::FilePathHelper::GetFilePathAbsolute("assets/gameres/ui.ab"),
              Tavrel::FilePathHelper::PATCH_GAME_RES_DIR() + "assets/gameres/ui.ab");
    fs::remove_all(root);
}

}  // namespace
