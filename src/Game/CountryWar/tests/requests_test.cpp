// The war's requests against a loopback server: the forms, the order in which a reply is stored and the caller
// told, what a refused reply leaves, the unseen login, the declare push and the duel replay.

#include "CountryWarKit.h"
#include "Game/Battle/DuelLinks.h"
#include "Game/Hero/HeroProxy.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/ScreenEntry.h"

namespace {
using namespace cwtest;

// Fixture for the request tests. It is an engine::Object so that a test can pass `this` as the
// owner of its callbacks and observers. Its event log is a member and so listens before SetUp
// runs; a test whose own setup fires war events calls take() to drop them before the step it
// measures.
class Requests : public CountryWarTest, public engine::Object {
  protected:
    // The base setup comes first because it starts the screens, sets the clock to noon and opens
    // the server. The guild is then joined with the kit's defaults, as leader of g-1001 at level
    // 3.
    void SetUp() override {
        CountryWarTest::SetUp();
        joinGuild();
    }
    // Returns what the latest post to `path` carried beyond the common head. The form must open
    // with pid, uid and token in that order; those three are checked and cut off, so a test
    // compares just the fields of its own command.
    std::vector<std::pair<std::string, std::string>> own(const std::string& path) {
        auto seen = server->requests(path);
        EXPECT_FALSE(seen.empty()) << path;
        // EXPECT does not stop the helper, and ASSERT cannot be used in a function that returns a
        // value, so this return keeps back() off an empty list.
        if (seen.empty()) return {};
        auto fields = form(seen.back().body);
        EXPECT_GE(fields.size(), 3u);
        EXPECT_EQ(fields[0].first, "pid");
        EXPECT_EQ(fields[1].first, "uid");
        EXPECT_EQ(fields[2].first, "token");
        return {fields.begin() + 3, fields.end()};
    }
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EventLog events;
};

// Walks a table of commands and compares the posted forms. No replies are prepared, so this test
// covers the sending side alone. The fields are held as a vector of pairs, which makes their order
// count as well as their names and values.
TEST_F(Requests, EachRequestPostsItsOwnFieldsInOrder) {
    struct Case {
        std::function<void()> send;
        std::string path;
        Fields fields;
    };
    // Flags travel as the words "True" and "False", and numbers as plain decimal text. The first
    // two rows share one path and differ just in the flag.
    const Case cases[] = {
        {[] { CountryWarCommand::RequestSignup(true); }, "lobby/out/country_war_sign_up", {{"pvp", "True"}}},
        {[] { CountryWarCommand::RequestSignup(false); }, "lobby/out/country_war_sign_up", {{"pvp", "False"}}},
        {[] { CountryWarCommand::RequestDeclare(106); }, "lobby/out/country_war_declared", {{"city_id", "106"}}},
        {[] { CountryWarCommand::RequestEditTeam(2, "|h2||h5"); },
         "lobby/out/country_war_edit_team",
         {{"team_no", "2"}, {"hids", "|h2||h5"}}},
        {[] { CountryWarCommand::RequestSetAttackTeam(106, 3); },
         "lobby/out/country_war_set_attack_team",
         {{"city_id", "106"}, {"team_no", "3"}}},
        {[] { CountryWarCommand::RequestAttackMoveTeam(106, "8", 1); },
         "lobby/out/country_war_move_team",
         {{"city_id", "106"}, {"member_uid", "8"}, {"team_no", "1"}}},
        {[] { CountryWarCommand::RequestUseGoods(106, 2); },
         "lobby/out/country_war_use_goods",
         {{"city_id", "106"}, {"goods_id", "2"}}},
        {[] { CountryWarCommand::RequestBuyGoods(2, 1); },
         "lobby/out/country_war_buy_goods",
         {{"goods_id", "2"}, {"count", "1"}}},
        {[] { CountryWarCommand::RequestShopBuy(4, 2); },
         "lobby/out/country_war_shop_buy",
         {{"cfg_id", "4"}, {"count", "2"}}},
        {[] { CountryWarCommand::RequestTaskReceive(102); },
         "lobby/out/country_war_task_receive",
         {{"task_id", "102"}}},
        {[] { CountryWarCommand::RequestGetPKRoundInfo("r-7"); },
         "lobby/out/country_war_get_pk_round_info",
         {{"round_id", "r-7"}}},
        {[] { CountryWarCommand::RequestGetTop(3); }, "lobby/out/country_war_get_top", {{"season", "3"}}},
        {[] { CountryWarCommand::RequestDev("reset", "1|2"); },
         "lobby/out/country_war_dev",
         {{"cmd", "reset"}, {"param", "1|2"}}},
        {[] { CountryWarCommand::RequestClosePKPanel("p9"); },
         "lobby/out/country_war_close_pk_panel",
         {{"pk_id", "p9"}}},
    };
    for (const Case& c : cases) {
        c.send();
        // The post has to arrive before it is read, and before the next row sends: own() looks at
        // the latest post of a path, and both sign-up rows use the same one.
        settle();
        EXPECT_EQ(own(c.path), c.fields) << c.path;
    }
}

// One accepted reply has to fill the holder, fire three events in a fixed order and end in a
// toast. The test fires no war event of its own beforehand, so the log needs no clearing here.
TEST_F(Requests, ASignUpStoresTheStandingThenTellsAndToasts) {
    // The season started an hour ago, which puts the clock inside its two warm-up days and agrees
    // with step 0 in the standing. The reply carries both the setup and the standing, as a joined
    // season needs.
    MsgCountryWarInfoResult reply;
    *reply.mutable_cfg() = season(Tavrel::TimeUtil::now() - kHour);
    *reply.mutable_info() = parsed<MsgCountryWarInfo>(seasonInfoText(0));
    server->reply("lobby/out/country_war_sign_up", reply);
    CountryWarCommand::RequestSignup(true);
    settle();
    EXPECT_EQ(events.take(), (std::vector<int>{392, 378, 397}));
    EXPECT_EQ(toasts().back(), Lang::get("报名成功"));
    EXPECT_TRUE(war().HasSignup());
    EXPECT_TRUE(war().InSignUpStep());
}

// Follows one dispatch from reply to callback, then checks that the defending side is kept apart
// and that refusals change nothing. Team numbers count from 1 while team_list counts from 0, so
// team 2 is team_list[1].
TEST_F(Requests, ADispatchFilesTheTeamsThenMovesTheOwnTeamThenCallsBack) {
    war().OnUpdateOwnTeamList(parsed<MsgCountryWarMemberTeamResult>(
        "member_info { team_count: 2 } team_list { team: 1 uid: \"7\" } team_list { team: 2 uid: \"7\" }"));
    // Loading the own teams may have fired events of its own; dropping them leaves the later check
    // with those of the dispatch.
    events.take();
    // The reply names a team of another member, not the own team 2. So whatever happens to team 2
    // must come from the arguments of the request, and whatever is counted in the city from the
    // reply.
    server->reply("lobby/out/country_war_set_attack_team",
                  parsed<MsgCountryWarCityTeamListResult>("team_list { team: 8 city_id: 106 uid: \"8\" }"));
    // The event log records bus codes and cannot place the callback among them. This list is
    // written by both the observer and the callback, so it shows which of the two ran first.
    std::vector<std::string> order;
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE,
                                   {this, [&order](const engine::Any&) { order.push_back("moved"); }}, false);
    // The check inside the callback is the point: by the time the caller is told, team 2 already
    // stands in 106, so a caller may read the holder there.
    CountryWarCommand::RequestSetAttackTeam(106, 2, {this, [&order] {
                                                         order.push_back("done");
                                                         EXPECT_EQ(war().team_list[1]->city_id(), 106);
                                                     }});
    settle();
    EXPECT_EQ(events.take(), (std::vector<int>{382, 376}));
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
    // Team 1 was not sent and stays at city 0; a dispatch moves the one team it names.
    EXPECT_EQ(war().team_list[0]->city_id(), 0);
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(106), 1) << "the reply's team, not the own one";

    // Both moves post one path; the reply goes to the side asked about.
    server->reply("lobby/out/country_war_move_team",
                  parsed<MsgCountryWarCityTeamListResult>("team_list { team: 1 city_id: 105 uid: \"8\" }"));
    // The reply's team has a number, a city and a member but no side. The defend command therefore
    // has to file it as a defender itself, which gives 1 defender and 0 attackers in 105.
    CountryWarCommand::RequestDefendMoveTeam(105, "8", 1);
    settle();
    EXPECT_EQ(CountryWarUtils::GetCityDefendTeamCount(105), 1);
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(105), 0);

    // A refused send stores nothing and does not call back.
    server->refuse("lobby/out/country_war_set_attack_team", 4);
    bool called = false;
    CountryWarCommand::RequestSetAttackTeam(107, 1, {this, [&called] { called = true; }});
    settle();
    EXPECT_FALSE(called);
    // Team 1 was asked to go to 107, yet still has city 0: the own team moves on an accepted
    // reply, not when the request is sent.
    EXPECT_EQ(war().team_list[0]->city_id(), 0);
    server->refuse("lobby/out/country_war_edit_team", 4);
    CountryWarCommand::RequestEditTeam(1, "h1", {this, [&called] { called = true; }});
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(war().team_list.size(), 2u);
}

