/*
 * Runs the goods and shard stores on small in-memory tables and checks what a sync leaves behind.
 * The fixture loads the tables and then hooks a listener to the goods observer, so a test builds a
 * server message, passes it to SyncGoods or SyncData, and reads back counts, objects and recorded
 * events. The stores are reached through getInstance(), while tables and listener belong to the
 * fixture. The closing test needs no store and checks a plain yes/no rule.
 */
#include <gtest/gtest.h>

#include "DebrisProtocol.pb.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/ui/DialogBagGoodsInfo.h"
#include "GoodsProtocol.pb.h"
#include "ItemTables.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/text/Lang.h"

namespace {

// Entries keep the order given and repeated ids stay separate, so a test can send the same goods
// twice in one message. Without a second argument the deletion list is empty.
ProtoMessage::MsgCoreGoodsChangedResult change(std::vector<std::pair<int, int>> infos, std::vector<int> deleted = {}) {
    ProtoMessage::MsgCoreGoodsChangedResult result;
    result.set_result_code(1);
    for (auto [id, count] : infos) {
        auto* info = result.add_goods_infos();
        info->set_cfg_id(id);
        info->set_count(count);
    }
    for (int id : deleted) result.add_deleted_goods_cfg_id_list(id);
    return result;
}

struct Listener : engine::Object {
    std::vector<std::vector<int>> events;
    void on(const engine::Any& ids) {
        // An event without ids is stored as an empty list, so it still counts in events.size() and
        // get() is not called on an empty value.
        events.push_back(ids.empty() ? std::vector<int>{} : ids.get<std::vector<int>>());
    }
};

class Stores : public ::testing::Test {
  protected:
    void SetUp() override {
        // Adjacent string literals join without a line break: row 101 begins at the end of one
        // literal and goes on in the next. Only \n ends a row.
        tables.table("cfg/goods/cfg_goods_cost",
                     "cfg_id,max,quality,restore,day,group,name,show,icon,desc\n100,9,3,10,0,0,KEY,1,k.png,D\n101,9,3,"
                     "10,0,0,K2,1,k.png,D\n");
        tables.table("cfg/goods/cfg_goods_treasure_box",
                     "cfg_id,cost,max,quality,restore,day,group,name,icon,desc\n200,0,9,3,1,0,0,BOX,b.png,D\n201,100,9,"
                     "3,1,0,0,BOX2,b.png,D\n");
        // The param column drives the use counts below: 300 carries two parts, "50|1", while 301
        // carries the single part "7".
        tables.table("cfg/goods/cfg_goods_functional",
                     "cfg_id,max,quality,restore,type,day,group,param,name,show,icon,desc\n300,9,3,0,6,0,0,50|1,SEAL,1,"
                     "s.png,D\n301,9,3,0,5,0,0,7,TICKET,1,t.png,D\n302,9,3,0,9,0,0,0,FAST_GET,1,f.png,D\n303,9,3,0,3,0,"
                     "0,0,FAST_FIGHT,1,f.png,D\n");
        tables.table("cfg/cfg_debris", "cfg_id,pos,max,quality,restore,name,icon,desc\n1001,30,99,4,5,S,1.png,D\n");
        // The false matters for the event counts: nothing may be recorded at attaching, or the
        // four events expected after two syncs would be five.
        GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE, {&listener, &Listener::on},
                                                    false);
    }
    ItemTables tables;
    Listener listener;
};

