/*
 * Sends the test tool's requests to a loopback server and checks both what was posted and what was
 * handed back. Some calls answer before they return, while the online check answers through world
 * frames and has to be pumped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "platform/ServerCall.h"
#include "platform/testpelmsdk.h"
#include "platform/tests/LoopbackServer.h"

TEST(PelmsdkTool, PostsJsonToTheGameServerAndHandsBackTheReply) {
    testing_loopback::LoopbackServer server;
    engine::Settings::instance().set("server.version_url", server.base());
    server.answer("lobby/out/pelmsdk/time_show", std::string(R"({"result":1})"));
    std::string reply;
    testpelmsdk::TestUserTimeShow([&](const std::string& text) { reply = text; });
    // No frame has run since the call, so it returned only after the reply was in.
    EXPECT_EQ(reply, R"({"result":1})");
    server.answer("lobby/out/pelmsdk/role_verity", std::string(R"({"result":0})"));
    // The result 0 from the role check ends the chain here, so deliver_goods must not be
    // requested.
    testpelmsdk::TestRequestGoods("cp1", "p1", "cpp1");
    EXPECT_TRUE(server.requests("lobby/out/pelmsdk/deliver_goods").empty());
}

TEST(PelmsdkTool, TheOnlineCheckSendsItsDataFieldAlone) {
    testing_loopback::LoopbackServer server;
    platform::ServerCall::setHostAddress(server.base());
    // Sets account fields on purpose: only because they exist does the single field counted below
    // prove that this request leaves them out.
    platform::ServerCall::setCommonFields([] { return Tavrel::HttpForm{{"pid", "p"}, {"uid", "77"}}; });
    server.answer("lobby/out/pelmsdk/online", testing_loopback::okString("online 3"));
    std::string reply;
    testpelmsdk::TestOnline([&](const std::string& text) { reply = text; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop ends on the first reply text or after ten seconds; an empty reply then fails the
    // comparison below.
    while (reply.empty() && std::chrono::steady_clock::now() < end) {
        engine::World::instance().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reply, "online 3");
    auto sent = server.requests("lobby/out/pelmsdk/online").at(0);
    EXPECT_EQ(sent.fields.size(), 1u) << "no account fields";
    EXPECT_NE(sent.field("data").find("\"usersID\""), std::string::npos);
    // The common fields outlive the case, so they are cleared for whatever runs next in the
    // process.
    platform::ServerCall::setCommonFields({});
}
