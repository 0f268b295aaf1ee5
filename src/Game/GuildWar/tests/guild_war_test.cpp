// The guild war's holder against a loopback server (the forms, what each reply keeps and tells, the throttled
// bracket, the cached matches, the lineup's six heroes) and the bracket drawings with the sample season's data.

#include <gtest/gtest.h>

#include "Game/Battle/DuelLinks.h"
#include "Game/GuildBattle/tests/CompetitionKit.h"
#include "Game/GuildBattle/widgets/KnockoutBracket.h"
#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/GuildWarUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "HeroProtocol.pb.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
using namespace competitiontest;
using namespace ProtoMessage;

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

// Builds a season reply for guild g-1001 at the given step. Without `member` the player has no
// entry of his own, and without `setting` the message lacks that field altogether, which lets a
// test tell a missing part from an empty one.
MsgGuildWarInfo info(int step, bool member = true, bool setting = true) {
    std::string text = "season_info { season: 3 step: " + std::to_string(step) +
                       " start_time: 1 next_step_time: 1999999999 pre_season: 2 } guild_info { gid: \"g-1001\" "
                       "guild_name: \"Dawnguard\" sign_up_count: 5 }";
    if (member) text += " member_info { uid: \"7\" team: \"1000|1001|1002|1007|1008|1003\" }";
    if (setting) text += " setting { sign_up_count_limit: 12 }";
    return parsed<MsgGuildWarInfo>(text);
}

class GuildWarTest : public CompetitionTest {
  protected:
    // The holder's event codes in the order they fired, so a comparison checks order and count as
    // well as presence.
    std::vector<int> events;
    void listen() {
        // Each listener captures its own code by value, because the event's argument is ignored
        // and could not tell the codes apart. Requests made before listen() leave no trace in
        // `events`.
        for (int code = 1; code <= 12; ++code)
            war().observer.attach(code, {this, [this, code](const engine::Any&) { events.push_back(code); }}, false);
    }
};

TEST_F(GuildWarTest, InfoRepliesKeepWhatTheyCarryAndTellInOrder) {
    listen();
    server->reply("lobby/out/guild_war_sign_up", info(0));
    war().RequestSignUp("1000|1001|1002|1007|1008|1003", 135000);
    settle();
    const auto sent = server->requests("lobby/out/guild_war_sign_up");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "team"), "1000|1001|1002|1007|1008|1003");
    EXPECT_EQ(field(sent[0], "fight_value"), "135000");
    // Code 1 tells the info and must come before code 4. The team change below fires 1 without 4,
    // which ties 4 to the sign-up.
    EXPECT_EQ(events, (std::vector<int>{1, 4}));
    EXPECT_TRUE(war().HasSignUp());
    EXPECT_EQ(war().setting.sign_up_count_limit(), 12);

    // A team change tells only the info; a reply without settings keeps them, one without the entry drops it.
    events.clear();
    // This reply has neither an entry nor settings. The two are treated differently: HasSignUp
    // turns false, while the limit of 12 from the sign-up reply stays.
    server->reply("lobby/out/guild_war_change_user_team", info(1, false, false));
    war().RequestChangeUserTeam("1|2|3|4|5|6", 10);
    settle();
    EXPECT_EQ(events, (std::vector<int>{1}));
    EXPECT_FALSE(war().HasSignUp());
    EXPECT_EQ(war().setting.sign_up_count_limit(), 12);

    // A refusal keeps what is held and tells nothing.
    events.clear();
    server->refuse("lobby/out/guild_war_get_info", 4);
    war().RequestInfo();
    settle();
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(war().season);
    // Step 1 came with the team change, so the refused request has not reset or replaced the
    // season.
    EXPECT_EQ(war().season->step(), 1);
}

TEST_F(GuildWarTest, TheLoginAsksOnlyPastBothLevelGatesAndAFailureSaysNothing) {
    listen();
    User::level = 9;  // the guild and the guild war open at 10
    war().RequestLogin();
    settle();
    EXPECT_TRUE(server->requests("lobby/out/guild_war_login_info").empty());
    User::level = 30;
    server->refuse("lobby/out/guild_war_login_info", 4);
    // The count is taken after the refusal is set up and before the request, so a toast caused by
    // the failed login would show as a difference.
    const auto toasted = toasts().size();
    war().RequestLogin();
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_war_login_info").size(), 1u);
    EXPECT_EQ(toasts().size(), toasted);
    EXPECT_TRUE(events.empty());
}

