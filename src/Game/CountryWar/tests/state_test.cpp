// The war's holder: what the login and map snapshots, the team, shop and task replies store, the events they
// fire and in which order, the red-dot properties at their edges, and the plain queries of the record.

#include "CountryWarKit.h"
#include "framework/core/LocalData.h"
#include "framework/ui/reddot/RedDotManager.h"

namespace {
using namespace cwtest;

// Each test starts with the player in a guild but no season held. The log is a member, so it
// exists before SetUp runs. take() hands back the codes gathered since the last take, so a test
// calls it once just to drop the events of its own preparation.
class State : public CountryWarTest {
  protected:
    void SetUp() override {
        CountryWarTest::SetUp();
        joinGuild();
    }
    EventLog events;
};

// The reply carries every part of a login at once, with traps in each: messages out of time order,
// the battle id p1 twice, and teams sent as 2, 1. The same reply then goes in a second time with
// only the season's start and the standing changed, so the differences come from those two.
TEST_F(State, ALoginWithALaterSeasonKeepsItApartAndFillsTheRest) {
    auto login = parsed<MsgCountryWarLoginResult>(
        "info { guild { gid: \"g-1001\" } member { team_count: 2 } mobai_time: 0 } "
        "message_list { message_type: 1 create_time: 300 message_content: \"b\" } "
        "message_list { message_type: 2 create_time: 100 message_content: \"a\" } "
        "message_list { message_type: 3 create_time: 300 message_content: \"c\" } "
        "pk_list { pk_id: \"p1\" city_id: 106 attack_gid: \"g-1001\" attack_guild_name: \"Dawnguard\" "
        "  defend_guild_name: \"whoever\" battle_time: 50 } "
        "pk_list { pk_id: \"p2\" city_id: 105 attack_gid: \"\" defend_gid: \"g-1001\" battle_time: 60 } "
        "pk_list { pk_id: \"p1\" city_id: 107 attack_gid: \"g-1001\" defend_gid: \"g-1002\" battle_time: 70 } "
        "team_result { member_info { team_count: 2 } team_list { team: 2 } team_list { team: 1 } } "
        "shop_info { buy_record: \"1:3|2:1\" } task_info { }");
    *login.mutable_cfg() = season(Tavrel::TimeUtil::now() + kDay);
    // The season begins a day from now, so it goes to nearest_season_cfg and season_cfg() stays
    // empty. The other parts are stored all the same.
    war().OnLogin(login);
    EXPECT_EQ(events.take(), (std::vector<int>{378, 376, 394, 396, 391})) << "no 392 for a season ahead";
    EXPECT_FALSE(war().season_cfg());
    ASSERT_TRUE(war().nearest_season_cfg);
    EXPECT_FALSE(war().season_info);
    ASSERT_TRUE(war().guild_info);
    std::vector<std::string> log;
    for (const auto& m : war().guild_message_list) log.push_back(m->message_content());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "by time, equal times in reply order";
    ASSERT_EQ(war().pk_maps.size(), 2u);
    EXPECT_EQ((*war().pk_maps.find("p1"))->city_id(), 107) << "a later duplicate replaces";
    EXPECT_EQ((*war().pk_maps.find("p2"))->attack_guild_name(), "") << "no season setup, no force name";
    EXPECT_EQ(war().team_list[0]->team(), 1);
    EXPECT_EQ(war().GetShopBuyCount(1), 3);
    EXPECT_EQ(war().GetShopBuyCount(5), 0);

    // A running season: 392 fires, and a battle with an empty side carries the map's force name.
    *login.mutable_cfg() = season(Tavrel::TimeUtil::now() - kDay);
    // Only the standing is removed. The messages, battles, teams and shop record are sent again
    // unchanged.
    login.clear_info();
    war().OnLogin(login);
    EXPECT_EQ(events.take(), (std::vector<int>{392, 378, 376, 394, 396, 391}));
    EXPECT_FALSE(war().guild_info) << "a login without standing clears it";
    // What decides is the empty gid, not the empty name: p2 has attack_gid "" and gets the force's
    // name, while p1 has defend_gid g-1002 with no name and is left blank.
    EXPECT_EQ((*war().pk_maps.find("p2"))->attack_guild_name(), Lang::get("COUNTRY_WAR_FORCE_1"));
    EXPECT_EQ((*war().pk_maps.find("p1"))->defend_guild_name(), "") << "a named side keeps its name";
}

// The reply lists cities out of order and repeats an embattlement and a team. City 106 has no
// holder, 101 and 105 are the player's guild's, 103 is another guild's, and 104 appears only in a
// team entry.
TEST_F(State, TheMapSnapshotRebuildsCitiesEmbattlementsAndTeamsByHolder) {
    holdSeason(kMidnight - 3 * kDay, 1);
    events.take();
    // A leftover entry for a city that is not in the snapshot, put in by hand to show that the
    // team maps are emptied before they are filled.
    war().attack_team[999].set("x_1", std::make_shared<MsgCountryWarMemberTeamInfo>());
    war().OnGetMaps(mapOf("106: 101:g-1001 105:g-1001 103:g-1002",
                          "embattle_list { embattle_id: \"e1\" city_id: 106 gid: \"g-1001\" } "
                          "embattle_list { embattle_id: \"e2\" city_id: 106 gid: \"g-1002\" } "
                          "embattle_list { embattle_id: \"e1\" city_id: 106 gid: \"g-1001\" goods_id: 3 } "
                          "pk_list { pk_id: \"u2\" battle_time: 20 attack_gid: \"\" } "
                          "pk_list { pk_id: \"u1\" battle_time: 10 } "
                          "team_list { team: 1 city_id: 106 uid: \"7\" } "
                          "team_list { team: 2 city_id: 105 uid: \"7\" } "
                          "team_list { team: 1 city_id: 105 uid: \"8\" } "
                          "team_list { team: 1 city_id: 105 uid: \"8\" position: 2 } "
                          "team_list { team: 3 city_id: 104 uid: \"7\" }"));
    EXPECT_EQ(events.take(), (std::vector<int>{384}));
    std::vector<int32_t> ids;
    for (const auto& city : war().city_list) ids.push_back(city->city_id());
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 103, 105, 106}));
    // This compares pointers: the list and the id map share one object after a snapshot, so a
    // change made through either shows in both.
    EXPECT_EQ(war().city_list[3], war().GetCityInfo(106)) << "one record in both";
    auto embattles = war().GetEmbattleInfoList(106);
    ASSERT_EQ(embattles.size(), 2u);
    EXPECT_EQ(embattles[0]->embattle_id(), "e1") << "a repeated id keeps its place";
    EXPECT_EQ(embattles[0]->goods_id(), 3);
    EXPECT_TRUE(war().IfOwnGuildHaveEmbattleInCity(106));
    EXPECT_FALSE(war().IfOwnGuildHaveEmbattleInCity(105));
    // Teams: at the force's city on the attack side, at the guild's on the defence side, one entry per owner and
    // number, none for a city the snapshot lacks; the old entries are gone.
    EXPECT_FALSE(war().attack_team.contains(999));
    // Three team entries name city 105, but the two of uid 8 have the same number and share the
    // key "8_1", which leaves 7_2 and 8_1. The later entry wins, hence position 2 below.
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(106), 1);
    EXPECT_EQ(CountryWarUtils::GetCityDefendTeamCount(105), 2);
    EXPECT_EQ((*war().defend_team.find(105)->find("8_1"))->position(), 2);
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(104) + CountryWarUtils::GetCityDefendTeamCount(104), 0);
    // The unseen results, oldest first, in the queue and the batch.
    ASSERT_EQ(war().not_look_pk_report_queue.size(), 2u);
    // The reply gave u2 (time 20) before u1 (time 10), so the order comes from battle_time and not
    // from arrival.
    EXPECT_EQ(war().not_look_pk_report_queue.front()->pk_id(), "u1");
    EXPECT_EQ(war().not_look_pk_report_list[1]->attack_guild_name(), Lang::get("COUNTRY_WAR_FORCE_1"));
    // A later snapshot with no results empties the queue and keeps the batch.
    war().OnGetMaps(mapOf("101:g-1001"));
    EXPECT_TRUE(war().not_look_pk_report_queue.empty());
    EXPECT_EQ(war().not_look_pk_report_list.size(), 2u);

    // A single-city reply replaces the id map's record only; the list and the own cities stay.
    auto city = parsed<MsgCountryWarCityResult>("city { city_id: 101 gid: \"g-1002\" }");
    // From here the list and the id map hold different records for city 101. IsOwnCity follows the
    // id map and answers no, while GetOwnGuildHoldCitys still counts the city from the last
    // snapshot.
    war().OnGetCity(city);
    EXPECT_EQ(war().GetCityInfo(101)->gid(), "g-1002");
    EXPECT_EQ(war().city_list[0]->gid(), "g-1001");
    EXPECT_EQ(war().GetOwnGuildHoldCitys().size(), 1u);
    EXPECT_FALSE(CountryWarUtils::IsOwnCity(101));
}

