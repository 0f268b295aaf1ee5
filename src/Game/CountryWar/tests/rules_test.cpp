// The war's rules over the sample tables: the attack condition, the season's days and the day's hours, the
// city graph with its refusal texts, and the city states.

#include "CountryWarKit.h"
#include "Game/CountryWar/CityIndex.h"
#include "Game/Hero/HeroProxy.h"
#include "engine/core/Factory.h"
#include "framework/assets/CommonGlobalConfig.h"

namespace {
using namespace cwtest;

// Adds nothing to the base but a suite name, and serves as the base of CityGraph. No guild is
// joined here, so a test that needs one must join it itself.
class Rules : public CountryWarTest {};

// A condition is a list of level:count pairs joined by bars. City 109 thus asks for two cities of
// level 2 and two of level 1.
TEST_F(Rules, TheAttackConditionReadsItsPairsInOrderAndSkipsTheBadOnes) {
    auto core = CountryWarCityConfig::Get(109);  // "2:2|1:2"
    ASSERT_TRUE(core);
    // The two vectors run in parallel: the same index in both makes up one pair, so they must keep
    // equal length and order.
    EXPECT_EQ(core->attack_city_level_need, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(core->attack_city_count_need, (std::vector<int32_t>{2, 2}));
    // The text takes the count first and the level second, the reverse of the table: the pair 1:2
    // becomes the arguments "2", "1".
    EXPECT_EQ(core->AttackCondition2Lang(),
              Lang::format("COUNTRY_WAR_DESC_2", Lang::format("COUNTRY_WAR_DESC_1", "2", "2") +
                                                     Lang::format("COUNTRY_WAR_DESC_1", "2", "1")));
    EXPECT_TRUE(CountryWarCityConfig::Get(101)->attack_city_level_need.empty());
    // A city without a condition still gets the outer sentence around an empty list, not an empty
    // text. Whoever shows it has to test the vectors to know whether there is a condition.
    EXPECT_EQ(CountryWarCityConfig::Get(101)->AttackCondition2Lang(), Lang::format("COUNTRY_WAR_DESC_2", ""));

    // A pair whose count is not a number drops out; the pairs after it still count.
    std::vector<int32_t> levels, counts;
    // Piece by piece: "2:x" has no numeric count, "3:1:9" gives 3 and 1 with the third part
    // ignored, "4" lacks a count, ":5" lacks a level, and "1:2" is read normally. What remains is
    // level 3 once and level 1 twice.
    CountryWarCityConfig::ParseAttackCondition("2:x|3:1:9|4|:5|1:2", levels, counts);
    EXPECT_EQ(levels, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));
}

// The stage depends on the season step first and the hour second. The table covers the hours of a
// free-fight day; the loop after it shows that other steps override the hour.
TEST_F(Rules, TheDayStageFollowsTheHoursOfAFreeFightDayOnly) {
    // Strategy 06 to 20, battle 20 to 23, settlement at 23 (the sample global table).
    holdSeason(kMidnight - 3 * kDay, 1);
    struct Case {
        int hour;
        CountryWarActivityStage stage;
        std::string wait;
    };
    // The wait is the target hour minus the current hour: 20 - 15 = 5 in strategy time, 23 - 20 =
    // 3 in battle time. Hours outside the strategy window count as Battle, so 02 gives 23 - 2 =
    // 21, and 23 itself gives 0.
    const Case cases[] = {
        {15, CountryWarActivityStage::Strategy, Lang::format("距离战斗开始还剩{0}小时", 5)},
        {6, CountryWarActivityStage::Strategy, Lang::format("距离战斗开始还剩{0}小时", 14)},
        {20, CountryWarActivityStage::Battle, Lang::format("距离结算开始还剩{0}小时", 3)},
        {22, CountryWarActivityStage::Battle, Lang::format("距离结算开始还剩{0}小时", 1)},
        {23, CountryWarActivityStage::Battle, Lang::format("距离结算开始还剩{0}小时", 0)},
        {2, CountryWarActivityStage::Battle, Lang::format("距离结算开始还剩{0}小时", 21)},
    };
    for (const Case& c : cases) {
        // The clock is set to the 59th minute to show that minutes do not count: at 06:59 the wait
        // is still 14 hours, not 13.
        setNow(kMidnight + c.hour * kHour + 59 * 60);
        EXPECT_EQ(CountryWarUtils::CurrentActivityStage(), c.stage) << c.hour;
        EXPECT_EQ(CountryWarUtils::GetStageTimeWaitLang(), c.wait) << c.hour;
    }
    // The table left the clock at 02:59, outside the strategy window, so it is moved back in. With
    // the hour now right, the argument alone decides between the two results.
    setNow(kMidnight + 15 * kHour);
    EXPECT_TRUE(CountryWarUtils::CanCelue(1));
    EXPECT_FALSE(CountryWarUtils::CanCelue(0));
    // Warm-up and worship: both windows closed whatever the hour.
    for (int step : {0, 2}) {
        // The clock still stands at 15:00, an hour that was open in step 1, so the closed window
        // here comes from the step.
        holdSeason(kMidnight - 3 * kDay, step);
        EXPECT_FALSE(CountryWarUtils::InCelueTime());
        EXPECT_EQ(CountryWarUtils::CurrentActivityStage(), CountryWarActivityStage::Battle);
    }
    // Settle has a name but no waiting text, so asking for its wait throws instead of returning
    // something empty. A value beyond the enum throws in ToLang too.
    EXPECT_THROW(CountryWarUtils::GetStageTimeWaitLang(CountryWarActivityStage::Settle), std::out_of_range);
    EXPECT_EQ(CountryWarActivityStageEx::ToLang(CountryWarActivityStage::Settle), Lang::get("结算阶段"));
    EXPECT_THROW(CountryWarActivityStageEx::ToLang(static_cast<CountryWarActivityStage>(3)), std::out_of_range);
}

// Checks the borders of the season to the second. They differ between functions, so a change to
// one comparison must not be copied to the others unexamined.
TEST_F(Rules, TheSeasonTextsEndAtTheSeasonEndAndTheSignUpAtItsLastSecond) {
    const int32_t start = kMidnight;
    holdSeason(start);
    // Warm-up of 2 days ends at midnight on 6 January; 2 + 5 + 2 = 9 days end the season at
    // midnight on 13 January. The date text therefore names 12 January as the last day.
    const int32_t sign_up_end = start + 2 * kDay, season_end = start + 9 * kDay;
    setNow(sign_up_end);
    // The last second is included: sign-up is open at exactly start plus two days and closed one
    // second later.
    EXPECT_TRUE(CountryWarUtils::IsInRegisterStage());
    setNow(sign_up_end + 1);
    EXPECT_FALSE(CountryWarUtils::IsInRegisterStage());

    setNow(start + kHour);
    EXPECT_EQ(CountryWarUtils::GetSeasonText(), Lang::format("SEASON_NO", 3));
    EXPECT_EQ(CountryWarUtils::GetSeasonTimeText(), "01.04-01.12");
    EXPECT_EQ(CountryWarUtils::GetDesc(), Lang::get("当前赛季未报名"));
    // One hour into the 48 hours of warm-up leaves 47, so the countdown runs to the end of the
    // warm-up.
    EXPECT_EQ(CountryWarUtils::GetPrewarmTime(),
              Lang::format("活动开始时间N天M",
                           Tavrel::TimeUtil::GetTimeStrHHMMSS(47 * kHour, "h ", "m ", "s", false, false, "#00FF00")));
    setNow(season_end);
    // At exactly the end the title and the dates are already blank, while the status line still
    // treats the season as running.
    EXPECT_EQ(CountryWarUtils::GetSeasonText(), "");
    EXPECT_EQ(CountryWarUtils::GetSeasonTimeText(), "");
    EXPECT_EQ(CountryWarUtils::GetDesc(), Lang::get("当前赛季未报名")) << "still running at its last second";

    // Only the next season's setup: the texts describe it and the status says it is coming.
    MsgCountryWarLoginResult login;
    *login.mutable_cfg() = season(season_end + 5 * kDay);
    // The held setup is cleared so that what follows can come from the login alone. The clock
    // still stands at the old season's end, five days before the new start.
    war().set_season_cfg(nullptr);
    war().OnLogin(login);
    // A setup that has not started is not handed out as the current season, though the texts below
    // do find it. Code that needs a running season can therefore test season_cfg().
    EXPECT_FALSE(war().season_cfg());
    EXPECT_EQ(CountryWarUtils::GetSeasonText(), Lang::format("SEASON_NO", 3));
    EXPECT_EQ(CountryWarUtils::GetDesc(), Lang::get("即将开启"));
    EXPECT_EQ(CountryWarUtils::GetPrewarmTime(), "");
}

// Dawnguard holds 101 and 102 (level 1) and 105 (level 2); 106 is the force's.
class CityGraph : public Rules {
  protected:
    // Builds the map the graph tests walk. The guild has to be known for holders to be recognised
    // as its own, and the season is a player season in step 1. City 104 is left out of the reply
    // on purpose of no holder being known for it.
    void SetUp() override {
        Rules::SetUp();
        joinGuild();
        holdSeason(kMidnight - 3 * kDay, 1, true);
        war().OnGetMaps(mapOf("101:g-1001 102:g-1001 103:g-1002 105:g-1001 106: 107:g-1002 109: 111:"));
    }
};

// Two questions are asked in turn: does a road lead from a held city, and is the condition met.
// The refusal text tells which one failed, so 109 gives its condition and 107 the missing road.
TEST_F(CityGraph, ReachabilityWalksTheHeldCitiesRoadsAndNamesWhyNot) {
    struct Case {
        int32_t city;
        bool reachable;
        std::string error;
    };
    const std::string not_next = Lang::get("COUNTRY_WAR_DESC_22");
    const Case cases[] = {
        {106, true, ""},  // next to 102 and 105, one level-1 city held
        {111, true, ""},  // next to 102, no condition
        // Next to 105, but two level-2 cities are asked for: the condition is the refusal.
        {109, false, CountryWarCityConfig::Get(109)->AttackCondition2Lang()},
        {107, false, not_next},  // no held city leads there
        {104, false, not_next},
    };
    for (const Case& c : cases) {
        // The text starts out filled to show that the function overwrites it: a reachable city
        // must leave it empty, not untouched.
        std::string error = "stale";
        EXPECT_EQ(CountryWarUtils::IsCityReachable(c.city, error), c.reachable) << c.city;
        EXPECT_EQ(error, c.error) << c.city;
    }
    std::string error;
    EXPECT_FALSE(CountryWarUtils::IsCityReachable(103, 107, error)) << "from a city the guild does not hold";
    EXPECT_EQ(error, not_next);
    // This form asks about one starting city instead of all held ones; 102 is held and has a road
    // to 111.
    EXPECT_TRUE(CountryWarUtils::IsCityReachable(102, 111, error));

    // Nearby means joined by a road, not open to attack: 109 is listed although its condition is
    // unmet. City 106 borders both 102 and 105 but appears once.
    auto near = CountryWarUtils::GetAllNearbyCity();
    std::vector<int32_t> ids;
    for (const auto& [id, row] : near) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{106, 111, 109})) << "in the order of the held cities' roads";
    EXPECT_EQ(CountryWarUtils::GetFirstOwnedCity(), 101);
    // Counts held cities by level: 101 and 102 make two of level 1, and 105 one of level 2. Levels
    // without a held city give 0.
    EXPECT_EQ(CountryWarUtils::OwnedCountOfCity(1), 2);
    EXPECT_EQ(CountryWarUtils::OwnedCountOfCity(2), 1);
    EXPECT_EQ(CountryWarUtils::OwnedCountOfCity(0), 0);
    EXPECT_EQ(CountryWarUtils::OwnedCountOfCity(4), 0);
}