TEST_F(Stores, GoodsChangesFireTwiceAndNeverKeepEmptyStacks) {
    auto& goods = GoodsManager::getInstance();
    auto first = change({{100, 3}, {101, 2}});
    goods.SyncGoods(&first);
    EXPECT_EQ(goods.getGoodsCount(100), 3);

    // One message covers the edge cases: 100 drops to zero and loses its stack, 555 arrives with
    // -1 and never gets one, and 101 comes twice, with 4 and then 6. The change event names 101
    // once, in order of first appearance. The first sync deleted nothing yet still fired its
    // second event, which is why this sync's events sit at indexes 2 and 3.
    auto second = change({{100, 0}, {555, -1}, {101, 4}, {101, 6}}, {777});
    goods.SyncGoods(&second);
    EXPECT_EQ(goods.getGoodsCount(100), 0);
    EXPECT_FALSE(goods.dic_goods().contains(555));
    EXPECT_EQ(goods.getGoodsCount(101), 6) << "the later entry wins";
    ASSERT_EQ(listener.events.size(), 4u) << "each sync fires for the changes, then for the deletions";
    EXPECT_EQ(listener.events[2], (std::vector<int>{100, 555, 101}));
    EXPECT_EQ(listener.events[3], (std::vector<int>{777}));

    goods.SyncGoods(nullptr);
    EXPECT_EQ(listener.events.size(), 4u) << "an absent goods part changes nothing";
}

TEST_F(Stores, AGoodsObjectKeepsTheMessageOfItsMoment) {
    auto& goods = GoodsManager::getInstance();
    auto first = change({{100, 5}});
    goods.SyncGoods(&first);
    // A sync leaves goods objects already handed out as they were: this one goes on saying 5 after
    // the store says 2. Code that needs the current count has to ask the manager again.
    auto held = goods.getGoodsInfo(100);
    auto second = change({{100, 2}});
    goods.SyncGoods(&second);
    EXPECT_EQ(held->getCount(), 5);
    EXPECT_EQ(goods.getGoodsInfo(100)->getCount(), 2);
    EXPECT_FALSE(goods.getGoodsInfo(999)) << "no row, no goods object";
}

TEST_F(Stores, GoodsKindsAnswerHowManyOneUseTakes) {
    auto& goods = GoodsManager::getInstance();
    // The counts are picked so each rule gives a different answer. Box 201 names key 100 as its
    // cost, so 5 boxes with 2 keys give 2 uses. Goods 300 need 50 a use, so 120 give 2 and 20 are
    // left over.
    auto held = change({{200, 5}, {201, 5}, {100, 2}, {300, 120}, {301, 3}});
    goods.SyncGoods(&held);
    EXPECT_EQ(goods.getGoodsInfo(200)->getMaxUseCount(), 5) << "a chest without a key";
    EXPECT_EQ(goods.getGoodsInfo(201)->getMaxUseCount(), 2) << "a chest takes one key each";
    EXPECT_EQ(goods.getGoodsInfo(300)->getMaxUseCount(), 2) << "fifty seals make one use";
    EXPECT_TRUE(goods.getGoodsInfo(300)->canUse());
    EXPECT_EQ(goods.getGoodsInfo(301)->getMaxUseCount(), -1) << "a parameter without its second part";
    EXPECT_FALSE(goods.getGoodsInfo(301)->canUse());
    EXPECT_FALSE(goods.getGoodsInfo(100)->canUse()) << "cost goods are spent elsewhere";
}

