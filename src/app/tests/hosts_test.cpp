// What the application plugs into the lower layers' hooks: each one answers from the game once installed.

#include <gtest/gtest.h>

#include "Game/Login/UserLoginController.h"
#include "Game/Player/User.h"
#include "app/AppHosts.h"
#include "engine/core/Settings.h"
#include "framework/core/LocalData.h"
#include "framework/core/StringUtil.h"
#include "platform/AdsManager.h"
#include "platform/ServerCall.h"
#include "update/VersionProxy.h"
#include "update/VersionSystem.h"

namespace {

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

}  // namespace
