// The arena's model: the own record and its ranks, the daily reward's times, the reward bands, the names rows
// show, the report texts, the rank effects, and stored reports, which a damaged text must not replay.

#include <gtest/gtest.h>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ui/ArenaDialogs.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Arena/widgets/ArenaRankPanel.h"
#include "Game/Battle/FightOpponent.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgArenaReportInfo;
using ProtoMessage::MsgArenaUserDetailInfo;

namespace {

class Arena : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ranks 2, 3 and 11 to 200 are in no band on purpose, and the last row has an upper end of
        // 0; the band test relies on both.
        content.text("Assets/GameRes/Dat/cfg/arena/cfg_arena_reward.csv",
                     "rid,rank_min,rank_max,gold,medal,prestige\n1,1,1,300,500,0\n4,4,10,150,350,0\n"
                     "7,201,10000,50,200,0\n8,10001,0,20,100,0\n");
        // The table has to be written before the asset manager is initialized on the next line.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        uitest::setUp();
        // The player's own id, which the report test uses to tell attacks from defences.
        User::uid = "7";
    }
    // Leaves out the yesterday rank by default, which gives 0.
    static MsgArenaUserDetailInfo record(uint32_t rank, int32_t yesterday = 0) {
        MsgArenaUserDetailInfo msg;
        msg.mutable_brief_info()->set_rank(rank);
        msg.set_yesterday_rank(yesterday);
        return msg;
    }
    // The shared instance and not a fresh model, so a test sets the fields it depends on.
    ArenaProxy& arena = ArenaProxy::getInstance();
    testcontent::Content content;
};

TEST_F(Arena, TheFirstRecordAfterLoginSetsBothRanksAndLaterOnesKeepThePrevious) {
    // Zero stands for no rank held yet, which makes the next record count as the first.
    arena.last_rank = 0;
    arena.onGetSelfUserInfo(record(57, 60));
    EXPECT_EQ(arena.last_rank, 57u);
    EXPECT_EQ(arena.rank, 57u);
    // The second record moves the held 57 into last_rank and puts 50 in rank.
    arena.onGetSelfUserInfo(record(50, 0));
    EXPECT_EQ(arena.last_rank, 57u);
    EXPECT_EQ(arena.rank, 50u);
    EXPECT_EQ(arena.yesterday_rank, 60) << "a yesterday rank of 0 keeps the one held";
    arena.OnBuyChallengeCount(6);
    EXPECT_EQ(arena.self_user_detail_info.left_challenge_count(), 6);
}

TEST_F(Arena, ARefusedChallengeAsksForANewListAndShowsItsTextOnce) {
    uitest::addPromptTemplates();
    RecordingHost host;
    std::vector<std::string> prompted;
    // The observer holds a reference to the local vector, so it has to be removed before the test
    // ends.
    Prompt::observeToasts([&prompted](const std::string& text) { prompted.push_back(text); });
    playertest::Server server;
    server.refuse("lobby/out/start_arena_challenge",
                  static_cast<uint8_t>(ServerShared::ResultCode::ARENA_CHALLENGE_TARGET_NOT_IN_LIST));
    auto self = record(57);
    self.set_left_challenge_count(3);
    arena.onGetSelfUserInfo(self);
    ProtoMessage::MsgArenaUserBriefInfo target;
    target.set_uid("9");
    target.set_rank(12);
    ArenaCommand::requestStartChallenge(target);
    // Two rounds, because the refused challenge sets off a second request, for the new list.
    playertest::settle();
    playertest::settle();
    Prompt::observeToasts({});
    EXPECT_EQ(server.requests("lobby/out/start_arena_challenge").size(), 1u);
    EXPECT_EQ(server.requests("lobby/out/refresh_arena_challenge_list").size(), 1u);
    // The text may arrive as a host toast or as a prompt. Adding both counts also catches one
    // message shown through each.
    EXPECT_EQ(host.toasts.size() + prompted.size(), 1u) << "the refusal's text shows once";
    // A call that gets no answer is told once too.
    host.toasts.clear();
    prompted.clear();
    Prompt::observeToasts([&prompted](const std::string& text) { prompted.push_back(text); });
    server.fail("lobby/out/start_arena_challenge");
    ArenaCommand::requestStartChallenge(target);
    playertest::settle();
    Prompt::observeToasts({});
    EXPECT_EQ(host.toasts.size() + prompted.size(), 1u) << "an unanswered call is told once";
}

TEST_F(Arena, TheRewardIsReceivableOnlyWhenNotReceivedSinceTheLastSettlement) {
    const int32_t today = Tavrel::TimeUtil::today();
    const int32_t settle = today + ArenaProxy::kRewardSecondOfDay;
    const bool after_settle = Tavrel::TimeUtil::now() >= settle;
    // The offsets rest on settlement being 10800 seconds before midnight. Yesterday's is then
    // today - 10800, so today - 10801 falls just before it and is receivable at any hour.
    struct Case {
        int32_t last;
        bool receivable;
    } cases[] = {
        {0, false},                          // never received
        {today - 10801, true},               // before yesterday's settlement
        {settle, false},                     // at today's settlement
        {today - 10800 + 60, after_settle},  // after yesterday's, before today's
    };
    for (const Case& c : cases) {
        arena.last_reward_time = c.last;
        // Prints the offset from midnight on failure, which identifies the case better than a full
        // timestamp.
        EXPECT_EQ(arena.is_today_rank_reward_can_receive(), c.receivable) << c.last - today;
    }
    // From the settlement second onwards the next one is a day, 86400 seconds, later.
    EXPECT_EQ(arena.next_reward_time(), after_settle ? settle + 86400 : settle);
}