TEST_F(Stores, TheManyUsesLabelFollowsTheMaximum) {
    auto& goods = GoodsManager::getInstance();
    engine::Node* holder = engine::Node::create("labels");
    auto* one = engine::Node::create("one", holder)->addComponent<engine::Text>();
    auto* many = engine::Node::create("many", holder)->addComponent<engine::Text>();
    struct Case {
        int cfg_id, held;
        const char* many_key;
    };
    // Goods of the bulk-use ids open a hundred at a time, other goods ten.
    auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Start and end are the same id, so the bulk range holds just 200, and 302 falls under the
    // rule of ten.
    global.THING_GUILD_BOX_START = global.THING_GUILD_BOX_END = 200;
    // Each pair sits on both sides of a limit: 9 and 10 for ordinary goods, 99 and 100 for bulk
    // goods. Below the limit the second button offers all that is held.
    const Case cases[] = {{302, 9, "USE_ALL_GOODS"},
                          {302, 10, "USE_GOODS_TEN_TIME"},
                          {200, 99, "USE_ALL_GOODS"},
                          {200, 100, "USE_GOODS_HUNDRED_TIME"}};
    for (const auto& c : cases) {
        auto held = change({{c.cfg_id, c.held}});
        goods.SyncGoods(&held);
        goods.getGoodsInfo(c.cfg_id)->setUseText(*one, *many);
        EXPECT_EQ(one->text(), Lang::get("USE_GOODS_ONE_TIME")) << c.cfg_id << " x" << c.held;
        EXPECT_EQ(many->text(), Lang::get(c.many_key)) << c.cfg_id << " x" << c.held;
    }
    // Twenty would be enough for ten uses, so the refusal comes from the kind of goods and not
    // from the count. The check on 302 relies on the 10 left by the second case above, since a
    // sync touches only the ids it names.
    auto fast = change({{303, 20}});
    goods.SyncGoods(&fast);
    EXPECT_FALSE(goods.getGoodsInfo(303)->canUseTenTime()) << "fast fight vouchers have no many-uses button";
    EXPECT_TRUE(goods.getGoodsInfo(302)->canUseTenTime());
}

TEST_F(Stores, ShardStacksStayTheSameItems) {
    auto& store = DebrisProxy::getInstance();
    ProtoMessage::MsgDebrisChangedResult result;
    auto* info = result.add_debris_infos();
    info->set_cfg_id(1001);
    info->set_count(29);
    store.SyncData(&result);
    ThingPtr stack = store.getDebrisInfo(1001);
    ASSERT_TRUE(stack);
    EXPECT_FALSE(store.ifHaveDebrisCanCompose(1001));
    // The info pointer still refers to the entry inside result, so this edits the same message
    // before it is sent again. Unlike goods, a shard stack is updated in place: the pointer taken
    // at 29 now reads 30.
    info->set_count(30);
    store.SyncData(&result);
    EXPECT_EQ(stack.get(), store.getDebrisInfo(1001).get());
    EXPECT_EQ(stack->count(), 30);
    EXPECT_TRUE(store.checkDebrisHave({}));
    // Selling takes the whole stack out of the store without setting its count to zero, so the
    // ThingPtr held here can still be read.
    store.onDebrisSell({1001});
    EXPECT_FALSE(store.getDebrisInfo(1001));
    EXPECT_EQ(stack->count(), 30) << "a handed-out stack is left as it was";
}

TEST_F(Stores, SellAllSellsWhatIsHeldAtTheTap) {
    auto& goods = GoodsManager::getInstance();
    auto held = change({{100, 5}});
    goods.SyncGoods(&held);
    auto* dialog = engine::Node::create("sell")->addComponent<DialogBagSellGoods>();
    // The dialog gets an object that says 5 and will not change. To answer 4, and then 0 once the
    // goods are deleted, sellAllCount() has to look up the current stock.
    dialog->setGoodsInfo(goods.getGoodsInfo(100));
    auto after_one = change({{100, 4}});
    goods.SyncGoods(&after_one);
    EXPECT_EQ(dialog->sellAllCount(), 4) << "not the 5 the dialog was opened with";
    auto gone = change({}, {100});
    goods.SyncGoods(&gone);
    EXPECT_EQ(dialog->sellAllCount(), 0);
}

// All four combinations are checked. The two mixed ones matter most: either would pass if the rule
// looked at one argument only or joined them with "or".
TEST(DebrisSale, SellsWithoutQuestionOnlyWhenBothKindsPass) {
    EXPECT_TRUE(debrisSellsWithoutQuestion(true, true));
    EXPECT_FALSE(debrisSellsWithoutQuestion(true, false));
    EXPECT_FALSE(debrisSellsWithoutQuestion(false, true)) << "an empty god-shard set must not wave hero shards through";
    EXPECT_FALSE(debrisSellsWithoutQuestion(false, false));
}

}  // namespace
