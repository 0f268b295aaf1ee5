/*
 * Installs the application's answers for the net layer and the shared formulas, then changes the
 * game-side values behind them and checks what the installed objects return. Those values live in
 * process-wide state and are not restored afterwards.
 */
#include <gtest/gtest.h>

#include "Game/Common/PackageUtils.h"
#include "Game/Player/User.h"
#include "app/ClientGameTables.h"
#include "app/ClientNetHost.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Platform.h"
#include "framework/net/NetHost.h"
#include "protocol/GameTables.h"

TEST(ClientNetHost, AnswersTheNetLayerFromTheGame) {
    app::installNetHost();
    auto& host = Tavrel::NetHost::get();
    // Set after the install and after `host` is fetched, so an answer copied at install time would
    // fail here.
    User::uid = "7";
    EXPECT_EQ(host.userId(), "7");
    engine::Settings::instance().set("app.version", "1.2.3.4");
    engine::Settings::instance().set("device.country", "DE");
    EXPECT_EQ(host.clientVersion(), "1.2.3.4");
    EXPECT_EQ(host.countryCode(), "DE");
    host.setOnlineTime(590);
    EXPECT_EQ(host.onlineTime(), 590);
    // A key with no text comes back as the key itself.
    EXPECT_EQ(host.text("NO_SUCH_KEY_ANYWHERE"), "NO_SUCH_KEY_ANYWHERE");
}

TEST(ClientNetHost, TheKoreanEditionMarksItsPackageVersion) {
    app::installNetHost();
    auto& host = Tavrel::NetHost::get();
    engine::Settings::instance().set("app.package_version", "1.4.0");
    engine::device().packageName = "com.corvala.client";
    Utils::ResetIsKorPackage();
    EXPECT_EQ(host.packageVersion(), "1.4.0");
    engine::device().packageName = Tavrel::Platform::kKorPackageId;
    // Repeated after the package name changes, so the edition is judged again from the new name;
    // the version setting stays 1.4.0 and only the kr prefix is added.
    Utils::ResetIsKorPackage();
    EXPECT_EQ(host.packageVersion(), "kr1.4.0");
}

TEST(ClientGameTables, TheFormulasReadTheGlobalTable) {
    app::installGameTables();
    // Written after the install: the formula must return this 12, not a value taken earlier.
    Tavrel::CommonGlobalConfig::Instance().USER_NAME_LENGTH_MAX = 12;
    EXPECT_EQ(ServerShared::GameTables::current().userNameLengthMax(), 12);
    EXPECT_FALSE(ServerShared::GameTables::current().armorIllusionPermillage(1, 1));
}
