// The rank screen and rows built from their layouts: what the tabs sound when the player moves between them, and
// the guild the player's own boss-damage row names.

#include <gtest/gtest.h>

#include "Game/Guild/GuildProxy.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Player/User.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Rank/ui/RankUIScene.h"
#include "Game/Rank/widgets/RankDialogBindings.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SceneManager.h"

namespace {

class RankScreens : public herotest::HeroScreens {
  protected:
    RankScreens() : HeroScreens({"src/Game/Rank/ui", "src/Game/Arena/ui"}) {}
};

// Only the tab chosen sounds; the one that goes off with it stays silent.
TEST_F(RankScreens, OnlyTheChosenTabSounds) {
    RankUIScene::Open();
    playertest::settle();
    RankUIScene* scene = RankUIScene::Instance();
    ASSERT_TRUE(scene);
    auto* host = static_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
    struct Case {
        const char* toggle;
        const char* sound;
    } cases[] = {
        {"Toggle_dungeon", "btn_click"},      {"Toggle_goddess", "btn_switch1"},  {"Toggle_sky_tower", "btn_click"},
        {"Toggle_synthesize", "btn_switch1"}, {"Toggle_pvp_battle", "btn_click"}, {"Toggle_dungeon", "btn_click"},
    };
    for (const Case& c : cases) {
        auto* toggle = bound<engine::Toggle>(scene, c.toggle);
        ASSERT_TRUE(toggle) << c.toggle;
        host->sounds.clear();
        toggle->setIsOn(true);
        playertest::frames(1);
        std::vector<std::string> clicks;
        for (const std::string& sound : host->sounds)
            if (sound.starts_with("btn_")) clicks.push_back(sound);
        EXPECT_EQ(clicks, std::vector<std::string>{c.sound}) << c.toggle;
    }
}

// The top bar's rank button opens the rank page once, at the fight value list, which asks for its rows once.
TEST_F(RankScreens, TheRankButtonOpensThePageOnce) {
    lobby::open("rank");
    playertest::settle();
    RankUIScene* scene = RankUIScene::Instance();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), RankScreen::kClass);
    EXPECT_TRUE(shown(scene, "PanelRankFightValueUITpl"));
    EXPECT_EQ(sent("rank/outer/rank_get_top_info").size(), 1u);
}

// The own row names the guild the player is in now, as the guild holder keeps it; another player's row names the
// guild its record came with.
TEST_F(RankScreens, TheOwnDamageRowNamesTheGuildThePlayerIsInNow) {
    auto* row = widgetOnUi<ItemRankDamageUITpl>("ItemRankDamageUITpl");
    ASSERT_TRUE(row);
    auto info = std::make_shared<RankChallengeBossDamageInfo>();
    info->user_id = User::uid;
    info->guild_name = "Stale Hall";
    User::guild_name = "Old Hall";
    ProtoMessage::MsgGuildModel guild;
    guild.set_name("Ember Hall");
    GuildProxy::getInstance().SetGuild(guild);
    row->SetInfo(info);
    EXPECT_EQ(text(row, "text_user_guild"), "Ember Hall");
    GuildProxy::getInstance().Clear();
    row->SetInfo(info);
    EXPECT_EQ(text(row, "text_user_guild"), "(No guild)");
    info->user_id = "someone else";
    row->SetInfo(info);
    EXPECT_EQ(text(row, "text_user_guild"), "Stale Hall");
}

}  // namespace
