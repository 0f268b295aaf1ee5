// The shop's state and tables: refresh prices by number, the coin total of exchanging all, bought counts, the
// cells' sale figures, and the VIP table's level lookups.

#include <gtest/gtest.h>

#include "Game/GiftPack/VipConfig.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/ShopForeignGoods.h"
#include "Game/Shop/ShopProxy.h"
#include "Game/Shop/widgets/ShopCells.h"
#include "ShopTables.h"

namespace {

// Tests the shop's tables and state without any screen. Table tests write small tables through
// ShopTables and then ask the config managers, while state tests feed server replies to ShopProxy
// and read its fields back. Counter is attached to the proxy's observer and counts how often an
// update event fires. ShopProxy is one shared instance, so a test sets the fields it depends on
// before it reads a result.
struct Counter : engine::Object {
    int seen = 0;
    void hit(const engine::Any&) { ++seen; }
};

TEST(ShopTables, RefreshPriceTakesTheFirstCoveringRowAndZeroIsOpenEnded) {
    ShopTables tables;
    // Row 3 ends at 0, which leaves it open: 6 and 400 both cost 50. Row 4 also covers 3 but comes
    // later, so its 999 is never chosen and 3 costs 20.
    tables.table("cfg/shop/cfg_shop_mystical_refresh",
                 "index,time_min,time_max,price\n1,1,1,0\n2,2,5,20\n3,6,0,50\n"
                 "4,3,3,999\n");
    struct Case {
        int count, price;
        bool found;
    } cases[] = {{1, 0, true},  {2, 20, true},   {3, 20, true}, {5, 20, true},
                 {6, 50, true}, {400, 50, true}, {0, 0, false}};
    for (auto c : cases) {
        // Starts at -1 to show that a failed lookup still writes the price: count 0 is covered by
        // no row, returns false and leaves 0.
        int32_t price = -1;
        EXPECT_EQ(ShopMysticalRefreshConfigManager::getInstance().getPriceByCount(c.count, price), c.found) << c.count;
        EXPECT_EQ(price, c.price) << c.count;
    }
    auto& shop = ShopProxy::getInstance();
    // The cost is that of the next refresh, one past those already made: 0 made looks up number 1,
    // which is free, and 5 made looks up number 6, which costs 50.
    shop.mystical_refresh_time = 0;
    EXPECT_EQ(shop.getRefreshCost(), 0);
    shop.mystical_refresh_time = 5;
    EXPECT_EQ(shop.getRefreshCost(), 50);
}

// Rows of the two kinds are interleaved in the table; the arena list keeps 7 and 9 in table order
// and skips 8, which goes to the honour list.
TEST(ShopTables, TheArenaAndHonourShopsListTheArenaTablesRowsOfTheirKind) {
    ShopTables tables;
    tables.table("cfg/arena/cfg_arena_shop",
                 "shop_id,shop_type,goods,money_type,price\n7,1,1:1:5000,9,200\n8,2,1:2:50,12,400\n9,1,1:3:1,9,50\n");
    const auto arena = ShopForeign::arenaGoods(ShopForeign::kArenaShop);
    ASSERT_EQ(arena.size(), 2u);
    EXPECT_EQ(arena[0].key, 7);
    EXPECT_EQ(arena[0].goods, "1:1:5000");
    EXPECT_EQ(arena[0].money_type, 9);
    EXPECT_EQ(arena[1].price, 50);
    const auto honour = ShopForeign::arenaGoods(ShopForeign::kHonorShop);
    ASSERT_EQ(honour.size(), 1u);
    EXPECT_EQ(honour[0].key, 8);
}

TEST(ShopTables, CoinRangesEndAtTheirLastNumberAndTheLargestIsKept) {
    ShopTables tables;
    tables.table("cfg/shop/cfg_shop_coin_time",
                 "index,time_min,time_max,gold,coin\n1,1,2,5,10\n2,3,5,5,20\n"
                 "3,6,8,5,30\n4,4,4,5,99\n");
    // The largest time_max is 8 although the last row ends at 4, so it must be searched for and
    // not taken from the last row.
    auto& coins = ShopCoinTimeConfigManager::getInstance();
    EXPECT_EQ(coins.time_max(), 8);
    EXPECT_EQ(coins.getConfigByTime(4)->coin, 20);  // the earlier row of two that cover 4
    EXPECT_FALSE(coins.getConfigByTime(9));
    EXPECT_FALSE(coins.getConfigByTime(0));
    EXPECT_TRUE(coins.checkTimeLeft(8));
    EXPECT_FALSE(coins.checkTimeLeft(9));
}

class CoinTotal : public ::testing::Test {
  protected:
    // Has to run before the total is asked for. With no VIP experience the single VIP row applies,
    // whose gold_coin_buy_count of 10 is the daily limit the totals count from. The user's level
    // is set as well, so the amounts don't hang on what another test left.
    void write(const std::string& coin_rows) {
        tables.table("cfg/cfg_vip", std::string(ShopTables::kVipHeader) + "0,0,0,0,10,0,0,0,0,0,0,0,1|1,0,0,0\n");
        tables.table("cfg/shop/cfg_shop_coin_time", "index,time_min,time_max,gold,coin\n" + coin_rows);
        User::vip_exp = 0;
        User::level = 50;
    }
    ShopTables tables;
};

// With 7 of 10 exchanges left, 3 are used and the next is number 4. Numbers 4 and 5 give 101000
// each and 6 to 8 give 101500 each, 506500 in all; 9 and 10 have no range and add nothing.
TEST_F(CoinTotal, SumsEachRangeAtItsFactor) {
    write("1,1,2,0,10\n2,3,5,0,20\n3,6,8,0,30\n");
    auto& shop = ShopProxy::getInstance();
    shop.coin_buy_count_left = 7;
    EXPECT_EQ(shop.CalculateBuyAllGetCoin(), 2 * 101000 + 3 * 101500);
    shop.coin_buy_count_left = 0;
    EXPECT_EQ(shop.CalculateBuyAllGetCoin(), 0);
}

// All 10 are left, so counting starts at number 1. Numbers 1 and 2 give 100500 each, then 3 has no
// range and ends the sum at 201000, even though 5 to 8 are covered again.
TEST_F(CoinTotal, StopsAtAGapWithTheSumSoFar) {
    write("1,1,2,0,10\n2,5,8,0,30\n");
    auto& shop = ShopProxy::getInstance();
    shop.coin_buy_count_left = 10;
    EXPECT_EQ(shop.CalculateBuyAllGetCoin(), 2 * 100500);
}

TEST(ShopState, RepliesReplaceTheStateWholeAndFireOnTheShopBus) {
    auto& shop = ShopProxy::getInstance();
    Counter gold, star;
    shop.observer.attach(ShopConst::OBSERVER_UPDATE_GOLD_SHOP, {&gold, &Counter::hit}, false);
    shop.observer.attach(ShopConst::OBSERVER_UPDATE_STAR_STONE_SHOP, {&star, &Counter::hit}, false);
    ProtoMessage::MsgShopGoldInfoResult bought;
    auto* first = bought.add_items();
    first->set_cfg_id(4);
    first->set_buy_count(2);
    auto* twice = bought.add_items();
    twice->set_cfg_id(4);
    twice->set_buy_count(9);
    shop.updateGoldShopInfo(bought);
    EXPECT_EQ(shop.getShopBuyCount(4), 2);  // the first entry counts
    EXPECT_EQ(shop.getShopBuyCount(5), 0);
    // An empty reply clears the list instead of leaving the old one, and still fires the event,
    // which makes two for gold. The star stone counter stays at 0, since each shop has its own
    // event.
    shop.updateGoldShopInfo({});
    EXPECT_TRUE(shop.lst_gold_buy_items.empty());
    EXPECT_EQ(gold.seen, 2);
    EXPECT_EQ(star.seen, 0);

    ProtoMessage::MsgShopStarStoneInfoResult stars;
    auto* one = stars.add_items();
    one->set_cfg_id(1);
    one->set_buy_count(1);
    shop.updateStarStoneShopInfo(stars);
    EXPECT_EQ(star.seen, 1);
    // Filled by hand, with cfg_id 1 tying it to the one purchase in the reply. One is bought, so a
    // limit of 3 leaves two and is true, while 2 leaves just one and is false. Limits of 0 and -1
    // are false too, and so is a null row.
    ShopStarStoneConfig row;
    row.cfg_id = 1;
    struct Case {
        int limit;
        bool more;
    } cases[] = {{3, true}, {2, false}, {1, false}, {0, false}, {-1, false}};
    for (auto c : cases) {
        row.limit_count = c.limit;
        EXPECT_EQ(shop.hasCountMoreThanOne(&row), c.more) << c.limit;
    }
    EXPECT_FALSE(shop.hasCountMoreThanOne(nullptr));
}

TEST(ShopState, MysticalStockIsKeptInReplyOrderWithItsCounters) {
    auto& shop = ShopProxy::getInstance();
    Counter seen;
    shop.observer.attach(ShopConst::OBSERVER_UPDATE_MYSTICAL_SHOP, {&seen, &Counter::hit}, false);
    ProtoMessage::MsgShopMysticalInfo info;
    // Deliberately unsorted indexes: a list sorted by item_index would begin with 2 and fail.
    for (int index : {5, 2, 9}) info.mutable_mystical_items()->add_mystical_items()->set_item_index(index);
    info.set_mystical_fresh_left_time(30);
    info.set_mystical_lucky(7);
    info.set_mystical_refresh_time(3);
    shop.updateMysticalShopInfo(info);
    ASSERT_EQ(shop.lst_mystical_items.size(), 3u);
    EXPECT_EQ(shop.lst_mystical_items[0].item_index(), 5);
    EXPECT_EQ(shop.lst_mystical_items[2].item_index(), 9);
    EXPECT_EQ(shop.mystical_fresh_left_time, 30);
    EXPECT_EQ(shop.mystical_lucky, 7);
    EXPECT_EQ(shop.mystical_refresh_time, 3);
    // An empty reply drops the old stock and fires the event a second time.
    shop.updateMysticalShopInfo({});
    EXPECT_TRUE(shop.lst_mystical_items.empty());
    EXPECT_EQ(seen.seen, 2);
}

// The discount is in thousandths and the sale in whole percent, cut down: 15 gives 1 and 9 gives
// 0. Values above 1000 give 0 as well. The text shows what is taken off, so a sale of 80 reads
// -20%.
TEST(ShopCells, SaleFiguresAndMysticalDiscounts) {
    struct Case {
        int discount, sale;
    } discounts[] = {{800, 80}, {1000, 100}, {1001, 0}, {15, 1}, {9, 0}, {0, 0}};
    for (auto c : discounts) EXPECT_EQ(mysticalSale(c.discount), c.sale) << c.discount;
    EXPECT_EQ(shopDiscountText(80), "-20%");
    EXPECT_EQ(shopDiscountText(85.5f), "-14.5%");
    EXPECT_EQ(shopDiscountText(1), "-99%");
}

TEST(VipLevels, LookupsFollowTheThresholdsInAscendingOrder) {
    ShopTables tables;
    // Rows out of threshold order in the file: lookups go by experience, not by file order.
    tables.table("cfg/cfg_vip", std::string(ShopTables::kVipHeader) +
                                    "0,0,1,0,2,0,0,0,0,0,0,0,1,0,0,0\n"
                                    "2,300,3,0,4,0,3,0,0,0,0,0,1,0,0,0\n"
                                    "1,100,2,0,3,0,1,0,0,0,0,0,1|2|3,0,0,0\n");
    auto& vips = VipConfigManager::getInstance();
    // A threshold belongs to the level it opens: 99 is still level 0 and 100 is level 1.
    // Experience beyond the last threshold stays at the top level, and below the first there is no
    // row.
    EXPECT_EQ(vips.getConfigByExp(99)->level, 0);
    EXPECT_EQ(vips.getConfigByExp(100)->level, 1);
    EXPECT_EQ(vips.getConfigByExp(299)->level, 1);
    EXPECT_EQ(vips.getConfigByExp(5000)->level, 2);
    EXPECT_FALSE(vips.getConfigByExp(-1));
    EXPECT_EQ(vips.getNextLevelConfig(0)->level, 1);
    EXPECT_EQ(vips.getNextLevelConfig(1)->level, 2);
    EXPECT_FALSE(vips.getNextLevelConfig(2));
    EXPECT_EQ(vips.level_max(), 2);
    // Finds the lowest level whose hero_train_type_open reaches the type asked for. The levels
    // hold 0, 1 and 3, so type 2 first opens at level 2, and type 4 opens nowhere and gives -1.
    EXPECT_EQ(vips.getHeroTrainOpenLevel(2), 2);
    EXPECT_EQ(vips.getHeroTrainOpenLevel(4), -1);
    EXPECT_EQ(VipConfig::Get(1)->daily_dungeon_buy_count_arr, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(VipConfig::Get(2)->gold_coin_buy_count, 4);
}

}  // namespace
