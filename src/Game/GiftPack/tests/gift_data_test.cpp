// The gift data manager's rules over small tables written for each case: claimed masks, award scaling, the
// limited-pack, VIP and pass red-dot tests, the goddess road and the hero sale.

#include <gtest/gtest.h>

#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "GoodsProtocol.pb.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/TextMessage.h"

namespace {

// Prefix of each table's path; table() adds it and the .csv ending, so the tests name tables as
// the config managers do.
constexpr const char* kDat = "Assets/GameRes/Dat/";

using textmessage::parsed;

// Gives each test a small set of tables. SetUp only collects their text, so a test can add more
// with table() until mount() writes them out and returns the manager.
class GiftData : public ::testing::Test {
  protected:
    void SetUp() override {
        // Levels 0 to 3 start at 0, 10, 100 and 300 experience; the VIP bonus cases sit on these
        // thresholds.
        table("cfg/cfg_vip", "level,vip_exp,fast_fight_buy_count\n0,0,1\n1,10,1\n2,100,1\n3,300,1\n");
        // Ratios 1, 1.5 and 2 start at proficiency 0, 100 and 300. The 1.5 matters: it turns odd
        // award counts into halves, which the rounding test needs.
        table("cfg/gift/cfg_gift_gem_proficiency", "id,ratio,proficiency\n1,1,0\n2,1.5,100\n3,2,300\n");
        // Three pass rows reached at 10, 30 and 60 points, each with a free and a paid reward.
        table("cfg/gift/cfg_gift_gem_hunter",
              "id,precondition,general_award,advanced_award\n1,10,1:1:1,1:2:1\n2,30,1:1:1,1:2:1\n3,60,1:1:1,1:2:1\n");
        // The goddess road has three steps, so 3 is the last one that can be bought.
        table("cfg/gift/cfg_gift_charge",
              "id,name,award,money,charge_cfg_id,desc,title1,title2\n1,a,1:2:1,1,411,,,\n2,b,1:2:1,1,412,,,\n"
              "3,c,1:2:1,1,413,,,\n");
        // The hero sale also has three steps, and is over once 1, 2 and 3 are all bought.
        table("cfg/gift/cfg_gift_hero_sell",
              "id,name,award,money,charge_cfg_id,desc,title1,title2\n1,a,1:2:1,1,421,,,\n2,b,1:2:1,1,422,,,\n"
              "3,c,1:2:1,1,423,,,\n");
        table("cfg/gift/cfg_gift_hero_sell_common", "remain_days,summon_place_id\n3,100\n");
    }
    void table(const std::string& path, const std::string& body) { content.text(kDat + path + ".csv", body); }
    // The order matters: the files must be written before the asset manager is initialised over
    // them, and the manager is handed out after both. A table added after this call is not
    // written.
    GiftDataManager& mount() {
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        return GiftDataManager::getInstance();
    }
    testcontent::Content content;
};

// The shift count wraps at 32, so id 33 gives 1 << 1 = 2, the same bit as id 1. Id 31 gives the
// sign bit, which widens to ones in bits 31 to 63; that is why a mask with only bit 40 set still
// matches row 31. Mask 6 has bits 1 and 2 set, so row 2 is found and row 3 is not.
TEST(GiftMasks, TheBitOfARowIsShiftedOn32BitsAndWidenedWithItsSign) {
    EXPECT_EQ(GiftDataManager::maskBit(1), 2);
    EXPECT_EQ(GiftDataManager::maskBit(33), 2) << "ids wrap at 32";
    EXPECT_EQ(GiftDataManager::maskBit(31), static_cast<int64_t>(0xFFFFFFFF80000000ull))
        << "row 31 tests bits 31 to 63";
    EXPECT_TRUE(GiftDataManager::maskHas(int64_t{1} << 40, 31));
    EXPECT_FALSE(GiftDataManager::maskHas(6, 3));
    EXPECT_TRUE(GiftDataManager::maskHas(6, 2));
}

// Ids start at 1 and the list at 0: id 3 reads the third entry, 2. An id outside the list reads as
// nothing bought instead of indexing past it.
TEST(GiftLimits, BoughtCountsAreReadByIdWithinTheList) {
    auto info = parsed<ProtoMessage::MsgGiftLimitInfo>("buy_count_list: [1, 0, 2]");
    EXPECT_EQ(GiftDataManager::limitBoughtCount(info, 3), 2);
    EXPECT_EQ(GiftDataManager::limitBoughtCount(info, 4), 0) << "an id past the list";
    EXPECT_EQ(GiftDataManager::limitBoughtCount(info, 0), 0) << "an id below 1";
    EXPECT_EQ(GiftDataManager::limitBoughtCount(info, -5), 0);
}

TEST_F(GiftData, BeforeLoginNothingIsOfferedAndNoDotLights) {
    auto& gifts = mount();
    // Until the server answers, the first charge counts as bought, so the lobby greeting that
    // requires it unbought is not due.
    EXPECT_TRUE(gifts.first_charge_bought);
    EXPECT_FALSE(gifts.GiftChargeGodnessRoadIsAllBought());
    EXPECT_EQ(gifts.GetCurCanBuyGiftChargeConfigID(), 1);
    EXPECT_FALSE(gifts.GetCurChargeProductInfo());
    EXPECT_EQ(GiftDataManager::getMonthExpiryTime(), 0);
    EXPECT_EQ(gifts.GetHeroSellLeftTime(), 0);
    EXPECT_FALSE(gifts.IfHeroSellOpen());
    EXPECT_FALSE(gifts.ifHasVipBonusUnreceived());
    EXPECT_FALSE(gifts.IfHasWeekLimitAwardUnreceived());
    EXPECT_FALSE(gifts.IfHasGemHunterAwardUnrecevied());
    EXPECT_FALSE(gifts.ifBoughtGemHunter()) << "no state is not an all-default state";
    // An empty message is still a state: its payment time 0 is not before its season start 0, so
    // the pass now counts as bought.
    gifts._OnGemHunterResult({});
    EXPECT_TRUE(gifts.ifBoughtGemHunter()) << "an all-default pass counts as bought: 0 >= 0";
}

// A kind the login block leaves out has no state, whatever an earlier block held: a pass the server did not send
// is not bought and lights nothing; the first charge reads an absent part as not bought.
TEST_F(GiftData, AKindTheLoginLeavesOutHasNoState) {
    auto& gifts = mount();
    // Empty parts such as bounty_society_info { } are still present in the message, so they too
    // must create a state.
    gifts.applyAllGiftInfo(parsed<ProtoMessage::MsgAllGiftInfo>(
        "month_info { expiry_time: 5 } gem_hunter_info { pay_timestamp: 5 } bounty_society_info { }"
        " holycore_hunter_info { } growth_info { pay: true } vip_bonus_info { } hero_sell_info { open_time: 9 }"));
    EXPECT_TRUE(gifts.gem_hunter && gifts.bounty_society && gifts.holycore_hunter && gifts.month_info);
    // This block carries only the first charge, so whatever the block above set for the other
    // kinds has to be gone afterwards.
    gifts.applyAllGiftInfo(parsed<ProtoMessage::MsgAllGiftInfo>("first_charge { }"));
    EXPECT_FALSE(gifts.gem_hunter);
    EXPECT_FALSE(gifts.bounty_society);
    EXPECT_FALSE(gifts.holycore_hunter);
    EXPECT_FALSE(gifts.ifBoughtGemHunter());
    EXPECT_FALSE(gifts.ifBoughtBountySociety());
    EXPECT_FALSE(gifts.ifBoughtHolyCoreHunter());
    EXPECT_FALSE(gifts.month_info);
    EXPECT_FALSE(gifts.gift_growth_info);
    EXPECT_FALSE(gifts.vip_bonus_info);
    EXPECT_FALSE(gifts.hero_sell);
    EXPECT_FALSE(gifts.first_charge_bought);
}

// Proficiency 150 lies between 100 and 300, so the ratio is 1.5: 1 becomes 1.5 and rounds to 2, 3
// becomes 4.5 and rounds to 4, and 5 becomes 7.5 and rounds to 8. Rounding halves up would give 5
// for the second. Only the count, the last number of each item, is scaled.
TEST_F(GiftData, AwardsScaleInSinglePrecisionWithHalvesToEven) {
    auto& gifts = mount();
    gifts._OnGemHunterResult(parsed<ProtoMessage::MsgGiftGemHunter>("gem_hunter_proficiency: 150"));
    EXPECT_EQ(gifts.GetGemHunterLevel(), "C");
    EXPECT_EQ(gifts.CalcAwardByRatio("1:2:1|5:10003:3|1:1:5", "gem_hunter"), "1:2:2|5:10003:4|1:1:8");
    EXPECT_EQ(gifts.CalcAwardByRatio("1:2:7", "bounty"), "1:2:0") << "another pass scales by nothing";
    gifts._OnGemHunterResult(parsed<ProtoMessage::MsgGiftGemHunter>("gem_hunter_proficiency: 99999"));
    EXPECT_EQ(gifts.GetGemHunterLevel(), "B") << "past the last row, that row";
    // Below the first row's proficiency of 0 no row is reached, and the level falls to D.
    gifts._OnGemHunterResult(parsed<ProtoMessage::MsgGiftGemHunter>("gem_hunter_proficiency: -1"));
    EXPECT_EQ(gifts.GetGemHunterLevel(), "D");
}

// The dot needs charge_cfg_id 0 and a bought count below buy_count. One of one bought is dark and
// none of one is lit; product 501 stays dark though three purchases are left. In the last case
// pack 2 looks for a second entry in a one-entry list, reads 0 bought and lights.
TEST_F(GiftData, OnlyAFreeLimitedPackWithPurchasesLeftLightsItsDot) {
    auto& gifts = mount();
    struct Case {
        const char* state;
        bool lit;
    } cases[] = {
        {"config_list { cfg_id: 1 charge_cfg_id: 0 buy_count: 1 } buy_count_list: [1]", false},
        {"config_list { cfg_id: 1 charge_cfg_id: 0 buy_count: 1 } buy_count_list: [0]", true},
        {"config_list { cfg_id: 1 charge_cfg_id: 501 buy_count: 3 } buy_count_list: [0]", false},
        {"config_list { cfg_id: 2 charge_cfg_id: 0 buy_count: 1 } buy_count_list: [1]", true},
    };
    for (const Case& c : cases) {
        gifts._OnWeekLimitResult(parsed<ProtoMessage::MsgGiftLimitInfo>(c.state));
        EXPECT_EQ(gifts.IfHasWeekLimitAwardUnreceived(), c.lit) << c.state;
    }
}

// Two things light the dot: a daily bonus not claimed today, from level 1 up, and an unclaimed
// bonus of a level already passed. Experience 300 is level 3, so levels 1 and 2 are passed: mask 6
// has both claimed, while mask 2 lacks level 2 and lights. Experience 10 is level 1 with no level
// passed, so only the daily claim counts; at 0 there is not even that.
TEST_F(GiftData, TheVipBonusDotFollowsPassedLevelsAndTodaysClaim) {
    auto& gifts = mount();
    // A claim stamped today - 1 belongs to an earlier day, so the daily bonus is open again.
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    struct Case {
        int32_t vip_exp, claimed, mask;
        bool lit;
    } cases[] = {
        {10, today, 0, false}, {10, today - 1, 0, true},  {300, today, 6, false},
        {300, today, 2, true}, {300, today - 1, 6, true}, {0, today - 1, 0, false},
    };
    for (const Case& c : cases) {
        User::vip_exp = c.vip_exp;
        ProtoMessage::MsgGiftVipBonusInfo info;
        info.set_get_award_timestamp(c.claimed);
        info.set_vip_level_getted(c.mask);
        gifts._onVipBonusResult(info);
        EXPECT_EQ(gifts.ifHasVipBonusUnreceived(), c.lit) << c.vip_exp << " " << c.mask;
    }
}

TEST_F(GiftData, APassRowIsReachedAtItsPreconditionAndItsPaidTrackCountsOnceBought) {
    // The pass's points are counted as a goods item, so the item needs a row of its own; it is
    // added before mount() writes the tables.
    table("cfg/goods/cfg_goods_cost",
          "cfg_id,max_count,quality,restore,day_limit_count,limit_group,name,show_in_bag,icon,description\n"
          "3000081,9999,4,0,0,0,GOODS_3000081,1,3000081.png,GOODS_3000081_DESC\n");
    auto& gifts = mount();
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    global.GEM_HUNTER_GOODS_CFG_ID = 3000081;
    // Level 5 is above the opening level 1, so the cases below depend on points and masks alone.
    global.GEM_HUNTER_OPEN_USER_LEVEL = 1;
    User::get_user_info_suc = true;
    User::level = 5;
    // Replaces the whole pass state and then reads the dot, so no mask or payment time carries
    // over from one case to the next.
    auto with = [&](const std::string& pass) {
        gifts._OnGemHunterResult(parsed<ProtoMessage::MsgGiftGemHunter>(pass));
        return gifts.IfHasGemHunterAwardUnrecevied();
    };
    EXPECT_FALSE(with("period_start_timestamp: 100 general_award_received: 0")) << "without points nothing is reached";
    auto goods = parsed<ProtoMessage::MsgCoreGoodsChangedResult>("goods_infos { cfg_id: 3000081 count: 30 }");
    // Thirty points reach row 1 at 10 and row 2 exactly at 30, but not row 3 at 60. In the masks
    // below, 2 marks row 1 as taken and 6 marks rows 1 and 2.
    GoodsManager::getInstance().onGoodsList(goods.goods_infos());
    struct Case {
        const char* pass;
        bool lit;
    } cases[] = {
        {"period_start_timestamp: 100 general_award_received: 2", true},   // row 2, at its precondition, is open
        {"period_start_timestamp: 100 general_award_received: 6", false},  // row 3 is above the points
        {"period_start_timestamp: 100 pay_timestamp: 100 general_award_received: 6 advanced_award_received: 2",
         true},  // bought: row 2's paid reward is still open
        {"period_start_timestamp: 100 pay_timestamp: 99 general_award_received: 6 advanced_award_received: 2",
         false},  // paid for an earlier season
    };
    for (const Case& c : cases) EXPECT_EQ(with(c.pass), c.lit) << c.pass;
}

// The server sends the last step bought, so the next one to buy is that number plus one: after 2
// comes 3. After 3 the table has no further row, and the road is sold out.
TEST_F(GiftData, TheGoddessRoadIsSoldOutAtItsLastStep) {
    auto& gifts = mount();
    gifts._OnChargeResult(parsed<ProtoMessage::MsgGiftChargeInfo>("charge_gift_config_id: 2"));
    EXPECT_FALSE(gifts.GiftChargeGodnessRoadIsAllBought());
    EXPECT_EQ(gifts.GetCurCanBuyGiftChargeConfigID(), 3);
    gifts._OnChargeResult(parsed<ProtoMessage::MsgGiftChargeInfo>("charge_gift_config_id: 3"));
    EXPECT_TRUE(gifts.GiftChargeGodnessRoadIsAllBought());
    EXPECT_FALSE(gifts.GetCurChargeProductInfo()) << "no step after the last";
}

TEST_F(GiftData, TheHeroSaleClosesWhenEveryStepIsBoughtAndSkipsUnreadableSteps) {
    auto& gifts = mount();
    const int32_t now = Tavrel::TimeUtil::now();
    ProtoMessage::MsgGiftHeroSellInfo sale;
    // Opened a minute ago with three days to run, so time never closes the sale here and only the
    // bought steps can.
    sale.set_open_time(now - 60);
    gifts._OnHeroSellChargeResult(sale);
    EXPECT_TRUE(gifts.IfHeroSellOpen());
    EXPECT_EQ(gifts.GetHeroSellCurrentBuyConfigId(), 1);
    // The unreadable x is dropped without ending the parse, so steps 1 and 2 both count and step 3
    // is next.
    sale.set_buy_str("1|x|2");
    gifts._OnHeroSellChargeResult(sale);
    EXPECT_EQ(gifts.hero_sell_buy_list, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(gifts.GetHeroSellCurrentBuyConfigId(), 3);
    sale.set_buy_str("1|2|3");
    gifts._OnHeroSellChargeResult(sale);
    EXPECT_GT(gifts.GetHeroSellLeftTime(), 0);
    EXPECT_FALSE(gifts.IfHeroSellOpen()) << "every step bought";
}

// Details are keyed by type, so the second entry of type 1 replaces the first, and expiry 9 is
// kept rather than 5.
TEST_F(GiftData, WeeklyCardsKeepTheLaterDetailOfAType) {
    auto& gifts = mount();
    gifts._OnWeekResult(parsed<ProtoMessage::MsgGiftWeekInfo>(
        "detail_list { type: 1 expiry_time: 5 } detail_list { type: 1 expiry_time: 9 }"));
    ASSERT_EQ(gifts.week_info_dic.size(), 1u);
    EXPECT_EQ(gifts.week_info_dic.at(1).expiry_time(), 9);
}

TEST_F(GiftData, TheMonthlyCardIsSharedSoAFeatureCanMarkItsBenefitUsed) {
    auto& gifts = mount();
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    ProtoMessage::MsgMonthVipInfo card;
    card.set_expiry_time(today);
    // The last award was taken before today, so today's is still due as long as the card counts as
    // active.
    card.set_get_award_time(today - 1);
    gifts._OnMonthResult(card);
    EXPECT_TRUE(gifts.ifHasMonthAwardUnreceived()) << "a card expiring today is still active";
    // The static setter has to write into the same card that month_info points at; a private copy
    // would leave the last check reading the old time.
    GiftDataManager::setMonthVipFastFightTime(today + 5);
    EXPECT_EQ(GiftDataManager::getMonthVipFastFightTime(), today + 5);
    EXPECT_EQ(gifts.month_info->month_vip_fast_fight_time(), today + 5);
}

}  // namespace