TEST_F(Arena, TheRewardBandIsTheFirstThatHoldsTheRank) {
    struct Case {
        int64_t rank;
        int gold;
    } cases[] = {{1, 300}, {4, 150}, {10, 150}, {2, 0}, {201, 50}, {10000, 50}, {10001, 0}};
    // A missing band counts as 0 gold. Rank 2 falls in the gap between bands, and 10001 also
    // expects 0 although its row holds 20: an upper end of 0 does not match as open-ended in the
    // lookup.
    for (const Case& c : cases) {
        const ArenaRewardConfig* band = ArenaRewardConfig::GetRankRewardConfig(c.rank);
        EXPECT_EQ(band ? band->gold : 0, c.gold) << c.rank;
    }
    // Gold 300 and medal 500 each give a part, while the prestige of 0 gives none.
    EXPECT_EQ(ArenaRewardConfig::GetRankRewardConfig(1)->RewardString(), "1:2:300|1:9:500");
    struct Band {
        int start, end;
        const char* text;
    } bands[] = {{1, 1, "1"}, {4, 10, "4-10"}, {11, 10000, "11+"}, {10001, 0, "10001+"}};
    // In the text, unlike in the lookup, an upper end of 0 or 10000 reads as open, and equal ends
    // shrink to one number.
    for (const Band& b : bands) EXPECT_EQ(ArenaRankRewardUITpl::BandText(b.start, b.end), b.text);
}

TEST_F(Arena, NamesOfSixOrMoreUnitsAreCut) {
    struct Case {
        std::optional<std::string> name;
        std::string shown;
    } cases[] = {{std::nullopt, "..."},
                 {"Corwi", "Corwi"},
                 {"Corwin", "Corwin..."},
                 {"Corwin Ashford", "Corwin..."},
                 {"ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80..."}};
    // Length counts UTF-16 units: the last name is 2 letters plus two characters of 2 units each,
    // so 6. Exactly 6 already gets the dots, although nothing is removed, and a missing name shows
    // the dots alone.
    for (const Case& c : cases) EXPECT_EQ(ArenaProxy::CheckNameLength(c.name), c.shown) << c.shown;
}

TEST_F(Arena, AReportNamesTheOpponentAndTheRankChangeFromThePlayersSide) {
    MsgArenaReportInfo attack;
    attack.set_attack_uid("7");
    attack.set_opponent_uid("9");
    attack.set_opponent_name("A|B");
    attack.set_before_rank(61);
    attack.set_after_rank(57);
    // The same fight with the two sides swapped; the ranks stay those of the attacker.
    MsgArenaReportInfo passive = attack;
    passive.set_attack_uid("9");
    passive.set_opponent_uid("7");
    // A name with a bar holds two names: the first is shown when the player attacked, the second
    // when the player was attacked.
    EXPECT_EQ(ArenaReportItemUITpl::OpponentName(attack), "A");
    EXPECT_EQ(ArenaReportItemUITpl::OpponentName(passive), "B");
    attack.set_opponent_name("Mira");
    EXPECT_EQ(ArenaReportItemUITpl::OpponentName(attack), "Mira");
    EXPECT_EQ(ArenaReportItemUITpl::RankText(attack), "Rank:\u00A0<color=#00FF00>61->57</color>");
    // The attacker's climb from 61 to 57 is the defender's fall from 57 to 61, so the numbers swap
    // and the colour changes. The gap after the colon is a no-break space, and a plain one would
    // not match.
    EXPECT_EQ(ArenaReportItemUITpl::RankText(passive), "Rank:\u00A0<color=#FF0000>57->61</color>");
    passive.set_after_rank(61);
    EXPECT_EQ(ArenaReportItemUITpl::RankText(passive), "Rank:\u00A0no change");
}

TEST_F(Arena, AChallengersCardForTheFightNamesHimAsHisRowDoes) {
    ProtoMessage::MsgArenaUserBriefInfo npc;
    npc.set_name("ARENA_NPC_3");
    ProtoMessage::MsgArenaUserBriefInfo player;
    player.set_name("Mira");
    for (const auto& [target, shown] : {std::pair{npc, "Gate Keeper"}, std::pair{player, "Mira"}}) {
        arena.SetOtherFaceInfo(target);
        std::shared_ptr<OtherFace> card = FightOpponent::take();
        // Stops the test before the next line would read through a null card.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->name, shown) << target.name();
    }
}

TEST_F(Arena, ABetterRankPicksItsEffect) {
    // One rank from each effect, not the limits between them. The number is expected from rank 9
    // down, but not at 1 or 3.
    struct Case {
        uint32_t rank;
        std::string effect;
        float life;
        bool number;
    } cases[] = {{1, "RankAniamtion01", 5.6f, false},
                 {3, "RankAniamtion04", 4.1f, false},
                 {9, "RankAniamtion05", 2.5f, true},
                 {57, "RankAniamtion06", 1.8f, true},
                 {100, "RankAniamtion02", 1.5f, true}};
    for (const Case& c : cases) {
        auto effect = ArenaUIScene::RankEffectFor(c.rank);
        EXPECT_EQ(effect.name, c.effect) << c.rank;
        // Compares with a small tolerance, since values such as 5.6 have no exact float form.
        EXPECT_FLOAT_EQ(effect.lifetime, c.life);
        EXPECT_EQ(effect.shows_number, c.number);
    }
}

}  // namespace
