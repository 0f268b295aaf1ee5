// The league's holder against a loopback server: what each reply keeps and tells, the bracket's throttle and its
// split by kind of match, the match cache, the derived flags, the forms, and what a refused reply leaves; and the
// league's fixed rules.

#include "Game/Battle/DuelLinks.h"
#include "Game/GuildLeague/GuildASPLConfigs.h"
#include "Game/GuildLeague/GuildASPLUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "HeroProtocol.pb.h"
#include "LeagueKit.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
using namespace leaguetest;

// The fixture counts what the league's observer tells. The league is one shared instance, so a
// test sets the fields it depends on before it checks them.
class LeagueState : public LeagueTest {
  protected:
    // Broadcast code to the number of times it was told. A code that was never told has no entry,
    // so comparing the whole map also proves the silence of the others. Reading fired[code]
    // inserts a zero entry, so compare the whole map before indexing into it.
    std::map<int, int> fired;
    void listen() {
        // Only codes 1 to 12 are counted; a higher code goes unnoticed until this bound is raised.
        for (int code = 1; code <= 12; ++code)
            league().observer.attach(code, {this, [this, code](const engine::Any&) { ++fired[code]; }}, false);
    }
};

TEST_F(LeagueState, ALoginWithoutInfoClearsTheStateAndTellsOnlyTheGuesses) {
    joinGuild();
    league()._OnGetGuildASPLInfo(nullptr);
    EXPECT_EQ(league().rank_condition, 32);  // before any login reply
    // The reply's 16 differs from the 32 checked above, so the later check proves the value came
    // from the reply. The guess of step 3 names no winner while the season is at step 3, so a
    // guess is still open and its red dot shows.
    server->reply("lobby/out/gulld_aspl_login_info",
                  parsed<MsgGuildASPLLoginResult>("info { " + season(3) + kGuild + kMember +
                                                  " } rank_condition: 16 guess_list { step: 3 }"));
    league().Initialize();
    settle();
    ASSERT_TRUE(league().season && league().guild && league().member);
    EXPECT_EQ(league().rank_condition, 16);
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::GUILD_ASPL_GUESS));

    // Listening starts after the first login on purpose: the map compared below must hold only
    // what the second login tells.
    listen();
    server->reply("lobby/out/gulld_aspl_login_info", parsed<MsgGuildASPLLoginResult>("pk_empty: true"));
    league().RequestLogin();
    settle();
    EXPECT_FALSE(league().season || league().guild || league().member || league().history);
    // Code 9 is told once and nothing else is, although season, guild and member were all just
    // dropped. A view that watches another code does not hear of this clearing.
    EXPECT_EQ(fired, (std::map<int, int>{{9, 1}}));
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::GUILD_ASPL_GUESS));
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(GuildASPLManager::kRedDotSignUp));
    // The login is silent: a refusal shows nothing and keeps nothing new.
    server->refuse("lobby/out/gulld_aspl_login_info", 4);
    league().RequestLogin();
    settle();
    EXPECT_TRUE(toasts().empty());
}

TEST_F(LeagueState, ABattleLogLinkOfTheLeagueAsksForItsMemberDuel) {
    // No reply is prepared: the request goes out from the link alone, and the attacker's name is
    // kept from the link as well, not taken from an answer.
    ASSERT_TRUE(openDuelLink("guild_aspl", {.report_id = "r7", .attacker = "Aria", .defender = "Bram"}));
    settle();
    // at(0) throws when no request was sent, which fails the test instead of reading past the end.
    EXPECT_EQ(field(server->requests("lobby/out/gulld_aspl_get_member_pk_report").at(0), "report_id"), "r7");
    EXPECT_EQ(league().memberAttackName(), "Aria");
}