TEST_F(GuildWarTest, AHeldBracketIsAskedForAgainOnlyAfterTenSeconds) {
    listen();
    // The first two requests are both answered with an empty list. Such a reply must not start the
    // waiting time, or the second request would be held back.
    MsgGuildWarPKInfoList none;
    server->reply("lobby/out/guild_war_get_pk_list", none);
    war().RequestPKList();
    settle();
    war().RequestPKList();
    settle();
    // An empty bracket is always asked for.
    EXPECT_EQ(server->requests("lobby/out/guild_war_get_pk_list").size(), 2u);
    server->reply("lobby/out/guild_war_get_pk_list",
                  parsed<MsgGuildWarPKInfoList>("pk_list { pk_id: \"f\" step: 1 } pk_list { pk_id: \"s\" pk_no: 1 }"));
    war().RequestPKList();
    settle();
    // Cleared so that what follows belongs to the held-back request alone. It sends nothing, yet
    // still fires code 6, so a listener waiting for the bracket is told either way.
    events.clear();
    war().RequestPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_war_get_pk_list").size(), 3u);
    EXPECT_EQ(events, (std::vector<int>{6}));
    // The final's number is never written: it is held under 0.
    ASSERT_TRUE(war().pk_maps.find(0));
    EXPECT_EQ(war().pk_maps.find(0)->pk_id(), "f");
    // 660 frames are eleven seconds at sixty a second, just past the ten during which a filled
    // bracket is not asked for again.
    frames(11 * 60);
    war().RequestPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_war_get_pk_list").size(), 4u);
}

TEST_F(GuildWarTest, MembersSortBySequenceAndEqualOnesKeepTheReplyOrder) {
    server->reply("lobby/out/guild_war_change_position",
                  parsed<MsgGuildWarMemberInfoList>("member_list { uid: \"a\" sequence: 2 } member_list { uid: \"b\" "
                                                    "sequence: 1 } member_list { uid: \"c\" sequence: 2 }"));
    war().RequestChangePosition("c");
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_war_change_position").at(0), "target_uid"), "c");
    // The sequences a 2, b 1, c 2 must give b, a, c. A sort that is not stable could put c before
    // a, since the two compare equal.
    ASSERT_EQ(war().member_list.size(), 3u);
    EXPECT_EQ(war().member_list[0].uid(), "b");
    EXPECT_EQ(war().member_list[1].uid(), "a");
    EXPECT_EQ(war().member_list[2].uid(), "c");
}

TEST_F(GuildWarTest, GuessingIsOpenInTheKnockoutUntilThisStepsPickIsMade) {
    struct Case {
        int step;
        const char* guesses;
        bool pk_empty;
        bool can;
    };
    // An entry for step 4 without a winner is no pick, and a pick made for step 3 does not close
    // step 4. pk_empty closes guessing even with no pick made, and steps 1 and 7 lie outside the
    // knockout.
    const Case cases[] = {
        {4, "", false, true},
        {4, "guess_list { step: 4 }", false, true},
        {4, "guess_list { step: 4 guess_winner: \"g-1\" }", false, false},
        {4, "guess_list { step: 3 guess_winner: \"g-1\" }", false, true},
        {4, "", true, false},
        {1, "", false, false},
        {7, "", false, false},
    };
    // CanGuess combines the season's step with the guesses held, so each case sets both before
    // asking.
    for (const Case& c : cases) {
        war().applyInfo(info(c.step));
        auto list = parsed<MsgGuildWarGuessInfoList>(std::string(c.guesses) + (c.pk_empty ? " pk_empty: true" : ""));
        server->reply("lobby/out/guild_war_get_guess_info", list);
        war().RequestGuessInfo();
        settle();
        EXPECT_EQ(war().CanGuess(), c.can) << c.step << " " << c.guesses;
    }
    // From here on the form of the request is what matters. The season still stands at step 7 from
    // the last case, where CanGuess is false, and RequestGuess posts all the same: it does not
    // consult CanGuess itself.
    server->reply("lobby/out/guild_war_guess",
                  parsed<MsgGuildWarGuessInfoList>("guess_list { step: 4 guess_winner: \"g-2\" }"));
    war().RequestGuess("ko-11", "g-2");
    settle();
    const auto sent = server->requests("lobby/out/guild_war_guess").at(0);
    EXPECT_EQ(field(sent, "pk_id"), "ko-11");
    EXPECT_EQ(field(sent, "guess_winner"), "g-2");
}