// The first reply has a member record and is stored. Team number 1 appears in it twice, which lets
// the later steps show what happens to every team of one number.
TEST_F(State, TeamRepliesWithoutAMemberRecordChangeNothing) {
    auto teams = parsed<MsgCountryWarMemberTeamResult>(
        "member_info { team_count: 3 } team_list { team: 3 } team_list { team: 1 heros_result { hero_infos { cid: 11 "
        "} hero_infos { cid: 12 } } } team_list { team: 2 heros_result { hero_infos { cid: 13 } } } "
        "team_list { team: 1 heros_result { hero_infos { cid: 14 } } }");
    war().OnUpdateOwnTeamList(teams);
    EXPECT_EQ(events.take(), (std::vector<int>{376}));
    std::vector<int32_t> numbers;
    for (const auto& t : war().team_list) numbers.push_back(t->team());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 1, 2, 3})) << "a stable order";
    // The argument is the team left out: hero 13 of team 2 is missing, while 11, 12 and 14 come
    // from both entries numbered 1.
    EXPECT_EQ(war().AlreadyLineUpHeroCids(2), (std::vector<int32_t>{11, 12, 14}));

    // Without member_info the whole reply is dropped, team 9 included, and no event fires. A null
    // reply is treated the same way, so the four stored teams remain.
    war().OnUpdateOwnTeamList(parsed<MsgCountryWarMemberTeamResult>("team_list { team: 9 }"));
    war().OnUpdateOwnTeamList(nullptr);
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(war().team_list.size(), 4u);

    // An unlock reply goes through the same storing as a list reply, with 376 first, and then adds
    // 387. A listener to 387 therefore finds the new teams already in place.
    war().OnUnlockTeam(teams);
    EXPECT_EQ(events.take(), (std::vector<int>{376, 387}));
    // After a dispatch every own team of that number is at the city, one event each.
    war().OnUpdateOneTeamCityId(106, 1);
    // Indexes 0 and 1 both hold team number 1, so 376 fires twice. Index 2 is team 2 and keeps
    // city 0.
    EXPECT_EQ(events.take(), (std::vector<int>{376, 376}));
    EXPECT_EQ(war().team_list[1]->city_id(), 106);
    EXPECT_EQ(war().team_list[2]->city_id(), 0);

    // Unlocking stops at the common table's most teams or a missing price row.
    EXPECT_TRUE(war().IfCanUnlockTeam());
    // The count was 3 from the unlock reply. It is set straight on the held record, and
    // IfCanUnlockTeam reads it there at each call.
    war().member_info->set_team_count(5);
    EXPECT_FALSE(war().IfCanUnlockTeam());
}