// With no city there is no road to start from, so the level-1 cities serve as entrances, even when
// another guild holds them. City 106 is not of that level and stays closed.
TEST_F(CityGraph, AGuildWithoutCitiesEntersByTheLevelOneCitiesOfAPlayerSeasonOnly) {
    war().OnGetMaps(mapOf("101:g-1002 106: 201:"));
    std::string error;
    EXPECT_TRUE(CountryWarUtils::IsCityReachable(101, error));
    EXPECT_TRUE(CountryWarUtils::IsCityReachable(201, error)) << "any map's level-1 city";
    EXPECT_FALSE(CountryWarUtils::IsCityReachable(106, error));
    std::vector<int32_t> ids;
    // The reply lists just 101, 106 and 201, yet 102, 103, 104 and 111 appear: the entrances come
    // from the city table. City 201 passes the reachability check above but is left out here as it
    // lies on another map.
    for (const auto& [id, row] : CountryWarUtils::GetAllNearbyCity()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 102, 103, 104, 111})) << "only the season's map";
    EXPECT_EQ(CountryWarUtils::GetFirstOwnedCity(), -1);

    // The same map in a season without player fights has no entrances, so a guild without cities
    // can go nowhere.
    holdSeason(kMidnight - 3 * kDay, 1, false);
    EXPECT_FALSE(CountryWarUtils::IsCityReachable(101, error));
    EXPECT_TRUE(CountryWarUtils::GetAllNearbyCity().empty());
}

