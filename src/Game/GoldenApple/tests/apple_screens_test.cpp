// The golden-apple screens on their own: the sign-up's team of fifteen, a match card's roles and tactics (a
// card without a match of its own has nothing to plan against), and the duel replay's members, forced falls,
// result and close.

#include "AppleKit.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/GoldenApple/ui/GuildAppleArrayUIScene.h"
#include "Game/GoldenApple/ui/GuildAppleFightUIScene.h"
#include "Game/GoldenApple/ui/GuildAppleLineupScreens.h"
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"
#include "Game/GoldenApple/ui/GuildAppleUIScene.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "HeroProtocol.pb.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace appletest;
using M = GuildAppleManager;

void roster(int count) {
    MsgHeroInfoResult heroes;
    const int32_t cids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 2038, 2041};
    for (int i = 0; i < count; ++i) {
        auto* h = heroes.add_hero_infos();
        h->set_hid(std::to_string(7000000100LL + i));
        h->set_cid(cids[i]);
        h->set_level(10);
        h->set_fight_value(1000 + 100 * i);
    }
    HeroProxy::getInstance().SyncHeros(&heroes, true);
}

void leadGuild(int32_t postion) {
    MsgMyGuildModelResult g;
    g.mutable_guild_model()->set_gid("g-1001");
    g.mutable_guild_model()->set_name("Dawnguard");
    g.mutable_self_model()->set_uid("7");
    g.mutable_self_model()->set_postion(postion);
    GuildProxy::getInstance().SetData(g);
}

template <class T>
T* scene() {
    return Tavrel::UIManager::instance().GetUI<T>();
}

class AppleScreens : public AppleTest {};

TEST_F(AppleScreens, SignUpTakesExactlyFifteenHeroesAndClosesWithSuccess) {
    roster(15);
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(0);
    apple().applyInfo(info);
    GuildAppleUIScene::Open();
    GuildAppleArrayUIScene::Open();
    frames(2);
    auto* array = scene<GuildAppleArrayUIScene>();
    ASSERT_TRUE(array);
    auto* confirm = bound<engine::Button>(array, "Button_confirm");
    ASSERT_TRUE(array->IsShow());
    ASSERT_EQ(HeroProxy::getInstance().getHeroList().size(), 15u);
    // The strongest first; each pick leaves the grid and fills the next slot.
    for (int picked = 0; picked < 15; ++picked) {
        EXPECT_FALSE(confirm->interactable()) << picked;
        ASSERT_FALSE(array->icons().empty());
        auto* first = array->icons().front();
        first->icon()->OnClickHeroIcon(first->hero);
        ASSERT_EQ(array->chosen().size(), static_cast<size_t>(picked + 1));
    }
    EXPECT_EQ(array->chosen().front(), 2041);
    EXPECT_TRUE(array->icons().empty());
    EXPECT_TRUE(confirm->interactable());
    // A filled slot gives its hero back to the grid.
    engine::PointerEventData tap{};
    array->slot(0)->onPointerClick(tap);
    EXPECT_EQ(array->chosen().size(), 14u);
    EXPECT_FALSE(confirm->interactable());
    ASSERT_EQ(array->icons().size(), 1u);
    array->icons().front()->icon()->OnClickHeroIcon(array->icons().front()->hero);

    MsgGuildAppleInfo signed_up = info;
    signed_up.mutable_member_info()->set_uid("7");
    server->reply("lobby/out/guild_apple_sign_up", signed_up);
    click(array, "Button_confirm");
    settle();
    const auto sent = server->requests("lobby/out/guild_apple_sign_up");
    ASSERT_EQ(sent.size(), 1u);
    const std::string team = field(sent[0], "team");
    EXPECT_EQ(team.substr(0, 5), "2038|");  // in the order picked: the strongest, given back, was picked last
    EXPECT_EQ(team.substr(team.size() - 5), "|2041");
    EXPECT_EQ(std::count(team.begin(), team.end(), '|'), 14);
    EXPECT_EQ(lastToast(), Lang::get("SUCCESS"));
    EXPECT_TRUE(scene<GuildAppleUIScene>()->IsShow());
    // Once entered, the same screen changes the team instead.
    roster(15);
    GuildAppleArrayUIScene::Open();
    frames(2);
    array = scene<GuildAppleArrayUIScene>();
    ASSERT_TRUE(array);
    click(array, "Button_confirm");
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_apple_sign_up").size(), 1u);
    EXPECT_EQ(server->requests("lobby/out/guild_apple_change_team").size(), 1u);
}