TEST_F(State, GoodsAndCityTeamRepliesStoreWhatTheyCarry) {
    // The record is text of goods:count pairs parted by bars. The pair "x:1" has no number for its
    // goods and must not spoil the reading of the others.
    war().guild_info = std::make_shared<MsgCountryWarGuildInfo>(
        parsed<MsgCountryWarGuildInfo>("goods_free_use_record: \"3:1|5:2|3:4|x:1\""));
    EXPECT_EQ(war().GetAlreadyUseCount(3), 4) << "a later pair wins";
    EXPECT_EQ(war().GetAlreadyUseCount(5), 2);
    EXPECT_EQ(war().GetAlreadyUseCount(4), 0);

    war().OnBuyGoods(parsed<MsgCountryWarBuyGoodsResult>("goods { goods_id: 2 count: 4 }"));
    war().OnUseGoods(parsed<MsgCountryWarUseGoodsResult>(
        "embattle { embattle_id: \"e\" city_id: 106 gid: \"g-1001\" goods_id: 2 } guild { gid: \"g-1001\" }"));
    // One purchase and one use give these three codes in this order, so the goods event has come
    // before 381.
    EXPECT_EQ(events.take(), (std::vector<int>{380, 380, 381}));
    EXPECT_EQ(war().GetGoodsCount(2), 4) << "a use without goods keeps the counts";
    EXPECT_EQ(CountryWarUtils::GetCityMineGoodID(106), 2);
    // The use reply's guild part has no free-use record. It replaces the whole guild record rather
    // than merging into it, so the earlier 4 for goods 3 is gone.
    EXPECT_EQ(war().GetAlreadyUseCount(3), 0) << "the new guild record";

    auto listed = parsed<MsgCountryWarCityTeamListResult>(
        "team_list { team: 1 city_id: 106 uid: \"7\" } team_list { team: 1 city_id: 106 uid: \"8\" } "
        "city_list { city_id: 106 gid: \"g-1001\" }");
    engine::Any argument;
    struct Catch : engine::Object {
    } owner;
    // The event log yields codes alone, so a separate observer is attached to catch the argument
    // sent with the event.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE,
                                   {&owner, [&argument](const engine::Any& a) { argument = a; }}, false);
    war().OnUpdateAttackTeamList(listed);
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(106), 2);
    EXPECT_EQ(war().GetCityInfo(106)->gid(), "g-1001");
    // Listeners receive the repeated field of teams itself, and must ask the Any for exactly this
    // type.
    ASSERT_TRUE((argument.is<google::protobuf::RepeatedPtrField<MsgCountryWarMemberTeamInfo>>()));
    war().OnUpdateAttackTeamList(listed);
    // Teams are keyed by owner and number, here 7_1 and 8_1, so a repeated reply overwrites the
    // same two entries instead of growing to four.
    EXPECT_EQ(CountryWarUtils::GetCityAttackTeamCount(106), 2) << "the same teams again replace themselves";
}