// Takes city 111 through a declaration. It borders the held 102 and belongs to the force, while
// 107 belongs to another guild and has no road from a held city, so it shows the refusal text.
TEST_F(Requests, ADeclarationTurnsANeighbourFromCanDeclareToDeclared) {
    // Three days before midnight plus the noon clock makes three and a half days into the season.
    // That is past the two warm-up days and inside the five free-fight days, matching step 1.
    holdSeason(kMidnight - 3 * kDay, 1);
    war().OnGetMaps(mapOf("101:g-1001 102:g-1001 111: 107:g-1002"));
    EXPECT_EQ(CountryWarUtils::GetCityState(111), CountryWarCityState::CanDeclare);
    std::string why;
    EXPECT_FALSE(CountryWarUtils::IsCityReachable(107, why));
    EXPECT_EQ(why, Lang::get("COUNTRY_WAR_DESC_22"));
    events.take();
    // The battle lies an hour ahead so that the embattlement is still pending; one whose time has
    // passed no longer makes a city Declared. The same reply also carries the guild's new score,
    // which is checked at the end.
    server->reply("lobby/out/country_war_declared",
                  parsed<MsgCountryWarDeclareResult>(
                      "guild { gid: \"g-1001\" score: 9 } embattle { embattle_id: \"e\" city_id: 111 is_attacker: true "
                      "gid: \"g-1001\" battle_time: " +
                      std::to_string(Tavrel::TimeUtil::now() + kHour) + " }"));
    CountryWarCommand::RequestDeclare(111);
    settle();
    EXPECT_EQ(events.take(), std::vector<int>{379});
    EXPECT_EQ(toasts().back(), Lang::get("success"));
    EXPECT_EQ(CountryWarUtils::GetCityState(111), CountryWarCityState::Declared);
    EXPECT_EQ(war().guild_info->score(), 9);
}