// Sets up one city for each outcome and reads its state. An embattlement counts as pending while
// its battle time lies ahead and its status is 0; failing either one ends it.
TEST_F(CityGraph, CityStatesFollowTheEmbattlementsStillPending) {
    const int32_t now = Tavrel::TimeUtil::now();
    const int32_t round = Tavrel::CommonGlobalConfig::Instance().COUNTRY_WAR_BATTLE_ONE_ROUND_TIME;
    // Own embattlements carry goods 2 and all others goods 1, so the later check on the guild's
    // own goods can tell whose embattlement was read.
    auto embattle = [](const std::string& id, int32_t city, const std::string& gid, int32_t time, int status = 0) {
        return "embattle_list { embattle_id: \"" + id + "\" city_id: " + std::to_string(city) + " gid: \"" + gid +
               "\" battle_time: " + std::to_string(time) + " status: " + std::to_string(status) +
               " goods_id: " + (gid == "g-1001" ? "2" : "1") + " }";
    };
    war().OnGetMaps(
        mapOf("101:g-1001 102:g-1001 103:g-1002 105:g-1001 106: 109: 111:",
              embattle("d105", 105, "g-1001", now + 5 * kHour) + embattle("a105", 105, "g-1002", now + 5 * kHour) +
                  embattle("a106", 106, "g-1001", now + 4 * kHour) + embattle("a106b", 106, "", now + 2 * kHour) +
                  embattle("d101", 101, "g-1001", now + kHour) + embattle("a102", 102, "g-1002", now - 1) +
                  embattle("a111", 111, "g-1001", now + kHour, 1)));
    using S = CountryWarCityState;
    // City 105 holds two entries five hours ahead, the guild's own defence and an attack by
    // g-1002. It is the attack that makes the state BeDeclare, as 101 with a defence alone shows.
    EXPECT_EQ(CountryWarUtils::GetCityState(105), S::BeDeclare);
    EXPECT_EQ(CountryWarUtils::GetCityState(101), S::None) << "only its own defence";
    EXPECT_EQ(CountryWarUtils::GetCityState(102), S::None) << "the attack on it is over";
    EXPECT_EQ(CountryWarUtils::GetCityState(106), S::Declared);
    EXPECT_EQ(CountryWarUtils::GetCityState(111), S::None) << "the guild's attack there is over";
    // State and permission use different tests: an ended embattlement no longer shows as Declared,
    // but while it is stored it still bars a new declaration.
    EXPECT_FALSE(CountryWarUtils::IsCityCanDeclare(111)) << "though its embattlement is still stored";
    EXPECT_EQ(CountryWarUtils::GetCityState(109), S::None) << "not reachable";
    EXPECT_EQ(CountryWarUtils::GetCityState(103), S::None);

    // In a city the force holds every embattlement is an attack, earliest battle first.
    CountryWarEmbattlePtr defender;
    std::vector<CountryWarEmbattlePtr> attackers;
    // The last argument says that the force holds the city, so no entry is taken as the defender.
    // The sort puts a106b, two hours ahead, before a106 at four hours, although it was stored
    // later.
    ASSERT_TRUE(CountryWarUtils::IsCityInDeclare(106, defender, attackers, true));
    EXPECT_FALSE(defender);
    ASSERT_EQ(attackers.size(), 2u);
    EXPECT_EQ(attackers[0]->embattle_id(), "a106b");
    // Both outputs are reused from the call before: the attackers shrink from two to one, so the
    // function replaces the old content instead of adding to it.
    ASSERT_TRUE(CountryWarUtils::IsCityInDeclare(105, defender, attackers, false));
    EXPECT_EQ(defender->embattle_id(), "d105");
    EXPECT_EQ(attackers.size(), 1u);
    // The entry of g-1001 in 106 carries goods 2; the earlier battle there carries 1 and must not
    // be picked. A city without an own embattlement gives 0.
    EXPECT_EQ(CountryWarUtils::GetCityMineGoodID(106), 2);
    EXPECT_EQ(CountryWarUtils::GetCityMineGoodID(103), 0);

    MsgCountryWarEmbattleInfo fight;
    // A fight runs from one round before its battle time up to, but not including, that time. From
    // then on it is over, so the two states never hold together.
    fight.set_battle_time(now + round);
    EXPECT_TRUE(CountryWarUtils::IsEmbattleInBattle(&fight)) << "from exactly one round before";
    fight.set_battle_time(now);
    EXPECT_FALSE(CountryWarUtils::IsEmbattleInBattle(&fight)) << "and not at its decision";
    EXPECT_TRUE(CountryWarUtils::IsEmbattleOver(&fight));
    EXPECT_TRUE(CountryWarUtils::IsEmbattleOver(nullptr));

    // A guild record without an id owns no embattlement, not even where the force, whose id is empty too,
    // stands.
    GuildProxy::getInstance().SetData(parsed<MsgMyGuildModelResult>(R"(guild_model { } self_model { uid: "7" })"));
    EXPECT_FALSE(war().IfOwnGuildHaveEmbattleInCity(106));
    EXPECT_TRUE(CountryWarUtils::IsCityCanDeclare(106));
}

