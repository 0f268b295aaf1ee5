// The rewarded-video gifts, the summon score and the battle horn: what their replies leave in the holders, the
// open and red-dot rules, the battle horn's repeating window and its local claim checks. Texts are the English
// ones, so a toast with a wrong key or argument fails.

#include <optional>

#include "ActivityKit.h"
#include "CommonProtocol.pb.h"
#include "Game/Activity/ActivityAdManager.h"
#include "Game/Activity/ActivitySummonScoreManager.h"
#include "Game/Activity/ZDHJManager.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Lobby/tests/LobbyKit.h"
#include "Game/Player/User.h"
#include "VersionProtocol.pb.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"
#include "platform/AdLoginUITpl.h"

using namespace activitytest;

namespace {

constexpr int32_t kDay = 86400;

// The holders under test are singletons. A case feeds them through their reply handlers or canned
// server answers, sets the clock with at(), and reads back holder state, toasts and recorded
// request bodies.
class Holders : public ActivityKit {
  protected:
    // The layout and the level table are in place before AssetsLoadManager starts, so its start
    // already finds them. The table holds one row, id 19 at level 10, and the player is put at
    // level 30, above it.
    void SetUp() override {
        ActivityKit::SetUp();
        uitest::setUp();
        Tavrel::UIManager::instance().Initialize(8);
        lobbytest::addLayout("src/framework/ui/text/ui/AutoAlert.xml", "Common/AutoAlertUIFlow");
        content.text("Assets/GameRes/Dat/cfg/cfg_level_open.csv", "id,level,need_level_desc_lang\n19,10,\n");
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        FunctionProxy::Instance().SetClientVersion("1.0.17");
        User::level = 30;
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The toast observer outlives the case: it goes with the case that set it.
    void TearDown() override { Prompt::observeToasts({}); }
    // The server clock at a moment of the server's day (UTC, no offset).
    void at(int32_t moment) { Tavrel::TimeUtil::onServerTime({moment, 0, 0, 0}); }
    // Start of the day that holds 1800000000. The division drops the rest: 1800000000 / 86400 =
    // 20833, times 86400 = 1799971200. So 1800000000 itself lies 28800 seconds into its day, at
    // 08:00 UTC.
    int32_t midnight() const { return 1800000000 / kDay * kDay; }
    void closeFunction(const std::string& name) {
        ProtoMessage::MsgFunctionControlModel closed;
        closed.set_name(name);
        closed.set_server_type("0");
        FunctionProxy::Instance().SetInfo(std::vector{closed});
    }
    // Bodies of the requests to one path, in the order the server saw them. Recorded paths start
    // with a slash that the tests leave out, so it is added here. The list covers the whole case
    // so far, so a later size check also counts earlier requests.
    std::vector<std::string> sentTo(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& seen : server.seen())
            if (seen.path == "/" + path) out.push_back(seen.body);
        return out;
    }
    testcontent::Content content;
    std::vector<std::string> toasts;
};

// ---- the video gifts ----

ProtoMessage::MsgAdInfoResult adReply(const std::string& gifts, const std::string& adventures = "", int times = 0) {
    // The gifts text lists the numbers of the claimed gifts with no separator, so "12" means gifts
    // 1 and 2. The adventures text holds key:multiplier pairs split by '|'.
    ProtoMessage::MsgAdInfoResult reply;
    reply.set_result_code(1);
    reply.mutable_ad_info()->set_login_activity_record(gifts);
    reply.mutable_ad_info()->set_adventrue_record(adventures);
    reply.mutable_ad_info()->set_adventure_times(times);
    return reply;
}

// The second of the server's day and the record together decide a gift's state. The day splits at
// 43200, noon: before it gift 1 can be claimed and gift 2 is NONE; from then on an unclaimed gift
// 1 is TIME_OUT and gift 2 can be claimed. Once claimed, gift 1 reads HAS_GOT in both halves.
TEST_F(Holders, TheVideoGiftsFollowTheHourAndTheRecord) {
    auto& ads = ActivityAdManager::Instance();
    EXPECT_FALSE(ads.IsOpen()) << "no gift before the first reply";
    EXPECT_FALSE(ads.RedPoint());
    // Open and dot part ways in one row: at 43199 with record "1" nothing can be claimed now, so
    // there is no dot, but the afternoon gift is still to come, so the page stays open.
    struct Case {
        int32_t second_of_day;
        const char* record;
        GiftState first, second;
        bool open, dot;
    } cases[] = {
        {43199, "", GiftState::CAN_GOT, GiftState::NONE, true, true},
        {43199, "1", GiftState::HAS_GOT, GiftState::NONE, true, false},
        {43200, "", GiftState::TIME_OUT, GiftState::CAN_GOT, true, true},
        {50000, "2", GiftState::TIME_OUT, GiftState::HAS_GOT, false, false},
        {50000, "12", GiftState::HAS_GOT, GiftState::HAS_GOT, false, false},
        {50000, "1", GiftState::HAS_GOT, GiftState::CAN_GOT, true, true},
    };
    for (const auto& c : cases) {
        at(midnight() + c.second_of_day);
        ads._OnInfo(adReply(c.record));
        EXPECT_EQ(ads.GiftStateOf(1), c.first) << c.second_of_day << " " << c.record;
        EXPECT_EQ(ads.GiftStateOf(2), c.second) << c.second_of_day << " " << c.record;
        EXPECT_EQ(ads.IsOpen(), c.open) << c.second_of_day << " " << c.record;
        EXPECT_EQ(ads.RedPoint(), c.dot) << c.second_of_day << " " << c.record;
    }
    // The clock still stands at second 50000 from the last row, so an empty record makes gift 2
    // claimable and only the viewed flag holds the dot back. That claimable gift also means that
    // IsOpen() turns false below because of the closed function.
    ads.SetHasViewStatus(true);
    ads._OnInfo(adReply(""));
    EXPECT_FALSE(ads.RedPoint()) << "a viewed page silences the dot";
    closeFunction("ad_login");
    EXPECT_FALSE(ads.IsOpen());
    EXPECT_FALSE(ads.IfHasAdventureTimes());
}

// The steps build on each other: a reply, a refused claim, an accepted claim, then a day change.
// At 01:00 gift 1 is claimable, so the refusal has to leave it at CAN_GOT.
TEST_F(Holders, AnAdReplyReplacesTheMultipliersAndARefusedClaimKeepsTheGifts) {
    auto& ads = ActivityAdManager::Instance();
    at(midnight() + 3600);
    ads._OnInfo(adReply("", "1_3:2|1_3:3|2_1:4", 1));
    EXPECT_EQ(ads.GetMultipleNumber("1_3"), 3) << "a later entry of a key wins";
    EXPECT_EQ(ads.GetMultipleNumber("2_1"), 4);
    EXPECT_EQ(ads.GetMultipleNumber("9_9"), 1);
    EXPECT_TRUE(ads.IfAdventureMultiple("2_1"));
    EXPECT_EQ(ads.AdventureTimes, 1);
    ads.RemoveAdventureKey("2_1");
    EXPECT_FALSE(ads.IfAdventureMultiple("2_1"));

    answer("lobby/out/get_ad_login_activiy_reward", refusal(4));
    ads.RequestReceive(1);
    settle();
    EXPECT_EQ(ads.GiftStateOf(1), GiftState::CAN_GOT);
    ASSERT_EQ(sentTo("lobby/out/get_ad_login_activiy_reward").size(), 1u);
    EXPECT_NE(sentTo("lobby/out/get_ad_login_activiy_reward")[0].find("reward_no=1"), std::string::npos);
    EXPECT_NE(sentTo("lobby/out/get_ad_login_activiy_reward")[0].find("package_name="), std::string::npos);

    answer("lobby/out/get_ad_login_activiy_reward", success(adReply("1")));
    int updates = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    ads.observer.attach(ActivityAdManager::UPDATE_AD_LOGIN_INFO, {&listener, [&](const engine::Any&) { ++updates; }},
                        false);
    ads.RequestReceive(1);
    settle();
    EXPECT_EQ(ads.GiftStateOf(1), GiftState::HAS_GOT);
    EXPECT_EQ(ads.GetMultipleNumber("1_3"), 1) << "the reply replaced the multipliers";
    EXPECT_EQ(updates, 1);

    // A day change only marks the state for a fetch at the page's next showing.
    ads.Initialize();
    settle();
    // Cleared by hand once the start-up fetch has settled, so that the true below comes from the
    // day change.
    ads.NeedRequest = false;
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    EXPECT_TRUE(ads.NeedRequest);
    settle();
    EXPECT_EQ(sentTo("lobby/out/get_ad_info").size(), 1u) << "only the start-up fetch went out";
}

// The ads' own gift page claims through the activities' holder: one request road, one state, and a refusal
// gets the request layer's text.
TEST_F(Holders, TheAdsGiftPageClaimsThroughTheActivitiesHolder) {
    auto& ads = ActivityAdManager::Instance();
    at(midnight() + 3600);
    ads._OnInfo(adReply(""));
    answer("lobby/out/get_ad_login_activiy_reward", refusal(4));
    AdGiftHolder::Instance().RequestReceive(1);
    settle();
    ASSERT_EQ(sentTo("lobby/out/get_ad_login_activiy_reward").size(), 1u);
    EXPECT_NE(sentTo("lobby/out/get_ad_login_activiy_reward")[0].find("reward_no=1"), std::string::npos);
    EXPECT_EQ(host.toasts.size(), 1u);
    answer("lobby/out/get_ad_login_activiy_reward", success(adReply("1")));
    AdGiftHolder::Instance().RequestReceive(1);
    settle();
    EXPECT_EQ(ads.GiftStateOf(1), GiftState::HAS_GOT);
    // The list counts from zero while claims and GiftStateOf() count gifts from one, so gifts[0]
    // is gift 1.
    EXPECT_EQ(AdGiftHolder::Instance().state().gifts[0].state(), GiftState::HAS_GOT);
    ads.NeedRequest = true;
    EXPECT_TRUE(AdGiftHolder::Instance().NeedRequest()) << "a day change of the holder shows on the page";
}

// ---- the summon score ----

ProtoMessage::MsgActivitySummonScoreInfoResult scoreReply(int score, const std::string& record,
                                                          std::vector<std::pair<int, int>> steps) {
    // Each step pairs an id with the score it needs; reward and link are fillers that no check
    // here reads. The record lists the claimed step ids, each closed by '|', as in "3|5|".
    ProtoMessage::MsgActivitySummonScoreInfoResult reply;
    reply.set_end_time(1800000000 + kDay);
    for (auto [id, need] : steps) {
        auto* step = reply.add_config_list();
        step->set_id(id);
        step->set_score_need(need);
        step->set_reward_str("1:2:10");
        step->set_link("8|1");
    }
    reply.mutable_info()->set_score(score);
    reply.mutable_info()->set_receive_record(record);
    return reply;
}

// The dot asks whether some step is reached but not yet received. With score 50, steps 3 (needs 0)
// and 5 (needs 50) are reached and 7 (needs 60) is not, so record "3|5|" clears the dot while ""
// and "3|x|" leave it on. A piece that is empty or not a number is skipped without losing the ids
// before it.
TEST_F(Holders, TheSummonScoreReadsItsRecordAndAnswersOpenAndRedDot) {
    auto& score = ActivitySummonScoreManager::getInstance();
    EXPECT_FALSE(score.IsOpen());
    score.onGetActivitySummonScore(scoreReply(50, "", {}));
    EXPECT_FALSE(score.IsOpen()) << "a reply without steps closes it";
    struct Case {
        const char* record;
        std::vector<int32_t> received;
        bool dot;
    } cases[] = {{"3|5|", {3, 5}, false}, {"", {}, true}, {"3|x|", {3}, true}, {"3|5||", {3, 5}, false}};
    for (const auto& c : cases) {
        score.onGetActivitySummonScore(scoreReply(50, c.record, {{3, 0}, {5, 50}, {7, 60}}));
        EXPECT_EQ(score.RecevieList, c.received) << c.record;
        EXPECT_EQ(score.RedPoint(), c.dot) << c.record;
    }
    EXPECT_TRUE(score.IsOpen());
    EXPECT_EQ(score.Score, 50);
}

// The push carries just a result code. Code 1 makes the holder fetch the score itself; 105 becomes
// a toast and sends no request.
TEST_F(Holders, TheScorePushFetchesOnSuccessAndOtherwiseOnlyToasts) {
    auto& score = ActivitySummonScoreManager::getInstance();
    auto push = [](uint32_t code) {
        ProtoMessage::MsgResultCodeOnly message;
        message.set_result_code(code);
        Tavrel::NetData packet;
        packet.writeString(Tavrel::NetUtil::parseToHttpStr(message));
        return packet;
    };
    auto failed = push(105);
    score.onSummonScoreHasNew(failed);
    settle();
    EXPECT_TRUE(sentTo("lobby/out/activity_get_summon_score_info").empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Lang::get("ZDHJ_RECEIVE_REPEAT"));
    // Backs up the comparison above: if the text lookup handed the key back, both sides there
    // would be the bare key and still match.
    EXPECT_NE(toasts[0], "ZDHJ_RECEIVE_REPEAT");

    // Score 10 against a step that needs 5 lights the dot. The claim's reply further down carries
    // record "1|", and the holder has to take it over for the dot to go out.
    answer("lobby/out/activity_get_summon_score_info", success(scoreReply(10, "", {{1, 5}})));
    auto good = push(1);
    score.onSummonScoreHasNew(good);
    settle();
    EXPECT_EQ(sentTo("lobby/out/activity_get_summon_score_info").size(), 1u);
    EXPECT_TRUE(score.RedPoint());

    answer("lobby/out/activity_receive_summon_score_reward", success(scoreReply(10, "1|", {{1, 5}})));
    score.RequestReceive(1);
    settle();
    ASSERT_EQ(sentTo("lobby/out/activity_receive_summon_score_reward").size(), 1u);
    EXPECT_NE(sentTo("lobby/out/activity_receive_summon_score_reward")[0].find("cfg_id=1"), std::string::npos);
    EXPECT_FALSE(score.RedPoint());
}

// ---- the battle horn ----

ProtoMessage::MsgZDHJConfigResult horn(int32_t start, int32_t end, int days = 7) {
    // Each day has one reward that needs 60 points and whose id is the day times 10, so reward 20
    // belongs to day 2. Day 2 is also the one day with an activity, the double trial reward with
    // parameter "x2".
    ProtoMessage::MsgZDHJConfigResult result;
    result.mutable_start_time_config()->set_start_time(start);
    result.mutable_start_time_config()->set_end_time(end);
    // Days in reverse wire order: the holder sorts them.
    for (int d = days; d >= 1; --d) {
        auto* day = result.add_day_configs();
        day->set_day(d);
        day->set_lang_task_name("ZDHJ_TASK");
        day->set_activity_type(d == 2 ? static_cast<int>(ZDHJActivityType::TRIAL_REWARD_DOUBLE) : 0);
        day->set_activity_params(d == 2 ? "x2" : "");
        auto* reward = day->add_score_reward_configs();
        reward->set_reward_id(d * 10);
        reward->set_day(d);
        reward->set_score(60);
        reward->set_reward("1:2:5");
    }
    return result;
}

// Days are whole 86400-second steps from the start, counted from one: start + 86399 is still day
// 1, start + 86400 is day 2. The end already belongs to the next window, as its day 1 with the
// full 604800 seconds left.
TEST_F(Holders, TheBattleHornWindowRepeatsByItsLength) {
    auto& configs = ZDHJConfigManager::getInstance();
    at(1800000000);
    EXPECT_EQ(configs.getDayNow(), 0) << "no window before the configuration";
    EXPECT_FALSE(configs.ifZDHJOpen());
    const int32_t start = 1800000000, end = start + 7 * kDay;
    configs.unpackConfigs(horn(start, end));
    ASSERT_EQ(configs.lst_day_config.size(), 7u);
    EXPECT_EQ(configs.lst_day_config.front().day, 1);
    struct Case {
        int32_t now;
        int32_t day;
        bool open;
        std::optional<int32_t> left;
    } cases[] = {
        {start - 1, 1, false, {}},  // the negative quotient truncates to 0
        {start, 1, true, 7 * kDay},          {start + 86399, 1, true, {}},
        {start + 86400, 2, true, {}},        {end, 1, true, 7 * kDay},                          // the end moves it
        {end + 1, 1, true, 7 * kDay - 1},    {end + 30 * 7 * kDay + 5, 1, true, 7 * kDay - 5},  // many periods at once
        {end + 7 * kDay, 1, true, 7 * kDay},                                                    // a second end too
    };
    for (const auto& c : cases) {
        // The holder moves its stored window once the clock has reached the end. Without a fresh
        // configuration a row would start from the window the row before it had moved.
        configs.unpackConfigs(horn(start, end));
        at(c.now);
        EXPECT_EQ(configs.getDayNow(), c.day) << c.now - start;
        EXPECT_EQ(configs.ifZDHJOpen(), c.open) << c.now - start;
        if (c.left) EXPECT_EQ(configs.getTimeLeft(), *c.left) << c.now - start;
    }
    configs.unpackConfigs(horn(start, end));
    // This is day 2. The text starts as "old" to show that a match overwrites it and that a miss,
    // here for another activity type, empties it rather than leaving "x2" behind.
    at(start + kDay + 5);
    std::string params = "old";
    EXPECT_TRUE(configs.checkActivityOpenAndGetParams(ZDHJActivityType::TRIAL_REWARD_DOUBLE, params));
    EXPECT_EQ(params, "x2");
    EXPECT_TRUE(configs.checkActivityOpen(ZDHJActivityType::TRIAL_REWARD_DOUBLE));
    EXPECT_FALSE(configs.checkActivityOpenAndGetParams(ZDHJActivityType::ADVENTURE_REWARD_DOUBLE, params));
    EXPECT_EQ(params, "");

    ProtoMessage::MsgZDHJConfigResult windowless = horn(start, end);
    // The day entries are still sent, but without a window none of them can be today's, so the
    // type that matched above now misses.
    windowless.clear_start_time_config();
    configs.unpackConfigs(windowless);
    EXPECT_FALSE(configs.checkActivityOpenAndGetParams(ZDHJActivityType::TRIAL_REWARD_DOUBLE, params));
    EXPECT_EQ(params, "");
    EXPECT_EQ(configs.getTimeLeft(), 0);
}

// A window of zero or negative length gives no period to repeat by. Ten days after the start it
// has to read as closed, and the step that would move it has to report no change and keep both
// ends as sent.
TEST_F(Holders, AnEmptyBattleHornWindowIsClosedAndStaysPut) {
    auto& configs = ZDHJConfigManager::getInstance();
    const int32_t start = 1800000000;
    for (int32_t end : {start, start - kDay}) {
        configs.unpackConfigs(horn(start, end));
        at(start + 10 * kDay);
        EXPECT_FALSE(configs.ifZDHJOpen());
        EXPECT_FALSE(configs._checkActivityTimeChange(start + 10 * kDay));
        EXPECT_EQ(configs._config_time->start_time(), start);
        EXPECT_EQ(configs._config_time->end_time(), end);
    }
}

// Two sources meet here: the horn configuration gives a reward's day and needed score, the score
// reply gives the points and the received ids. Both are loaded before any claim is judged.
TEST_F(Holders, BattleHornClaimsAreCheckedInOrderAndAScoreReplyReplacesTheClaims) {
    auto& configs = ZDHJConfigManager::getInstance();
    auto& proxy = ZDHJProxy::getInstance();
    const int32_t start = 1800000000;
    configs.unpackConfigs(horn(start, start + 7 * kDay));
    ProtoMessage::MsgZDHJInfoResult scores;
    // The scores belong to days 1 to 3, as days count from one. Days 0 and 4 fall outside the list
    // and give 0, and the sum is 59 + 60 + 0 = 119.
    for (int s : {59, 60, 0}) scores.add_score_record(s);
    scores.add_reward_get_id(20);
    proxy.onGetScoreInfo(scores);
    EXPECT_EQ(proxy.getScoreByDay(0), 0);
    EXPECT_EQ(proxy.getScoreByDay(4), 0);
    EXPECT_EQ(proxy.getScoreAll(), 119);

    bool got = false;
    int percent = 0;
    EXPECT_EQ(proxy.getTaskState(*configs.getRewardConfig(10), got, percent), ZDHJTaskState::ACCEPT);
    // 59 of 60 is 98.33 per cent, cut down to 98.
    EXPECT_EQ(percent, 98);
    EXPECT_EQ(proxy.getTaskState(*configs.getRewardConfig(20), got, percent), ZDHJTaskState::GET_REWARD);
    EXPECT_TRUE(got);
    // With a need of 0 the share cannot be worked out by dividing, yet the reward has to read as
    // complete at 100 per cent, even on day 3 with its score of 0.
    ProtoMessage::MsgZDHJScoreRewardConfig free_reward;
    free_reward.set_day(3);
    free_reward.set_score(0);
    EXPECT_EQ(proxy.getTaskState(free_reward, got, percent), ZDHJTaskState::COMPLETE);
    EXPECT_EQ(percent, 100);

    // Before the window opens, the short score still speaks first; then the closed window, then the claim.
    at(start - 10);
    toasts.clear();
    // Four calls leave three toasts. Reward 10 has 59 of 60 points; reward 20 has its points but
    // the window is not open; on day 2 the window is open but 20 is already received; 999 is in no
    // configuration and ends without a toast.
    ZDHJCommand::requestGetZDHJReward(10);
    ZDHJCommand::requestGetZDHJReward(20);
    at(start + kDay + 1);
    ZDHJCommand::requestGetZDHJReward(20);
    ZDHJCommand::requestGetZDHJReward(999);
    settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{Lang::get("ZDHJ_SCORE_NOT_ENOUGH"), Lang::get("ZDHJ_NOT_OPEN"),
                                                Lang::get("ZDHJ_RECEIVE_REPEAT")}));
    EXPECT_TRUE(sentTo("lobby/out/zdhj_get_score_reward").empty());

    // The window moved on: the server offers reward 20 again, and the client lets it be claimed.
    scores.clear_reward_get_id();
    proxy.onGetScoreInfo(scores);
    EXPECT_FALSE(proxy.ifRewardGet(20));
    EXPECT_TRUE(proxy.ifRewardCanGet());
    int claimed = 0;
    engine::Object listener;  // the bus outlives the test; the test's listener goes with it
    Observer::getInstance().attach(ObserverCode::ZDHJ_REWARD, {&listener, [&](const engine::Any&) { ++claimed; }},
                                   false);
    ZDHJCommand::requestGetZDHJReward(20);
    settle();
    ASSERT_EQ(sentTo("lobby/out/zdhj_get_score_reward").size(), 1u);
    EXPECT_NE(sentTo("lobby/out/zdhj_get_score_reward")[0].find("reward_id=20"), std::string::npos);
    EXPECT_TRUE(proxy.ifRewardGet(20));
    EXPECT_EQ(claimed, 1);
    // Reward 20 was the one reward with its score reached, 60 of 60 on day 2, so once it is marked
    // received nothing is left to claim.
    EXPECT_FALSE(proxy.ifRewardCanGet());
}

// The second initialize must add neither a fetch nor a second day-change listener: the reward
// check goes from 1 request to 2, where a doubled listener would make it 3.
TEST_F(Holders, TheBattleHornStartsOnceAndAsksForTheRewardCheckAtEachDayChange) {
    ZDHJCommand::initialize();
    ZDHJCommand::initialize();
    settle();
    EXPECT_EQ(sentTo("lobby/out/zdhj_get_configs").size(), 1u);
    EXPECT_EQ(sentTo("lobby/out/zdhj_check_reward_get").size(), 1u);
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    settle();
    EXPECT_EQ(sentTo("lobby/out/zdhj_check_reward_get").size(), 2u);
}

}  // namespace
