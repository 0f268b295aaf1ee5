// The wishing fountain's state: which season is current, the packed purchase and claim strings, the gift red
// dot, the feedback order, and the best item of a wish against the season place's weights.

#include <gtest/gtest.h>

#include "Game/Summon/SummonConfigManager.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "engine/core/Clock.h"
#include "framework/core/TimeUtil.h"

namespace {

using ServerShared::QualityType;
using ServerShared::TaskState;
// A fixed present. Season times are given as offsets from it, so the boundary cases fall on an
// exact second.
constexpr int32_t kNow = 1800000000;
constexpr int32_t kPlace = 200;

class FountainState : public ::testing::Test {
  protected:
    // The proxy is a single instance for the whole process, so what one test loads stays until it
    // is replaced. Each test therefore sends the configs or info it relies on.
    TreviFountainProxy& fountain = TreviFountainProxy::getInstance();
    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, kNow);
        // Seasons are judged by the server clock, so it is set to the same second that the stepped
        // clock starts from.
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
    }
    // open and end are seconds relative to kNow, negative for the past: season(1, -100, 0) opened
    // 100 seconds ago and ends this very second.
    static ProtoMessage::MsgActivityTreviFountainGlobalConfig season(int id, int open, int end, bool is_open = true) {
        ProtoMessage::MsgActivityTreviFountainGlobalConfig config;
        config.set_season(id);
        config.set_open_time(kNow + open);
        config.set_end_time(kNow + end);
        config.set_place_id(kPlace);
        config.set_is_open(is_open);
        return config;
    }
    // Each gift is a pair of its id and its purchase limit.
    void configure(std::initializer_list<ProtoMessage::MsgActivityTreviFountainGlobalConfig> seasons,
                   std::initializer_list<std::pair<int, int>> gifts = {}) {
        ProtoMessage::MsgActivityTreviFountainConfigResult result;
        for (const auto& s : seasons) *result.add_config_global() = s;
        for (auto [id, limit] : gifts) {
            auto* gift = result.add_config_gift();
            gift->set_gift_id(id);
            gift->set_limit_buy_count(limit);
        }
        fountain.UnPackConfigs(result);
    }
};

TEST_F(FountainState, TheCurrentSeasonIncludesBothEndsAndTheFirstInsertedWins) {
    struct Case {
        const char* what;
        std::vector<ProtoMessage::MsgActivityTreviFountainGlobalConfig> seasons;
        // The season number and its openness are expected separately, because a closed season
        // still has a number but yields no config.
        int32_t current;
        bool open;
    };
    // In the last case season 2 contains the present and comes first, so it is current although
    // closed. Season 3 is open and running but is not used as a fallback: the number is 2 and the
    // config is null.
    const Case cases[] = {
        {"ends this second", {season(1, -100, 0)}, 1, true},
        {"opens in a second", {season(1, 1, 100)}, TreviFountainProxy::kNoSeason, false},
        {"first of two running", {season(2, -10, 10), season(3, -5, 5)}, 2, true},
        {"a closed first hides a later open one", {season(2, -10, 10, false), season(3, -5, 5)}, 2, false},
    };
    for (const auto& c : cases) {
        ProtoMessage::MsgActivityTreviFountainConfigResult result;
        for (const auto& s : c.seasons) *result.add_config_global() = s;
        fountain.UnPackConfigs(result);
        EXPECT_EQ(fountain.CurrentSeason(), c.current) << c.what;
        EXPECT_EQ(static_cast<bool>(fountain.CurrentGlobalConfig()), c.open) << c.what;
    }
}

