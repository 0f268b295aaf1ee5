// The friends dialog with the sample player: the player's own summary at the head of the friends tab.

#include "Game/Friend/ui/FriendScreens.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "engine/text/Text.h"

namespace {

class Dialog : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Friend/ui"});
        loginSample();
        server.reply("lobby/out/get_friend_all_info", ProtoMessage::MsgFriendAllInfoResult{});
    }
    void TearDown() override {
        GuildProxy::getInstance().Clear();
        PlayerTest::TearDown();
    }
    // The text of a key of the friends tab, once the dialog has opened on it and its summary came back.
    std::string ownSummary(std::string_view key) {
        auto* dialog = open<FriendsUIDialog>();
        playertest::settle();
        EXPECT_TRUE(dialog);
        if (!dialog) return {};
        auto* panel_binder = bound<Tavrel::UIBinder>(dialog, "PanelFriendsUITpl");
        auto panel = panel_binder ? panel_binder->node()->getComponent<PanelFriendsUITpl>() : nullptr;
        EXPECT_TRUE(panel);
        auto* text = panel ? bound<engine::Text>(panel.get(), key) : nullptr;
        std::string shown = text ? text->text() : "";
        Tavrel::PopUpManager::instance().RemovePopUp<FriendsUIDialog>();
        playertest::frames(2);
        return shown;
    }
};

TEST_F(Dialog, TheOwnSummaryNamesTheGuildThePlayerIsInNow) {
    // The login named a guild; the player has left it since.
    EXPECT_EQ(ownSummary("Text_guild_name"), "");
    ProtoMessage::MsgGuildModel joined;
    joined.set_name("Iron Vow");
    GuildProxy::getInstance().SetGuild(joined);
    EXPECT_EQ(ownSummary("Text_guild_name"), "Iron Vow");
    EXPECT_EQ(ownSummary("Text_level_name"), "Lv.12 Alden");
}

}  // namespace