// Covers both directions between a team's slots and its stored form: slots to bar-separated text,
// and positioned heroes back to six slots.
TEST_F(Rules, TheTeamTextKeepsInnerEmptySlotsAndDropsTrailingOnes) {
    const auto heroes = parsed<MsgHeroInfoResult>(
        "hero_infos { hid: \"h1\" cid: 1000 } hero_infos { hid: \"h2\" cid: 1001 } hero_infos { hid: \"h5\" cid: 1002 "
        "}");
    // The text is built from owned heroes, so these three must be in the holder before the table
    // is walked.
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    struct Case {
        std::vector<std::string> slots;
        std::string text;
    };
    const Case cases[] = {
        {{"", "h2", "", "", "h5", ""}, "|h2|||h5"},
        {{"h1", "", "h5"}, "h1||h5"},
        {{"", "", "", "", "", ""}, ""},
        {{}, ""},
        {{"h1", "nobody", "h2"}, "h1||h2"},  // a hero the player does not own becomes an empty field
    };
    // The place of a field is the slot number, which is why inner gaps stay. In the first row h2
    // is the second field and h5 the fifth; the empty sixth is cut. The unowned id keeps its gap
    // so that h2 remains in the third slot.
    for (const Case& c : cases) EXPECT_EQ(CountryWarUtils::HidList2TeamStr(c.slots), c.text);

    auto team = parsed<MsgCountryWarMemberTeamInfo>(
        "team: 1 heros_result { hero_infos { hid: \"h1\" position: 2 } hero_infos { hid: \"h2\" position: 2 } "
        "hero_infos { hid: \"h5\" position: 6 } hero_infos { hid: \"hx\" position: 9 } }");
    // Positions count from 1 to 6. Two heroes claim position 2 and the first keeps it; position 9
    // lies outside the slots and its hero is skipped.
    EXPECT_EQ(CountryWarUtils::TeamSlots(&team), (std::vector<std::string>{"", "h1", "", "", "", "h5"}))
        << "the first hero of a slot stands in it";
    // Heroes sent without attributes add nothing, and the total comes back as text, "0", not as an
    // empty string.
    EXPECT_EQ(CountryWarUtils::GetTeamTotalFightValue(team.heros_result().hero_infos()), "0");
}