TEST_F(LeagueState, MemberListsAreKeptInFightingOrderAndEqualPlacesKeepTheReplysOrder) {
    listen();
    // The reply is out of order, and b1 and b2 share place 2. A sort that is not stable could swap
    // those two, so the expected order a, b1, b2, c depends on a stable one.
    server->reply("lobby/out/gulld_aspl_get_member_list",
                  parsed<MsgGuildASPLMemberInfoList>(
                      "member_list { uid: \"c\" sequence: 3 } member_list { uid: \"a\" sequence: 1 } "
                      "member_list { uid: \"b1\" sequence: 2 } member_list { uid: \"b2\" sequence: 2 }"));
    league().RequestGetMemberList();
    settle();
    std::vector<std::string> uids;
    for (const auto& m : league().member_list) uids.push_back(m.uid());
    EXPECT_EQ(uids, (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(fired[2], 1);
    // A refused move keeps the list and tells nothing.
    server->refuse("lobby/out/gulld_aspl_change_position", 203);
    league().RequestChangePosition("c");
    settle();
    // The request did reach the server, so the unchanged list below is the result of the refusal
    // and not of a call that was never made.
    EXPECT_EQ(field(server->requests("lobby/out/gulld_aspl_change_position").back(), "target_uid"), "c");
    EXPECT_EQ(league().member_list.size(), 4u);
    EXPECT_EQ(fired[2], 1);
}

TEST_F(LeagueState, TheBracketSplitsByKindThrottlesForThirtySecondsAndOnlyWhenItHoldsKnockoutMatches) {
    listen();
    // The second argument of match is the kind, and 0 is a qualifying match. Such matches go to
    // qualifying_pk_list and leave pk_maps empty, which is the state in which the throttle must
    // not hold back a request.
    MsgGuildASPLPKInfoList qualifying_only;
    *qualifying_only.add_pk_list() = match(0, 0, "g-1", "g-2");
    *qualifying_only.add_pk_list() = match(0, 0, "g-3", "g-1");
    server->reply("lobby/out/gulld_aspl_get_pk_list", qualifying_only);
    league().RequestPKList();
    settle();
    EXPECT_EQ(league().qualifying_pk_list.size(), 2u);
    EXPECT_TRUE(league().pk_maps.empty());
    league().RequestPKList();  // no bracket held: asked again at once
    settle();
    EXPECT_EQ(server->requests("lobby/out/gulld_aspl_get_pk_list").size(), 2u);

    // The final and a qualifying match both have number 0: the kind of match tells them apart. A number that
    // comes twice keeps its first place and the later match.
    MsgGuildASPLPKInfoList bracket;
    *bracket.add_pk_list() = match(1112, 5, "g-2", "");
    *bracket.add_pk_list() = match(0, 0, "g-1", "g-2");
    *bracket.add_pk_list() = match(1111, 5, "g-1", "g-3");
    *bracket.add_pk_list() = match(0, 1, "g-1", "g-2");
    *bracket.add_pk_list() = match(1112, 5, "g-2", "", 2, "g-2");
    // Five matches come in and three are held in the bracket: 1112, 1111 and 0. The second 1112
    // overwrites the first in place, so index 0 now has status 2, and the final is at index 2
    // because it arrived last. The match of kind 0 goes to the other list.
    server->reply("lobby/out/gulld_aspl_get_pk_list", bracket);
    league().RequestPKList();
    settle();
    ASSERT_EQ(league().pk_maps.size(), 3u);
    EXPECT_EQ(league().pk_maps.values()[0].pk_no(), 1112);
    EXPECT_EQ(league().pk_maps.values()[0].status(), 2);
    EXPECT_EQ(league().pk_maps.values()[2].pk_no(), 0);
    // One and not three: the reply replaces the two qualifying matches held before and does not
    // add to them.
    EXPECT_EQ(league().qualifying_pk_list.size(), 1u);
    // The count is taken just before the throttled call, since the earlier replies have already
    // told code 6.
    const int before = fired[6];
    // At sixty frames a second this is 29 seconds, still inside the thirty-second window, so the
    // next call must send nothing and the request count stays at 3.
    frames(60 * 29);
    league().RequestPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/gulld_aspl_get_pk_list").size(), 3u);
    EXPECT_EQ(fired[6], before + 1);  // told from memory
    // Two more seconds make 31 since the last real request, and the fourth one goes out. This also
    // shows that an answer from memory does not restart the window: counted from that answer only
    // about 2 seconds would have passed.
    frames(60 * 2);
    league().RequestPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/gulld_aspl_get_pk_list").size(), 4u);
}

TEST_F(LeagueState, AMatchFetchedWithItsReportIsNeverFetchedAgain) {
    // An empty id finds nothing and gives null, so a caller has to check the result before using
    // it.
    EXPECT_EQ(league().GetGuildASPLPkInfo(""), nullptr);
    auto without = match(1111, 5, "g-1", "g-2", 2, "g-1");
    server->reply("lobby/out/gulld_aspl_get_pk_info", without);
    int played = 0;
    // One callback serves all three calls, so played counts every answer, whether it came from the
    // server or from the cache.
    const GuildASPLManager::PlayCallback play{this, [&played](const MsgGuildASPLPKInfo&) { ++played; }};
    league().RequestGetGuildPKInfo(without.pk_id(), play);
    settle();
    // The callback runs even though the match has no report; the receiver has to cope with empty
    // fight_data.
    EXPECT_EQ(played, 1);
    // Cached without a report: asked again, and the answer replaces it.
    auto with = without;
    with.set_fight_data("report");
    server->reply("lobby/out/gulld_aspl_get_pk_info", with);
    league().RequestGetGuildPKInfo(without.pk_id(), play);
    settle();
    league().RequestGetGuildPKInfo(without.pk_id(), play);
    settle();
    // Three calls were played but only two were sent: the third found a match with its report in
    // the cache and was answered from there.
    EXPECT_EQ(played, 3);
    EXPECT_EQ(server->requests("lobby/out/gulld_aspl_get_pk_info").size(), 2u);
    EXPECT_EQ(field(server->requests("lobby/out/gulld_aspl_get_pk_info")[0], "pk_id"), without.pk_id());
    ASSERT_NE(league().GetGuildASPLPkInfo(without.pk_id()), nullptr);
    EXPECT_EQ(league().GetGuildASPLPkInfo(without.pk_id())->fight_data(), "report");
}

TEST_F(LeagueState, SignUpAndGuessingFollowTheSeasonTheEntryAndTheGuesses) {
    joinGuild();
    // With the flag on, only the season and the player's entry decide the cases below; the flag
    // itself is tested after them.
    league().if_can_sign_up = true;
    struct Case {
        std::string info;
        bool can_sign_up;
    };
    // Sign-up needs step 0, a season that has begun and no member entry yet. The first row meets
    // all of these, each of the next three breaks one, and the last has no season at all.
    const Case cases[] = {
        {season(0), true},
        {season(0, 600), false},  // before the season starts
        {season(0) + kMember, false},
        {season(1), false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto i = info(c.info);
        league()._OnGetGuildASPLInfo(&i);
        EXPECT_EQ(league().CanSignUp(), c.can_sign_up) << c.info;
    }
    // The same open season as the first row, but with the flag off: the flag alone is enough to
    // close sign-up.
    league().if_can_sign_up = false;
    auto open = info(season(0));
    league()._OnGetGuildASPLInfo(&open);
    EXPECT_FALSE(league().CanSignUp());

    auto knockout = info(season(3));
    league()._OnGetGuildASPLInfo(&knockout);
    // Both fields are set by hand because the shared league may still hold guesses or an empty
    // bracket from an earlier login.
    league().guess_list.clear();
    league().pk_empty = false;
    EXPECT_TRUE(league().CanGuess());  // no guess of this step yet
    // The guess of step 2 is filled but belongs to another step, and the entry of step 3 has no
    // winner. An entry without a winner counts as not guessed, so guessing stays open.
    league()._OnGuessInfo(
        parsed<MsgGuildASPLGuessInfoList>("guess_list { step: 2 guess_winner: \"g-1\" } "
                                          "guess_list { step: 3 }"));
    EXPECT_TRUE(league().CanGuess());
    server->reply("lobby/out/gulld_aspl_guess",
                  parsed<MsgGuildASPLGuessInfoList>("guess_list { step: 3 guess_winner: \"g-2\" }"));
    league().RequestGuess("pk-111", "g-2");
    settle();
    // Names are compared in order, so this pins the sequence of the sent fields: pid, uid and
    // token come first, then the request's own.
    EXPECT_EQ(fieldNames(server->requests("lobby/out/gulld_aspl_guess")[0]),
              (std::vector<std::string>{"pid", "uid", "token", "pk_id", "guess_winner"}));
    EXPECT_FALSE(league().CanGuess());
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::GUILD_ASPL_GUESS));
    // A list without any guess left guessing open above; with pk_empty set the answer is no.
    league()._OnGuessInfo(parsed<MsgGuildASPLGuessInfoList>("pk_empty: true"));
    EXPECT_FALSE(league().CanGuess());
}

TEST_F(LeagueState, ATeamChangeSendsTheTeamNumberFirstAndARefusalKeepsTheEntry) {
    auto before = info(season(0) + kGuild + kMember);
    league()._OnGetGuildASPLInfo(&before);
    server->refuse("lobby/out/gulld_aspl_change_user_team", 4);
    league().RequestChangeUserTeam(2, "1009|1011", 28700);
    settle();
    const auto sent = server->requests("lobby/out/gulld_aspl_change_user_team");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldNames(sent[0]), (std::vector<std::string>{"pid", "uid", "token", "no", "team", "fight_value"}));
    EXPECT_EQ(field(sent[0], "no"), "2");
    EXPECT_EQ(field(sent[0], "fight_value"), "28700");
    ASSERT_TRUE(league().member);
    // Still the team of the entry loaded at the start: the sent team is not written into the entry
    // ahead of the server's consent.
    EXPECT_EQ(league().member->team2(), "1004|1005");
}

