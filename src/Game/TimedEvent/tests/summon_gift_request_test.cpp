// Taking a free daily summon gift: the claim, the gift info asked for after it, and the codes the summon
// screens redraw on.

#include <gtest/gtest.h>

#include "EventProtocol.pb.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "Game/TimedEvent/EventManager.h"

namespace {

class SummonGifts : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        codes.clear();  // the codes an earlier case heard
        // The listeners record the literals 68 and 66, not a number read from the event, so the
        // expected lists below compare against these two marks.
        events.observer.attach(EventManager::UPDATE_SUMMON_GIFT_INFO, {[](const engine::Any&) { heard(68); }}, false);
        events.observer.attach(EventManager::BUY_FREE_GIFT, {[](const engine::Any&) { heard(66); }}, false);
        // Scripted for every test, including the failing claims: if a refused claim still asked
        // for the gift info, it would get this valid reply and the changed records would show.
        ProtoMessage::MsgEventSummonGiftInfo info;
        info.set_day_gift_buy_str("12:1");
        info.set_limit_gift_buy_str("3:2");
        info.set_next_refresh_day_gift_timestamp(1900000000);
        server.reply("lobby/out/event_summon_gift_get_info", info);
    }
    EventManager& events = EventManager::Instance();
    static inline std::vector<int> codes;
    static void heard(int code) { codes.push_back(code); }
};

TEST_F(SummonGifts, AClaimedGiftAsksForTheGiftInfoWhichReplacesTheRecordsThenFiresBothCodes) {
    // This reply carries a result code and no counts, so the new records can only come from the
    // gift info request that follows.
    server.reply("lobby/out/event_summon_buy_free_gift", ProtoMessage::MsgResultCodeOnly{});
    // Gift 99 is absent from the scripted "12:1", so finding it gone afterwards proves
    // replacement, not merging.
    events.dic_day_gift_buy = {{99, 4}};
    events.BuyFreeGift(12);
    playertest::settle();
    auto claims = server.requests("lobby/out/event_summon_buy_free_gift");
    // An assertion that stops the test, because claims[0] is read next and would be out of range
    // on an empty list.
    ASSERT_EQ(claims.size(), 1u);
    auto fields = playertest::form(claims[0].body);
    EXPECT_NE(std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>{"gift_id", "12"}),
              fields.end());
    ASSERT_EQ(server.requests("lobby/out/event_summon_gift_get_info").size(), 1u);
    EXPECT_EQ(events.dic_day_gift_buy, (std::map<int32_t, int32_t>{{12, 1}})) << "replaced whole";
    EXPECT_EQ(events.dic_limit_gift_buy, (std::map<int32_t, int32_t>{{3, 2}}));
    EXPECT_EQ(events.next_refresh_day_gift_timestamp, 1900000000);
    // The order matters: 68, for the refreshed info, comes before 66, for the purchase, so a
    // listener on the purchase code already finds the new records.
    EXPECT_EQ(codes, (std::vector<int>{68, 66}));
}

TEST_F(SummonGifts, ARefusedOrLostClaimAsksForNothingAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(playertest::Server&)> answer;
    } cases[] = {
        {"refused", [](playertest::Server& s) { s.refuse("lobby/out/event_summon_buy_free_gift", 5); }},
        {"lost", [](playertest::Server& s) { s.fail("lobby/out/event_summon_buy_free_gift"); }},
    };
    for (const auto& c : cases) {
        codes.clear();
        // Gift 12 starts at 0 while the scripted info would set it to 1, so an unwanted refresh
        // cannot go unnoticed.
        events.dic_day_gift_buy = {{12, 0}};
        c.answer(server);
        events.BuyFreeGift(12);
        playertest::settle();
        EXPECT_TRUE(server.requests("lobby/out/event_summon_gift_get_info").empty()) << c.what;
        EXPECT_EQ(events.dic_day_gift_buy, (std::map<int32_t, int32_t>{{12, 0}})) << c.what;
        EXPECT_TRUE(codes.empty()) << c.what;
        playertest::frames(kToastFrames);
    }
}

}  // namespace