TEST_F(Rules, DisplayHelpersNameThePositionsAndSplitTheWarLog) {
    EXPECT_EQ(CountryWarUtils::GetGuildMemberPositionName(0), "");
    EXPECT_EQ(CountryWarUtils::GetGuildMemberPositionName(1), Lang::get("副会长"));
    EXPECT_EQ(CountryWarUtils::GetGuildMemberPositionName(2), Lang::get("会长"));
    // Empty fields are kept, also the one after a trailing separator, so "a,,b," gives four. The
    // log messages are read by field position and would shift if empties were dropped.
    EXPECT_EQ(CountryWarUtils::SplitContentToList("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    holdSeason(kMidnight - 3 * kDay, 1);
    // Builds a log entry of a given type from its comma-separated content and returns the sentence
    // shown for it.
    auto message = [](int type, const std::string& content) {
        MsgCountryWarMessageInfo m;
        m.set_message_type(type);
        m.set_message_content(content);
        return CountryWarUtils::MessageText(m);
    };
    // The content is read by position: field 1 is the city, field 2 the member's rank and field 3
    // the name. The sentence orders them differently, and the leading "x" does not appear in it.
    EXPECT_EQ(message(1, "x,106,2,Aria"), Lang::format("COUNTRY_WAR_MESSAGE_DECLARED", Lang::get("会长"), "Aria",
                                                       Lang::get("COUNTRY_WAR_CITY_106")));
    // When the last field is blank, the attacker is named as the force.
    EXPECT_EQ(message(2, "x,105,"), Lang::format("COUNTRY_WAR_MESSAGE_BE_DECLARED", Lang::get("COUNTRY_WAR_CITY_105"),
                                                 Lang::get("COUNTRY_WAR_FORCE_1")));
    // Goods messages add a fifth field, the goods id, which picks the goods' name.
    EXPECT_EQ(message(3, "x,106,1,Bram,2"),
              Lang::format("COUNTRY_WAR_MESSAGE_USE_GOODS", Lang::get("副会长"), "Bram",
                           Lang::get("COUNTRY_WAR_CITY_106"), Lang::get("COUNTRY_WAR_GOODS_2")));
    // An unknown type gives an empty text, so newer kinds of message do not break the log.
    EXPECT_EQ(message(4, "x,106"), "");
    EXPECT_EQ(CountryWarUtils::CityLogoPath(109), "Assets/Textures/UIResources/Common/~pictures/City/city_3.png");
    EXPECT_EQ(CountryWarUtils::CityLogoPath(4242), "");
    EXPECT_EQ(CountryWarUtils::GoodsIconPath(3), "Assets/Textures/UIResources/Common/~pictures/CountryWarGoods/3.png");
    EXPECT_EQ(CountryWarUtils::GoodsParticlePath(""), "");
    // The pictures and effects the sample content carries for them.
    EXPECT_TRUE(CountryWarUtils::LoadCityLogo(109, 0));
    // An unknown city fails with an empty result instead of throwing, in line with the empty path
    // above.
    EXPECT_FALSE(CountryWarUtils::LoadCityLogo(4242, 0));
    EXPECT_TRUE(CountryWarUtils::LoadGoodsIcon(2, 0));
    engine::Node* parent = engine::Node::create("marker", nullptr);
    // Loads both effects of all three goods from the content, so a misspelt name in the table
    // fails here with that name. Each effect must hang under the node passed in.
    for (int32_t goods : {1, 2, 3}) {
        auto row = CountryWarGoodsConfig::Get(goods);
        for (const std::string& name : {row->particle_up_name, row->particle_down_name}) {
            engine::Node* effect = CountryWarUtils::LoadGoodsParticle(name, parent);
            ASSERT_TRUE(effect) << name;
            EXPECT_EQ(effect->parent(), parent);
        }
    }
    EXPECT_FALSE(CountryWarUtils::LoadGoodsParticle("", parent));
}

}  // namespace

namespace {
// Needs neither screens nor server, so it is a plain TEST. The marker gets its city id by three
// ways: a layout attribute, template fields and cloning.
TEST(CityMarker, ALayoutOrTemplateMarksACityByItsId) {
    // The component is created by its registered name, as layouts do it. `made` keeps the
    // ownership and `marker` is a plain view of it, valid as long as `made` lives.
    auto made = engine::Factory<engine::Component>::instance().make("CityIndex");
    auto* marker = dynamic_cast<CityIndex*>(made.get());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->index(), 0);
    EXPECT_TRUE(marker->setLayoutAttribute("index", "109"));
    EXPECT_EQ(marker->index(), 109);
    // A value must be a number as a whole: "10x" is refused and not read as 10. A refused value or
    // an unknown attribute name leaves the index at 109.
    EXPECT_FALSE(marker->setLayoutAttribute("index", "10x"));
    EXPECT_FALSE(marker->setLayoutAttribute("city", "5"));
    EXPECT_EQ(marker->index(), 109);
    marker->readFields({.type = "CityIndex", .fields = {{"index", "111"}}});
    EXPECT_EQ(marker->index(), 111);
    // The copy has to carry the index, or cities made from a cloned template would all fall back
    // to 0.
    auto copy = marker->cloneComponent();
    EXPECT_EQ(dynamic_cast<CityIndex*>(copy.get())->index(), 111);
}
}  // namespace
