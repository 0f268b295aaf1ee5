// The hall of fame in the league's scene: a season's champion with its best player's figure, and a season that
// kept no top list, which shows nothing of the season shown before it.

#include <functional>

#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/GuildLeague/ui/GuildASPLKnockoutUITpl.h"
#include "Game/GuildLeague/ui/GuildASPLPanels.h"
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"
#include "LeagueKit.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/GameUtils.h"

namespace {
using namespace leaguetest;

// A reply for one selected season out of 4, 3 and 2. Without a top list it returns early with its
// data field unset, yet still carries the season list and the selection.
MsgGuildASPLMingRenTangInfo hall(int32_t season, bool with_top_list) {
    auto reply = parsed<MsgGuildASPLMingRenTangInfo>("season_list: 4 season_list: 3 season_list: 2");
    reply.set_season_select(season);
    if (!with_top_list) return reply;
    const auto top = parsed<MsgGuildASPLMingRenTangTopInfo>(
        R"(top_list { gid: "g-5" guild_name: "Emberfall" guild_logo: "3" mvp_name: "Aldric" mvp_zone: 3 }
           top_list { gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1" })");
    // The top list travels inside the reply as serialised and then compressed text, not as a
    // nested message.
    reply.set_data(ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(top)));
    return reply;
}

class LeagueHall : public LeagueTest {
  protected:
    // The hall's reply must be set on the server before this call, because turning on the tab
    // requests it. The season info goes in before the scene opens. Null means that the scene did
    // not open, so callers assert on the result first.
    GuildASPLMingRenTangUITpl* openHall() {
        joinGuild();
        // The cast binds the temporary to a reference so that its address can be taken; the
        // pointer is good only until this call ends.
        league()._OnGetGuildASPLInfo(&static_cast<const MsgGuildASPLInfo&>(info(season(3) + kGuild + kMember)));
        Tavrel::openScreen(GuildASPLScreen{});
        settle();
        auto* scene = Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>();
        if (!scene) return nullptr;
        toggle(*scene, "Toggle_top");
        settle();
        return scene->panelMingRenTang();
    }
    // A name that is not found is skipped silently, so a wrong one shows only in the expectations
    // that follow. A node that is found must carry a Toggle.
    static void toggle(GuildASPLUIScene& scene, const char* name) {
        if (engine::Node* node = scene.node()->findDeep(name)) node->getComponent<engine::Toggle>()->setIsOn(true);
    }
    // A missing label gives a marker instead of an empty string, so it cannot pass for a label
    // that was cleared.
    static std::string text(Tavrel::UITemplate& panel, const char* name) {
        engine::Node* node = panel.node()->findDeep(name);
        return node ? node->getComponent<engine::Text>()->text() : "<none>";
    }
    // The logo counts as hidden whether its node is missing, it or a parent is inactive, or only
    // its Image is disabled.
    static bool logoShown(Tavrel::UITemplate& panel) {
        engine::Node* node = panel.node()->findDeep("Image_guild_logo");
        return node && node->activeInHierarchy() && node->getComponent<engine::Image>()->enabled();
    }
};

TEST_F(LeagueHall, ASeasonWithoutATopListClearsTheChampionThePlayerAndTheFigure) {
    server->reply("lobby/out/gulld_aspl_ming_ren_tang", hall(4, true));
    GuildASPLMingRenTangUITpl* panel = openHall();
    ASSERT_TRUE(panel);
    ASSERT_EQ(server->requests("lobby/out/gulld_aspl_ming_ren_tang").size(), 1u);
    // The first request names season 0; season 4 comes from the reply's own selection.
    EXPECT_EQ(field(server->requests("lobby/out/gulld_aspl_ming_ren_tang")[0], "season_select"), "0");
    EXPECT_NE(text(*panel, "Text_guild_name").find("Emberfall"), std::string::npos);
    EXPECT_EQ(text(*panel, "Text_mvp_name"), "Aldric");
    EXPECT_TRUE(logoShown(*panel));
    EXPECT_TRUE(panel->hasFigure());
    // Two guilds in the list give one row, since the champion Emberfall has its own block.
    EXPECT_EQ(panel->rows().size(), 1u);

    // Season 2 kept none: its label shows over an empty champion block, not over season 4's.
    server->reply("lobby/out/gulld_aspl_ming_ren_tang", hall(2, false));
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>();
    // The hall's tab is already on, so the test goes to another tab and back to make the same
    // panel take the second reply.
    toggle(*scene, "Toggle_info");
    toggle(*scene, "Toggle_top");
    settle();
    EXPECT_EQ(text(*panel, "Text_guild_name"), "");
    EXPECT_EQ(text(*panel, "Text_mvp_name"), "");
    EXPECT_FALSE(logoShown(*panel));
    EXPECT_FALSE(panel->hasFigure());
    EXPECT_TRUE(panel->rows().empty());
    ASSERT_TRUE(panel->seasonSelect());
    // The selection follows the reply even when there is no top list to draw.
    EXPECT_EQ(panel->seasonSelect()->SelectId(), 2);
}

// Both buttons under the hall open their dialogs: the season's matches and the rank rewards.
TEST_F(LeagueHall, TheHallsButtonsOpenTheMatchListAndTheRankRewards) {
    // openHall turns on the hall's tab, so this test needs a reply as well.
    server->reply("lobby/out/gulld_aspl_ming_ren_tang", hall(4, true));
    GuildASPLMingRenTangUITpl* panel = openHall();
    ASSERT_TRUE(panel);
    auto& popups = Tavrel::PopUpManager::instance();
    // Each button is paired with a check for its own dialog type, wrapped in a function because
    // the type is a template argument.
    const struct {
        const char* button;
        std::function<bool()> open;
    } cases[] = {
        {"Button_report", [&popups] { return popups.IsShow<GuildASPLPKUIDialog>(); }},
        {"Button_rank_reward", [&popups] { return popups.IsShow<GuildASPLRankRewardUIDialog>(); }},
    };
    for (const auto& c : cases) {
        // Checking that the dialog is closed beforehand proves that the press is what opens it.
        EXPECT_FALSE(c.open()) << c.button;
        panel->node()->findDeep(c.button)->getComponent<engine::Button>()->onClick.invoke();
        settle();
        EXPECT_TRUE(c.open()) << c.button;
        // Clears the first dialog so that the second case starts with none open.
        popups.RemoveAllPopUp();
        settle();
    }
}

}  // namespace

namespace {
// The knockout panel of the same scene: its countdown reads as the guild war's, the text and then the time.
TEST_F(LeagueHall, TheKnockoutCountsDownToTheNextRoundLikeTheGuildWar) {
    joinGuild();
    const int32_t start = Tavrel::TimeUtil::now() + 3600;
    auto entry = info(season(2) + kGuild + kMember);
    // The season fragment has no next round time, so it is set on the parsed message before the
    // manager receives it.
    entry.mutable_season_info()->set_next_round_time(start);
    league()._OnGetGuildASPLInfo(&entry);
    Tavrel::openScreen(GuildASPLScreen{});
    settle();
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->panelKnockout(), nullptr);
    engine::Node* line = scene->panelKnockout()->node()->findDeep("Text_remain_time");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeInHierarchy());
    const std::string shown = line->getComponent<engine::Text>()->text();
    // The remaining time is worked out again from the clock here instead of being fixed at 3600
    // seconds, because time may pass while the scene settles.
    EXPECT_EQ(shown, Lang::get("开始倒计时：") + Tavrel::TimeUtil::GetTimeStrHHMMSS(start - Tavrel::TimeUtil::now()));
}
}  // namespace