// Both edges are inclusive: sign-up still holds at exactly start + 2 days, and worship opens at
// exactly start + 7 days.
TEST_F(State, TheSignUpAndWorshipPropertiesHoldUpToTheirEdgeSeconds) {
    war().Initialize();
    // The answer has to arrive before anything is set up, because a login without standing clears
    // guild_info and would wipe what the lines below prepare.
    settle();  // the login's empty answer
    const int32_t start = kMidnight;
    war().set_season_cfg(std::make_shared<MsgCountryWarSeasonCfg>(season(start)));
    setNow(start + 2 * kDay);
    EXPECT_TRUE(war().CanSignup()) << "at the sign-up's last second";
    EXPECT_TRUE(war().IfHaveQualification());
    setNow(start + 2 * kDay + 1);
    EXPECT_FALSE(war().CanSignup());
    // Back inside the sign-up days, so that the refusals below come from the guild and not from
    // the clock.
    setNow(start);
    joinGuild(1);
    EXPECT_FALSE(war().CanSignup()) << "a vice leader";
    joinGuild(2, start - kDay, 1);
    EXPECT_FALSE(war().CanSignup()) << "a guild below the level";
    EXPECT_FALSE(war().IfHaveQualification());
    // Restores the kit's usual membership, which qualifies, before the worship checks.
    joinGuild();

    holdSeason(start, 2, true);
    setNow(start + 7 * kDay - 1);
    EXPECT_FALSE(war().CanMobai());
    setNow(start + 7 * kDay);
    EXPECT_TRUE(war().CanMobai());
    // A worship time other than zero marks it as done, so the property turns off although the
    // clock has not moved.
    war().OnMobai(parsed<MsgCountryWarMobaiResult>("mobai_time: 5"));
    EXPECT_FALSE(war().CanMobai());
    EXPECT_EQ(events.take().back(), 398);

    // Leaving the guild drops the standing and keeps the season setup.
    Observer::getInstance().update(ObserverCode::GUILD_LEAVE);
    EXPECT_FALSE(war().HasSignup());
    EXPECT_FALSE(war().guild_info);
    EXPECT_TRUE(war().season_cfg());
}