TEST_F(LeagueState, TheRulesOfTheBracketAndTheEntranceTexts) {
    // From step 2 to 6 the size halves each time, 32 down to 2; the steps on either side give 0,
    // so a caller must not divide by the result unchecked.
    const std::pair<int, int> steps[] = {{0, 0}, {1, 0}, {2, 32}, {3, 16}, {4, 8}, {5, 4}, {6, 2}, {7, 0}};
    for (auto [step, size] : steps) EXPECT_EQ(GuildASPLUtils::GetNumberByStep(step), size) << step;
    std::set<int> ranks;
    // Every pair adds up to 33, so rank 1 meets 32 and 16 meets 17. With 32 different ranks and 1
    // as the lowest, the pairs cover 1 to 32 without a gap.
    for (const auto& [no, pair] : GuildASPLUtils::Top32PKMaps()) {
        EXPECT_EQ(pair.first + pair.second, 33) << no;
        ranks.insert(pair.first);
        ranks.insert(pair.second);
    }
    EXPECT_EQ(ranks.size(), 32u);
    EXPECT_EQ(*ranks.begin(), 1);

    // 2 hours 5 minutes to the sign-up's close; with the time gone, 0 and 0.
    auto signing = info(season(0));
    // The extra 30 seconds are slack for the time the test itself takes. 7530 seconds give 2 hours
    // with 330 left, which is 5 whole minutes; the remaining seconds are not shown.
    signing.mutable_season_info()->set_next_step_time(Tavrel::TimeUtil::now() + 2 * 3600 + 5 * 60 + 30);
    league()._OnGetGuildASPLInfo(&signing);
    EXPECT_EQ(league().GetEnterTitle(), Lang::get("报名截止"));
    EXPECT_EQ(league().GetColddownDesc(), "2" + Lang::get("TIME_UNIT_HOUR") + "5" + Lang::get("TIME_UNIT_MIN"));
    signing.mutable_season_info()->set_next_step_time(Tavrel::TimeUtil::now() - 10);
    league()._OnGetGuildASPLInfo(&signing);
    EXPECT_EQ(league().GetColddownDesc(), "0" + Lang::get("TIME_UNIT_HOUR") + "0" + Lang::get("TIME_UNIT_MIN"));
    auto later = info(season(3));
    league()._OnGetGuildASPLInfo(&later);
    EXPECT_EQ(league().GetEnterTitle(), "");

    joinGuild();
    engine::Text a, b;
    const auto orange = Tavrel::ColorUtil::getColor(static_cast<int>(ServerShared::QualityType::ORANGE));
    const auto white = Tavrel::ColorUtil::getColor(static_cast<int>(ServerShared::QualityType::WHITE));
    // The player's own guild, g-1001, is second here, so the second text turns orange and the
    // first white.
    GuildASPLManager::SetGuildNameColor(match(1111, 5, "g-2", "g-1001"), &a, &b);
    EXPECT_EQ(a.color().r, white.r);
    EXPECT_EQ(b.color().g, orange.g);
    // The same two texts are used again: the second must go back to white, as a reused row would
    // otherwise keep the colour of its last match.
    GuildASPLManager::SetGuildNameColor(match(1111, 5, "g-2", "g-3"), &a, &b);
    EXPECT_EQ(b.color().g, white.g);

    // The reward table picks its column by the guild role.
    auto row = GuildAsplRewardConfig::Get(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RewardOf(2), row->president_reward_str);
    EXPECT_EQ(row->RewardOf(1), row->vice_president_reward_str);
    EXPECT_EQ(row->RewardOf(0), row->member_reward_str);
}

}  // namespace

