// The event requests: what each sends, how its reply replaces the counts and which codes fire in which order;
// a refused or lost call changes nothing.

#include <gtest/gtest.h>

#include "EventProtocol.pb.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "Game/TimedEvent/EventManager.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Attaches listeners in SetUp to ten event codes and records what they hear: the code goes into
// codes in firing order, the payload into won. Each test scripts a server reply, issues a request
// through the manager, lets it settle, then compares those two lists and the manager's counts.
class EventRequests : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Both lists are static, which lets the listener lambdas reach them without capturing the
        // fixture. They therefore outlive a case, and without this reset one test would see the
        // codes and payload of the test before it.
        codes.clear();
        won.clear();
        for (int code : {EventManager::UPDATE_SHOP_DAILY_INFO, EventManager::UPDATE_GOD_TREASURE_HOUSE_INFO,
                         EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX,
                         EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY,
                         EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_ENTER_NEXT_LAYER,
                         EventManager::UPDATE_LUCKY_PLACE_SHOP_DAILY_INFO, EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO,
                         EventManager::UPDATE_LUCKY_PLACE_GIFT_INFO, EventManager::UPDATE_AURIVEL_INFO})
            events.observer.attach(code,
                                   {&listener,
                                    [code](const engine::Any& arg) {
                                        // The code is captured by value because one lambda is
                                        // attached per loop step and each copy has to remember its
                                        // own number.
                                        codes.push_back(code);
                                        // A payload may be a list of numbers or a single number,
                                        // and both end up in won as a list: a lone box 5 becomes
                                        // {5}. A payload of any other type leaves won as it was.
                                        if (const auto* boxes = arg.tryGet<std::vector<int32_t>>()) won = *boxes;
                                        if (const auto* box = arg.tryGet<int32_t>()) won = {*box};
                                    }},
                                   false);
        events.observer.attach(EventManager::UPDATE_LUCKY_PLACE_WHEEL_PLAY, {[](const engine::Any& arg) {
                                   codes.push_back(EventManager::UPDATE_LUCKY_PLACE_WHEEL_PLAY);
                                   if (const auto* rows = arg.tryGet<std::vector<int32_t>>()) won = *rows;
                               }},
                               false);
    }
    // True when exactly one request went to the path and its form body holds the given pair. A
    // request sent twice fails just as a missing one does, while further fields in the body are
    // ignored.
    bool sent(const std::string& path, const std::pair<std::string, std::string>& field) {
        auto calls = server.requests(path);
        if (calls.size() != 1) return false;
        Fields fields = playertest::form(calls[0].body);
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
    EventManager& events = EventManager::Instance();
    engine::Object listener;
    static inline std::vector<int> codes;
    static inline std::vector<int32_t> won;
};

TEST_F(EventRequests, ShopPurchasesSendTheirRowAndTheReplyReplacesTheCountsWhole) {
    ProtoMessage::MsgEventGodShopDailyInfoResult god;
    // Row and count are joined by a colon, so "1:2" means row 1 was bought twice.
    god.mutable_info()->set_buy_str("1:2");
    server.reply("lobby/out/event_shop_daily_buy", god);
    ProtoMessage::MsgEventLuckyPlaceShopDailyInfoResult lucky;
    lucky.set_shop_daily_buy_str("2:1");
    server.reply("lobby/out/event_lucky_place_shop_daily_buy", lucky);
    // Rows 4 and 9 are seeded but absent from the replies. If the manager merged a reply into the
    // old map, row 4 would still read 3 and row 9 would still read 9; a count of 0 shows the old
    // map is gone.
    events.ShopDailyBuyMaps = {{1, 1}, {4, 3}};
    events.LuckyPlaceShopDailyBuyMaps = {{9, 9}};
    events.RequestEventGodShopDailyBuy(1);
    events.RequestEventLuckyPlaceShopDailyBuy(2);
    playertest::settle();
    EXPECT_TRUE(sent("lobby/out/event_shop_daily_buy", {"cfg_id", "1"}));
    EXPECT_TRUE(sent("lobby/out/event_lucky_place_shop_daily_buy", {"cfg_id", "2"}));
    EXPECT_EQ(events.GetShopDailyBuyCount(1), 2);
    EXPECT_EQ(events.GetShopDailyBuyCount(4), 0) << "replaced whole";
    EXPECT_EQ(events.GetLuckyPlaceShopDailyBuyCount(2), 1);
    EXPECT_EQ(events.GetLuckyPlaceShopDailyBuyCount(9), 0);
    // The two requests are independent, so the order of their replies is left open here. Sorting
    // makes the comparison ignore it, which requires the expected list to stand in ascending order
    // of the code values.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{EventManager::UPDATE_SHOP_DAILY_INFO,
                                       EventManager::UPDATE_LUCKY_PLACE_SHOP_DAILY_INFO}));
}

