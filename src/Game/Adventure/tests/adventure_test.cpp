// The adventure manager and the exploration board's state: how replies change the held slots, what the queries
// and red dots read from them, what the requests send and when they are held back, the speed-up price, and the
// board's roll distance, step list, stamina price, red dot and failure codes.

#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>

#include "Game/Activity/ActivityAdManager.h"
#include "Game/Adventure/AdventureManager.h"
#include "Game/Adventure/CheckerboardConfig.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Adventure/ui/AdventureDialogs.h"
#include "Game/Adventure/widgets/TanxianUITpl.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "engine/core/Clock.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/ShotKit.h"

using namespace ProtoMessage;

namespace {

// The present for both fixtures: the engine clock and the server time start here, so slots can be
// written as offsets. kNow - 1 is just over and kNow + 60 is still to come, whatever the machine's
// own date.
constexpr int32_t kNow = 1800000000;

// The adventure id follows from the type alone: 103 for type 1 and 201 for anything else. The
// trailing arguments default to a slot not yet started, with no hero, no end, no disappear time
// and no claim. A nonzero reward_time marks the slot as claimed.
MsgCoreAdventureInfo slot(int type, int pos_id, int star, const std::string& hid = "", int end_time = 0,
                          int disappear_time = 0, int reward_time = 0) {
    MsgCoreAdventureInfo msg;
    msg.set_type(type);
    msg.set_pos_id(pos_id);
    msg.set_adventure_id(type == 1 ? 103 : 201);
    msg.set_star(star);
    msg.set_hid(hid);
    msg.set_end_time(end_time);
    msg.set_disappear_time(disappear_time);
    msg.set_reward_time(reward_time);
    return msg;
}

// Keeps the order of the slots it is given, so comparing its result checks the sorting as well as
// the selection.
std::vector<int> positions(const std::vector<AdventureSlot>& slots) {
    std::vector<int> out;
    for (const auto& s : slots) out.push_back(s->pos_id);
    return out;
}

// Runs the manager against the packed sample content at a fixed time. The manager is a shared
// instance, so a test that reads slots loads its own first and does not count on an empty list.
class Adventures : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time out of each other's mount
    // directory, which TearDown deletes whole.
    const std::filesystem::path mounted =
        std::filesystem::temp_directory_path() / ("adventure-test-" + std::to_string(getpid()));
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on missing content;
        // TearDown still runs.
        ASSERT_TRUE(shotkit::packAndMount(shotkit::packer(), mounted));
        uitest::setUp();
        engine::Clock::instance().useSteps(1.0 / 60, kNow);
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        User::uid = "7";
        // The User fields are static and outlive a test. One test below drops the level to 1, so
        // it has to be set again here for the tests after it.
        User::level = 20;
        User::vip_exp = 350;  // three daily starts
    }
    void TearDown() override {
        // The error_code overload does not throw, so a directory that is already gone or cannot be
        // deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(mounted, ignored);
    }
    // Hands a full info reply straight to the manager's handler, without a server or a request.
    // The infos become the whole list, so an empty list clears what was held.
    void reload(std::initializer_list<MsgCoreAdventureInfo> infos, int started = 0, int price = 20) {
        MsgAdventureInfoResult result;
        for (const auto& i : infos) *result.add_infos() = i;
        result.set_today_daily_start_times(started);
        result.set_refresh_cost_money(price);
        result.set_today_reset_time(kNow);
        manager._onRequestAdventureInfoResult(result);
    }
    AdventureManager& manager = AdventureManager::getInstance();
};