namespace {
using namespace leaguetest;

// A fixture with a known roster for the calls that turn hero ids into a team string: h0 to h7 have
// cids 1000 to 1007 and fight values 100 to 800, so teams and sums can be worked out by hand.
class LeagueCommits : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        MsgHeroInfoResult heroes;
        for (int i = 0; i < 8; ++i) {
            auto* h = heroes.add_hero_infos();
            h->set_hid("h" + std::to_string(i));
            h->set_cid(1000 + i);
            h->set_fight_value(100 * (i + 1));
        }
        HeroProxy::getInstance().SyncHeros(&heroes, true);
    }
};

TEST_F(LeagueCommits, SignUpNeedsSixHeroesAndTeamsOneToSixInSlotOrderOfOwnedHeroes) {
    // Six slots but only five heroes: an empty slot does not count towards the six that sign-up
    // needs.
    GuildASPLUtils::CommitSignUp({"h0", "h1", "", "h2", "h3", "h4"});
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    GuildASPLUtils::CommitSignUp({"h5", "h0", "h1", "gone", "h2", "h3", "h4"});
    settle();
    auto sent = server->requests("lobby/out/gulld_aspl_sign_up");
    ASSERT_EQ(sent.size(), 1u);
    // A slot whose hero the roster does not hold is left out of the team, and adds nothing to its value.
    EXPECT_EQ(field(sent[0], "team"), "1005|1000|1001|1002|1003|1004");
    // 600 for h5, then 100, 200, 300, 400 and 500 for h0 to h4, make 2100.
    EXPECT_EQ(field(sent[0], "fight_value"), "2100");

    GuildASPLUtils::CommitTeam(2, {"", "", ""});
    EXPECT_EQ(toasts().back(), Lang::get("TRIAL_HERO_EMPTY"));
    // All seven are owned, so the refusal comes from the upper limit of six and not from a missing
    // hero.
    GuildASPLUtils::CommitTeam(2, {"h0", "h1", "h2", "h3", "h4", "h5", "h6"});
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    EXPECT_TRUE(server->requests("lobby/out/gulld_aspl_change_user_team").empty());
    // Two heroes are enough here, unlike at sign-up. The blank slot leaves no gap in the string,
    // and h7 stays ahead of h6 because slot order counts, not the id.
    GuildASPLUtils::CommitTeam(2, {"h7", "", "h6"});
    settle();
    sent = server->requests("lobby/out/gulld_aspl_change_user_team");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "no"), "2");
    EXPECT_EQ(field(sent[0], "team"), "1007|1006");
}

