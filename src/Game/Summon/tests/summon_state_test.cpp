/*
 * Checks the rules behind summoning by feeding server replies to the managers and reading the
 * resulting state back. The fixture first loads a small configuration into SummonConfigManager; a
 * test then sends place states through SummonProxy and, where tickets matter, goods through
 * GoodsManager. The places the proxy returns combine all three, so the configuration has to be in
 * before the states. The managers are shared instances and not members of a test, so each test
 * sets the values it depends on. The colour mappings at the end are plain lookups and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "GoodsProtocol.pb.h"
#include "SummonTestWorld.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/RecordingHost.h"

using ProtoMessage::MsgSummonConfigResult;
using ProtoMessage::MsgSummonInfoResult;
using ServerShared::SummonPlaceID;

namespace {

constexpr int32_t kTicket = 3000005, kPreTicket = 3000004;

// The opening window reaches 100 seconds to either side of now, so the place is open for the whole
// test. All places share kTicket as their cost ticket, and the gold prices are filled in even
// where gold is not allowed.
ProtoMessage::MsgSummonPlaceConfigInfo place(int32_t id, bool gold = false) {
    ProtoMessage::MsgSummonPlaceConfigInfo config;
    config.set_place_id(id);
    config.set_is_open(true);
    config.set_start_time(Tavrel::TimeUtil::now() - 100);
    config.set_end_time(Tavrel::TimeUtil::now() + 100);
    config.set_cost_goods_id(kTicket);
    config.set_cost_goods_one(1);
    config.set_cost_goods_ten(10);
    config.set_can_use_gold(gold);
    config.set_cost_gold_one(50);
    config.set_cost_gold_ten(450);
    config.set_need_level(5);
    return config;
}

void addWeight(MsgSummonConfigResult& msg, int32_t cfg_id, int32_t place_id, int32_t type, int32_t weight) {
    auto* row = msg.add_config_weights();
    row->set_cfg_id(cfg_id);
    row->set_place(place_id);
    row->set_type(type);
    row->set_weight(weight);
}

void addFloor(MsgSummonConfigResult& msg, int32_t type, int32_t floor) {
    auto* row = msg.add_config_floors();
    row->set_reward_type(type);
    row->set_count_floors(floor);
}

void holdGoods(std::initializer_list<std::pair<int, int>> goods) {
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
    for (auto [id, count] : goods) {
        auto* info = list.Add();
        info->set_cfg_id(id);
        info->set_count(count);
    }
    GoodsManager::getInstance().onGoodsList(list);
}

// With the defaults a place has no free pull, so tickets alone decide what it costs.
ProtoMessage::MsgSummonInfo state(int32_t place_id, int32_t free_count = 0, int32_t next_free = 0) {
    ProtoMessage::MsgSummonInfo info;
    info.set_summon_place(place_id);
    info.set_summon_free_count(free_count);
    info.set_next_free_time(next_free);
    return info;
}

class SummonState : public summontest::SummonWorld {
  protected:
    void SetUp() override {
        SummonWorld::SetUp();
        MsgSummonConfigResult config;
        *config.add_config_places() = place(1);
        *config.add_config_places() = place(6, true);
        // Place 7 is the only one with a second ticket, tried when the cost ticket does not cover
        // the pulls.
        auto pre = place(7);
        pre.set_pre_cost_goods_id(kPreTicket);
        *config.add_config_places() = pre;
        // The types run 12, 9, 12, so a list sorted or grouped by type would not keep the order
        // 101, 102, 103 and the test would notice.
        addWeight(config, 101, 1, 12, 30);
        addWeight(config, 102, 1, 9, 50);
        addWeight(config, 103, 1, 12, 20);
        addFloor(config, 11, 10);
        // The repeated type is deliberate: GetCountFloors(11) has to stay at 10.
        addFloor(config, 11, 99);
        SummonConfigManager::FromMsg(config);
    }
    RecordingHost host;
    SummonProxy& proxy = SummonProxy::getInstance();
};

TEST_F(SummonState, ConfigurationKeepsReplyOrderAndTheFirstFloorOfAType) {
    auto list = SummonConfigManager::GetWeightConfigListByPlaceId(1);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->cfg_id(), 101);
    EXPECT_EQ((*list)[2]->cfg_id(), 103);
    // A place without weight rows gives null and not an empty list, so callers have to check
    // before they walk it.
    EXPECT_FALSE(SummonConfigManager::GetWeightConfigListByPlaceId(6));
    EXPECT_EQ(SummonConfigManager::GetCountFloors(11), 10) << "a repeated floor row: the first wins";
    // An integer argument is a reward type, a SummonPlaceID is first turned into the reward type
    // of that place. Without a row for the type the answer is 0.
    EXPECT_EQ(SummonConfigManager::GetCountFloors(SummonPlaceID::PLACE_ID_1), 10) << "place 1 uses type 11";
    EXPECT_EQ(SummonConfigManager::GetCountFloors(SummonPlaceID::PLACE_ID_3), 0) << "no row of type 13";
    EXPECT_EQ(SummonConfigManager::GetCountFloors(SummonPlaceID::PLACE_ID_RELIC), 0);
}

TEST_F(SummonState, APlaceKeepsItsRowsAcrossAConfigurationReload) {
    MsgSummonInfoResult reply;
    auto info = state(1);
    // A wish is written as type:cfg_id, and the place files the row under the type: 12 leads to
    // row 101.
    info.set_wish_type("12:101");
    *reply.add_summon_info_list() = info;
    proxy.UpdateSummonPlaceInfo(reply);
    SummonPlaceInfo& held = proxy.GetSummonPlaceInfo(1);
    ASSERT_TRUE(held.config);
    // An empty reply clears the manager's tables. The place and its wishes must keep their rows
    // alive by themselves, or the references read below would point at rows that are gone.
    SummonConfigManager::FromMsg(MsgSummonConfigResult{});
    EXPECT_FALSE(SummonConfigManager::GetConfigPlace(1));
    ASSERT_TRUE(held.config) << "the place still holds the row it was given";
    EXPECT_EQ(held.config->cost_goods_id(), kTicket);
    ASSERT_EQ(held.dic_wish_type.size(), 1u);
    EXPECT_EQ(held.dic_wish_type.at(12)->cfg_id(), 101);
}

TEST_F(SummonState, WishTextSkipsPairsThatDoNotParseOrNameUnknownRows) {
    MsgSummonInfoResult reply;
    auto info = state(1);
    // Only 12:103 survives: x is no number, 999 is no known row, and the last piece has no colon.
    // A bad piece is skipped without stopping the ones after it.
    info.set_wish_type("x:101|9:999|12:103|broken");
    *reply.add_summon_info_list() = info;
    proxy.UpdateSummonPlaceInfo(reply);
    const auto& wishes = proxy.GetSummonPlaceInfo(1).dic_wish_type;
    ASSERT_EQ(wishes.size(), 1u);
    EXPECT_EQ(wishes.at(12)->cfg_id(), 103);
}

TEST_F(SummonState, TicketChoiceComparesHeldTicketsWithThePullCount) {
    MsgSummonInfoResult reply;
    *reply.add_summon_info_list() = state(7);
    proxy.UpdateSummonPlaceInfo(reply);
    SummonPlaceInfo& place7 = proxy.GetSummonPlaceInfo(7);
    holdGoods({{kPreTicket, 3}});
    EXPECT_EQ(place7.GetBuyGoodsId(1), kPreTicket);
    // When neither ticket covers the pulls the cost ticket is named, even with none held. The
    // shortfall is then counted in that ticket: 10 - 0 = 10.
    EXPECT_EQ(place7.GetBuyGoodsId(10), kTicket) << "3 pre-cost tickets do not cover ten";
    EXPECT_EQ(place7.NeedBuyGoodsCount(1), 0);
    EXPECT_EQ(place7.NeedBuyGoodsCount(10), 10);
    // One cost ticket covers a single pull, so it goes ahead of the three pre-cost ones.
    holdGoods({{kPreTicket, 3}, {kTicket, 1}});
    EXPECT_EQ(place7.GetBuyGoodsId(1), kTicket) << "the cost ticket first";

    SummonPlaceInfo& unknown = proxy.GetSummonPlaceInfo(4242);
    EXPECT_FALSE(unknown.config) << "asking creates a place without configuration";
    EXPECT_EQ(unknown.GetBuyGoodsId(1), 0);
    // With no configuration there is no price to go by, and the shortfall comes out as the pull
    // count itself.
    EXPECT_EQ(unknown.NeedBuyGoodsCount(10), 10);
    EXPECT_FALSE(unknown.IfOpen());
    EXPECT_FALSE(proxy.IsPlaceOneUnlock(4242));
    EXPECT_TRUE(proxy.IsPlaceOneUnlock(0));
}

TEST_F(SummonState, AFreePullCoversOnlyASinglePull) {
    MsgSummonInfoResult reply;
    *reply.add_summon_info_list() = state(1, 1, Tavrel::TimeUtil::now() - 5);
    proxy.UpdateSummonPlaceInfo(reply);
    holdGoods({{kTicket, 4}});
    SummonPlaceInfo& place1 = proxy.GetSummonPlaceInfo(1);
    EXPECT_TRUE(place1.FreeReady());
    EXPECT_EQ(place1.NeedBuyGoodsCount(1), 0);
    // The free pull takes nothing off a ten pull: 10 - 4 held = 6 to buy.
    EXPECT_EQ(place1.NeedBuyGoodsCount(10), 6) << "ten pulls are priced at the ten price against held tickets";

    *reply.mutable_summon_info_list(0) = state(1, 1, Tavrel::TimeUtil::now() + 1);
    // The update changes the place in place, so the reference taken before it shows the new state.
    proxy.UpdateSummonPlaceInfo(reply);
    EXPECT_FALSE(place1.FreeReady()) << "one second early";
    EXPECT_EQ(place1.NeedBuyGoodsCount(1), 0) << "held tickets pay";
}

TEST_F(SummonState, UnlockByReachedPlaceOrLevelAndTheMarkNeverFalls) {
    User::level = 3;
    MsgSummonInfoResult reply;
    reply.set_max_place_id(7);
    proxy.UpdateSummonPlaceInfo(reply);
    // A lower mark arriving later is ignored: the highest place reached stays 7.
    reply.set_max_place_id(2);
    proxy.UpdateSummonPlaceInfo(reply);
    EXPECT_EQ(proxy.max_place_id, 7);
    // Level 3 is far below 50, but place 6 is within the reached 7. Place 11 is not, so it needs
    // the level: 50 fails and 3 passes. Id 0 would pass by reached place, yet level 3 against 4
    // keeps it locked.
    EXPECT_TRUE(proxy.IsUnlock(6, 50));
    EXPECT_FALSE(proxy.IsUnlock(11, 50));
    EXPECT_TRUE(proxy.IsUnlock(11, 3));
    EXPECT_FALSE(proxy.IsUnlock(0, 4)) << "id 0 goes by level";
}

TEST_F(SummonState, TwoPlacesReachingZeroInOneSecondFireTheFreeTimeEventOnce) {
    MsgSummonInfoResult reply;
    const int32_t now = Tavrel::TimeUtil::now();
    *reply.add_summon_info_list() = state(1, 1, now + 2);
    *reply.add_summon_info_list() = state(6, 1, now + 2);
    *reply.add_summon_info_list() = state(7, 1, now + 3);
    proxy.UpdateSummonPlaceInfo(reply);
    struct Counter : engine::Object {
        int fired = 0;
        void on(const engine::Any&) { ++fired; }
    } counter;
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_FREE_TIME, {&counter, &Counter::on}, false);
    // Each call counts the places down by one second, with no waiting. The remaining times go 2,
    // 2, 3, then 1, 1, 2, then 0, 0, 1, then 0, 0, 0, so the event falls on the second and third
    // calls.
    proxy._UpdateTime();
    EXPECT_EQ(counter.fired, 0);
    proxy._UpdateTime();
    EXPECT_EQ(counter.fired, 1) << "places 1 and 6 reach 0 together";
    proxy._UpdateTime();
    EXPECT_EQ(counter.fired, 2) << "place 7";
    proxy._UpdateTime();
    EXPECT_EQ(counter.fired, 2) << "places at 0 are left alone";
}

TEST(SummonColours, QualityLevelsAndRelicQualitiesMapToPillarColours) {
    using ServerShared::HeroQualityLevel;
    using ServerShared::QualityType;
    using ServerShared::SummonQualityColor;
    // Each level shares its colour with its plus form. UR has no colour of its own and gets the
    // same one as N.
    const std::pair<HeroQualityLevel, SummonQualityColor> heroes[] = {
        {HeroQualityLevel::N, SummonQualityColor::LAN},         {HeroQualityLevel::R, SummonQualityColor::ZI},
        {HeroQualityLevel::R_PLUS, SummonQualityColor::ZI},     {HeroQualityLevel::SR, SummonQualityColor::HUANG},
        {HeroQualityLevel::SR_PLUS, SummonQualityColor::HUANG}, {HeroQualityLevel::SSR, SummonQualityColor::HONG},
        {HeroQualityLevel::SSR_PLUS, SummonQualityColor::HONG}, {HeroQualityLevel::UR, SummonQualityColor::LAN}};
    for (auto [level, color] : heroes)
        EXPECT_EQ(SummonProxy::GetColorByHeroQualityLevel(level), color) << static_cast<int>(level);
    EXPECT_EQ(SummonProxy::GetColorByRelicQuality(QualityType::BLUE), SummonQualityColor::LAN);
    EXPECT_EQ(SummonProxy::GetColorByRelicQuality(QualityType::PURPLE), SummonQualityColor::ZI);
    EXPECT_EQ(SummonProxy::GetColorByRelicQuality(QualityType::ORANGE), SummonQualityColor::HUANG);
    EXPECT_EQ(SummonProxy::GetColorByRelicQuality(QualityType::RED), SummonQualityColor::HONG);
    EXPECT_EQ(SummonProxy::GetQualityLevelStr(SummonPlaceID::PLACE_ID_3), "SR+");
    EXPECT_EQ(SummonProxy::GetQualityLevelStr(SummonPlaceID::PLACE_ID_RELIC), "");
}

}  // namespace
