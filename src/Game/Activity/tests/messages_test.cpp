// The battle horn, goddess blessing, summon score and egg machine messages written byte by byte as the server
// sends them: every field decodes under its number, lists packed or not, unknown fields do no harm, and on the
// reply road a bare result code gives the defaults while a cut reply reaches no holder.

#include "ActivityKit.h"
#include "ActivityProtocol.pb.h"
#include "Game/Activity/ActivitySummonScoreManager.h"
#include "framework/net/NetUtil.h"
#include "protocol/tests/HexBytes.h"

using namespace activitytest;

namespace {

using hexbytes::decode;
using hexbytes::hex;

TEST(ActivityMessages, TheBattleHornConfigurationKeepsEveryDayField) {
    auto config = decode<ProtoMessage::MsgZDHJConfigResult>(
        "08 01"
        " 12 0C 08 80 A4 A7 DA 06 10 80 99 CC DA 06"      // window 1800000000 to 1800604800
        " 1A 34"                                          // day 2
        "  08 02 12 04 54 5F 44 32 1A 04 4E 5F 44 32"     // day, "T_D2", "N_D2"
        "  22 06 08 02 10 07 18 1E"                       // score rule: condition 7 adds 30
        "  2A 0D 08 15 10 02 18 3C 22 05 31 3A 32 3A 35"  // reward 21 of day 2 at 60: "1:2:5", no link
        "  30 04 3A 02 78 32 42 01 44 4A 01 52 52 01 41"  // type 4 "x2", day name, preview, activity text
        " 1A 02 08 01"                                    // day 1, nothing else
        " 78 05");                                        // a field this message does not have
    ASSERT_TRUE(config.has_start_time_config());
    EXPECT_EQ(config.start_time_config().start_time(), 1800000000);
    EXPECT_EQ(config.start_time_config().end_time(), 1800604800);
    ASSERT_EQ(config.day_configs_size(), 2);
    const auto& day = config.day_configs(0);
    EXPECT_EQ(day.day(), 2);
    EXPECT_EQ(day.lang_title(), "T_D2");
    EXPECT_EQ(day.lang_task_name(), "N_D2");
    ASSERT_EQ(day.score_configs_size(), 1);
    EXPECT_EQ(day.score_configs(0).task_condition_id(), 7);
    EXPECT_EQ(day.score_configs(0).score_add(), 30);
    ASSERT_EQ(day.score_reward_configs_size(), 1);
    const auto& reward = day.score_reward_configs(0);
    EXPECT_EQ(reward.reward_id(), 21);
    EXPECT_EQ(reward.day(), 2);
    EXPECT_EQ(reward.score(), 60);
    EXPECT_EQ(reward.reward(), "1:2:5");
    EXPECT_EQ(reward.link(), "");
    EXPECT_EQ(day.activity_type(), 4);
    EXPECT_EQ(day.activity_params(), "x2");
    EXPECT_EQ(day.lang_day_name(), "D");
    EXPECT_EQ(day.rewards_show(), "R");
    EXPECT_EQ(day.lang_activity(), "A");
    EXPECT_EQ(config.day_configs(1).day(), 1);

    // Without its window the reply says so: no window, not an empty one.
    EXPECT_FALSE(decode<ProtoMessage::MsgZDHJConfigResult>("08 01 1A 02 08 01").has_start_time_config());
}

TEST(ActivityMessages, BattleHornScoresArriveAsListsPackedOrNot) {
    auto scores = decode<ProtoMessage::MsgZDHJInfoResult>(
        "08 01 12 03 3B 3C 00"  // scores 59, 60, 0 packed
        " 10 05"                // and 5 on its own
        " 18 15 1A 02 16 17");  // claimed 21, then 22 and 23 packed
    EXPECT_EQ(std::vector<int32_t>(scores.score_record().begin(), scores.score_record().end()),
              (std::vector<int32_t>{59, 60, 0, 5}));
    EXPECT_EQ(std::vector<int32_t>(scores.reward_get_id().begin(), scores.reward_get_id().end()),
              (std::vector<int32_t>{21, 22, 23}));
}

TEST(ActivityMessages, TheBlessingGainsAreFixedThirtyTwoBitFloats) {
    auto bless = decode<ProtoMessage::MsgActivityGoddessBlessConfigResult>(
        "08 01 12 1A"
        " 08 E8 07"        // hero 1000
        " 15 00 00 00 3F"  // fusion 0.5; coin 0 is not sent
        " 25 CD CC 4C 3E"  // armour drops 0.2
        " 2D 00 00 A0 3F"  // fast-fight gain 1.25
        " 35 00 00 00 40"  // fast-fight maximum 2
        " 38 D9 04"        // product 601
        " 18 01 20 80 A4 A7 DA 06");
    ASSERT_TRUE(bless.has_cfg());
    EXPECT_EQ(bless.cfg().hero_id(), 1000);
    EXPECT_FLOAT_EQ(bless.cfg().amp_fusion_gain(), 0.5f);
    EXPECT_FLOAT_EQ(bless.cfg().amp_coin_gain(), 0.f);
    EXPECT_FLOAT_EQ(bless.cfg().amp_armor_drop_rate(), 0.2f);
    EXPECT_FLOAT_EQ(bless.cfg().amp_fast_fight_gain(), 1.25f);
    EXPECT_FLOAT_EQ(bless.cfg().amp_fast_fight_max(), 2.f);
    EXPECT_EQ(bless.cfg().charge_cfg_id(), 601);
    EXPECT_TRUE(bless.buy());
    EXPECT_EQ(bless.end_time(), 1800000000);
    EXPECT_FALSE(decode<ProtoMessage::MsgActivityGoddessBlessConfigResult>("08 01 18 00").has_cfg());
}

TEST(ActivityMessages, SummonScoreStepsAndTheEggMachinePush) {
    auto score = decode<ProtoMessage::MsgActivitySummonScoreInfoResult>(
        "08 01 10 80 99 CC DA 06"
        " 1A 11 08 03 10 AC 02 1A 05 31 3A 32 3A 35 22 03 38 7C 31"  // step 3 at 300: "1:2:5", link "8|1"
        " 22 0A 08 C0 C4 07 12 04 33 7C 35 7C");                     // score 123456, received "3|5|"
    EXPECT_EQ(score.end_time(), 1800604800);
    ASSERT_EQ(score.config_list_size(), 1);
    EXPECT_EQ(score.config_list(0).id(), 3);
    EXPECT_EQ(score.config_list(0).score_need(), 300);
    EXPECT_EQ(score.config_list(0).reward_str(), "1:2:5");
    EXPECT_EQ(score.config_list(0).link(), "8|1");
    EXPECT_EQ(score.info().score(), 123456);
    EXPECT_EQ(score.info().receive_record(), "3|5|");

    // The egg machine's reset push carries its state as Base64 text.
    ProtoMessage::MsgEggMachineInfo egg;
    Tavrel::NetUtil::parseFromHttpStr("CAM=", egg);
    EXPECT_EQ(egg.use_num(), 3);
}

using ReplyRoad = ActivityKit;

TEST_F(ReplyRoad, ABareResultCodeGivesTheDefaultsAndACutReplyReachesNoHolder) {
    auto& holder = ActivitySummonScoreManager::getInstance();
    int updates = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    holder.observer.attach(ActivitySummonScoreManager::UPDATE_ACTIVITY_SUMMON_SCORE_INFO,
                           {&listener, [&](const engine::Any&) { ++updates; }}, false);
    const std::string full =
        hex("08 01 10 80 99 CC DA 06 1A 11 08 03 10 AC 02 1A 05 31 3A 32 3A 35 22 03 38 7C 31 22 02 08 0A");
    answer("lobby/out/activity_get_summon_score_info", varint(1) + full);
    holder.RequestGetInfo();
    settle();
    ASSERT_EQ(updates, 1);
    ASSERT_EQ(holder.Configs.size(), 1u);
    EXPECT_EQ(holder.Score, 10);

    answer("lobby/out/activity_get_summon_score_info", varint(1) + full.substr(0, 12));
    holder.RequestGetInfo();
    settle();
    EXPECT_EQ(updates, 1) << "a cut reply fails before the holder";
    EXPECT_EQ(holder.Configs.size(), 1u);
    EXPECT_EQ(holder.Score, 10);

    answer("lobby/out/activity_get_summon_score_info", varint(1));
    holder.RequestGetInfo();
    settle();
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(holder.Configs.empty());
    EXPECT_EQ(holder.Score, 0);
    EXPECT_EQ(holder.EndTime, 0);
    EXPECT_FALSE(holder.IsOpen());
}

}  // namespace
