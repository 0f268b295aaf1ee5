// The egg machine's state: the open period, the turns left, the reset push and the discounted gold price.

#include "Game/Item/GoodsManager.h"
#include "Game/Summon/EggMachineManager.h"
#include "GoodsProtocol.pb.h"
#include "WishLotteryKit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"

using namespace lotterytest;

namespace {

// The names give the share still paid: kSeventy turns 1000 into 700, and kHalf turns 301 into 151
// after rounding up.
constexpr int kHalf = 3100001, kSeventy = 3100002, kEighty = 3100003;

// Reports a goods count the way a server message would, through SyncGoods. A count of 0 means the
// goods are no longer held.
void hold(int goods_id, int count) {
    ProtoMessage::MsgCoreGoodsChangedResult goods;
    auto* info = goods.add_goods_infos();
    info->set_cfg_id(goods_id);
    info->set_count(count);
    GoodsManager::getInstance().SyncGoods(&goods);
}

class EggMachine : public LotteryKit {
  protected:
    // The manager is a singleton, and the helpers below write its fields directly, so a test can
    // set up a state without any request.
    EggMachineManager& manager = EggMachineManager::Instance();
    void open(int from, int to, int limit) {
        ProtoMessage::MsgEggMachineGlobalConfig config;
        config.set_is_open(true);
        config.set_open_time(from);
        config.set_end_time(to);
        config.set_every_day_limit_count(limit);
        manager.global_config = config;
    }
    // Replaces the whole turn state, so the manager now knows how many turns are used, which
    // CanHandle needs besides an open period.
    void used(int turns) {
        ProtoMessage::MsgEggMachineInfo info;
        info.set_use_num(turns);
        manager.info = info;
    }
};

TEST_F(EggMachine, TheDiscountedPriceRoundsUp) {
    struct Case {
        int chosen, cost, price;
    } cases[] = {
        {0, 1000, 1000},        // nothing chosen
        {kEighty, 2801, 2241},  // 2240.8
        {kHalf, 301, 151},      // 150.5
        {kSeventy, 1000, 700},  // whole
        {9999999, 500, 500},    // a goods without a discount row
    };
    // No goods are held here, so the price depends on the chosen id alone. Dropping a choice that
    // is not held is the work of UpdateChooseGoods.
    for (const auto& c : cases) {
        manager.choose_discount_goods = c.chosen;
        EXPECT_EQ(manager.GetEndDiscountGoldCount(c.cost), c.price) << c.chosen << " on " << c.cost;
    }
}

TEST_F(EggMachine, AChoiceNoLongerHeldIsDropped) {
    hold(kSeventy, 1);
    manager.choose_discount_goods = kSeventy;
    manager.UpdateChooseGoods();
    EXPECT_EQ(manager.choose_discount_goods, kSeventy);
    // The choice itself is not touched by this sync. It goes back to 0 in the UpdateChooseGoods
    // call that follows, and the price is then the full 1000 again.
    hold(kSeventy, 0);
    manager.UpdateChooseGoods();
    EXPECT_EQ(manager.choose_discount_goods, 0);
    EXPECT_EQ(manager.GetEndDiscountGoldCount(1000), 1000);
}

TEST_F(EggMachine, OpenIncludesBothEndsAndTurnsStopAtTheDailyLimit) {
    const int now = Tavrel::TimeUtil::now();
    EXPECT_FALSE(manager.IsOpen()) << "no config yet";
    // The period ends at this very second, which still counts as open.
    open(now - 10, now, 3);
    EXPECT_TRUE(manager.IsOpen());
    EXPECT_FALSE(manager.CanHandle()) << "turns not known yet";
    used(2);
    // Two of three turns are used, so one is left; at three used the limit is reached.
    EXPECT_TRUE(manager.CanHandle());
    used(3);
    EXPECT_FALSE(manager.CanHandle());
    open(now + 1, now + 10, 3);
    EXPECT_FALSE(manager.IsOpen());
}

TEST_F(EggMachine, ARefusedConfigIsIgnoredAndTheResetPushReplacesTheTurnsQuietly) {
    ProtoMessage::MsgEggMachineGlobalConfigResult refused_config;
    // The reply itself arrives as a success and even carries an open config. The result code
    // inside it is what makes the manager leave the config unset.
    refused_config.set_result_code(17);
    refused_config.mutable_config()->set_is_open(true);
    reply("lobby/out/get_egg_machine_config", replybytes::success(refused_config));
    ProtoMessage::MsgEggMachineInfo info;
    info.set_use_num(2);
    reply("lobby/out/get_egg_machine_info", replybytes::success(info));
    manager.Initialize();
    manager.Initialize();
    settle();
    EXPECT_EQ(sent("lobby/out/get_egg_machine_config").size(), 1u) << "initialised once";
    EXPECT_FALSE(manager.global_config.has_value());
    ASSERT_TRUE(manager.info.has_value());
    EXPECT_EQ(manager.info->use_num(), 2);

    ProtoMessage::MsgEggMachineInfo reset;
    reset.set_use_num(0);
    auto packet = Tavrel::NetData::pop(ServerShared::ProcDefination::DEV_RESET_EGG_MACHINE);
    packet->writeString(Tavrel::NetUtil::parseToHttpStr(reset));
    // Writing and reading share the packet, so the read offset goes back to the start before the
    // handler takes the string out.
    packet->resetReadOffset();
    manager._OnRefreshInfo(*packet);
    EXPECT_EQ(manager.info->use_num(), 0);
}

TEST_F(EggMachine, AConfigReplyWithoutItsConfigurationLeavesNone) {
    ProtoMessage::MsgEggMachineGlobalConfigResult bare;
    bare.set_result_code(1);
    reply("lobby/out/get_egg_machine_config", replybytes::success(bare));
    // An open config is put in first, with a very wide period, so the test shows that the bare
    // reply clears it and not merely that none was there.
    open(0, 2'000'000'000, 3);
    manager.RequestGlobalConfig();
    settle();
    EXPECT_FALSE(manager.global_config.has_value());
    EXPECT_FALSE(manager.IsOpen());
}

TEST_F(EggMachine, AUseReplyWithoutTheStateLeavesTheMachineUnusable) {
    const int now = Tavrel::TimeUtil::now();
    open(now - 10, now + 10, 3);
    used(0);
    ASSERT_TRUE(manager.CanHandle());
    ProtoMessage::MsgEggMachineHandleResult stateless;
    // The award is set but the info is left out, so the reply says what was won and not how many
    // turns are used.
    stateless.set_award("3:3100001:1");
    reply("lobby/out/egg_machine_handle", replybytes::success(stateless));
    std::string award;
    engine::Object owner;
    // The callback writes to a local by reference and is tied to the owner. Both stay in scope
    // until settle has delivered the answer.
    manager.Handle({&owner, [&](const std::string& a) { award = a; }});
    settle();
    EXPECT_EQ(award, "3:3100001:1");
    // No turn had been used out of three, so the limit is not the cause: the old turn state is
    // gone after the reply.
    EXPECT_FALSE(manager.CanHandle()) << "until the next info reply";
}

}  // namespace