// The scene's tabs follow the season: the last champion alone while no season runs, the guild's matches while it
// is still in the qualifying, the ranking once it is out, the bracket in the knockout, the champion at the end.
TEST_F(AppleScreens, TheSceneOpensOnTheTabsOfItsStep) {
    using S = GuildAppleUIScene;
    struct Case {
        const char* what;
        int32_t step;          // -1: no season
        int32_t guild_status;  // -1: the guild takes no part
        std::vector<const char*> hidden;
        int panel;
    };
    const Case cases[] = {
        {"no season, a champion of before",
         -1,
         -1,
         {"Toggle_tab_knockout", "Toggle_tab_qualifying", "Toggle_tab_schedule", "Toggle_tab_qualifying_rank"},
         S::Champion},
        {"qualifying, guild in",
         1,
         0,
         {"Toggle_tab_schedule", "Toggle_tab_knockout", "Toggle_tab_champion"},
         S::BattleList},
        {"qualifying, guild out",
         1,
         1,
         {"Toggle_tab_schedule", "Toggle_tab_knockout", "Toggle_tab_champion", "Toggle_tab_qualifying"},
         S::QualifyingRank},
        {"qualifying, no guild",
         1,
         -1,
         {"Toggle_tab_schedule", "Toggle_tab_knockout", "Toggle_tab_champion", "Toggle_tab_qualifying"},
         S::QualifyingRank},
        {"knockout", 3, 0, {"Toggle_tab_qualifying", "Toggle_tab_champion"}, S::Knockout},
        {"season over", 7, 1, {"Toggle_tab_qualifying", "Toggle_tab_knockout"}, S::Champion},
        {"sign-up", 0, -1, {}, 0},
    };
    const char* all[] = {"Toggle_tab_qualifying", "Toggle_tab_qualifying_rank", "Toggle_tab_knockout",
                         "Toggle_tab_schedule", "Toggle_tab_champion"};
    GuildAppleUIScene::Open();
    frames(2);
    auto* main = scene<GuildAppleUIScene>();
    ASSERT_TRUE(main);
    for (const Case& c : cases) {
        MsgGuildAppleLoginResult login;
        login.set_pre_season(3);
        if (c.step >= 0) *login.mutable_info()->mutable_season_info() = season(c.step);
        if (c.guild_status >= 0) *login.mutable_info()->mutable_guild_info() = dawnguard(c.guild_status);
        apple().season.reset();
        apple().guild.reset();
        apple().applyLogin(login);
        for (int id = S::BattleList; id <= S::Champion; ++id) main->panel(id)->SetVisible(false);
        main->OnShowScene();
        settle();
        for (const char* toggle : all) {
            const bool hidden = std::find_if(c.hidden.begin(), c.hidden.end(), [toggle](const char* h) {
                                    return std::string(h) == toggle;
                                }) != c.hidden.end();
            EXPECT_EQ(bound<engine::Toggle>(main, toggle)->node()->activeSelf(), !hidden) << c.what << ": " << toggle;
        }
        EXPECT_EQ(main->shownPanel(), c.panel) << c.what;
    }
    // In the knockout the knockout tab leads a guild still in to its own matches, and one that is out to the bracket.
    for (int32_t status : {0, 1}) {
        MsgGuildAppleInfo info;
        *info.mutable_season_info() = season(3);
        *info.mutable_guild_info() = dawnguard(status);
        apple().applyInfo(info);
        main->OnShowScene();
        bound<engine::Toggle>(main, "Toggle_tab_schedule")->setIsOn(true);
        settle();
        ASSERT_EQ(main->shownPanel(), S::Schedule);
        bound<engine::Toggle>(main, "Toggle_tab_knockout")->setIsOn(true);
        settle();
        EXPECT_EQ(main->shownPanel(), status == 0 ? S::BattleList : S::Knockout) << "guild status " << status;
        // The battle list's own tab is hidden in the knockout, so the tapped tab stays lit.
        EXPECT_TRUE(bound<engine::Toggle>(main, "Toggle_tab_knockout")->isOn()) << "guild status " << status;
    }
}

