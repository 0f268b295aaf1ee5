// Rules of the login: the default server entry, the region in the Off mode, the start-up waves, texts in
// several languages, entry keys and the scrolling notices' schedule.

#include <gtest/gtest.h>

#include "Game/Login/BigRegionHelper.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Login/MultiLanguageText.h"
#include "Game/Login/NoticeProxy.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/EntryUIDialog.h"
#include "Game/Login/ui/NoticeUIDialog.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/net/NotifyService.h"
#include "platform/Analytics.h"
#include "platform/PlatformHelper.h"

namespace {

ProtoMessage::MsgEntryInfo entry(std::uint32_t id, std::uint32_t sort, int showTime, const std::string& name) {
    ProtoMessage::MsgEntryInfo e;
    e.set_entry_id(id);
    e.set_sort_id(sort);
    e.set_show_time(showTime);
    e.set_entry_name(name);
    e.set_server_id(id * 10);
    return e;
}

ProtoMessage::MsgLoginResult loginReply(std::uint32_t last, std::vector<ProtoMessage::MsgEntryInfo> entries) {
    ProtoMessage::MsgLoginResult reply;
    reply.set_last_entry_id(last);
    for (auto& e : entries) *reply.add_entry_list() = e;
    return reply;
}

TEST(DefaultEntry, ChoosesByLastEntryStoredChoiceOrNewest) {
    auto& controller = UserLoginController::getInstance();
    struct Case {
        const char* what;
        std::uint32_t last;
        int stored;
        std::uint32_t entryId;
        const char* name;
    };
    // Entry 2 is the newest; entry 3 is older than entry 2 but scanned after it.
    std::vector<ProtoMessage::MsgEntryInfo> entries = {entry(1, 1, 100, "One"), entry(2, 2, 300, "Two"),
                                                       entry(3, 3, 200, "Three")};
    const Case cases[] = {
        {"returning passport", 1, 0, 1, "One"},
        {"last entry not listed", 9, 0, 9, ""},
        {"stored choice", 0, 3, 3, "Three"},
        {"newest only, not a later older one", 0, 0, 2, "Two"},
    };
    for (const Case& c : cases) {
        BigRegionHelper::SetLocalLastEntryId(c.stored);
        controller.setLoginReply(loginReply(c.last, entries));
        for (int round = 0; round < 20; ++round) {
            controller.SetDefault_Entry(0);
            EXPECT_EQ(User::entry_id, c.entryId) << c.what;
            EXPECT_EQ(User::entry_name, c.name) << c.what;
        }
    }
    BigRegionHelper::SetLocalLastEntryId(0);
    controller.SetDefault_Entry(3);
    EXPECT_EQ(User::entry_id, 3u);
    EXPECT_EQ(User::server_id, 30u);
}

TEST(Region, OffModeAnswersAtOnceAndKeepsRegionTwo) {
    bool done = false;
    BigRegionHelper::Initialize([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(BigRegionHelper::big_region_id, BigRegionHelper::BIG_REGION_ID__MZ);
}

// Analytics events carry the region: 2 before the choice, the chosen one after it.
TEST(Region, TheChoiceReachesTheAnalyticsEvents) {
    engine::Settings::instance().set("app.version", "3.21.0.0");
    auto& analytics = ThinkingSDKManager::getInstance();
    analytics.SetLocation_name();
    EXPECT_EQ(analytics.location_id, BigRegionHelper::BIG_REGION_ID__MZ);
    engine::Settings::instance().set("device.package", PlatformHelper::kHuaweiPackage);
    BigRegionHelper::Initialize({});
    EXPECT_NE(BigRegionHelper::big_region_id, BigRegionHelper::BIG_REGION_ID__MZ);
    EXPECT_EQ(analytics.location_id, BigRegionHelper::big_region_id);
}

// With analytics on, the user-id requests carry the analytics service's device properties.
TEST(UserIdForm, CarriesTheAnalyticsDeviceProperties) {
    engine::Settings::instance().set("app.version", "3.21.0.0");
    Tavrel::HttpForm form;
    UserLoginController::PackThinkdataAnalysisParam(form);
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ta_carrier", "ta_os", "ta_device_id", "ta_bundle_id", "ta_manufacturer",
                                               "ta_device_model", "ta_system_language", "ta_os_version",
                                               "ta_network_type", "ta_screen_height", "ta_screen_width"}));
}