TEST_F(GuildWarTest, AMatchIsFetchedOnceForItsReplayAndAnEmptyIdSendsNothing) {
    EXPECT_EQ(war().GetGuildWarPkInfo(""), nullptr);
    EXPECT_TRUE(server->requests("lobby/out/guild_war_get_pk_info").empty());
    server->reply("lobby/out/guild_war_get_pk_info", parsed<MsgGuildWarPKInfo>("pk_id: \"ko-1111\" status: 2"));
    // A match not yet held yields null and starts the fetch. The caller has to ask again once the
    // reply is in, as the lookup after settle() does.
    EXPECT_EQ(war().GetGuildWarPkInfo("ko-1111"), nullptr);
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_war_get_pk_info").at(0), "pk_id"), "ko-1111");
    const MsgGuildWarPKInfo* held = war().GetGuildWarPkInfo("ko-1111");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->status(), 2);
    // Gives a second request time to reach the server before the count, so that the 1 below proves
    // the held match was used.
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_war_get_pk_info").size(), 1u);
}

TEST_F(GuildWarTest, AMemberDuelWithoutItsReportSaysItHasExpired) {
    // The reply names the round but carries no report data, which is how an expired duel looks to
    // the holder.
    server->reply("lobby/out/guild_war_get_member_pk_report", parsed<MsgGuildWarPKRoundInfo>("report_id: \"r1\""));
    war().RequestGetMemberPKReport("r1");
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_war_get_member_pk_report").at(0), "report_id"), "r1");
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), Lang::get("BATTLE_REPORT_EXPIRE"));
}

TEST_F(GuildWarTest, ABattleLogLinkOfTheWarAsksForItsMemberDuel) {
    ASSERT_TRUE(openDuelLink("guild_war", {.report_id = "r7", .attacker = "Aria", .defender = "Bram"}));
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_war_get_member_pk_report").at(0), "report_id"), "r7");
    // The names come from the link, since the reply to the request is not needed for them; the
    // holder keeps them beside the duel it asks for.
    EXPECT_EQ(war().memberAttackName(), "Aria");
    EXPECT_EQ(war().memberDefendName(), "Bram");
    // A link of another kind must be turned down with false and not fall through to the war's
    // handler.
    EXPECT_FALSE(openDuelLink("arena", {.report_id = "r7", .attacker = "Aria", .defender = "Bram"}));
}

TEST_F(GuildWarTest, TheLineupCommitNeedsExactlySixHeroes) {
    // Five slots but four heroes, as the blank one does not count. No roster is loaded yet, which
    // is fine because CommitTeam checks the number before it looks up a hero.
    GuildWarUtils::CommitTeam({"h1", "h2", "", "h3", "h4"});
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    GuildWarUtils::CommitTeam({"h1", "h2", "h3", "h4", "h5", "h6", "h7"});
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    settle();
    EXPECT_TRUE(server->requests("lobby/out/guild_war_change_user_team").empty());
    // Six heroes post their config ids in slot order, without a trailing bar.
    const auto roster = parsed<MsgHeroInfoResult>(
        "hero_infos { hid: \"h1\" cid: 1000 } hero_infos { hid: \"h2\" cid: 1001 } hero_infos { hid: \"h3\" cid: 1002 "
        "} "
        "hero_infos { hid: \"h4\" cid: 1007 } hero_infos { hid: \"h5\" cid: 1008 } hero_infos { hid: \"h6\" cid: 1003 "
        "}");
    // The roster has to be in place before the commit, since CommitTeam finds each config id
    // through it: h1 becomes 1000, h4 becomes 1007.
    HeroProxy::getInstance().SyncHeros(&roster, true);
    server->reply("lobby/out/guild_war_change_user_team", info(1));
    GuildWarUtils::CommitTeam({"h1", "h2", "h3", "h4", "h5", "h6"});
    settle();
    const auto sent = server->requests("lobby/out/guild_war_change_user_team");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "team"), "1000|1001|1002|1007|1008|1003");
    // The fight value is worked out from the hero ids joined by bars, not from the config ids that
    // are posted as the team.
    EXPECT_EQ(field(sent[0], "fight_value"),
              std::to_string(HeroProxy::getInstance().getFightValue("h1|h2|h3|h4|h5|h6")));
    EXPECT_EQ(GuildWarUtils::TeamCids("1000|1001|x|1003"), (std::vector<int32_t>{1000, 1001, 1003}));
}