// Drives the lineup dialog's data without opening the dialog: the test fills the fight value slot
// itself and calls changed and commit as a screen would.
TEST_F(Requests, EditingATeamShowsEachLineupsFightValueAndPostsTheCommit) {
    const auto roster = parsed<MsgHeroInfoResult>(
        "hero_infos { hid: \"h1\" cid: 11 } hero_infos { hid: \"h2\" cid: 12 } hero_infos { hid: \"h3\" cid: 13 }");
    // The roster has to be held first, because the team text is written from owned heroes; an id
    // that is not owned would leave its field empty.
    HeroProxy::getInstance().SyncHeros(&roster, true);
    war().OnUpdateOwnTeamList(parsed<MsgCountryWarMemberTeamResult>(
        "member_info { team_count: 2 } team_list { team: 1 heros_result { hero_infos { hid: \"h1\" cid: 11 position: 2 "
        "} } } team_list { team: 2 heros_result { hero_infos { hid: \"h3\" cid: 13 position: 1 } } }"));
    HeroLineupScreen lineup = CountryWarUtils::TeamLineup(1, false);
    // Positions count from 1, so h1 at position 2 lands at index 1 of the six slots.
    EXPECT_EQ(*lineup.heroes, (std::vector<std::string>{"", "h1", "", "", "", ""}));
    EXPECT_EQ(*lineup.ignored_cids, std::vector<int32_t>{13}) << "the other team's heroes";
    std::vector<std::string> shown;
    *lineup.fight_value = [&shown](const std::string& text) { shown.push_back(text); };

    // The two values add up to 3000001500, more than a signed 32-bit integer can hold, so the sum
    // must be kept in a wider type.
    server->reply("lobby/out/country_war_cal_hero_attribute",
                  parsed<MsgHeroInfoResult>("hero_infos { attr_all { fight_value: 3000000000 } } "
                                            "hero_infos { attr_all { fight_value: 1500 } }"));
    // Heroes in the second and fourth slots give "|h1||h2": the empty slots before and between
    // them stay as empty fields, the two after them are dropped.
    lineup.changed(std::vector<std::string>{"", "h1", "", "h2", "", ""});
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/country_war_cal_hero_attribute").back(), "hids"), "|h1||h2");
    // There is no settle before the check that follows, so "0" has to be shown at once and not by
    // way of a reply.
    lineup.changed(std::vector<std::string>(6, ""));
    EXPECT_EQ(shown, (std::vector<std::string>{"3000001500", "0"})) << "an empty lineup asks nothing";
    EXPECT_EQ(server->requests("lobby/out/country_war_cal_hero_attribute").size(), 1u);

    // A reply after the dialog has gone shows nowhere.
    *lineup.fight_value = nullptr;
    // The slot was emptied through the shared pointer, as when its dialog closes. Settling gives a
    // reply time to arrive; the count staying at 2 shows that the missing function is neither
    // called nor replaced.
    lineup.changed(std::vector<std::string>{"h2"});
    settle();
    EXPECT_EQ(shown.size(), 2u);

    // Both limits are checked before anything is sent: six empty slots hold no hero, and seven
    // entries exceed the six slots. Each gives its own toast.
    lineup.commit(std::vector<std::string>(6, ""));
    EXPECT_EQ(toasts().back(), Lang::get("TRIAL_HERO_EMPTY"));
    lineup.commit(std::vector<std::string>(7, "h1"));
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    // Settling first gives a wrongly sent post time to reach the server; without it the empty list
    // would prove nothing.
    settle();
    EXPECT_TRUE(server->requests("lobby/out/country_war_edit_team").empty());
    lineup.commit(std::vector<std::string>{"h2", "", "h1", "", "", ""});
    settle();
    ASSERT_EQ(server->requests("lobby/out/country_war_edit_team").size(), 1u);
    EXPECT_EQ(own("lobby/out/country_war_edit_team"), (Fields{{"team_no", "1"}, {"hids", "h2||h1"}}));

    // Starting from the main lineup takes the heroes that stand in it.
    EXPECT_EQ(CountryWarUtils::TeamLineup(2, true).heroes->size(),
              HeroProxy::getInstance().getHeroListInBattle().size());
}