TEST(LoginStartup, SecondWaveWaitsForTheFirstAndUnknownNamesAreRefused) {
    // Only the steps of this test run: the features linked in plug real ones that would post requests.
    for (const std::string& name : LoginStartup::names()) LoginStartup::add(name, [] {});
    std::vector<std::string> order;
    LoginStartup::add("HeroProxy.Initialize", [&] { order.push_back("hero"); });
    LoginStartup::addGate("User.initialize", [&](std::function<void()> done) {
        order.push_back("user");
        done();  // the user data answers at once
    });
    // The activity lists are gates of the second wave too; here they answer at once.
    for (const char* gate : {"ActivityControll.Initialize", "LinkActivityProxy.Initialize"})
        LoginStartup::addGate(gate, [](std::function<void()> done) { done(); });
    LoginStartup::add("FriendProxy.initialize", [&] { order.push_back("friend"); });
    LoginStartup::add("HeroCommand.initialize", [&] { order.push_back("second"); });
    LoginStartup::add("GuideUpdateProxy.Initialize", [&] { order.push_back("third"); });
    LoginStartup::run([&] { order.push_back("first done"); }, [&] { order.push_back("lobby"); });
    EXPECT_EQ(order, (std::vector<std::string>{"hero", "user", "friend", "first done", "second", "lobby", "third"}));
    EXPECT_FALSE(LoginStartup::add("NoSuch.step", [] {}));
}

TEST(LoginStartup, AVerifyAfterTheChannelReconnectedLeavesThePlayerWhereHeIs) {
    for (const std::string& name : LoginStartup::names()) LoginStartup::add(name, [] {});
    int heroSteps = 0, lobbies = 0;
    LoginStartup::add("HeroProxy.Initialize", [&] { ++heroSteps; });
    UserLoginController::setEnterLobby([&] { ++lobbies; });
    User::logOut();
    UserLoginController::getInstance().initUserData("u7", 1, true);
    Tavrel::NotifyService::VerifySuccessCallBack();
    EXPECT_TRUE(User::logged_in);
    EXPECT_EQ(heroSteps, 1);
    EXPECT_EQ(lobbies, 1);
    // The link dropped and the channel verified the player again on a new one.
    Tavrel::NotifyService::VerifySuccessCallBack();
    EXPECT_EQ(heroSteps, 1) << "the start-up does not run again";
    EXPECT_EQ(lobbies, 1) << "the open screen stays";
    UserLoginController::setEnterLobby({});
}

TEST(Texts, SeveralLanguagesWithEachFallback) {
    auto sections = MultiLanguageText::Split("<JP>こんにちは^<EN>Hello^<XX>Other");
    EXPECT_EQ(sections.at(LanguageType::JP), "こんにちは");
    EXPECT_EQ(sections.at(LanguageType::EN), "Hello");
    EXPECT_EQ(MultiLanguageText::Pick(MultiLanguageText::Split("<FR>Bonjour")), std::nullopt);
    EXPECT_TRUE(MultiLanguageText::Split("no sections").empty());
    // The login notice shows the whole content when neither the language nor English is there.
    EXPECT_EQ(NoticeUIDialog::ShownText("<FR>Bonjour^<DE>Hallo"), "<FR>Bonjour^<DE>Hallo");
    EXPECT_EQ(NoticeUIDialog::ShownText("line one\\nline two"), "line one\nline two");
    // A second English piece (an unknown tag) never replaces the first.
    EXPECT_EQ(NoticeUIDialog::ShownText("<EN>Hello^<XX>Other"), "Hello");
    // Reading stops at a piece without a tag: the English piece after it is not read.
    EXPECT_EQ(NoticeUIDialog::ShownText("<KOR>ko^plain^<EN>Hello"), "<KOR>ko^plain^<EN>Hello");
}

TEST(EntryKeys, RegionFourSharesTheKeysOfRegionTwo) {
    EXPECT_EQ(EntryUIDialog::EntryKey(5, 2), 2000005);
    EXPECT_EQ(EntryUIDialog::EntryKey(5, 4), 2000005);
    EXPECT_EQ(EntryUIDialog::EntryKey(5, 10), 10000005);
}

TEST(Notices, ContentParametersAndUsedUpNoticesAreNeverDue) {
    EXPECT_EQ(NoticeInfo::ParseContentParams("||Aria|30"), (std::vector<std::string>{"Aria", "30"}));
    NoticeInfo used;
    used.time_start_next = 0;
    EXPECT_FALSE(used.checkNeedNotify(1000));
    NoticeInfo due;
    due.time_start_next = 900;
    EXPECT_TRUE(due.checkNeedNotify(1000));
    EXPECT_FALSE(due.checkNeedNotify(899));
}

}  // namespace
