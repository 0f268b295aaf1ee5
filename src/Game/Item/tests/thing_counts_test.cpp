// How many of a thing the player holds, and what a spending button lacks.

#include <gtest/gtest.h>

#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Tower/SkyTowerProxy.h"

TEST(ThingCounts, ShortageOpensNothingWithoutTheDialogFlagAndSummonNeedCountsTheTenPrice) {
    User::gold = 30;
    EXPECT_EQ(Utils::getThingCount(ServerShared::ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::GOLD)),
              30);
    EXPECT_EQ(Utils::getThingCount(ServerShared::ThingType::Hero, 1001), 0);
    // Kinds held by other features are counted by their own holders.
    SkyTowerProxy::getInstance().stone_count = 7;
    User::vip_exp = 12;
    EXPECT_EQ(Utils::getThingCount(ServerShared::ThingType::SkyStone, 0), 7);
    EXPECT_EQ(Utils::getThingCount(ServerShared::ThingType::VipExp, 0), 12);
    EXPECT_TRUE(Utils::checkThingEnough(ServerShared::ThingType::Money, 2, 30, false));
    EXPECT_FALSE(Utils::checkThingEnough(ServerShared::ThingType::Money, 2, 31, false));
    // No tickets held: ten pulls lack the ten price, one pull lacks one ticket; covered free pulls lack nothing.
    EXPECT_EQ(Utils::GetSummonNeedBuyGoodsCount(10, 0, 4001, 9, 0), 9);
    EXPECT_EQ(Utils::GetSummonNeedBuyGoodsCount(1, 0, 4001, 9, 0), 1);
    EXPECT_EQ(Utils::GetSummonNeedBuyGoodsCount(1, 1, 4001, 9, 0), 0);
    EXPECT_EQ(Utils::GetSummonNeedBuyGoodsCount(10, 1, 4001, 9, 0), 9);
}
