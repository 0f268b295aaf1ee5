// The wish chain and its tables: the chain read from the reply, which events fire, and the rate texts.

#include "Game/Summon/WishConfig.h"
#include "Game/Summon/WishProxy.h"
#include "WishLotteryKit.h"
#include "framework/core/Observer.h"

using namespace lotterytest;

namespace {

// Counts the info events and keeps the thing counts of each success event, so a test can tell
// which of the two a reply fired.
struct Events : engine::Object {
    int info = 0;
    std::vector<int> reward_counts;
    void onInfo(const engine::Any&) { ++info; }
    void onSuccess(const engine::Any& args) {
        // The payload must be exactly this repeated field type. Any other type makes tryGet return
        // null, and the assert reports it instead of letting the loop read through it.
        auto* rewards = args.tryGet<google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>>();
        ASSERT_NE(rewards, nullptr);
        for (const auto& thing : *rewards) reward_counts.push_back(thing.count());
    }
};

ProtoMessage::MsgWishInfo chain(int index, const std::string& places) {
    ProtoMessage::MsgWishInfo info;
    info.set_place_index(index);
    info.set_open_place(places);
    info.set_refresh_time(1000);
    return info;
}

class WishState : public LotteryKit {
  protected:
    // Listeners are attached after the base set-up and before the test body, so each event counted
    // comes from the test's own calls.
    void SetUp() override {
        LotteryKit::SetUp();
        Observer::getInstance().attach(ObserverCode::WISH_INFO, {&events, &Events::onInfo}, false);
        Observer::getInstance().attach(ObserverCode::WISH_SUCCESS, {&events, &Events::onSuccess}, false);
    }
    Events events;
};

TEST_F(WishState, TheChainIsReadFromTheBarSeparatedPlaces) {
    auto& proxy = WishProxy::getInstance();
    // The second argument decides whether WISH_INFO fires: true here, false in the quiet update
    // below.
    proxy.OnGetInfo(chain(1, "3|5|9"), true);
    EXPECT_EQ(proxy.lst_place_id, (std::vector<int32_t>{3, 5, 9}));
    // Indexes count from 0, so three places end at 2. The chain stands at 1, still short of the
    // last place, and a jump is possible.
    EXPECT_EQ(proxy.place_index_last, 2);
    EXPECT_EQ(proxy.place_id_last(), 9);
    EXPECT_TRUE(proxy.CheckCanJump());
    EXPECT_EQ(events.info, 1);

    proxy.OnGetInfo(chain(0, ""), false);
    EXPECT_TRUE(proxy.lst_place_id.empty());
    // With no places the last index falls to -1, and the last id is nullopt, so callers have to
    // test it before use.
    EXPECT_EQ(proxy.place_index_last, -1);
    EXPECT_EQ(proxy.place_id_last(), std::nullopt);
    EXPECT_FALSE(proxy.CheckCanJump());
    EXPECT_EQ(events.info, 1) << "a quiet update fires nothing";
}

TEST_F(WishState, RequestsPostTheirFieldsAndAWishReplyFiresOnlyItsRewards) {
    ProtoMessage::MsgWishResult wish;
    *wish.mutable_wish_info() = chain(2, "1|2|3|4|5");
    auto* thing = wish.add_rewards();
    thing->set_thing_type(1);
    thing->set_thing_id(1);
    thing->set_count(3000);
    reply("lobby/out/wish_request", replybytes::success(wish));
    WishCommand::RequestWish(10);
    settle();
    ASSERT_EQ(sent("lobby/out/wish_request").size(), 1u);
    EXPECT_NE(sent("lobby/out/wish_request")[0].find("count=10"), std::string::npos);
    EXPECT_EQ(WishProxy::getInstance().place_index, 2);
    // A wish reply stores the chain quietly. Had it fired WISH_INFO too, listeners would learn the
    // new place before the rewards were handled.
    EXPECT_EQ(events.info, 0);
    EXPECT_EQ(events.reward_counts, std::vector<int>{3000});

    // The jump has no rewards to announce, so its reply does fire the info event.
    ProtoMessage::MsgWishInfoResult top;
    *top.mutable_wish_info() = chain(4, "1|2|3|4|5");
    reply("lobby/out/wish_jump", replybytes::success(top));
    WishCommand::WishJump();
    settle();
    EXPECT_EQ(WishProxy::getInstance().place_index, 4);
    EXPECT_EQ(events.info, 1);
}

TEST_F(WishState, ARefusedWishLeavesTheChain) {
    // Set quietly beforehand, so that an index still at 1 afterwards shows the refusal left the
    // chain alone.
    WishProxy::getInstance().OnGetInfo(chain(1, "1|2|3"), false);
    reply("lobby/out/wish_request", replybytes::refusal(17, ""));
    WishCommand::RequestWish(1);
    settle();
    EXPECT_EQ(WishProxy::getInstance().place_index, 1);
    EXPECT_TRUE(events.reward_counts.empty());
}

TEST_F(WishState, RatesAreSharesOfThePlaceWithThreeDecimals) {
    EXPECT_EQ(wishRateText(1, 3), "33.333%");
    EXPECT_EQ(wishRateText(2, 4), "50.000%");
    // A total of zero gives a zero rate instead of a division by zero.
    EXPECT_EQ(wishRateText(1, 0), "0.000%");
    auto& weights = WishWeightConfigManager::getInstance();
    // The share is each weight over the sum for the place: 1 / 4 is 25 percent and 2 / 4 is 50.
    const auto& place4 = weights.rowsOf(4);  // weights 1, 1, 2 in the sample table
    ASSERT_EQ(place4.size(), 3u);
    EXPECT_EQ(place4[0]->str_rate, "25.000%");
    EXPECT_EQ(place4[1]->str_rate, "25.000%");
    EXPECT_EQ(place4[2]->str_rate, "50.000%");
    // One entry for each place, with place 1 in front, so the list can be shown in this order as
    // it is.
    ASSERT_EQ(weights.dic__place_id__lst_config.size(), 5u);
    EXPECT_EQ(weights.dic__place_id__lst_config.front().first, 1);
    auto place = WishConfig::Get(3);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name(), "Ember Shrine");
    EXPECT_EQ(place->name(), "Ember Shrine") << "the key is replaced once";
}

}  // namespace