TEST_F(Adventures, RepliesReplaceMergeOrPatchTheHeldSlots) {
    reload({slot(1, 2, 3), slot(1, 1, 2), slot(2, 1, 4)}, 1, 30);
    // The reply named position 2 before position 1. The query sorts by position, while slots()
    // keeps the reply's order, which is why slots()[0] below is position 2.
    EXPECT_EQ(positions(manager.getInfoByType(AdventureType::DAILY)), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.today_times, 1);
    EXPECT_EQ(manager.refresh_money, 30);
    // The reply carries only the id 103; the name is filled in when the slot is taken in.
    EXPECT_EQ(manager.slots()[0]->name, "Bandit Camp");
    // Holds the record itself, so the comparison after the change is one of identity. Had the
    // manager swapped in a new record, this one would still have an empty hid.
    const AdventureSlot kept = manager.slots()[0];

    // A start merges in place (the same record) and adds a slot it does not hold at the end.
    MsgAdventureChangeResult change;
    *change.add_infos() = slot(1, 2, 3, "7000000003", kNow + 600);
    *change.add_infos() = slot(1, 4, 1);
    change.set_today_daily_start_times(2);
    manager._onAdventureInfoAndItemChangeResult(change);
    // Three slots were held and the reply named two: position 2 is merged and only position 4 is
    // added, which makes four.
    EXPECT_EQ(manager.slots().size(), 4u);
    EXPECT_EQ(manager.slots()[0], kept);
    EXPECT_EQ(kept->hid, "7000000003");
    EXPECT_EQ(manager.slots()[3]->pos_id, 4);
    EXPECT_EQ(manager.today_times, 2);

    // A single-slot reply for a slot not held changes nothing; a claim hides the slot it names.
    manager._onAdventureInfoChangeResult(slot(2, 5, 3));
    EXPECT_EQ(manager.slots().size(), 4u);
    // The last argument is the reward time. Once it is set, the daily query leaves position 1 out,
    // and 2 and 4 remain.
    manager._onAdventureInfoChangeResult(slot(1, 1, 2, "x", kNow - 10, 0, kNow));
    EXPECT_EQ(positions(manager.getInfoByType(AdventureType::DAILY)), (std::vector<int>{2, 4}));

    // An empty reload empties the list and the red dot goes off.
    reload({});
    EXPECT_TRUE(manager.slots().empty());
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::ADVENTURE_ENTRANCE));
}

TEST_F(Adventures, QueriesReadTheSlotStates) {
    struct Case {
        const char* what;
        std::vector<MsgCoreAdventureInfo> slots;
        int started;
        bool reward, special, count;
    };
    // The fixture's VIP points give three daily starts, so a started value of 3 leaves none. The
    // first two cases have all three left and still expect no count: one holds no slot, and in the
    // other the slot has a hero. Starts count only when there is a free slot to use them on.
    const Case cases[] = {
        {"nothing held", {}, 0, false, false, false},
        {"a reward waiting", {slot(1, 1, 2, "h", kNow - 1)}, 0, true, false, false},
        {"a gone special slot still counts its reward",
         {slot(2, 1, 2, "h", kNow - 5, kNow - 1)},
         3,
         true,
         false,
         false},
        {"a special offer to take", {slot(2, 1, 4, "", 0, kNow + 60)}, 3, false, true, false},
        {"a running special slot is not to do", {slot(2, 1, 4, "h", kNow + 60, kNow + 600)}, 3, false, false, false},
        {"a slot without a hero and starts left", {slot(1, 1, 2)}, 2, false, false, true},
        {"starts used up", {slot(1, 1, 2)}, 3, false, false, false},
    };
    for (const auto& c : cases) {
        MsgAdventureInfoResult result;
        for (const auto& s : c.slots) *result.add_infos() = s;
        result.set_today_daily_start_times(c.started);
        manager._onRequestAdventureInfoResult(result);
        EXPECT_EQ(manager.ifHasReward(), c.reward) << c.what;
        EXPECT_EQ(manager.ifHasSpecial(), c.special) << c.what;
        EXPECT_EQ(manager.ifHasAdventureCount(), c.count) << c.what;
        // The entrance dot is the OR of the three queries. It is read right after the handler
        // returns, with no frame in between, so the handler itself has to refresh it.
        EXPECT_EQ(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::ADVENTURE_ENTRANCE),
                  c.reward || c.special || c.count)
            << c.what;
    }
    // A gone special slot is listed no more, one with no disappear time always is.
    reload({slot(2, 1, 2, "h", kNow - 5, kNow - 1), slot(2, 2, 3)});
    EXPECT_EQ(positions(manager.getInfoByType(AdventureType::SPECIAL)), (std::vector<int>{2}));
}