TEST_F(State, TheShopDotLooksForAnAffordableRowNotSoldOut) {
    holdSeason(kMidnight - 3 * kDay, 1);
    User::country_war_coin = 50;  // only row 3 (40 coins, no limit) is affordable
    // Row 3 has been bought 99 times and still counts.
    war().OnGetShopInfo(parsed<MsgCountryWarShopInfo>("buy_record: \"3:99\""));
    EXPECT_TRUE(war().ShopRedDot()) << "a row without limit never sells out";
    User::country_war_coin = 70;  // row 1 too (60 coins, limit 10)
    // Row 1 is now affordable but its 10 purchases reach its limit of 10, so it is again row 3
    // that keeps the dot on.
    war().OnGetShopInfo(parsed<MsgCountryWarShopInfo>("buy_record: \"1:10|3:1\""));
    EXPECT_TRUE(war().ShopRedDot());
    // No reply follows the change of coins: ShopRedDot works out its answer from the current
    // balance at each call.
    User::country_war_coin = 0;
    EXPECT_FALSE(war().ShopRedDot());
    // One coin short of the cheapest row, which costs 40.
    User::country_war_coin = 39;
    EXPECT_FALSE(war().ShopRedDot());
    // An empty record clears every count.
    war().OnGetShopBuy(parsed<MsgCountryWarShopInfo>(""));
    EXPECT_EQ(war().GetShopBuyCount(1), 0);
    // holdSeason gives 392 and 378. Each of the three shop replies gives a 394, and the purchase
    // reply adds 395 after its own.
    EXPECT_EQ(events.take(), (std::vector<int>{392, 378, 394, 394, 394, 395}));
}

TEST_F(State, TaskListsShowTheFirstUnclaimedTaskOfEachGroupReadyFirst) {
    holdSeason(kMidnight - 3 * kDay, 1);
    // Group 1 (101-103, declarations): 101 claimed, 102 accepted. Group 2 (111, 112, captures): all claimed.
    // Groups 3 (dispatches), 4 (attacks), 5 (defences) of one task each. Season groups 11 (dispatches), 12
    // (attacks), 13 (defences), 14 (declarations), 15 (captures).
    war().OnGetTaskInfo(parsed<MsgCountryWarTaskResult>(
        "task_infos { task_id: 101 state: 3 } task_infos { task_id: 102 state: 2 } task_infos { task_id: 111 state: 3 "
        "} "
        "task_infos { task_id: 112 state: 3 } task_infos { task_id: 111 state: 1 } "
        "task_conditions { type: 3 value_all: 5 value_season: 0 } task_conditions { type: 3 value_all: 0 } "
        "task_conditions { type: 7 value_all: 99 value_season: 3 } "
        "task_conditions { type: 1 value_all: 9 value_season: 8589934592 }"));
    auto ids = [](const std::vector<CountryWarTaskInfo>& list) {
        std::vector<int32_t> out;
        for (const auto& t : list) out.push_back(t.task_id);
        return out;
    };
    // Task 102 stands for group 1 because 101 is claimed. Group 2 is absent: the second entry for
    // 111, with state 1, does not reopen a task already listed as claimed.
    EXPECT_EQ(ids(war().task_main_list), (std::vector<int32_t>{102, 121, 131, 141})) << "ready ones first, then by id";
    EXPECT_EQ(war().task_main_list[0].value, 5) << "the first entry of a condition counts";
    // The server sent state 2 for task 102. The count of 5 is what turns it into a complete one
    // here, so the shown state is derived and not copied.
    EXPECT_EQ(war().task_main_list[0].state, ServerShared::TaskState::COMPLETE);
    EXPECT_EQ(war().task_main_list[1].value, 99) << "an all-time task reads the all-time count";
    EXPECT_EQ(war().task_main_list[3].value, 0) << "no counter reads as none done";
    EXPECT_EQ(ids(war().task_season_list), (std::vector<int32_t>{201, 211, 221, 231, 241}))
        << "ready ones first, then by id";
    EXPECT_EQ(war().task_season_list[0].value, 3) << "a season task reads the season's count";
    // The value is 2 to the power 33, whose low 32 bits are all zero. Any narrowing on the way
    // would show 0.
    EXPECT_EQ(war().task_season_list[1].value, 8589934592) << "whole, past 32 bits";
    EXPECT_EQ(war().task_season_list[2].state, ServerShared::TaskState::NONE);
    EXPECT_TRUE(war().CanTaskReceive());

    // Before the sign-up days end nothing is claimable.
    holdSeason(Tavrel::TimeUtil::now() - kDay, 0);
    EXPECT_FALSE(war().CanTaskReceive());
    war().OnGetTaskInfo(nullptr);
    EXPECT_EQ(ids(war().task_main_list), (std::vector<int32_t>{102, 121, 131, 141}))
        << "an absent reply changes nothing";
}