// A ranking row's place is drawn in digit pictures: one digit up to 9, two below 100 (0 too), three from 100;
// support is offered to a player who did not sign up for the guilds going on, and only until he has chosen one.
TEST_F(AppleScreens, TheRankingDrawsPlacesInDigitsAndOffersSupportUntilOneIsChosen) {
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(1);
    apple().applyInfo(info);
    MsgGuildAppleQualifyingRankInfoList ranking;
    struct Row {
        const char* gid;
        int32_t place;
        int32_t knockout_rank;
        std::vector<int> two_digits;    // the first group's digits shown, none when the group is hidden
        std::vector<int> three_digits;  // the second group's
    };
    const Row rows[] = {
        {"g-7", 7, 32, {7}, {}},
        {"g-10", 10, 32, {1, 0}, {}},
        {"g-0", 0, 32, {0, 0}, {}},
        {"g-123", 123, 0, {}, {1, 2, 3}},
    };
    for (const Row& r : rows)
        *ranking.add_guild_list() = parsed<MsgGuildAppleGuildInfo>(
            std::string("gid: \"") + r.gid + "\" guild_name: \"Guild\" guild_logo: \"1\" qualifying_rank: " +
            std::to_string(r.place) + " knockout_rank: " + std::to_string(r.knockout_rank));
    server->reply("lobby/out/guild_apple_get_qualifying_rank", ranking);
    GuildAppleUIScene::Open();
    frames(2);
    auto* main = scene<GuildAppleUIScene>();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->shownPanel(), GuildAppleUIScene::QualifyingRank);
    settle();
    auto row = [main](const char* gid) {
        return main->node()->findDeep(std::string("GuildAppleQualifyingRankItemUITpl_") + gid);
    };
    auto digits = [](engine::Node* r, std::initializer_list<const char*> keys) {
        std::vector<int> shown;
        for (const char* key : keys) {
            engine::Node* n = r->findDeep(key);
            if (!n || !n->activeInHierarchy()) continue;
            const std::string& name = n->getComponent<engine::Image>()->sprite()->name;
            shown.push_back(name[name.size() - 5] - '0');  // ".../Digit/N.png"
        }
        return shown;
    };
    for (const Row& r : rows) {
        engine::Node* shown = row(r.gid);
        ASSERT_TRUE(shown) << r.gid;
        EXPECT_EQ(digits(shown, {"Image_num_1", "Image_num_2"}), r.two_digits) << r.place;
        EXPECT_EQ(digits(shown, {"Image_num_3", "Image_num_4", "Image_num_5"}), r.three_digits) << r.place;
        EXPECT_EQ(shown->findDeep("Button_support_bg")->activeSelf(), r.knockout_rank == 32) << r.place;
    }
    EXPECT_TRUE(row("g-7")->findDeep("Button_support")->getComponent<engine::Button>()->interactable());
    server->reply("lobby/out/guild_apple_support", ranking);
    click(row("g-10")->getComponent<GuildAppleQualifyingRankItemUITpl>().get(), "Button_support");
    settle();
    ASSERT_EQ(server->requests("lobby/out/guild_apple_support").size(), 1u);
    EXPECT_EQ(field(server->requests("lobby/out/guild_apple_support")[0], "gid"), "g-10");
    for (const Row& r : rows)
        EXPECT_FALSE(row(r.gid)->findDeep("Button_support")->getComponent<engine::Button>()->interactable()) << r.gid;
}

