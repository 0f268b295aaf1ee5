// The gold pack cell against the packed sample content with the English texts: what it shows of a pack, what an
// empty pack leaves, and that its buy button starts the store purchase of its own pack only. The summon shop's
// cell records read their rows and price shards by quality.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/ShopSummonData.h"
#include "Game/Shop/ui/ItemShopRubyUITpl.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

// Checks the gold pack cell and the summon shop's records against the sample tables. A helper
// builds charge products whose store id follows from their cfg_id, such as gold_pack_4 for 4. The
// cell tests hand such a product to setContent, then read the texts or tap buy and ask
// GameSDKManager which product id has a callback waiting. For the purchase the products must first
// be put into ChargeManager, as the cell's pack is fetched from there.
ChargeManager::Product pack(int32_t cfg_id, int32_t gold, int32_t bonus, int64_t exp, bool first) {
    auto p = std::make_shared<ProtoMessage::MsgChargeProductInfo>();
    p->set_cfg_id(cfg_id);
    p->set_base_part(gold);
    p->set_bonus_part(bonus);
    p->set_vip_exp(exp);
    p->set_price_text("$4.99");
    p->set_is_monthly_first(first);
    p->set_product_id("gold_pack_" + std::to_string(cfg_id));
    return p;
}

class RubyCell : public herotest::HeroScreens {
  protected:
    RubyCell() : HeroScreens({"src/Game/Shop/ui"}) {}
    void prepare() override {
        cell = widgetOnUi<ItemShopRubyUITpl>("ItemShopRubyUITpl");
        // The tests use the cell without a null check of their own, so a layout that fails to
        // build is reported here.
        ASSERT_TRUE(cell);
    }
    ItemShopRubyUITpl* cell = nullptr;
};

TEST_F(RubyCell, ShowsThePackAndKeepsItForAnEmptyOne) {
    cell->setContent(pack(3, 300, 30, 300, true));
    playertest::frames(2);
    EXPECT_EQ(text(cell, "m_basepart"), "300");
    EXPECT_EQ(text(cell, "text_jinyan"), Lang::get("VIP経験値+") + "300");
    EXPECT_EQ(text(cell, "Text_ruby_num"), Lang::format("Package_Diamond", 30));
    EXPECT_EQ(text(cell, "Text_price"), ChargeManager::getInstance().GetLocalizationPriceText(cell->product()));
    // The line above compares two computed texts and would also hold if both were empty.
    EXPECT_NE(text(cell, "Text_price"), "");
    EXPECT_TRUE(shown(cell, "Image_first_double_bg"));
    shotkit::save(window, "shop_ruby_cell.png");

    // 9,800,000,000 doesn't fit in 32 bits, and the first-purchase badge must go out again when
    // the same cell is given a pack without the flag.
    cell->setContent(pack(4, 980, 0, 9800000000LL, false));
    EXPECT_EQ(text(cell, "text_jinyan"), Lang::get("VIP経験値+") + "9800000000") << "the experience is 64-bit";
    EXPECT_FALSE(shown(cell, "Image_first_double_bg"));

    cell->setContent(nullptr);
    EXPECT_EQ(cell->product(), nullptr);
    EXPECT_EQ(text(cell, "m_basepart"), "980") << "an empty pack leaves the texts as they were";
}

TEST_F(RubyCell, BuyStartsThePurchaseOfItsOwnPackOnly) {
    ProtoMessage::MsgChargeProductInfoResult list;
    *list.add_products() = *pack(3, 300, 30, 300, false);
    *list.add_products() = *pack(4, 980, 98, 980, false);
    ChargeManager::getInstance()._onAllProductInfo(list);

    // The cell has no content yet. The product list already holds pack 3, so a callback under its
    // id would mean the cell had picked a pack by itself.
    tap(cell, "Button_buy");
    EXPECT_FALSE(GameSDKManager::getInstance().HasProductCallBack("gold_pack_3")) << "no pack, no purchase";

    cell->setContent(ChargeManager::getInstance().getChargeConfig(4));
    tap(cell, "Button_buy");
    playertest::frames(2);
    EXPECT_TRUE(GameSDKManager::getInstance().HasProductCallBack("gold_pack_4"));
    EXPECT_FALSE(GameSDKManager::getInstance().HasProductCallBack("gold_pack_3"));
}

// Compares the records with the rows themselves, so a changed price in the sample content doesn't
// break the test as long as the shards keep their qualities.
TEST_F(RubyCell, SummonShopRecordsReadTheirRowsAndPriceShardsByQuality) {
    auto& global = ShopGlobalConfig::Instance();
    // A price of zero would let the shard comparisons pass even if no price had been read.
    ASSERT_GT(global.summon_debris_money, 0);
    struct Case {
        // Shard 1002 takes the first price, the one for quality 5, and 1001 the second.
        int32_t debris;
        int32_t price;
    } cases[] = {{1002, global.summon_debris_money}, {1001, global.summon_debris_money2}};
    for (auto c : cases) {
        auto row = DebrisConfig::Get(c.debris);
        ASSERT_TRUE(row) << c.debris;
        // The record keeps a reference to the row, not a copy, so row has to stay in scope as long
        // as shard is used.
        ItemShopSummonDebrisConfigData shard(*row);
        EXPECT_EQ(shard.cfg_id(), c.debris);
        EXPECT_EQ(shard.cost_score(), c.price) << c.debris;
        EXPECT_EQ(shard.thing_des(), "7:" + std::to_string(c.debris) + ":1");
        EXPECT_EQ(shard.max_buy_count(), 1);
        EXPECT_TRUE(shard.is_debris());
    }
    // No row has this id, so its quality reads as 0 and the second price applies.
    EXPECT_EQ(ItemShopSummonDebrisConfigData::GetDebrisCostMoney(99999), global.summon_debris_money2)
        << "an unknown shard is priced as a lesser one";

    auto offer = ShopSummonConfig::Get(1);
    ASSERT_TRUE(offer);
    ItemShopSummonConfigData data(*offer);
    // Read through the interface, so that the overrides are reached by virtual dispatch.
    const IItemShopSummonUITplData& cellData = data;
    EXPECT_EQ(cellData.cfg_id(), 1);
    EXPECT_EQ(cellData.cost_score(), offer->cost_score);
    EXPECT_EQ(cellData.thing_des(), offer->thing_des);
    EXPECT_EQ(cellData.max_buy_count(), 9999);
    EXPECT_FALSE(cellData.is_debris());
}

}  // namespace
