/*
 * Runs the DMM store's start sequence against a loopback server: fetch the key, report the install
 * signed with it, then log in. The replies come in while world frames run, so the cases pump
 * frames until a callback, a prompt or a toast shows that a step is over. Besides the full run
 * they cover a login whose transport fails, a refused key that ends the sequence, and the encoding
 * of link values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "framework/core/GameHelper.h"
#include "framework/net/tests/RecordingHost.h"
#include "platform/DMMManager.h"
#include "platform/PlatformPrompt.h"
#include "platform/tests/LoopbackServer.h"

namespace {

// Each case starts with a server on which all three steps succeed and replaces just the answer it
// wants to go wrong.
class PcStore : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = engine::Settings::instance();
        s.set("server.version_url", server.base());
        // The base address must end in a slash, because the path is appended as it stands.
        s.set("dmm.install_url", server.base() + "install");
        s.set("dmm.login_url", server.base() + "login");
        server.answer("lobby/out/dmm_md5_key", testing_loopback::okString("KEY"));
        server.answer("install", std::string(R"({"result":1,"msg":""})"));
        // Here result is the text "1", while the install answer and the later login answer carry
        // the number 1; the login takes both forms.
        server.answer(
            "login",
            std::string(
                R"({"result":"1","msg":"","data":{"LOGIN_ACCOUNT":"acc","LOGIN_TOKEN":"lt","UID":"901","GAME_TOKEN":"gt","TIMESTAMP":"5"}})"));
        // The part before the slash does not count. viewer_id and onetime_token go into the login
        // request, and sandbox=false shows up there as env "product".
        DMMManager::Instance().ReadLauncherArgs({"x/viewer_id=42", "x/onetime_token=tok", "a/sandbox=false"});
    }
    bool pumpUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        return done();
    }
    testing_loopback::LoopbackServer server;
};

TEST_F(PcStore, KeyThenSignedInstallReportThenLogin) {
    bool done = false;
    DMMManager::Instance().RequestMd5Key([&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    auto install = server.requests("install").at(0);
    // The expected sign is built from the time stamp that was really sent and the key the server
    // handed out, so the check does not depend on the clock.
    EXPECT_EQ(install.field("sign"), DMMManager::GetMd5String("199aurivels" + install.field("timeStamp") + "KEY"));
    auto login = server.requests("login").at(0);
    EXPECT_EQ(login.field("viewerId"), "42");
    EXPECT_EQ(login.field("env"), "product");
    // The viewer id 42 and the token tok stand side by side in the signed text, with no separator.
    EXPECT_EQ(login.field("sign"), DMMManager::GetMd5String("45342tokaurivels" + login.field("timeStamp") + "KEY"));
    EXPECT_EQ(Tavrel::GameHelper::GetUUID(), "901");
    EXPECT_FALSE(platform::Waiting::inputBlocked());
}

TEST_F(PcStore, ThreeFailedTransportsShowTheNetworkDialogOnceWithInputFree) {
    server.answer("login", std::string("drop"));
    bool done = false;
    DMMManager::Instance().RequestMd5Key([&] { done = true; });
    ASSERT_TRUE(pumpUntil([] { return platform::Prompts::open() != nullptr; }));
    // The first try and two repeats have all failed before the dialog opens.
    EXPECT_EQ(server.requests("login").size(), 3u);
    EXPECT_FALSE(platform::Waiting::inputBlocked());
    int dialogs = 0;
    // Counts over the whole record, closed prompts included, so a dialog shown for each failed try
    // would be noticed.
    for (auto& p : platform::Prompts::record()) dialogs += p.kind == platform::PromptRecord::Kind::NetworkError;
    EXPECT_EQ(dialogs, 1);
    server.answer("login", std::string(R"({"result":1,"data":{"UID":"902"}})"));
    // Confirming the dialog asks for the login again, which takes the count from 3 to 4, and the
    // sequence then runs to its callback.
    platform::Prompts::answer(true);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(server.requests("login").size(), 4u);
    EXPECT_FALSE(platform::Waiting::inputBlocked());
}

TEST_F(PcStore, ARefusedKeyGetsTheCommonTextAndStopsTheSequence) {
    RecordingHost net;
    server.answer("lobby/out/dmm_md5_key", testing_loopback::failBody(5, ""));
    DMMManager::Instance().RequestMd5Key([] {});
    ASSERT_TRUE(pumpUntil([&] { return !net.toasts.empty(); }));
    // rfind with start 0 can match only at the very beginning, which makes it a test for the
    // prefix.
    EXPECT_EQ(net.toasts[0].rfind("T:", 0), 0u) << "the code's text, not its number: " << net.toasts[0];
    EXPECT_TRUE(server.requests("install").empty());
}

TEST(PcStoreLinks, ValuesArePercentEncoded) {
    // The & and = between pairs stay bare and those inside values are encoded. Otherwise the & in
    // "A&b#c" would start a new parameter and the # would cut off the rest as a fragment.
    EXPECT_EQ(DMMManager::_GetDMMHtml("https://h/x", {{"roleName", "A&b#c"}, {"forward", "https://f/?a=1&b=2"}}),
              "https://h/x?roleName=A%26b%23c&forward=https%3A%2F%2Ff%2F%3Fa%3D1%26b%3D2");
}

}  // namespace
