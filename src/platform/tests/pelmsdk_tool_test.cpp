#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "platform/testpelmsdk.h"
#include "platform/tests/LoopbackServer.h"

TEST(PelmsdkTool, PostsJsonToTheGameServerAndHandsBackTheReply) {
    testing_loopback::LoopbackServer server;
    engine::Settings::instance().set("server.version_url", server.base());
    server.answer("lobby/out/pelmsdk/time_show", std::string(R"({"result":1})"));
    std::string reply;
    testpelmsdk::TestUserTimeShow([&](const std::string& text) { reply = text; });
    EXPECT_EQ(reply, R"({"result":1})");
    server.answer("lobby/out/pelmsdk/role_verity", std::string(R"({"result":0})"));
    testpelmsdk::TestRequestGoods("cp1", "p1", "cpp1");
    EXPECT_TRUE(server.requests("lobby/out/pelmsdk/deliver_goods").empty());
}
