// The rules of the holiday tabs that need no screen: the pulls a drop summon asks for, the point shop's check
// (offers without a limit are still bought, for points), the boss health text, the celebration unlock flag's key,
// and the boss of a replay named from the event's own table. Both events run every case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Holiday/HolidayEvent.h"
#include "Game/Holiday/ui/HolidayBossScreens.h"
#include "Game/Holiday/ui/HolidayCelebrationScreens.h"
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ProtoMessage::MsgCfgActivityHolidaySummonByDropShop;

// Fixture for the cases that need sample content or the UI. It records each toast raised during a
// test, so a refusal can be checked by the exact text the player would see. The arithmetic and key
// tests below use plain TEST because they need neither.
class HolidayTabs : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!playertest::mountSampleContent()) GTEST_SKIP() << "corvala-pack is not built";
        uitest::setUp();
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The observer set in SetUp captures this fixture, so it is replaced with an empty one before
    // the fixture is destroyed. Otherwise a toast in a later test would write into a dead vector.
    void TearDown() override { Prompt::observeToasts({}); }
    std::vector<std::string> toasts;
};

// Builds a shop row where only the limit and the price per piece vary. A count_max of 0 means the
// offer has no purchase limit.
HolidayDropShopRow offer(int32_t count_max, int32_t score_need) {
    auto row = std::make_shared<MsgCfgActivityHolidaySummonByDropShop>();
    row->set_cfg_id(1);
    row->set_count_max(count_max);
    row->set_score_need(score_need);
    row->set_reward("1:2:50");
    return row;
}