TEST_F(AppleScreens, ShownPowerAddsTheCharmBonusWithinThirtyTwoBits) {
    HeroInfo hero("h");
    hero.fight_value = 1'000'000;
    EXPECT_EQ(GuildAppleTeam::ShownPower(hero), 1'000'000);
    hero.dic_attr_special.set(static_cast<int32_t>(ServerShared::AttributeSpecial::CHARM_ADD), 150);
    EXPECT_EQ(GuildAppleTeam::ShownPower(hero), 1'150'000);
    // A bonus past 32 bits stops at their edge instead of wrapping.
    hero.fight_value = 4'000'000'000;
    hero.dic_attr_special.set(static_cast<int32_t>(ServerShared::AttributeSpecial::CHARM_ADD), 1000);
    EXPECT_EQ(GuildAppleTeam::ShownPower(hero), 4'000'000'000 + 2147483520LL);
}

TEST_F(AppleScreens, ACardsButtonsFollowItsMatchAndARoundWithoutOneHasNoTactic) {
    leadGuild(2);
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(4);  // day 3, 20:20: rounds 13 to 15 open, the qualifying ones closed
    *info.mutable_guild_info() = dawnguard();
    *info.mutable_member_info()->add_hero_list() = hero(1001, 2);
    apple().applyInfo(info);
    MsgGuildApplePKInfoList all;
    *all.add_pk_list() = pk("q1", 0, 1, "g-1001", "g-3");
    *all.add_pk_list() = pk("q2", 0, 2, "g-4", "g-1001", 2, "g-1001");
    *all.add_pk_list() = pk("k15", 0, 15, "g-1001", "g-9");
    server->reply("lobby/out/guild_apple_get_pk_list_all", all);
    GuildAppleUIScene::Open();
    // The panel shown at the opening asks for the knockout list, whose reply replaces the knockout matches: it is
    // answered before the battle list asks for every match, as two lists in flight may come back in any order.
    settle();
    auto* main = scene<GuildAppleUIScene>();
    auto* list = dynamic_cast<GuildAppleBattleListUITpl*>(main->panel(GuildAppleUIScene::BattleList));
    ASSERT_TRUE(list);
    list->SetVisible(true);
    settle();
    auto cards = list->cards();
    ASSERT_EQ(cards.size(), 7u);  // two qualifying matches, five knockout rounds
    auto text = [](GuildApplePKUITpl* card) { return bound<engine::Text>(card, "Text_view")->text(); };
    EXPECT_EQ(text(cards[0]), Lang::get("派遣"));  // round 1: no hero sent, nothing fought yet
    EXPECT_EQ(text(cards[1]), Lang::get("战报"));
    EXPECT_EQ(text(cards[6]), Lang::get("派遣"));
    // Sending to a round whose window has closed is refused here; viewing asks at any time.
    click(cards[0], "Button_view");
    EXPECT_EQ(lastToast(), Lang::get("非策略时间，不可进行操作"));
    EXPECT_TRUE(server->requests("lobby/out/guild_apple_line_up_info").empty());

    // The leader opens the final's tactics; a second press closes them.
    auto* tactics = bound<Tavrel::UIBinder>(cards[6], "GuildApplePKZhanShuUITpl");
    click(cards[6], "Button_zhanshu");
    EXPECT_TRUE(tactics->node()->activeInHierarchy());
    click(cards[6], "Button_zhanshu");
    EXPECT_FALSE(tactics->node()->activeInHierarchy());
    // Drawn again for a round without a match, the card holds none: its tactics button has nothing to set.
    cards[6]->UpdateInfo(15, GuildApplePKUITpl::kSend, 0, "g-1001", "Dawnguard", "1", 1, 0,
                         GuildAppleBattleResult::NONE, "none", "", "", 0, 0, GuildAppleBattleResult::NONE);
    click(cards[6], "Button_zhanshu");
    EXPECT_EQ(lastToast(), Lang::get("对手未出现，不能针对战术"));
    EXPECT_FALSE(tactics->node()->activeInHierarchy());
    // An ordinary member may not choose.
    leadGuild(0);
    click(cards[5], "Button_zhanshu");
    EXPECT_EQ(lastToast(), Lang::get("对手未出现，不能针对战术"));
    cards[6]->UpdateInfo(apple().pk_maps.at(0));
    click(cards[6], "Button_zhanshu");
    EXPECT_EQ(lastToast(), Lang::get("GUILD_MEMBER_NOPOWER"));
    EXPECT_TRUE(server->requests("lobby/out/guild_apple_set_pk_zhan_shu").empty());
}

// The dispatch dialog's confirm follows the selected hero: one already sent comes down from its own round, a free
// one goes out only to a round without the player's hero, and a fallen one cannot be picked.
TEST_F(AppleScreens, TheDispatchDialogSendsTakesDownOrSaysWhy) {
    // The player's team as each reply carries it: 1001 on round 13 (or free again), 1002 on round 14, 1003 free
    // (or on round 13), 1004 fallen.
    auto team = [](int32_t round_1001, int32_t round_1003) {
        MsgGuildAppleMemberInfo member;
        member.set_uid("7");
        *member.add_hero_list() = hero(1003, round_1003);
        *member.add_hero_list() = hero(1004, 0, 0, 1);
        *member.add_hero_list() = hero(1002, 14);
        *member.add_hero_list() = hero(1001, round_1001);
        return member;
    };
    auto lineupOf = [&team](int32_t round, int32_t round_1001, int32_t round_1003 = 0) {
        MsgGuildAppleLineupInfo lineup;
        lineup.set_round(round);
        *lineup.mutable_member_info() = team(round_1001, round_1003);
        for (const auto& h : lineup.member_info().hero_list())
            if (h.round() == round) *lineup.add_hero_list() = h;
        *lineup.add_hero_list() = hero(1005, round, 0, 0, "101");
        return lineup;
    };
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(4);  // rounds 13 to 15 open, the qualifying ones closed
    *info.mutable_guild_info() = dawnguard();
    *info.mutable_member_info() = team(13, 0);
    apple().applyInfo(info);
    auto open = [](const MsgGuildAppleLineupInfo& lineup) {
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        GuildAppleChooseHeroUIDialog::Open(lineup);
        frames(2);
        return Tavrel::UIManager::instance().GetUI<GuildAppleChooseHeroUIDialog>();
    };
    auto pick = [](GuildAppleChooseHeroUIDialog* dialog, int32_t cid) {
        auto* card = dialog->card(cid);
        ASSERT_TRUE(card) << cid;
        engine::PointerEventData tap{};
        card->onPointerClick(tap);
    };

    auto* dialog = open(lineupOf(13, 13));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->selected(), 1001) << "the hero already on the round starts selected";
    // Sent heroes by round, then the free, then the fallen.
    std::vector<int> order;
    for (int32_t cid : {1001, 1002, 1003, 1004}) {
        ASSERT_TRUE(dialog->card(cid)) << cid;
        order.push_back(dialog->card(cid)->node()->siblingIndex());
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    pick(dialog, 1004);
    EXPECT_EQ(dialog->selected(), 1001) << "a fallen hero is not picked";
    pick(dialog, 1003);
    click(dialog, "Button_confirm");
    EXPECT_EQ(lastToast(), Lang::get("GUILD_APPLE_NEED_DOWN_HERO"));
    // A hero sent to another round comes down from that round; refused, nothing changes.
    server->refuse("lobby/out/guild_apple_cancel_hero", 4);
    pick(dialog, 1002);
    click(dialog, "Button_confirm");
    settle();
    auto cancels = server->requests("lobby/out/guild_apple_cancel_hero");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(field(cancels[0], "round"), "14");
    EXPECT_EQ(dialog->selected(), 1002);
    ASSERT_TRUE(apple().heroOfRound(14));
    EXPECT_EQ(apple().heroOfRound(14)->cid(), 1002);
    // The round's own hero comes down; the reply refills the open dialog.
    server->reply("lobby/out/guild_apple_cancel_hero", lineupOf(13, 0));
    pick(dialog, 1001);
    click(dialog, "Button_confirm");
    settle();
    cancels = server->requests("lobby/out/guild_apple_cancel_hero");
    ASSERT_EQ(cancels.size(), 2u);
    EXPECT_EQ(field(cancels[1], "round"), "13");
    ASSERT_TRUE(Tavrel::PopUpManager::instance().IsShow(dialog));
    EXPECT_EQ(dialog->selected(), 0);
    click(dialog, "Button_confirm");
    EXPECT_EQ(lastToast(), Lang::get("GUILD_APPLE_NEED_SELECT_HERO"));

    server->reply("lobby/out/guild_apple_set_hero", lineupOf(13, 0, 13));
    pick(dialog, 1003);
    click(dialog, "Button_confirm");
    settle();
    auto sets = server->requests("lobby/out/guild_apple_set_hero");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(field(sets[0], "round"), "13");
    EXPECT_EQ(field(sets[0], "cid"), "1003");
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow<GuildAppleChooseHeroUIDialog>()) << "a send closes it";

    // A round whose window has closed sends nothing.
    dialog = open(lineupOf(1, 0, 13));
    ASSERT_TRUE(dialog);
    pick(dialog, 1001);
    click(dialog, "Button_confirm");
    settle();
    EXPECT_EQ(lastToast(), Lang::get("GUILD_APPLE_CELUE_TIME_ERROR"));
    EXPECT_EQ(server->requests("lobby/out/guild_apple_set_hero").size(), 1u);
    EXPECT_EQ(server->requests("lobby/out/guild_apple_cancel_hero").size(), 2u);
}