TEST_F(LeagueCommits, TheEntranceRefusesWithTheTextOfEachCase) {
    joinGuild();
    // The rank the texts name comes with the login reply; an earlier test's login may have left another.
    league().rank_condition = 32;
    struct Case {
        std::string info;
        bool can_sign_up;
        std::string toast;
    };
    // The last two rows share step 0 and differ in the cause: before the start with the flag on,
    // the time is named; after it with the flag off, the guild's rank is.
    const Case cases[] = {
        {"", false, Lang::get("GUILD_ASPL_CLOSE")},
        {"season_info { season: 5 skip: true }", false, Lang::get("GUILD_ASPL_SKIP")},
        {season(1), false, Lang::get("未参赛")},
        {season(0, 600), true, Lang::format("GUILD_ASPL_NOT_IN_SIGN_UP_TIME", 32)},
        {season(0), false, Lang::format("GUILD_ASPL_CAN_NOT_SIGN_UP", 32)},
    };
    for (const auto& c : cases) {
        auto i = info(c.info);
        league()._OnGetGuildASPLInfo(&i);
        league().if_can_sign_up = c.can_sign_up;
        GuildASPLUtils::OpenGuildASPL();
        // Stops here when nothing was shown, because back() on an empty list is undefined.
        ASSERT_FALSE(toasts().empty()) << c.info;
        // Toasts pile up over the cases. Each row expects a different text key, so a case that
        // stayed silent would be caught by the toast left from the row before.
        EXPECT_EQ(toasts().back(), c.toast) << c.info;
    }
}

}  // namespace