TEST_F(State, TheCoreCityIsTheFirstLevelThreeCityOfTheSeasonsMap) {
    // Map 2's level-3 city (203) comes after map 1's (109) in the table; each map finds its own.
    war().OnGetMaps(mapOf("109:g-1002 203:g-1003"));
    EXPECT_EQ(war().CoreCityId(), 109) << "map 1 while no season is joined";
    EXPECT_EQ(war().GetCoreCityGuild()->gid(), "g-1002");
    holdSeason(kMidnight - 3 * kDay, 1, true, 2);
    EXPECT_EQ(war().CoreCityId(), 203);
    EXPECT_EQ(war().GetCoreCityGuild()->gid(), "g-1003");
    war().OnGetMaps(mapOf("109:g-1002 203:"));
    // The city itself is still found. Only its guild is null, so callers must check the result
    // even when CoreCityId is not 0.
    EXPECT_FALSE(war().GetCoreCityGuild()) << "while the force holds it";
    holdSeason(kMidnight - 3 * kDay, 1, true, 7);
    EXPECT_EQ(war().CoreCityId(), 0) << "a map without a level-3 city has none";
    EXPECT_FALSE(war().GetCoreCityGuild());

    auto holders = war().GetHoldCityDetailMaps();
    // Cities are grouped by holder gid, and those of the force stand under the empty key. After
    // the last snapshot that is 203 alone, as 109 belongs to g-1002.
    ASSERT_TRUE(holders.find(""));
    EXPECT_EQ(holders.find("")->front()->city_id(), 203);
}