TEST(HolidayDropSummon, APullCountIsTheCandiesOverTheCostCappedByTheToggle) {
    struct Case {
        int64_t held;
        int32_t cost;
        bool ten;
        int32_t pulls;
    };
    // 25 candies at 10 each pay for 2 pulls, which the toggle cuts to 1 when it is off. 120 at 2
    // would pay for 60 but stops at 10. A cost of 0 gives 0 pulls instead of dividing by zero.
    const Case cases[] = {{25, 10, true, 2}, {25, 10, false, 1}, {5, 10, true, 0},  {7, 1, true, 7},
                          {7, 1, false, 1},  {7, 0, true, 0},    {120, 2, true, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(PanelHolidaySummonByDropUITpl::PullCount(c.held, c.cost, c.ten), c.pulls) << c.held << "/" << c.cost;
        EXPECT_EQ(PanelHolidayCopySummonByDropUITpl::PullCount(c.held, c.cost, c.ten), c.pulls);
    }
}

TEST_F(HolidayTabs, TheShopCheckTestsThePurchasesLeftOnlyForLimitedOffersAndAlwaysThePoints) {
    struct Case {
        int32_t count_max, left, score, count;
        bool bought;
        const char* toast;  // a text key, or null
    };
    const Case cases[] = {
        {5, 4, 100, 3, true, nullptr},  // 3 of 4 left at 30: 90 of 100 points
        {5, 4, 100, 4, false, "ACTIVITY_HOLIDAY_DROP_SHOP_SCORE_NOT_ENOUGH"},
        {5, 2, 1000, 3, false, "ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT"},
        {0, 0, 1000, 25, true, nullptr},  // no limit: a new cell's 0 left no longer refuses
        {0, 0, 50, 2, false, "ACTIVITY_HOLIDAY_DROP_SHOP_SCORE_NOT_ENOUGH"},
    };
    for (HolidayEventId id : {HolidayEventId::HOLIDAY, HolidayEventId::COPY})
        for (const Case& c : cases) {
            // The fixture's list outlives each case, so a refusal left over from the previous one
            // would break the exact comparison below.
            toasts.clear();
            // CheckBuy is handed the total price but not the balance, so the points go into the
            // proxy of the event under test.
            HolidayEvent::get(id).proxy.summon_score_by_drop_now = c.score;
            const HolidayDropShopRow row = offer(c.count_max, 30);
            const bool bought = id == HolidayEventId::HOLIDAY
                                    ? ItemDropSummonShopGoodsUITpl::CheckBuy(row, c.left, int64_t{c.count} * 30)
                                    : ItemDropSummonShopGoodsCopyUITpl::CheckBuy(row, c.left, int64_t{c.count} * 30);
            EXPECT_EQ(bought, c.bought) << c.count_max << " " << c.count;
            // Comparing the whole list also proves that a refusal shows one toast, not two.
            if (c.toast)
                EXPECT_EQ(toasts, std::vector<std::string>{Lang::get(c.toast)});
            else
                EXPECT_TRUE(toasts.empty());
        }
}

// The last two digits are the decimals: 2575 splits into 25 and 75, and 1 must be padded to
// "0.01".
TEST(HolidayBoss, HealthInTenThousandthsIsWrittenAsAPercentWithTwoDecimals) {
    EXPECT_EQ(holidayBossPercent(2575), "25.75");
    EXPECT_EQ(holidayBossPercent(10000), "100.00");
    EXPECT_EQ(holidayBossPercent(0), "0.00");
    EXPECT_EQ(holidayBossPercent(1), "0.01");
}

// The key is stored on devices: changing it would play every unlock again.
TEST(HolidayCelebration, TheUnlockFlagIsKeyedByPlayerAndRowWithNothingBetween) {
    EXPECT_EQ(holidayCelebrationUnlockKey("7", 2), "HolidayCelebrationUnLockPlayed72");
}

// Each event's table gets one boss with its own id, so a lookup in the wrong table cannot find the
// expected name, spine or job.
TEST_F(HolidayTabs, AReplayedBossOfTheCopyIsNamedFromTheCopysOwnTable) {
    ProtoMessage::MsgConfigActivityHolidayResult first;
    auto* npc = first.add_arr_config_boss_npc();
    npc->set_npc_id(9111);
    npc->set_name("HOLIDAY_BOSS_NAME_1");
    npc->set_job(2);
    npc->set_spine_name("hero_1001");
    HolidayEvent::holiday().config.FromMsg(HolidayConfigReply::From(first));
    ProtoMessage::MsgConfigActivityHolidayCopyResult copy;
    auto* copy_npc = copy.add_arr_config_boss_npc();
    copy_npc->set_npc_id(9211);
    copy_npc->set_name("HOLIDAY_BOSS_NAME_2");
    copy_npc->set_job(3);
    copy_npc->set_spine_name("hero_1002");
    HolidayEvent::copy().config.FromMsg(HolidayConfigReply::From(copy));

    struct Case {
        int32_t npc_id, level;
        std::string name, spine;
        int32_t job;
    };
    // 9999 is in neither table and yields empty texts and job 1. Level -1 swaps only the name for
    // the unknown-boss text, while spine and job still come from the row.
    const Case cases[] = {{9111, 20, "HOLIDAY_BOSS_NAME_1", "hero_1001", 2},
                          {9211, 20, "HOLIDAY_BOSS_NAME_2", "hero_1002", 3},
                          {9999, 20, "", "", 1},
                          {9211, -1, Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME"), "hero_1002", 3}};
    for (const Case& c : cases) {
        ProtoMessage::MsgBattleEntityInfo entity;
        entity.set_entity_type(2);
        // Type and role are the same in every case, so the config id alone decides which event's
        // row is used.
        entity.set_entity_role(ActivityHolidayBossNpcEntityInfo::kNpcRole);
        entity.set_config_id(c.npc_id);
        entity.set_level(c.level);
        auto info = EntityInfoFactory::createEntityInfo(&entity);
        // Stops the test here on a null result, since the checks below dereference it.
        ASSERT_TRUE(info) << c.npc_id;
        EXPECT_EQ(info->getName(), c.name) << c.npc_id;
        EXPECT_EQ(info->getSpineName(), c.spine) << c.npc_id;
        EXPECT_EQ(info->getJob(), c.job) << c.npc_id;
    }
}

}  // namespace