TEST_F(Adventures, RequestsSendTheirFormsAndTheRefreshWaitsForGold) {
    playertest::Server server;
    reload({slot(1, 2, 2, "h", kNow - 1)}, 0, 50);
    // Both claims are sent for the same slot before any reply is in; the first does not hold back
    // the second.
    manager.requestGetAdventureReward(1, 2, true);
    manager.requestGetAdventureReward(1, 2, false);
    // Position 3 is not among the held slots, and the start is sent all the same.
    manager.requestStartAdventure(1, 3, "7000000011", {});
    playertest::settle();
    auto claims = server.requests("lobby/out/receive_adventure_reward");
    ASSERT_EQ(claims.size(), 2u);
    // The two claims travel side by side, so the server may see them in either order.
    const auto multiple = [&claims](const char* form) {
        return std::count_if(claims.begin(), claims.end(),
                             [form](const auto& claim) { return claim.body.find(form) != std::string::npos; });
    };
    // Flags travel as the words True and False with a capital letter, and the search is
    // case-sensitive.
    EXPECT_EQ(multiple("multiple=True"), 1);
    EXPECT_EQ(multiple("multiple=False"), 1);
    EXPECT_EQ(multiple("package_name="), 2);
    auto starts = server.requests("lobby/out/start_adventure");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].body.find("type=1&pos_id=3&hid=7000000011"), std::string::npos);

    reload({slot(1, 2, 2, "h", kNow - 1)}, 0, 50);
    // The reload set the refresh price to 50, so 49 gold is one short and sends nothing, while
    // exactly 50 is enough.
    User::gold = 49;
    manager.requestRefreshAdventure();
    playertest::settle();
    EXPECT_TRUE(server.requests("lobby/out/refresh_adventure").empty());
    User::gold = 50;
    manager.requestRefreshAdventure();
    playertest::settle();
    EXPECT_EQ(server.requests("lobby/out/refresh_adventure").size(), 1u);

    // A refused claim leaves the slot waiting.
    server.refuse("lobby/out/receive_adventure_reward", 4);
    manager.requestGetAdventureReward(1, 2, false);
    playertest::settle();
    EXPECT_TRUE(manager.ifHasReward());
}