TEST_F(GuildWarTest, TheSignUpDotIsAskedAgainWhenThePlayersGuildChanges) {
    User::level = 99;
    GuildProxy::getInstance().SetData(myGuild());
    // Step 0 without an entry of the player's own: the sign-up is open and he has not used it, so
    // the dot has a reason to show.
    war().applyInfo(info(0, false));
    ASSERT_TRUE(war().CanSignUp());
    auto& dots = Tavrel::RedDotManager::instance();
    GuildProxy::getInstance().CheckMembershipRedDots();
    EXPECT_TRUE(dots.isShown(Tavrel::RedDotNodes::GUILD_WAR_SIGN_UP));
    // Dropping the guild is followed by the same check that a change of membership runs; the
    // season info stays as it was, so the lost guild alone must put the dot out.
    GuildProxy::getInstance().Clear();
    GuildProxy::getInstance().CheckMembershipRedDots();
    EXPECT_FALSE(dots.isShown(Tavrel::RedDotNodes::GUILD_WAR_SIGN_UP)) << "out of the guild, no sign-up";
}

TEST_F(GuildWarTest, OwnGuildNamesAreOrangeAndOthersWhite) {
    GuildProxy::getInstance().SetData(myGuild());
    auto* root = engine::Node::create("names");
    auto* a = engine::Node::create("a", root)->addComponent<engine::Text>();
    auto* b = engine::Node::create("b", root)->addComponent<engine::Text>();
    // Comparing the green channel is enough to tell these two colours apart, as orange has clearly
    // less of it than white.
    auto white = Tavrel::ColorUtil::getColor(1), orange = Tavrel::ColorUtil::getColor(5);
    GuildWarMananger::SetGuildNameColor(
        parsed<MsgGuildWarPKInfo>("attack_guild_id: \"g-2\" defend_guild_id: \"g-1001\""), a, b);
    EXPECT_FLOAT_EQ(a->color().g, white.g);
    EXPECT_FLOAT_EQ(b->color().g, orange.g);
    // The same two texts are used again, and b is orange from the call before. The setter
    // therefore has to write white as well, not merely paint the own guild.
    GuildWarMananger::SetGuildNameColor(parsed<MsgGuildWarPKInfo>("attack_guild_id: \"g-2\" defend_guild_id: \"g-3\""),
                                        a, b);
    EXPECT_FLOAT_EQ(b->color().g, white.g);
    root->destroy();
}

// --- the bracket drawings

GuildBattle::MatchView match(int no, const char* a, const char* d, const char* winner, int status = 2) {
    // The default status 2 is a finished match, the kind whose winner tile can offer a replay. A
    // match still open is made with status 1 and an empty winner.
    GuildBattle::MatchView m;
    m.pk_id = "m" + std::to_string(no);
    m.pk_no = no;
    m.status = status;
    m.attack.gid = a;
    m.defend.gid = d;
    m.winner = winner;
    return m;
}

TEST(GuildWarBrackets, TilesGreyLosersAndOfferTheReplayOnAFinishedWinner) {
    using GuildBattle::KnockoutBracket;
    // A beats B in 1211 and then loses to C in 121, the match that 1211 leads to. D goes through
    // 1222 without an opponent, and 1111 is not finished.
    const std::vector<GuildBattle::MatchView> matches = {match(1211, "A", "B", "A"), match(121, "A", "C", "C"),
                                                         match(1222, "D", "", "D"), match(1111, "E", "F", "", 1)};
    EXPECT_EQ(KnockoutBracket::OwnArea(matches, "C"), 1);  // no last-32 match of C: area 1
    // B plays in 1211, whose number begins with 12, the second area.
    EXPECT_EQ(KnockoutBracket::OwnArea(matches, "B"), 2);
    // The bye in 1222 has an empty defender. Were the empty id compared with it, the answer would
    // be area 2 instead of the default 1.
    EXPECT_EQ(KnockoutBracket::OwnArea(matches, ""), 1);
    EXPECT_TRUE(KnockoutBracket::IsLoser(matches, "A"));  // beaten later: grey everywhere
    EXPECT_FALSE(KnockoutBracket::IsLoser(matches, "C"));
    // The second argument 2 picks the winner's tile. A won here, so the replay is offered, but the
    // tile is grey all the same because A lost in 121.
    auto winner = KnockoutBracket::TileOf(matches[0], 2, matches);
    EXPECT_EQ(winner.gid, "A");
    EXPECT_EQ(winner.size, 16);
    EXPECT_TRUE(winner.can_play);
    EXPECT_TRUE(winner.grey);
    // D's match is finished and has a winner, yet with no opponent there was no fight to replay.
    auto bye = KnockoutBracket::TileOf(matches[2], 2, matches);
    EXPECT_FALSE(bye.can_play);
    // A four-digit number is a match of the last 32, so a side's tile has size 32 and the
    // winner's, one round on, size 16.
    EXPECT_EQ(KnockoutBracket::TileOf(matches[2], 1, matches).size, 32);
    EXPECT_FALSE(KnockoutBracket::TileOf(matches[3], 2, matches).can_play);
    // A one-digit match joins the last four, and its winner's tile stays at size 4 instead of
    // halving again.
    EXPECT_EQ(KnockoutBracket::TileOf(match(1, "A", "", "A"), 2, matches).size, 4);
}