// Fixes the order for a purchase: the caller's callback runs first and the holder takes the new
// count afterwards. Code in such a callback must not expect to find the bought good in the holder.
TEST_F(Requests, ABoughtGoodCallsBackBeforeItsCountIsKept) {
    server->reply("lobby/out/country_war_buy_goods",
                  parsed<MsgCountryWarBuyGoodsResult>("goods { goods_id: 2 count: 1 }"));
    // Starting at -1 tells a callback that never ran from one that ran and read 0.
    int count_seen = -1;
    CountryWarCommand::RequestBuyGoods(2, 1, {this, [&count_seen] {
                                                  count_seen = war().GetGoodsCount(2);
                                                  CountryWarCommand::RequestUseGoods(106, 2);
                                              }});
    settle();
    EXPECT_EQ(count_seen, 0);
    EXPECT_EQ(war().GetGoodsCount(2), 1);
    // The use was sent from within the callback while the count still read 0, so sending it does
    // not depend on the held count.
    EXPECT_EQ(server->requests("lobby/out/country_war_use_goods").size(), 1u);
}

// The second request inside the window is not posted but still fires its event, so a screen
// waiting for the event is served from what is already held. That is why one post goes with two
// 386 codes.
TEST_F(Requests, TheMapBattleListIsNotAskedTwiceWithinThirtySeconds) {
    server->reply("lobby/out/country_war_get_maps_pk_list",
                  parsed<MsgCountryWarPKListResult>("pk_list { pk_id: \"a\" city_id: 106 }"));
    CountryWarCommand::RequestGetMapsPKList();
    settle();
    CountryWarCommand::RequestGetMapsPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/country_war_get_maps_pk_list").size(), 1u);
    EXPECT_EQ(events.take(), (std::vector<int>{386, 386}));
    // Thirty seconds past the present moment is at least thirty after the first post, which is
    // enough for the list to be asked for again.
    setNow(Tavrel::TimeUtil::now() + 30);
    CountryWarCommand::RequestGetMapsPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/country_war_get_maps_pk_list").size(), 2u);
}