TEST_F(Adventures, ASingleDrawnVideoMultiplierClaimsTheSlotPlainly) {
    playertest::Server server;
    reload({slot(1, 2, 2, "h", kNow - 1)});
    auto& ads = ActivityAdManager::Instance();
    // The ad manager takes the slot to claim from adventure_info, here type 1 at position 2. The
    // empty result below has no multiplier set, so the claim goes out with multiple=False.
    ads.adventure_info = AdventureInfo{.type = 1, .pos_id = 2};
    ads._OnRandomMultiple(ProtoMessage::MsgAdInfoResult{});
    playertest::settle();
    auto claims = server.requests("lobby/out/receive_adventure_reward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].body.find("type=1&pos_id=2&multiple=False"), std::string::npos) << claims[0].body;
}

TEST_F(Adventures, BelowTheAdventureLevelNothingIsAskedOrLoaded) {
    playertest::Server server;
    User::level = 1;
    manager.requestAdventureInfo();
    // Gives a request time to reach the server; without it the empty list below would prove
    // nothing.
    playertest::settle();
    EXPECT_TRUE(server.requests("lobby/out/get_adventure_info").empty());
}

TEST(AdventureSpeedPrice, ChargesEveryStartedMinuteAndNothingOnceTheTimeIsUp) {
    struct Case {
        int64_t left, cost, price;
    };
    // A started minute counts in full: 125 s is three minutes, 120 s is two, and 2400 s is 40
    // minutes at 2 each, so 80. Plain integer rounding up would already turn -30 into 0, but
    // (-3600 + 59) / 60 is -59, so the last case is the one that needs the price held at zero.
    for (const auto& c : {Case{125, 1, 3}, Case{120, 1, 2}, Case{1, 1, 1}, Case{2400, 2, 80}, Case{0, 2, 0},
                          Case{-30, 2, 0}, Case{-3600, 1, 0}})
        EXPECT_EQ(AdventureEncounterUIDialog::SpeedPrice(c.left, c.cost), c.price) << c.left << "s left";
}

// ---- the exploration board

TEST(Checkerboard, RollDistanceStepsAndStaminaPrice) {
    // From 18 the token passes 19, 20, 1, 2 and 3, five cells. Equal ends, as on the next line,
    // mean a full turn of 20 and not a distance of 0.
    EXPECT_EQ(CheckerboardProxy::Distance(18, 3), 5);
    EXPECT_EQ(CheckerboardProxy::Distance(7, 7), 20);
    EXPECT_EQ(CheckerboardProxy::Distance(7, 11), 4);
    // The steps are zero-based indexes, one less than the cell numbers. From cell 17 to cell 2 the
    // token passes cells 18, 19, 20, 1 and 2, so the list leaves out the start and ends with the
    // target.
    EXPECT_EQ(TanxianUITpl::StepList(17, 2), (std::vector<int32_t>{17, 18, 19, 0, 1}));
    EXPECT_EQ(TanxianUITpl::StepList(7, 11), (std::vector<int32_t>{7, 8, 9, 10}));
    EXPECT_EQ(TanxianUITpl::StepList(7, 7).size(), 20u);
    // A start of 0 is accepted and walks from cell 1, whereas a target of 0 is refused below.
    EXPECT_EQ(TanxianUITpl::StepList(0, 3), (std::vector<int32_t>{0, 1, 2}));
    // A reply's cell off the ring is not walked to.
    for (auto [from, to] : {std::pair{3, 2'000'000'000}, std::pair{-5, 4}, std::pair{3, 0}, std::pair{21, 4}})
        EXPECT_TRUE(TanxianUITpl::StepList(from, to).empty()) << from << " to " << to;
    struct Case {
        int bought, count;
        int64_t price;
    };
    // The price of a point depends on how many were bought before it. The first six cost 10 each
    // and the seventh 20, so two points after five cost 10 + 20 = 30. Thirteen from none add up as
    // 6 x 10 + 6 x 20 + 30 = 210.
    for (const auto& c : {Case{0, 1, 10}, Case{0, 6, 60}, Case{0, 7, 80}, Case{5, 2, 30}, Case{0, 13, 210}})
        EXPECT_EQ(CheckerboardProxy::StaminaPrice(c.bought, c.count), c.price) << c.bought << "+" << c.count;
}

TEST(Checkerboard, ACellAndItsOfferShowALongRewardInTheSameHours) {
    // The cell's text ends in a unit taken from the language texts, so the English ones have to be
    // loaded for the " h" expected below.
    uitest::setUp(shotkit::allEnglishTexts());
    struct Case {
        int minutes;
        const char* hours;
    };
    // Hours are minutes / 60, rounded to six decimals with trailing zeros dropped: 100 minutes
    // gives 1.666667, and 60 gives 1 rather than 1.000000.
    for (const auto& c : {Case{60, "1"}, Case{90, "1.5"}, Case{100, "1.666667"}, Case{125, "2.083333"}}) {
        CheckerboardConfig row;
        row.type = static_cast<int32_t>(CheckerboardType::COIN);
        row.minutes = c.minutes;
        EXPECT_EQ(CheckerboardConfig::hours(c.minutes), c.hours) << c.minutes << " min";
        EXPECT_EQ(CheckerboardItemUITpl::GetText(row), std::string(c.hours) + " h") << c.minutes << " min";
    }
}

// Needs no packed content, because the two board settings its tests depend on are written by hand.
// The board is a shared instance, so its state carries over until the next reply replaces it.
class Board : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::setUp();
        engine::Clock::instance().useSteps(1.0 / 60, kNow);
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        auto& global = Tavrel::CommonGlobalConfig::Instance();
        global.CHECKERBOARD_DEFAULT_STAMINA = 5;
        // One point comes back every 30 minutes, up to the five set above; the red dot cases are
        // worked out from these two values.
        global.CHECKERBOARD_STAMINA_RECOVER_SECONDS = 1800;
        User::uid = "7";
    }
    static MsgCheckerboardInfoResult state(int stamina, int position, int refresh_time) {
        MsgCheckerboardInfoResult result;
        auto* model = result.mutable_checkerboard_info();
        model->set_stamina(stamina);
        model->set_position(position);
        model->set_refresh_time(refresh_time);
        // The config ids run from 101 to 120, so an id cannot be mistaken for the cell number it
        // belongs to.
        for (int i = 1; i <= 20; ++i) model->add_grid_list(100 + i);
        return result;
    }
    // Notes the codes in the order they fire. The callback's argument does not tell which code
    // fired, so each code has a handler that writes its own number.
    struct Seen : engine::Object {
        std::vector<int> codes;
        void on6(const engine::Any&) { codes.push_back(6); }
        void on8(const engine::Any&) { codes.push_back(8); }
        void on1(const engine::Any&) { codes.push_back(1); }
    };
    CheckerboardProxy& board = CheckerboardProxy::Instance();
};

TEST_F(Board, RedDotCountsTheRecoveredPoints) {
    struct Case {
        int stamina, since;
        bool dot;
    };
    // The dot needs full stamina, counting points recovered since refresh_time. With 3 held, 3600
    // s adds two and reaches five; 3599 s adds only one and stops at four.
    for (const auto& c : {Case{5, 0, true}, Case{3, 3600, true}, Case{3, 3599, false}, Case{0, 0, false}}) {
        board.UpdateCheckerboardInfo(state(c.stamina, 1, kNow - c.since));
        EXPECT_EQ(board.RedPoint(), c.dot) << c.stamina << " stamina, " << c.since << " s";
    }
    board.UpdateCheckerboardInfo(state(3, 4, kNow));
    // Position 4 is the fourth entry of the grid list, at index 3, which holds 104.
    EXPECT_EQ(board.CfgId(), 104);
}

TEST_F(Board, TheFirstInfoSetsUpFailuresFireTheirCodesAndKeepTheState) {
    playertest::Server server;
    Seen seen;
    board.observer.attach(CheckerboardProxy::UPDATE_CHECKERBOARD_INFO, {&seen, &Seen::on1}, false);
    board.observer.attach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT_BTN_REFRESH, {&seen, &Seen::on6}, false);
    board.observer.attach(CheckerboardProxy::CHECKERBOARD_HAS_RECEVIE_REWARD, {&seen, &Seen::on8}, false);
    server.reply("lobby/out/get_checkerboard_info", state(3, 7, kNow));
    board.GetCheckerboardInfo(false);
    playertest::settle();
    // The first reply only sets the board up: Initialize turns true and none of the watched codes
    // fires. The same request made again fires code 1.
    EXPECT_TRUE(board.Initialize);
    EXPECT_TRUE(seen.codes.empty());
    board.GetCheckerboardInfo(false);
    playertest::settle();
    EXPECT_EQ(seen.codes, (std::vector<int>{1}));

    {
        // Codes past a byte, which the kit's refuse() does not take.
        std::lock_guard guard(server.lock);
        // The status stays 200, so the request itself succeeds and the refusal is in the body. The
        // lock guards the table the server answers from and is released at the end of this block,
        // before the requests go out.
        server.replies["lobby/out/random_checkerboard_point"] = {200, replybytes::refusal(901)};
        server.replies["lobby/out/receive_checkerboard_reward"] = {200, replybytes::refusal(902)};
    }
    board.RandomCheckerboardPoint();
    board.ReceiveCheckerboardReward();
    playertest::settle();
    // The two refusals are in flight together and may come back in either order.
    std::sort(seen.codes.begin() + 1, seen.codes.end());
    // The 1 is left from the second info reply and was kept out of the sort. The refused move adds
    // 6, which lifts the board's input mask, and the refused claim adds 8.
    EXPECT_EQ(seen.codes, (std::vector<int>{1, 6, 8}));
    // Still the cell and stamina of the last info reply: a refusal brings no new state, and the
    // old one must not be cleared.
    EXPECT_EQ(board.CheckerboardInfo->position(), 7);
    EXPECT_EQ(board.CheckerboardInfo->stamina(), 3);

    board.BuyCheckerboardStamina(13);
    playertest::settle();
    // The path is matched as spelled here, cherboard included; with another spelling the list
    // would come back empty.
    auto buys = server.requests("lobby/out/buy_cherboard_stamina");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_NE(buys[0].body.find("count=13"), std::string::npos);
}

}  // namespace
