// The turntable's state: counts kept from every reply, the landing slot, the price of bought spins, the free
// red dot and the wheel's turn.

#include "Game/Summon/TurntableActionUtil.h"
#include "Game/Summon/TurntableProxy.h"
#include "WishLotteryKit.h"
#include "engine/core/Node.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using namespace lotterytest;

namespace {

// Records event codes in the order they arrive, so a test can compare the whole list and catch an
// extra event as well as a missing one. The turned() counter is the wheel's own end callback and
// stays apart from that list.
struct Bus : engine::Object {
    std::vector<int> seen;
    void info(const engine::Any&) { seen.push_back(TurntableProxy::TURNTABLE_INFOUPDATE); }
    void num(const engine::Any&) { seen.push_back(TurntableProxy::TURNTABLE_NUMUPDATE); }
    void reward(const engine::Any&) { seen.push_back(TurntableProxy::TURNTABLE_REWARD); }
    void turned() { ++turns; }
    int turns = 0;
};

class Turntable : public LotteryKit {
  protected:
    void SetUp() override {
        LotteryKit::SetUp();
        proxy.observer.attach(TurntableProxy::TURNTABLE_INFOUPDATE, {&bus, &Bus::info}, false);
        proxy.observer.attach(TurntableProxy::TURNTABLE_NUMUPDATE, {&bus, &Bus::num}, false);
        proxy.observer.attach(TurntableProxy::TURNTABLE_REWARD, {&bus, &Bus::reward}, false);
    }
    // Reads the dot from the manager that draws it, not from the proxy's count, so the link
    // between the two is tested too.
    bool freeDot() { return Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::WELFARE_TURNTABLE_FREE); }
    TurntableProxy& proxy = TurntableProxy::Instance();
    Bus bus;
};

TEST_F(Turntable, InitialisingLoadsThePricesAndTheSlotsOnce) {
    ProtoMessage::MsgTurntableInfoResult info;
    info.set_freecount(1);
    info.set_advcount(2);
    info.set_refreshtime(4000000000u);  // past the signed range: kept as the signed value
    for (int i = 1; i <= 8; ++i) info.add_infos()->set_cfg_id(i);
    reply("lobby/out/get_turntable_info", replybytes::success(info));
    TurntableProxy::Initialize();
    // The second call and the later LoadData(false) must both find the data already there; a
    // single request in the log proves it.
    TurntableProxy::Initialize();
    settle();
    proxy.LoadData(false);
    settle();
    EXPECT_EQ(sent("lobby/out/get_turntable_info").size(), 1u);
    EXPECT_EQ(proxy.infos.size(), 8u);
    EXPECT_EQ(proxy.freeCount, 1);
    // The bits are kept and read as signed: 4000000000 - 4294967296 = -294967296.
    EXPECT_EQ(proxy.lasttime, static_cast<int32_t>(4000000000u));
    // The highest price isn't in the reply; it comes from the price rows loaded by Initialize.
    EXPECT_EQ(proxy.max_coin, 150);
    EXPECT_EQ(bus.seen, std::vector<int>{TurntableProxy::TURNTABLE_INFOUPDATE});
    EXPECT_TRUE(freeDot());
}

TEST_F(Turntable, ASpinStoresItsSlotAndTheCountsAndClearsTheDot) {
    ProtoMessage::MsgTurntableRewardResult spin;
    // The reply leaves its free count unset, which reads as 0, and that is what keeps the free dot
    // off below.
    spin.set_reward_cfgid(8);
    spin.set_advcount(2);
    reply("lobby/out/receive_turntable_reward", replybytes::success(spin));
    TurntableCommand::Instance().RequestReceiveTurntableReward();
    settle();
    EXPECT_EQ(proxy.now_cfgid, 8);
    EXPECT_EQ(proxy.landingSlot(), 7);
    // A spin fires the reward event alone, although its reply also carries counts.
    EXPECT_EQ(bus.seen, std::vector<int>{TurntableProxy::TURNTABLE_REWARD});
    EXPECT_FALSE(freeDot());

    ProtoMessage::MsgTurntableCountResult bought;
    bought.set_buynum(3);
    bought.set_advcount(1);
    reply("lobby/out/buy_turntable_num", replybytes::success(bought));
    proxy.BuyTurntablenum(3);
    settle();
    ASSERT_EQ(sent("lobby/out/buy_turntable_num").size(), 1u);
    EXPECT_NE(sent("lobby/out/buy_turntable_num")[0].find("count=3"), std::string::npos);
    EXPECT_EQ(proxy.buy_num, 3);
    EXPECT_EQ(bus.seen.back(), TurntableProxy::TURNTABLE_NUMUPDATE);
}

TEST_F(Turntable, LandingSlotsAndAngles) {
    // The pairs fit (id - 1) % 8, so ids past the eighth wrap round: 9 gives 8 % 8 = 0 and 16
    // gives 15 % 8 = 7.
    for (auto [cfg, slot] : {std::pair{1, 0}, {3, 2}, {8, 7}, {9, 0}, {16, 7}}) {
        proxy.now_cfgid = cfg;
        EXPECT_EQ(proxy.landingSlot(), slot) << cfg;
    }
    EXPECT_FLOAT_EQ(TurntableActionUtil::targetAngle(0), -3600.0f);
    // Ten full turns are -3600, and each slot adds another -45: 7 * 45 = 315, so -3915.
    EXPECT_FLOAT_EQ(TurntableActionUtil::targetAngle(7), -3915.0f);
}

TEST_F(Turntable, BoughtSpinsCostTheirRowsThenTheHighestPrice) {
    proxy.coindic = {{1, 10}, {2, 20}, {3, 50}};
    proxy.max_coin = 50;
    proxy.buy_num = 1;
    // One spin is already bought, so the next three are numbers 2, 3 and 4. The first two have
    // rows, 20 and 50; number 4 has none and costs max_coin, 120 in all.
    EXPECT_EQ(proxy.GetcoinCost(3), 20 + 50 + 50);
    EXPECT_EQ(proxy.GetcoinCost(0), 0);
    // With nothing bought yet, pricing starts at row 1.
    proxy.buy_num = 0;
    EXPECT_EQ(proxy.GetcoinCost(1), 10);
}

TEST_F(Turntable, EverySpinTurnsTenTimesFromTheAngleWithinOneTurn) {
    engine::Node& wheel = *engine::Node::create("wheel");
    TurntableActionUtil::Instance().Play(&wheel, 1, {&bus, &Bus::turned});
    uitest::frames(60 * 7);
    EXPECT_EQ(bus.turns, 1);
    EXPECT_NEAR(wheel.localEuler().z, -3645.0f, 0.01f);
    // The wheel rests at -3645, the very angle this spin aims for. It must first be brought back
    // within one turn, to -45, or it would have no way to go and would stand still.
    TurntableActionUtil::Instance().Play(&wheel, 1, {&bus, &Bus::turned});
    uitest::frames(60 * 3);
    EXPECT_LT(wheel.localEuler().z, -1000.0f) << "halfway through the second spin the wheel is still turning far";
    uitest::frames(60 * 4);
    EXPECT_EQ(bus.turns, 2);
    EXPECT_NEAR(wheel.localEuler().z, -3645.0f, 0.01f);
}

}  // namespace