// Lines, won and cities run in parallel, one entry per listed battle. Battle c is newer than a and
// comes first; b is left out of all three, so the indexes still match.
TEST_F(State, TheSituationListsBattlesNewestFirstAndSkipsUnknownCities) {
    holdSeason(kMidnight - 3 * kDay, 1);
    war().OnGetMapsPKList(parsed<MsgCountryWarPKListResult>(
        "pk_list { pk_id: \"a\" city_id: 106 attack_gid: \"g-1001\" attack_guild_name: \"Dawnguard\" "
        "  defend_gid: \"\" result: 1 battle_time: 1799100000 } "
        "pk_list { pk_id: \"b\" city_id: 4242 battle_time: 1799200000 } "
        "pk_list { pk_id: \"c\" city_id: 105 attack_gid: \"g-1002\" attack_guild_name: \"Ironhold\" "
        "  defend_gid: \"g-1001\" defend_guild_name: \"Dawnguard\" result: 2 battle_time: 1799150000 }"));
    std::vector<bool> won;
    std::vector<int32_t> cities;
    auto lines = war().GetSeasonSituation(won, cities);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(cities, (std::vector<int32_t>{105, 106}));
    // The flag tells whether the attack succeeded, not whether the player's guild won. Battle c
    // was a defence held by Dawnguard (result 2) and reads false, where CountryWarResultLine would
    // call it a victory.
    EXPECT_EQ(won, (std::vector<bool>{false, true}));
    // This is battle a. The player's guild is green and its opponent red, and the empty defend_gid
    // is shown by the force's name. The time 1799100000 is 22:00 UTC on the day printed, so the
    // date depends on the time zone used.
    EXPECT_EQ(lines[1], "【2027-01-04】<color=#2CB51E>Dawnguard</color>" + Lang::get("COUNTRY_WAR_DESC_19") +
                            "<color=#E93830>" + Lang::get("COUNTRY_WAR_FORCE_1") + "</color>" +
                            Lang::format("COUNTRY_WAR_DESC_20", 2, "<color=#6A8AF5>Frostgate</color>") +
                            Lang::get("成功"));

    // The seen mark and its dot; the shared device key.
    Tavrel::LocalData::getInstance().setInt("COUNTRY_WAR_ZHAN_KUAN_TIME", 0);
    EXPECT_TRUE(war().HasNewZhanKuan());
    war().UpdateZhanKuanTime();
    // The mark is the newest battle_time held, which is that of b, although b has no line in the
    // situation.
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("COUNTRY_WAR_ZHAN_KUAN_TIME"), 1799200000);
    EXPECT_FALSE(war().HasNewZhanKuan());
}

TEST_F(State, TheBattleListMayBeAskedAgainOnlyThirtySecondsOnWhileBattlesAreHeld) {
    EXPECT_TRUE(war().CanRequestPKList());
    // Asking is not a plain query: an allowed call also notes its time. With no battles held that
    // time is not looked at, so asking twice in a row is allowed.
    EXPECT_TRUE(war().CanRequestPKList()) << "nothing held";
    war().OnGetMapsPKList(parsed<MsgCountryWarPKListResult>("pk_list { pk_id: \"a\" }"));
    events.take();
    const int32_t asked = Tavrel::TimeUtil::now();
    EXPECT_FALSE(war().CanRequestPKList()) << "the last allowed request was just now";
    events.take();
    setNow(asked + 29);
    EXPECT_FALSE(war().CanRequestPKList());
    // A refusal fires 386 itself, so a screen that asked still gets its redraw without a request
    // being sent.
    EXPECT_EQ(events.take(), std::vector<int>{386}) << "listeners redraw from what is held";
    setNow(asked + 30);
    // Exactly 30 seconds is enough. The refusals at 0 and 29 seconds did not restart the wait,
    // which runs from the last allowed call.
    EXPECT_TRUE(war().CanRequestPKList());
}

TEST_F(State, TheRedDotsFollowTheirEvents) {
    war().Initialize();
    settle();  // the login's empty answer
    auto& dots = Tavrel::RedDotManager::instance();
    holdSeason(kMidnight - 3 * kDay, 1);
    setNow(kMidnight + 12 * kHour);
    // The empty member_info matters: a reply without one is ignored, and the dot would not be
    // worked out again.
    war().OnUpdateOwnTeamList(parsed<MsgCountryWarMemberTeamResult>("member_info { } team_list { team: 1 }"));
    EXPECT_TRUE(dots.isShown(CountryWarRedDot::TEAM)) << "a team without heroes in the strategy hours";
    war().OnUpdateOwnTeamList(parsed<MsgCountryWarMemberTeamResult>(
        "member_info { } team_list { team: 1 heros_result { hero_infos { hid: \"h\" } } }"));
    EXPECT_FALSE(dots.isShown(CountryWarRedDot::TEAM));
    User::country_war_coin = 500;
    // Changing the coins fires nothing, so the dot is refreshed only when an event it follows
    // arrives; this one is sent by hand.
    Observer::getInstance().update(ObserverCode::COUNTRY_WAR_SIN_UP);
    EXPECT_TRUE(dots.isShown(CountryWarRedDot::SHOP));
}

}  // namespace
