#include <gtest/gtest.h>

#include "Game/Player/User.h"
#include "app/ClientNetHost.h"
#include "engine/core/Settings.h"
#include "framework/net/NetHost.h"

TEST(ClientNetHost, AnswersTheNetLayerFromTheGame) {
    app::installNetHost();
    auto& host = Tavrel::NetHost::get();
    User::uid = "7";
    EXPECT_EQ(host.userId(), "7");
    engine::Settings::instance().set("app.version", "1.2.3.4");
    engine::Settings::instance().set("device.country", "DE");
    EXPECT_EQ(host.clientVersion(), "1.2.3.4");
    EXPECT_EQ(host.countryCode(), "DE");
    host.setOnlineTime(590);
    EXPECT_EQ(host.onlineTime(), 590);
    EXPECT_EQ(host.text("NO_SUCH_KEY_ANYWHERE"), "NO_SUCH_KEY_ANYWHERE");
}
