// Jump links: how link text splits, and which gates stand before which targets.

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Common/FunctionProxy.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Player/User.h"
#include "VersionProtocol.pb.h"
#include "engine/core/Log.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Follows links without real screens. An arrival at the adventure page is read from the log, so
// the fixture listens there and notes each arrival by name.
class Links : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level gates by id: 3 opens at level 10, 4 at 20, 7 at 8 and 30 at 30. Tests choose
        // User::level against these rows.
        content.text("Assets/GameRes/Dat/cfg/cfg_level_open.csv",
                     "id,level,need_level_desc_lang\n3,10,\n4,20,\n7,8,\n30,30,\n");
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        LangBase::setTableReader([](const std::string&) { return LangBase::Rows{}; });
        // The adventure page stands: a link that reaches it asks for its template, which this content lacks.
        adventureAsked = engine::log::subscribe([this](engine::LogLevel, std::string_view line, std::string_view) {
            const bool asked = line.find("Adventure/AdventureUIScene") != std::string_view::npos ||
                               line.find("pushScene: scene is null") != std::string_view::npos;
            // One link can produce both log lines, so the name is noted once for each followed
            // link.
            if (asked && std::find(opened.begin(), opened.end(), "adventure") == opened.end())
                opened.emplace_back("adventure");
        });
        FunctionProxy::Instance().SetClientVersion("1.0.17");
    }
    // Closes the named functions for server type "0". The list replaces the one before it, so an
    // empty list opens everything again and a second call does not add to the first.
    void closeFunctions(std::vector<std::string> names) {
        std::vector<ProtoMessage::MsgFunctionControlModel> list;
        for (auto& name : names) {
            list.emplace_back().set_name(name);
            list.back().set_server_type("0");
        }
        FunctionProxy::Instance().SetInfo(list);
    }
    // Clears the notes before each link, so the result belongs to this link alone. It is read as
    // soon as linkStart returns, which means the page must be asked for within that call.
    std::vector<std::string> follow(std::string_view link) {
        opened.clear();
        LinkUtils::linkStart(link);
        return opened;
    }
    // The log callback holds a pointer to this fixture, so it has to be removed before the fixture
    // is destroyed.
    void TearDown() override { engine::log::unsubscribe(adventureAsked); }
    testcontent::Content content;
    std::vector<std::string> opened;
    int adventureAsked = 0;
};

using Opened = std::vector<std::string>;

TEST_F(Links, TextSplitsIntoTypeAndParameter) {
    // Level 30 meets every row of the level table, so an empty result here comes from how the text
    // was read and not from a level gate.
    User::level = 30;
    EXPECT_EQ(follow(""), Opened{});
    EXPECT_EQ(follow("5"), Opened{"adventure"});
    EXPECT_EQ(follow("5|3|x"), Opened{"adventure"});
    EXPECT_EQ(follow("x|3"), Opened{}) << "a type that is not a number does nothing";
    EXPECT_EQ(follow("9|1"), Opened{}) << "declared types without a target do nothing";
    EXPECT_EQ(follow("999"), Opened{});
}

TEST_F(Links, GatesStandBeforeTheirTargets) {
    User::level = 10;
    closeFunctions({"shop_guild"});
    struct Case {
        const char* link;
        Opened opened;
    } cases[] = {{"2|3", {}}, {"13", {}}, {"5|2", {"adventure"}}, {"10", {}}};
    // At level 10 the adventure link still gets through, which shows that the empty results around
    // it are refusals and not a listener that hears nothing.
    for (const auto& c : cases) EXPECT_EQ(follow(c.link), c.opened) << c.link;
    closeFunctions({"rank"});
    EXPECT_EQ(follow("19"), Opened{}) << "a closed rank list refuses without a toast";
}

// The abyss link asks its switch before its level: with both closed, only the switch's refusal shows.
TEST_F(Links, TheAbyssLinkAsksItsSwitchBeforeItsLevel) {
    uitest::setUp({{"ABYSS_CLOSED", "The abyss is closed."}, {"LEVEL_OPEN_FORMAT", "Opens at level {0}."}});
    uitest::addPromptTemplates();
    std::vector<std::string> toasts;
    Prompt::observeToasts([&](const std::string& text) { toasts.push_back(text); });
    // Level 10 is below the 30 that the level table asks, so both gates are closed at first and
    // the toast tells which one answered.
    User::level = 10;
    ProtoMessage::MsgFunctionControlModel abyss;
    abyss.set_name("abyss");
    abyss.set_server_type("0");
    abyss.set_lang_str("ABYSS_CLOSED");
    FunctionProxy::Instance().SetInfo(std::vector{abyss});
    EXPECT_EQ(follow("18"), Opened{});
    EXPECT_EQ(toasts, std::vector<std::string>{"The abyss is closed."});
    // With the switch open again and the level unchanged, the same link now gets as far as the
    // level gate, which fills {0} with 30.
    closeFunctions({});
    toasts.clear();
    EXPECT_EQ(follow("18"), Opened{});
    EXPECT_EQ(toasts, std::vector<std::string>{"Opens at level 30."}) << "an open switch, then the level";
    // The observer refers to the local list of toasts, so it is taken off before that list goes
    // out of scope.
    Prompt::observeToasts({});
}

TEST_F(Links, RoutesIntoBuiltScreensAndTheirEntriesAreInstalled) {
    struct Case {
        LinkType link;
        const char* screen;
    } cases[] = {{LinkType::GOTO_HERO, "HeroUIScene"},
                 {LinkType::GOTO_BAG, "BagUIDialog"},
                 {LinkType::GOTO_SUMMON, "SummonNewUIScene"},
                 {LinkType::GOTO_HERO_ARCHIVE, "HeroArchiveUIScene"},
                 {LinkType::GOTO_RANK, "RankUIScene"},
                 {LinkType::GOTO_WISH, "WishUIScene"},
                 {LinkType::GOTO_GOD_AWAKE, "HeroGodAwakeUIScene"},
                 {LinkType::GOTO_FUSION, "ArmorMakeUIScene"}};
    // A link needs both halves: a route from its type and an installed entry for the screen's
    // name. They are checked apart, so a failure tells which is missing, and no screen is opened.
    for (const auto& c : cases) {
        EXPECT_TRUE(LinkUtils::hasRoute(c.link)) << c.screen;
        EXPECT_TRUE(Tavrel::hasScreenEntry(c.screen)) << c.screen;
    }
}

}  // namespace