TEST_F(Requests, AFailedLoginShowsNothingAndLeavesTheHolderEmpty) {
    server->refuse("lobby/out/country_war_login", 4);
    war().Initialize();
    settle();
    // Makes sure the login was really sent; otherwise the checks for emptiness below would pass
    // without testing anything.
    ASSERT_EQ(server->requests("lobby/out/country_war_login").size(), 1u);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(war().season_cfg());
    EXPECT_TRUE(war().city_list.empty());
    EXPECT_TRUE(events.take().empty());
    // The declare push only tells the open map, whatever it carries.
    MsgResultCodeOnly notice;
    notice.set_result_code(1);
    const std::string bytes = notice.SerializeAsString();
    // One payload is a proper encoded message and the other does not decode, yet each gives one
    // 393: the event does not depend on reading the payload.
    war().OnDeclarePush(Tavrel::base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    war().OnDeclarePush("not base64 at all!");
    EXPECT_EQ(events.take(), (std::vector<int>{393, 393}));
}

TEST_F(Requests, ADuelWithoutAReportToastsAndOpensNothing) {
    for (const char* data : {"", "bm90IGd6aXA="}) {
        server->reply("lobby/out/country_war_get_pk_round_info",
                      parsed<MsgCountryWarPKRoundResult>(std::string("round { fight_data: \"") + data + "\" }"));
        // The names are set before the request because the reply prepared here carries none. They
        // outlast the failed replay, as the check after the loop shows.
        war().SetMemberName("Aria", "Bram");
        CountryWarCommand::RequestGetPKRoundInfo("r1");
        settle();
        EXPECT_EQ(toasts().back(), Lang::get("BATTLE_REPORT_EXPIRE")) << data;
    }
    EXPECT_EQ(war().member_pk_attack_name(), "Aria");

    // A walkover or a missing battle only toasts and runs the close action.
    int closed = 0;
    auto pk = std::make_shared<MsgCountryWarPKInfo>();
    pk->set_status(1);
    // The false result means that no replay was opened. The close action still has to run, or a
    // caller waiting for the end of the replay would wait for ever.
    EXPECT_FALSE(CountryWarUtils::PlayReport(pk, {this, [&closed] { ++closed; }}));
    EXPECT_EQ(toasts().back(), Lang::get("攻击方无派遣，防守方胜"));
    pk->set_status(2);
    EXPECT_FALSE(CountryWarUtils::PlayReport(pk));
    EXPECT_EQ(toasts().back(), Lang::get("防守方无派遣，进攻方胜"));
    EXPECT_FALSE(CountryWarUtils::PlayReport(nullptr, {this, [&closed] { ++closed; }}));
    EXPECT_EQ(toasts().back(), Lang::get("战斗不存在"));
    // Three calls but two closes: the one with status 2 passes no action, which is allowed.
    EXPECT_EQ(closed, 2);
}

// A link from the battle log follows the same path as the panel: its report id becomes the
// round_id of the request, and its two names are stored for the duel display.
TEST_F(Requests, ABattleLogLinkOfACityBattleAsksForItsMemberDuel) {
    ASSERT_TRUE(openDuelLink("country_war", {.report_id = "r7", .attacker = "Aria", .defender = "Bram"}));
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/country_war_get_pk_round_info").at(0), "round_id"), "r7");
    EXPECT_EQ(war().member_pk_attack_name(), "Aria");
}

TEST_F(Requests, ABattleNotHeldIsAskedForAndAddedWithoutItsForceName) {
    holdSeason(kMidnight - 3 * kDay, 1);
    server->reply("lobby/out/country_war_get_pk_info",
                  parsed<MsgCountryWarPKResult>("pk { pk_id: \"x\" attack_gid: \"\" attack_guild_name: \"raw\" }"));
    // Looking up a battle can also send a request. An empty id gives nothing and asks nothing; an
    // unknown id gives nothing now and asks the server, so the single post counted below belongs
    // to "x".
    EXPECT_FALSE(war().GetCountryWarPKInfo(""));
    EXPECT_FALSE(war().GetCountryWarPKInfo("x"));
    settle();
    ASSERT_EQ(server->requests("lobby/out/country_war_get_pk_info").size(), 1u);
    ASSERT_TRUE(war().GetCountryWarPKInfo("x"));
    // The name stays as the server sent it, even with an empty attacker id; a battle added this
    // way is not given the force's name.
    EXPECT_EQ(war().GetCountryWarPKInfo("x")->attack_guild_name(), "raw");
}

}  // namespace
