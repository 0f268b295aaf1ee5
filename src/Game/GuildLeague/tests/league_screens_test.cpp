// The league's screens as a player sees them: the lineup tab (the fighters over the reserves, each row with its
// place in digit pictures, the player's own row without the profile button), the season's match list, a
// slot of the knockout bracket and the dialog of the player's two teams.

#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLBuZhenUITpl.h"
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"
#include "HeroProtocol.pb.h"
#include "LeagueKit.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace leaguetest;

MsgGuildASPLMemberInfoList members(const std::vector<std::pair<std::string, int32_t>>& uid_and_sequence) {
    MsgGuildASPLMemberInfoList list;
    for (const auto& [uid, sequence] : uid_and_sequence) {
        auto* m = list.add_member_list();
        m->set_uid(uid);
        m->set_user_name("Member " + uid);
        m->set_sequence(sequence);
    }
    return list;
}

// What a row's order number shows: "" for a hidden digit, else the digit its picture draws.
std::string digitOf(engine::Node* row, const char* key) {
    engine::Node* node = row->findDeep(key);
    if (!node || !node->activeInHierarchy()) return "";
    const auto& sprite = node->getComponent<engine::Image>()->sprite();
    if (!sprite) return "?";
    const std::string& name = sprite->name;
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(dot - 1, 1);
}

class LeagueScreens : public LeagueTest {
  protected:
    GuildASPLBuZhenUITpl* openLineup() {
        joinGuild();
        league()._OnGetGuildASPLInfo(&static_cast<const MsgGuildASPLInfo&>(info(season(0) + kGuild + kMember)));
        Tavrel::openScreen(GuildASPLScreen{});
        settle();
        auto* scene = Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>();
        if (!scene) return nullptr;
        if (engine::Node* node = scene->node()->findDeep("Toggle_team"))
            node->getComponent<engine::Toggle>()->setIsOn(true);
        return scene->panelBuZhen();
    }
};

TEST_F(LeagueScreens, TheFirstMembersFightTheRestWaitAndEachRowShowsItsPlaceInDigits) {
    const int32_t max = Tavrel::CommonGlobalConfig::Instance().GUILD_ASPL_BATTLE_MAX_COUNT;
    ASSERT_EQ(max, 4);
    // The list held from before is drawn as the tab shows, and the reply's list replaces it.
    server->reply("lobby/out/gulld_aspl_get_member_list", members({{"8", 2}, {"9", 3}}));
    league().RequestGetMemberList();
    settle();
    server->reply("lobby/out/gulld_aspl_get_member_list",
                  members({{"9", 23}, {"7", 9}, {"8", 10}, {"a", 1}, {"b", 2}, {"c", 3}}));
    GuildASPLBuZhenUITpl* panel = openLineup();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rows(true).size(), 2u);
    EXPECT_TRUE(panel->rows(false).empty());
    settle();
    const auto up = panel->rows(true);
    const auto down = panel->rows(false);
    ASSERT_EQ(up.size(), 4u);
    ASSERT_EQ(down.size(), 2u);

    struct Case {
        GuildASPLBuZhenItemUITpl* row;
        const char* uid;
        const char* tens;
        const char* ones;
        bool profile;
    };
    const Case cases[] = {
        {up[0], "a", "", "1", true},
        {up[3], "7", "", "9", false},  // the player's own row has no profile button
        {down[0], "8", "1", "0", true},
        {down[1], "9", "2", "3", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->member().uid(), c.uid);
        EXPECT_EQ(digitOf(c.row->node(), "Image_num_1"), c.tens) << c.uid;
        EXPECT_EQ(digitOf(c.row->node(), "Image_num_2"), c.ones) << c.uid;
        EXPECT_EQ(c.row->node()->findDeep("Button_team")->activeSelf(), c.profile) << c.uid;
    }
}

}  // namespace

#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "engine/text/Text.h"
#include "framework/ui/PopUpManager.h"

namespace {
using namespace leaguetest;

// The match list of the season: the knockout stages from the highest down, each under its title, a bye named on
// its empty side, the marks only on finished matches, and a tap on an unfinished one only tells so.
TEST_F(LeagueScreens, TheMatchListTitlesEachStageFromTheHighestAndOnlyFinishedMatchesReplay) {
    joinGuild();
    MsgGuildASPLPKInfoList reply;
    *reply.add_pk_list() = match(1111, 5, "g-1001", "", 0);
    *reply.add_pk_list() = match(0, 1, "g-2", "g-3", 2, "g-3");
    *reply.add_pk_list() = match(1112, 5, "g-4", "g-5", 2, "g-4");
    *reply.add_pk_list() = match(1201, 4, "g-1001", "g-4", 1);
    server->reply("lobby/out/gulld_aspl_get_pk_list", reply);
    Tavrel::PopUpManager::instance().AddPopUp<GuildASPLPKUIDialog>();
    settle();
    auto* dialog = Tavrel::UIManager::instance().GetUI<GuildASPLPKUIDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> rows;
    for (const auto& row : dialog->rows())
        rows.push_back(row.IsTitle() ? row.GetTitle() : row.msg->pk_id().substr(0, 7));
    EXPECT_EQ(rows, (std::vector<std::string>{Lang::get("32强"), "pk-1111", "pk-1112", Lang::get("16强"), "pk-1201",
                                              Lang::get("决赛"), "pk-0-1g"}));

    const auto cells = dialog->cells();
    ASSERT_GE(cells.size(), 3u);
    auto shown = [](GuildASPLPKRoundUITpl* cell, const char* key) {
        engine::Node* node = cell->node()->findDeep(key);
        return node && node->activeInHierarchy();
    };
    auto text = [](GuildASPLPKRoundUITpl* cell, const char* key) {
        return cell->node()->findDeep(key)->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(cells[0], "Text_round"), Lang::get("32强"));
    EXPECT_EQ(text(cells[1], "Text_guild_name_2"), Lang::get("轮空"));
    for (const char* mark : {"Image_win_1", "Image_lose_1", "Image_win_2", "Image_lose_2"})
        EXPECT_FALSE(shown(cells[1], mark)) << mark;
    EXPECT_TRUE(shown(cells[2], "Image_win_1"));
    EXPECT_TRUE(shown(cells[2], "Image_lose_2"));
    EXPECT_FALSE(shown(cells[2], "Image_lose_1"));

    cells[1]->node()->findDeep("Button_pk")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(lastToast(), Lang::get("当前比赛未结束"));
}

}  // namespace