TEST_F(EventRequests, ASpinRedrawsTheWheelBeforeItTurnsWithTheWonRowsInOrder) {
    ProtoMessage::MsgEventLuckyPlaceWheePlayResult spin;
    spin.set_wheel_record_str("4:2");
    // The rows are deliberately not ascending: a manager that sorted them, giving 2, 5, 7, would
    // fail the comparison with won below.
    for (int32_t row : {2, 7, 5}) spin.add_cfg_id_list(row);
    spin.set_wheel_gift_id(2);
    spin.set_wheel_gift_progress(6);
    server.reply("lobby/out/event_lucky_place_wheel_play", spin);
    events.RequestEventLuckyPlaceWheelPlay(10);
    playertest::settle();
    EXPECT_TRUE(sent("lobby/out/event_lucky_place_wheel_play", {"request_count", "10"}));
    // Not sorted, unlike the shop test: the order is the point. The info code has to come first,
    // so that listeners redraw from the new record before the play code hands them the won rows.
    EXPECT_EQ(codes, (std::vector<int>{EventManager::UPDATE_LUCKY_PLACE_WHEEL_INFO,
                                       EventManager::UPDATE_LUCKY_PLACE_WHEEL_PLAY}));
    EXPECT_EQ(won, (std::vector<int32_t>{2, 7, 5}));
    EXPECT_EQ(events.LuckyPlaceWheelGiftId, 2);
    EXPECT_EQ(events.LuckyPlaceWheelGiftProgress, 6);
    // The record "4:2" is read as place 4 holding row 2.
    EXPECT_EQ(events.GetLuckyPlaceWheelCfgId(4), 2);
}