TEST_F(FountainState, PackedStringsFillCountsAndClaims) {
    ProtoMessage::MsgActivityTreviFountainInfo info;
    // Entries are parted by "|" and hold an id and a count: gift 1 bought twice, gift 3 once. Gift
    // 2 is absent and must read as 0.
    info.set_gift_buy("1:2|3:1");
    // "bad" has no count and "4:x" has one that is not a number. Neither may spoil the valid entry
    // for gift 2.
    info.set_every_day_gift_buy("2:1|bad|4:x");
    info.set_reward_got("3|1");
    info.set_wish_times(12);
    fountain.OnGetInfo(info);
    EXPECT_EQ(fountain.GetGiftBuyCount(1), 2);
    EXPECT_EQ(fountain.GetGiftBuyCount(2), 0);
    EXPECT_EQ(fountain.GetEveryDayGiftBuyCount(2), 1);
    EXPECT_EQ(fountain.GetEveryDayGiftBuyCount(4), 0) << "an entry that is not two numbers is passed over";
    // Claims keep the order in which the server lists them; they are not sorted.
    EXPECT_EQ(fountain.lst_reward_got, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(fountain.already_wish_times, 12);

    // An info message replaces the earlier state instead of adding to it, so an empty one clears
    // the counts and the claims.
    fountain.OnGetInfo({});
    EXPECT_EQ(fountain.GetGiftBuyCount(1), 0);
    EXPECT_TRUE(fountain.lst_reward_got.empty());
}

TEST_F(FountainState, TheGiftDotShowsUntilTheGiftsAreSeenWhileAPackIsLeft) {
    configure({season(1, -10, 10)}, {{1, 1}, {2, 0}});
    ProtoMessage::MsgActivityTreviFountainInfo info;
    // Gift 1 is at its limit, 1 of 1, and gift 2 at 0 of 0, so no pack is left.
    info.set_gift_buy("1:1|2:0");
    fountain.OnGetInfo(info);
    EXPECT_FALSE(fountain.GiftRedDot()) << "both packs are used up";
    // Only gift 2's entry is dropped. Its count would read 0 either way, so the dot depends on
    // whether an entry exists and not just on the number.
    info.set_gift_buy("1:1");
    fountain.OnGetInfo(info);
    EXPECT_TRUE(fountain.GiftRedDot()) << "a pack never bought counts as left, even at limit 0";
    // Gift 2 still counts as left here, so it is this flag alone that puts the dot out.
    fountain.gift_tab_reddot_has_show = true;
    EXPECT_FALSE(fountain.GiftRedDot());
}

TEST_F(FountainState, FeedbackRowsListClaimableFirst) {
    ProtoMessage::MsgActivityTreviFountainInfo info;
    info.set_wish_times(20);
    info.set_reward_got("1");
    // GetTaskConfig works out a row's state from the proxy's wishes and claims, so the info must
    // be in place before the rows are built.
    fountain.OnGetInfo(info);
    std::vector<TFFeedBackTaskConfig> rows;
    // With 20 wishes made, reward 1 is claimed, 2 still needs 40, 3 is met exactly and 4 is met
    // with room to spare.
    for (auto [id, wishes] : {std::pair{1, 10}, {2, 40}, {3, 20}, {4, 5}}) {
        TreviFountainTaskConfig row;
        row.reward_id = id;
        row.wish_times = wishes;
        rows.push_back(TFFeedBackTaskConfig::GetTaskConfig(row));
    }
    // CompareTo serves as "goes before". The sort is stable, so rows it ranks equal would keep the
    // order they were added in.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.CompareTo(b); });
    std::vector<std::pair<int, TaskState>> order;
    for (const auto& r : rows) order.emplace_back(r.reward_id, r.state);
    EXPECT_EQ(
        order,
        (std::vector<std::pair<int, TaskState>>{
            {3, TaskState::COMPLETE}, {4, TaskState::COMPLETE}, {2, TaskState::ACCEPT}, {1, TaskState::GET_REWARD}}))
        << "20 wishes of 20 are enough";
}

TEST_F(FountainState, TheBestItemOfAWish) {
    ProtoMessage::MsgSummonConfigResult summon;
    // Rows are collected in the summon message by reference and reach the manager only with
    // FromMsg, so all of them must be added before that call.
    auto weight = [&summon](int cfg, int type, const char* thing, int w) {
        auto* row = summon.add_config_weights();
        row->set_cfg_id(cfg);
        row->set_place(kPlace);
        row->set_type(type);
        row->set_thing(thing);
        row->set_weight(w);
    };
    // One row for each outcome: the big bonus by its type, a rare reward at the limit of weight 5,
    // and an ordinary one just past it at 6.
    weight(1, kPlace, "6:1007:1", 1);
    weight(2, 4, "7:1002:5", 5);
    weight(3, 1, "5:10001:2", 6);
    SummonConfigManager::FromMsg(summon);
    // The three numbers are type, id and count, in the same order as in a weight row's thing
    // string, so {7, 1002, 5} matches "7:1002:5".
    auto things = [](std::initializer_list<std::array<int, 3>> list) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> out;
        for (auto [type, id, count] : list) {
            auto* t = out.Add();
            t->set_thing_type(type);
            t->set_thing_id(id);
            t->set_count(count);
        }
        return out;
    };
    using Result = std::pair<QualityType, int32_t>;
    // The rare item at index 0 must not end the search, since the big bonus comes last at index 4.
    // The item {1, 1, 9} matches no weight row and is harmless.
    EXPECT_EQ(fountain.CalculateMaxBonusQuality(
                  things({{7, 1002, 5}, {5, 10001, 2}, {5, 10001, 2}, {1, 1, 9}, {6, 1007, 1}}), kPlace),
              (Result{QualityType::ORANGE, 4}));
    // The rare item stands at index 1, yet the result carries -1, because a position is given only
    // for the big bonus.
    EXPECT_EQ(fountain.CalculateMaxBonusQuality(things({{5, 10001, 2}, {7, 1002, 5}}), kPlace),
              (Result{QualityType::PURPLE, -1}));
    EXPECT_EQ(fountain.CalculateMaxBonusQuality(things({{5, 10001, 2}}), kPlace), (Result{QualityType::BLUE, -1}))
        << "weight 6 is ordinary";
    EXPECT_EQ(fountain.CalculateMaxBonusQuality(things({{7, 1002, 4}}), kPlace), (Result{QualityType::BLUE, -1}))
        << "the count is part of the match";
    // Place 999 has no weights, so the item that is the big bonus at place 200 counts as ordinary
    // there.
    EXPECT_EQ(fountain.CalculateMaxBonusQuality(things({{6, 1007, 1}}), 999), (Result{QualityType::BLUE, -1}));
}

}  // namespace