// Stands in for a drawn row and keeps the last info it was given, so a test can read what the
// bracket decided without any nodes.
struct Row : GuildBattle::ISeasonRow {
    GuildBattle::SeasonRowInfo seen;
    void SetInfo(const GuildBattle::SeasonRowInfo& info) override { seen = info; }
};

TEST(GuildWarBrackets, EachDrawingNamesItsOwnChampionAndFramesNoRowWithoutAGuild) {
    // Sixteen rows a side hold the 32 guilds. The vectors get their full size at once because the
    // bracket works on pointers to their elements, which growing them would invalidate.
    std::vector<Row> left(16), right(16);
    std::vector<GuildBattle::ISeasonRow*> l, r;
    for (auto& row : left) l.push_back(&row);
    for (auto& row : right) r.push_back(&row);
    GuildBattle::WholeSeasonBracket bracket{l, r, [](std::string_view) { return nullptr; }, nullptr};
    // Number 0 is the final, so A is champion with rank 1. B, the player's guild here, lost in the
    // last 32 and gets rank 32 and the frame.
    bracket.Draw({match(1111, "A", "B", "A"), match(1211, "C", "", "C"), match(0, "A", "C", "A")}, "B", true);
    EXPECT_EQ(bracket.champion(), "A");
    EXPECT_TRUE(left[0].seen.winner);
    EXPECT_EQ(left[0].seen.rank, 1);
    EXPECT_EQ(left[1].seen.rank, 32);
    EXPECT_TRUE(left[1].seen.if_my_guild);
    EXPECT_EQ(left[2].seen.color, 2);  // the second area's first match
    // A later list without a final has no champion, not the one drawn before.
    bracket.Draw({match(1111, "A", "B", "A")}, "", true);
    EXPECT_EQ(bracket.champion(), std::string(GuildBattle::WholeSeasonBracket::kNoChampion));
    // A still wins 1111 in this list, but without a final that is not the title. The rows are the
    // same objects, so the mark of the first drawing has to be overwritten.
    EXPECT_FALSE(left[0].seen.winner);
    // Without a guild, a bye's empty id is not taken for the player's guild.
    bracket.Draw({match(1111, "", "B", "B")}, "", true);
    EXPECT_FALSE(left[0].seen.if_my_guild);
}

}  // namespace

#include "Game/GuildWar/ui/GuildWarPanels.h"

namespace {
TEST_F(GuildWarTest, OnlyOfficersOfAGuildStillInTheWarChangeTheOrder) {
    struct Case {
        int32_t postion;
        int step;
        bool out;
        const char* toast;  // null: allowed
    };
    // The first case breaks two rules at once, position and step, so its toast shows which is
    // checked first. Positions 1 and 2 both count as officers.
    const Case cases[] = {
        {0, 7, false, "GUILD_MEMBER_NOPOWER"},       // a plain member is refused first, whatever the step
        {1, 7, false, "GUILD_WAR_CAN_NOT_BU_ZHEN"},  // the season is over
        {2, 3, true, "GUILD_WAR_CAN_NOT_BU_ZHEN"},   // the guild is out
        {1, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        GuildProxy::getInstance().SetData(myGuild(c.postion));
        auto entry = info(c.step);
        // Status 1 on the guild's own entry marks it as out, even though step 3 alone would allow
        // a change.
        if (c.out) entry.mutable_guild_info()->set_status(1);
        war().applyInfo(entry);
        // The second and third cases expect the same text, so the last toast alone could be left
        // over from the case before. The count must grow as well.
        const auto before = toasts().size();
        EXPECT_EQ(GuildWarBuZhenUITpl::MayChangeOrder(), c.toast == nullptr) << c.postion << " " << c.step;
        if (c.toast) {
            ASSERT_GT(toasts().size(), before);
            EXPECT_EQ(toasts().back(), Lang::get(c.toast));
        }
    }
}
}  // namespace
