// The gates in front of feature entries: the level-open table, the function switches and the player's level.

#include <gtest/gtest.h>

#include <optional>

#include "Game/Common/FunctionProxy.h"
#include "Game/Common/GateUtils.h"
#include "Game/Player/User.h"
#include "VersionProtocol.pb.h"
#include "engine/core/Node.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

TEST(Gates, WithoutRowsOrSwitchesLevelsRefuseAndSwitchesAreOpen) {
    LangBase::setTableReader([](const std::string&) {
        return LangBase::Rows{{"LEVEL_OPEN_FORMAT", "Opens at level {0}."}};
    });
    // The level is static and outlives a case, so each case sets its own.
    User::level = 30;
    std::string desc;
    EXPECT_FALSE(Utils::CheckLevelOpen(4, desc));
    // Without a table row the level needed reads as 999.
    EXPECT_EQ(desc, "Opens at level 999.");
    // Even level 1000, above the 999 in the text, is refused: a missing row closes the gate
    // whatever the level.
    EXPECT_FALSE(Utils::CheckLevelOpen(4, 1000));
    EXPECT_TRUE(Utils::CheckFunctionOpen("guild"));
    // The switch is open here, so the refusal comes from the level half.
    EXPECT_FALSE(Utils::CheckFunctionAndLevelOpen(4, "guild"));
    // The needed level itself passes.
    EXPECT_TRUE(Utils::CheckUserLevelNeed(30));
    EXPECT_FALSE(Utils::CheckUserLevelNeed(31));
}

// A level-open table of three rows, a closed switch, and the toasts the prompting gates show.
class PromptingGates : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::setUp({{"LEVEL_OPEN_FORMAT", "Opens at level {0}."},
                       {"RANK_OPEN", "Ranks open at level {0}."},
                       {"SHOP_CLOSED", "The shop is closed."}});
        uitest::addPromptTemplates();
        tables.emplace("gates");
        // Rows 4 and 6 leave the text column empty and fall back to LEVEL_OPEN_FORMAT; row 7 names
        // its own text. At level 30, row 4 passes exactly and the other two miss by one.
        tables->table("cfg/cfg_level_open", "id,level,need_level_desc_lang\n4,30,\n6,31,\n7,31,RANK_OPEN\n");
        ProtoMessage::MsgFunctionControlModel shop;
        shop.set_name("shop");
        // This closes the shop to clients below 1.0.20, and the client set below is 1.0.17.
        shop.set_control_str("1:1:1.0.20");
        shop.set_lang_str("SHOP_CLOSED");
        FunctionProxy::Instance().SetInfo(std::vector{shop});
        FunctionProxy::Instance().SetClientVersion("1.0.17");
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
        User::level = 30;
    }
    // The toast observer outlives the case: it goes with the case that set it.
    void TearDown() override { Prompt::observeToasts({}); }

    // Optional, so that the tables are made in SetUp after the UI kit is ready; they go with the
    // fixture.
    std::optional<testcontent::LooseTables> tables;
    std::vector<std::string> toasts;
};

TEST_F(PromptingGates, LevelsPassAtTheRowsLevelAndRefuseWithTheRowsText) {
    struct Case {
        int id;
        bool passes;
        const char* toast;  // null: none
    } cases[] = {{4, true, nullptr}, {6, false, "Opens at level 31."}, {7, false, "Ranks open at level 31."}};
    for (const Case& c : cases) {
        toasts.clear();
        EXPECT_EQ(Utils::CheckLevelOpenAndPrompt(c.id), c.passes) << c.id;
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.id;
        toasts.clear();
        // The quiet form must give the same answer and differ in the toast alone.
        EXPECT_EQ(Utils::CheckLevelOpenAndPrompt(c.id, false), c.passes) << c.id;
        EXPECT_TRUE(toasts.empty()) << c.id;
    }
}

TEST_F(PromptingGates, TheLevelIsAskedFirstAndOnlyTheFirstRefusalShows) {
    // Both gates refuse here, level 31 against 30 and the closed shop, so the one toast shows
    // which was asked first.
    EXPECT_FALSE(Utils::CheckFunctionAndLevelOpenAndPrompt(7, "shop"));
    EXPECT_EQ(toasts, std::vector<std::string>{"Ranks open at level 31."});
    toasts.clear();
    // Row 4 passes at level 30, which lets the question reach the switch and its own text.
    EXPECT_FALSE(Utils::CheckFunctionAndLevelOpenAndPrompt(4, "shop"));
    EXPECT_EQ(toasts, std::vector<std::string>{"The shop is closed."});
    toasts.clear();
    EXPECT_FALSE(Utils::CheckFunctionOpenAndPrompt("shop", false));
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(Utils::CheckFunctionAndLevelOpenAndPrompt(4, "guild"));
    EXPECT_TRUE(toasts.empty());

    engine::Node* object = engine::Node::create("entry");
    // The node starts hidden, so the call itself has to turn it on for the check to pass.
    object->setActive(false);
    Utils::CheckAndSetFunctionHide("no_such_switch", "", object);
    EXPECT_TRUE(object->activeSelf()) << "a feature without a switch shows";
}

}  // namespace