// Two sides of three members; the attacker's second hero is a clone of its first member's.
MsgGuildAppleBattleReport duel(int32_t result) {
    return parsed<MsgGuildAppleBattleReport>(
        R"(attacker { guild_name: "Dawnguard"
             member_list { uid: "a1" user_name: "Ann" } member_list { uid: "a2" user_name: "Bea" }
             member_list { uid: "a3" user_name: "Cid" }
             hero_list { entry_id: 1 uid: "a1" cid: 1001 } hero_list { entry_id: 2 uid: "a1" cid: 1002 buff_id: 3000071 }
             hero_list { entry_id: 3 uid: "a2" cid: 1003 } }
           defender { guild_name: "Ironhold"
             member_list { uid: "d1" user_name: "Dan" } member_list { uid: "d2" user_name: "Eve" }
             member_list { uid: "d3" user_name: "Fay" }
             hero_list { entry_id: 1 uid: "d1" cid: 1004 } hero_list { entry_id: 2 uid: "d2" cid: 1005 } }
           result: )" +
        std::to_string(result) + R"(
           round_list { attacker_hero { entry_id: 1 attack_fight_value: 100 remain_fight_value: 0 is_die: true }
                        defender_hero { entry_id: 1 attack_fight_value: 100 remain_fight_value: 20 is_die: true } }
           round_list { attacker_hero { entry_id: 2 attack_fight_value: 50 remain_fight_value: 30 }
                        defender_hero { entry_id: 2 attack_fight_value: 20 remain_fight_value: 0 is_die: true } })");
}