TEST_F(EventRequests, TreasureHouseRepliesReplaceTheLayerSilentlyAndFireTheirOwnCode) {
    ProtoMessage::MsgEventGodTreasureHouseOpenBoxResult one;
    one.set_box_no(5);
    one.mutable_info()->set_layer(1);
    // Pairs are separated by a bar, each a box and its row: box 5 holds row 103 and box 3 holds
    // row 102. Box 6 is not listed and so reads as 0 below.
    one.mutable_info()->set_box_str("5:103|3:102");
    server.reply("lobby/out/event_god_treasure_house_open_box", one);
    events.RequestEventGodTreasureHouseOpenBox(5);
    playertest::settle();
    EXPECT_TRUE(sent("lobby/out/event_god_treasure_house_open_box", {"box_no", "5"}));
    // The fixture also listens for UPDATE_GOD_TREASURE_HOUSE_INFO, so a list with this single code
    // proves that storing the new layer did not fire the info code as well.
    EXPECT_EQ(codes, (std::vector<int>{EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX}));
    EXPECT_EQ(won, (std::vector<int32_t>{5}));
    EXPECT_EQ(events.GetGodTreasureHouseCfgId(5), 103);
    EXPECT_EQ(events.GetGodTreasureHouseCfgId(6), 0);

    // The second half starts with an empty code list, but won still holds {5}. The later check for
    // {8, 9} passes only if the one-key code brings its own list.
    codes.clear();
    ProtoMessage::MsgEventGodTreasureHouseOpenBoxOneKeyResult all;
    all.mutable_info()->set_layer(1);
    all.mutable_info()->set_best_no(9);
    all.mutable_info()->set_box_str("5:103|8:104|9:101");
    for (int32_t box : {8, 9}) all.add_box_no_list(box);
    server.reply("lobby/out/event_god_treasure_house_open_box_one_key", all);
    events.RequestEventGodTreasureHouseOpenBoxOneKey();
    playertest::settle();
    EXPECT_EQ(codes, (std::vector<int>{EventManager::UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY}));
    EXPECT_EQ(won, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(events.GodTreasureHouse->best_no(), 9);
}

TEST_F(EventRequests, RefusedOrLostCallsChangeNoCountAndFireNothing) {
    // Pairs a label, printed when an expectation fails, with the function that makes the server
    // refuse or drop a call on a given path.
    struct Case {
        const char* what;
        std::function<void(playertest::Server&, const std::string&)> answer;
    } cases[] = {
        {"refused", [](playertest::Server& s, const std::string& path) { s.refuse(path, 5); }},
        {"lost", [](playertest::Server& s, const std::string& path) { s.fail(path); }},
    };
    for (const auto& c : cases) {
        codes.clear();
        // State is seeded again in each round, so the second case is not judged on what the first
        // left behind. The values are neither empty nor zero, so a handler that cleared them on
        // failure would be noticed too.
        events.ShopDailyBuyMaps = {{1, 1}};
        events.LuckyPlaceWheelGiftProgress = 3;
        events.GodTreasureHouseMaps = {{3, 102}};
        for (const char* path : {"lobby/out/event_shop_daily_buy", "lobby/out/event_lucky_place_wheel_play",
                                 "lobby/out/event_god_treasure_house_open_box_one_key"})
            c.answer(server, path);
        events.RequestEventGodShopDailyBuy(1);
        events.RequestEventLuckyPlaceWheelPlay(1);
        events.RequestEventGodTreasureHouseOpenBoxOneKey();
        playertest::settle();
        EXPECT_EQ(events.ShopDailyBuyMaps, (std::map<int32_t, int32_t>{{1, 1}})) << c.what;
        EXPECT_EQ(events.LuckyPlaceWheelGiftProgress, 3) << c.what;
        EXPECT_EQ(events.GodTreasureHouseMaps, (std::map<int32_t, int32_t>{{3, 102}})) << c.what;
        // The listeners cover the codes of the shop, the wheel and the treasure house, so an empty
        // list means none of the three failed calls announced an update.
        EXPECT_TRUE(codes.empty()) << c.what;
        playertest::frames(kToastFrames);
    }
}

TEST_F(EventRequests, TheLuckyPlaceGiftPurchasesAreAskedForOnThePathTheServerSpellsLucy) {
    ProtoMessage::MsgEventLuckyPlaceGiftInfoResult gifts;
    gifts.set_gift_buy_str("5:2");
    // The path has to match the manager's spelling letter for letter, "lucy" here against "lucky"
    // in the wheel and shop paths. Changing it on one side alone leaves the request without this
    // reply.
    server.reply("lobby/out/event_lucy_place_gift_get_info", gifts);
    events.RequestEventLuckyPlaceGiftInfo();
    playertest::settle();
    EXPECT_EQ(server.requests("lobby/out/event_lucy_place_gift_get_info").size(), 1u);
    EXPECT_EQ(events.GetLuckyPlaceGiftBuyCount(5), 2);
    // A gift missing from the reply counts as bought 0 times.
    EXPECT_EQ(events.GetLuckyPlaceGiftBuyCount(1), 0);
    EXPECT_EQ(codes, (std::vector<int>{EventManager::UPDATE_LUCKY_PLACE_GIFT_INFO}));
}

}  // namespace