#include "Game/GuildLeague/ui/GuildASPLBuZhenUITpl.h"

namespace {
using namespace leaguetest;

TEST_F(LeagueCommits, OnlyOfficersArrangeAndOnlyWhileTheOrderMayChange) {
    struct Case {
        int32_t postion;
        std::string info;
        const char* toast;  // null: allowed
    };
    // Each refused row fails for one reason. The first has an open step but postion 0; the next
    // two have the role but stand at step 1 or 7; the fourth is at step 3, which would do, but its
    // guild has status 1. The allowed rows show that postion 1 and 2 are equal here.
    const Case cases[] = {
        {0, season(0) + kGuild, "GUILD_MEMBER_NOPOWER"},
        {1, season(1) + kGuild, "GUILD_ASPL_CAN_NOT_BU_ZHEN"},
        {2, season(7) + kGuild, "GUILD_ASPL_CAN_NOT_BU_ZHEN"},
        {2, season(3) + "guild_info { gid: \"g-1001\" status: 1 }", "GUILD_ASPL_CAN_NOT_BU_ZHEN"},
        {1, season(0) + kGuild, nullptr},
        {2, season(4) + kGuild, nullptr},
    };
    for (const auto& c : cases) {
        joinGuild(c.postion);
        auto i = info(c.info);
        league()._OnGetGuildASPLInfo(&i);
        // Earlier cases have left toasts behind, so an allowed case is checked by the count not
        // growing.
        const auto before = toasts().size();
        EXPECT_EQ(GuildASPLBuZhenUITpl::MayArrange(), c.toast == nullptr) << c.info;
        if (c.toast)
            EXPECT_EQ(toasts().back(), Lang::get(c.toast)) << c.info;
        else
            EXPECT_EQ(toasts().size(), before) << c.info;
    }
}

TEST_F(LeagueCommits, AMatchWithoutItsReportOnlyToastsAByeOrANoShow) {
    GuildASPLUtils::PlayReport(nullptr);
    EXPECT_EQ(toasts().back(), Lang::get("战斗不存在"));
    GuildASPLUtils::PlayFetched(match(1112, 5, "g-1", "", 2, "g-1"));
    EXPECT_EQ(toasts().back(), Lang::get("轮空"));
    // Both guilds are named, so this is no bye: a missing report then means that neither side sent
    // anyone.
    GuildASPLUtils::PlayFetched(match(1111, 5, "g-1", "g-2", 2, "g-1"));
    EXPECT_EQ(toasts().back(), Lang::get("双方均无派遣，先攻者胜"));
    // A finished match of a list that came without its report is fetched first.
    server->reply("lobby/out/gulld_aspl_get_pk_info", match(1112, 5, "g-1", "", 2, "g-1"));
    auto listed = match(1112, 5, "g-1", "", 2, "g-1");
    GuildASPLUtils::PlayReport(&listed);
    settle();
    // The fetched match has no report either, and it is not asked for again: one request, then the
    // toast. The last toast before this was the no-show text, so the bye text below can only come
    // from this fetch.
    EXPECT_EQ(server->requests("lobby/out/gulld_aspl_get_pk_info").size(), 1u);
    EXPECT_EQ(toasts().back(), Lang::get("轮空"));
}

}  // namespace