#include "Game/GuildLeague/ui/GuildASPLKnockoutUITpl.h"

namespace {
using namespace leaguetest;

// One guild slot of the knockout bracket, filled as the bracket fills it: a guild, or the empty mark of its
// bracket's size, a beaten guild's emblem in grey, and the play button only where the match may be replayed.
TEST_F(LeagueScreens, ABracketSlotShowsItsGuildOrItsSizesEmptyMarkAndPlaysOnlyAKnownMatch) {
    joinGuild();
    league()._OnGetGuildASPLInfo(&static_cast<const MsgGuildASPLInfo&>(info(season(2) + kGuild + kMember)));
    Tavrel::openScreen(GuildASPLScreen{});
    settle();
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->panelKnockout(), nullptr);
    GuildASPLDuizhanUITpl* tile = scene->panelKnockout()->slot("3201");
    ASSERT_NE(tile, nullptr);
    auto shown = [tile](const char* key) {
        engine::Node* node = tile->node()->findDeep(key);
        return node && node->activeSelf();
    };

    struct Case {
        GuildBattle::TileInfo info;
        const char* mark;  // the one empty mark shown, or null
        bool panel;
        bool play;
        bool grey;
    };
    const Case cases[] = {
        {{"pk-1", "g-2", "Ironhold", "2", 388000, 32, false, true}, nullptr, true, false, true},
        {{"pk-1", "g-3", "Silverleaf", "3", 12345, 16, true, false}, nullptr, true, true, false},
        // An empty slot keeps the play button as it was.
        {{"pk-2", "", "", "", 0, 8, false, false}, "Image_empty_08", false, true, false},
        {{"pk-2", "", "", "", 0, 32, false, false}, "Image_empty_32", false, true, false},
        {{"pk-2", "", "", "", 0, 4, false, false}, nullptr, false, true, false},
    };
    for (const auto& c : cases) {
        tile->SetInfo(c.info);
        const std::string what = c.info.name + "/" + std::to_string(c.info.size);
        for (const char* mark : {"Image_empty_08", "Image_empty_16", "Image_empty_32"})
            EXPECT_EQ(shown(mark), c.mark && std::string(c.mark) == mark) << what << " " << mark;
        EXPECT_EQ(shown("Panel_guild"), c.panel) << what;
        EXPECT_EQ(shown("Button_play"), c.play) << what;
        if (!c.panel) continue;
        EXPECT_EQ(tile->node()->findDeep("Image_logo")->getComponent<engine::Image>()->material() != "Default", c.grey)
            << what;
        EXPECT_EQ(tile->node()->findDeep("Text_name")->getComponent<engine::Text>()->text(), c.info.name);
    }
    EXPECT_EQ(tile->node()->findDeep("Text_fight_value")->getComponent<engine::Text>()->text(),
              Tavrel::Num2StrUtil::fromNumber(12345, Tavrel::NumberFormatType::UNIT));

    // A match the league does not hold (or no longer holds) plays nothing and asks for nothing.
    const auto toasts_before = toasts().size();
    tile->SetInfo({"pk-unknown", "g-3", "Silverleaf", "3", 1, 16, true, false});
    tile->node()->findDeep("Button_play")->getComponent<engine::Button>()->onClick.invoke();
    settle();
    EXPECT_TRUE(server->requests("lobby/out/gulld_aspl_get_pk_info").empty());
    EXPECT_EQ(toasts().size(), toasts_before);
    EXPECT_EQ(Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>(), scene);
}

}  // namespace

#include "Game/Hero/HeroProxy.h"

namespace {
using namespace leaguetest;

// The player's two teams: only heroes the player owns are drawn, an empty team draws nothing, and a saved team
// redraws the open dialog.
TEST_F(LeagueScreens, TheTeamDialogDrawsOwnedHeroesOfBothTeamsAndRedrawsWhenATeamIsSaved) {
    MsgHeroInfoResult heroes;
    for (int i = 0; i < 4; ++i) {
        auto* h = heroes.add_hero_infos();
        h->set_hid("h" + std::to_string(i));
        h->set_cid(1000 + i);
    }
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    joinGuild();
    auto entry = info(season(2) + kGuild + kMember);
    entry.mutable_member_info()->set_team1("");
    entry.mutable_member_info()->set_team2("");
    league()._OnGetGuildASPLInfo(&entry);
    Tavrel::PopUpManager::instance().AddPopUp<GuildASPLTeamSelectUIDialog>();
    settle();
    auto* dialog = Tavrel::UIManager::instance().GetUI<GuildASPLTeamSelectUIDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->icons(1).empty());
    EXPECT_TRUE(dialog->icons(2).empty());

    entry.mutable_member_info()->set_team1("1002|424242|1000");
    entry.mutable_member_info()->set_team2("1003");
    league()._OnGetGuildASPLInfo(&entry);
    settle();
    EXPECT_EQ(dialog->icons(1).size(), 2u);
    EXPECT_EQ(dialog->icons(2).size(), 1u);
}

}  // namespace