void seconds(double s) { frames(static_cast<int>(s * 60) + 1); }

TEST_F(AppleScreens, AReplayPlaysDuelByDuelToAResultThatIsAVictoryOnlyForTheAttacker) {
    GuildAppleUIScene::Open();
    frames(2);
    for (int32_t result : {1, 2}) {
        GuildAppleFightUIScene::Open(MsgGuildApplePKInfo{});
        frames(2);
        auto* fight = scene<GuildAppleFightUIScene>();
        ASSERT_TRUE(fight);
        fight->PlayFight(duel(result));
        frames(1);
        auto* a = fight->attacker();
        auto* d = fight->defender();
        EXPECT_EQ(a->cur_member_index(), 1);
        EXPECT_EQ(a->queue().size(), 2u);  // Bea and Cid still to come
        EXPECT_EQ(bound<engine::Text>(a, "member_name")->text(), "Ann");
        // Both fall, the defender with 20 left: the defender is forced down to 0 before the "/".
        seconds(1.3 + 1.0 + 0.1);
        EXPECT_EQ(bound<engine::Text>(d, "fight_value")->text(), "0/100");
        // Both sides bring in their next hero; the clone fights for Ann again.
        seconds(0.6 + 0.3 + 0.1);
        EXPECT_EQ(a->cur_member_index(), 1);
        EXPECT_EQ(bound<engine::Text>(a, "member_name")->text(), "Ann");
        EXPECT_EQ(d->cur_member_index(), 2);
        EXPECT_EQ(bound<engine::Text>(d, "member_name")->text(), "Eve");
        EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow<FightResultUIDialog>());
        seconds(3.0 + 0.5 + 0.2);
        auto* dialog = Tavrel::UIManager::instance().GetUI<FightResultUIDialog>();
        ASSERT_TRUE(dialog && Tavrel::PopUpManager::instance().IsShow(dialog)) << result;
        EXPECT_EQ(dialog->node()->findDeep("Group_victory")->activeSelf(), result == 1);
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        Tavrel::SceneManager::instance().popScene();
        frames(2);
    }
}

TEST_F(AppleScreens, ClosingTheReplayBeforeItsEndPlaysNoFurtherDuel) {
    GuildAppleUIScene::Open();
    frames(2);
    GuildAppleFightUIScene::Open(MsgGuildApplePKInfo{});
    frames(2);
    auto* fight = scene<GuildAppleFightUIScene>();
    fight->PlayFight(duel(1));
    seconds(1.0);
    click(fight, "Button_Close");
    seconds(10);
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow<FightResultUIDialog>());
    EXPECT_TRUE(scene<GuildAppleUIScene>()->IsShow());
}

}  // namespace
