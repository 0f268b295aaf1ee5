// Campaign progress: the stage and price tables, which stages count as passed, and the map the campaign shows.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/DungeonMapConfig.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/User.h"
#include "UserProtocol.pb.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/ui/text/Lang.h"

namespace {

// Map 2's rows stand as 13, 11, 12, so file order and id order give different answers for its list
// and its last stage. Map 3 has no row, 31 is both the last row and the highest id, and 29 and 99
// are used below as ids that no row carries.
constexpr const char* kStages =
    "dungeon_id,boss,normal,armor_rate,bg_path,name,map_id\n"
    "1,101,1|2,10,bg1,STAGE_1,1\n"
    "2,102,1|2,10,bg1,STAGE_2,1\n"
    "13,113,3,25,bg2,STAGE_13,2\n"
    "11,111,3,25,bg2,STAGE_11,2\n"
    "12,112,3,25,bg2,STAGE_12,2\n"
    "30,130,4,25,bg4,STAGE_30,4\n"
    "31,131,4,25,bg4,STAGE_31,4\n";

// DungeonManager is a singleton bound once per fixture as holder, so the stage and map one test
// sets can still be there for the next. Each test whose result depends on the current stage
// therefore sets it first, directly or through a user info reply.
class Campaign : public ::testing::Test {
  protected:
    // The tables go into the content and are written before the asset manager is initialised, and
    // no config is read until both are done.
    void SetUp() override {
        content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon.csv", kStages);
        content.text("Assets/GameRes/Dat/cfg/cfg_fast_fight_cost.csv", "count,cost\n1,0\n2,20\n3,50\n");
        content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_map_const.csv", "max_map_id,max_area_id\n4,2\n");
        content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon_map.csv",
                     "id,name,bg,guide,swipe\n1,MAP_1,bg_m1,0,0\n2,MAP_2,bg_m2,5,1\n");
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        // The reader ignores which table is asked for and knows the single key STAGE_1. The other
        // names in the tables have no text, which is how the tests reach the fallback to the key.
        LangBase::setTableReader([](const std::string&) { return LangBase::Rows{{"STAGE_1", "Green Gate"}}; });
        // The user id is the prefix of the stored map's key, hence "7CUR_MAP_ID" in the map test.
        User::uid = "7";
    }
    testcontent::Content content;
    DungeonManager& holder = DungeonManager::getInstance();
};

TEST_F(Campaign, StageTableListsEachMapInFileOrder) {
    auto& stages = DungeonConfigManager::getInstance();
    EXPECT_EQ(stages.GetDungeonIdList(2), (std::vector<int>{13, 11, 12}));
    EXPECT_EQ(stages.GetMapLastDungeonId(2), 12) << "the last row of the map, not the highest id";
    // The index counts from 1 in file order: 13 comes first and gets 1, 11 gets 2 and 12 gets 3.
    EXPECT_EQ(DungeonConfig::Get(13)->index_in_map, 1);
    EXPECT_EQ(DungeonConfig::Get(12)->index_in_map, 3);
    // A map without stages gives an empty list and -1 as its last stage, so a caller has to test
    // for -1 before using the result as an id.
    EXPECT_TRUE(stages.GetDungeonIdList(3).empty());
    EXPECT_EQ(stages.GetMapLastDungeonId(3), -1);
    EXPECT_EQ(stages.GetMapId(31), 4);
    EXPECT_EQ(stages.GetMapId(99), 1) << "an unlisted stage sits in the first map";
    EXPECT_EQ(DungeonConfig::Get(1)->normal_monster_npc_id_list, (std::vector<int>{1, 2}));
    EXPECT_EQ(DungeonConfig::Get(1)->name(), "Green Gate");
    EXPECT_EQ(DungeonConfig::Get(1)->name(), "Green Gate") << "a second read keeps the localised text";
    EXPECT_EQ(DungeonConfig::Get(2)->name(), "STAGE_2") << "a key without a text stays the key";
}

TEST_F(Campaign, MapTablesReadTheirColumns) {
    EXPECT_EQ(MapConstConfig::Instance().max_map_id, 4);
    EXPECT_EQ(MapConstConfig::Instance().max_area_id, 2);
    auto second = DungeonMapConfig::Get(2);
    EXPECT_EQ(second->switch_opr_guide_id, 5);
    EXPECT_TRUE(second->need_swipe_guide);
    EXPECT_EQ(second->name(), "MAP_2");
}

TEST_F(Campaign, NextFastFightPriceFollowsTheCountAndStopsAtTheLastRow) {
    struct Case {
        int count;
        int cost;
    };
    // The price is that of the next fast fight, so the row looked up is count + 1: count 0 reads
    // row 1 (free), count 1 row 2 (20), count 2 row 3 (50). Count 7 would need row 8 and stays on
    // the last row's 50.
    for (Case c : {Case{0, 0}, Case{1, 20}, Case{2, 50}, Case{7, 50}}) {
        EXPECT_EQ(FastFightCostConfigManager::getInstance().getConfigByCurrentCount(c.count)->cost, c.cost) << c.count;
    }
    int announced = 0;
    struct Listener : engine::Object {
        int* seen;
        void on(const engine::Any&) { ++*seen; }
    } listener;
    listener.seen = &announced;
    // Both subscriptions raise the same counter, and both must be in place before the reply is
    // handed over, because the change is announced while it is processed.
    holder.observer().attach(DungeonManager::OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE, {&listener, &Listener::on}, false);
    // The main menu's battle button hears it on the global bus.
    Observer::getInstance().attach(ObserverCode::FAST_FIGHT_COUNT_CHANGE, {&listener, &Listener::on}, false);
    ProtoMessage::MsgLobbyUserInfoResult info;
    info.mutable_dungeon_info()->set_cur_max_dungeon_id(12);
    info.mutable_dungeon_info()->set_fast_fight_chance_count(1);
    info.mutable_dungeon_info()->mutable_offline_award()->set_coin_per_min(40);
    holder.OnUserInfoResult(info);
    EXPECT_EQ(holder.fast_fight_cost(), 20);
    EXPECT_EQ(holder.offline_award_per_min.coin_per_min(), 40);
    EXPECT_EQ(announced, 2) << "once on each bus";
}

TEST_F(Campaign, OnlyStagesBelowTheCurrentOneArePassedUntilTheCampaignEnds) {
    // Passing is a comparison of ids, not a table lookup: 29 has no row and still counts as passed
    // below 30, as do 0 and -5.
    holder.set_cur_max_dungeon_id(30);
    EXPECT_TRUE(holder.IsUnlock(0));
    EXPECT_TRUE(holder.IsUnlock(-5));
    EXPECT_TRUE(holder.IsUnlock(29));
    EXPECT_FALSE(holder.IsUnlock(30)) << "the current stage is not passed even with its boss beaten";
    // 31 is the last stage in the table, so the comparison no longer applies and even 500, which
    // has no row, counts as passed.
    holder.set_cur_max_dungeon_id(31);
    EXPECT_TRUE(holder.IsUnlock(31)) << "no stage after the last: everything is passed";
    EXPECT_TRUE(holder.IsUnlock(500));
}

TEST_F(Campaign, ShownMapNeverRunsAheadOfTheHighestAndMovesOnlyOnEnteringIt) {
    Tavrel::LocalData::getInstance().setInt("7CUR_MAP_ID", 5);
    holder.set_cur_max_dungeon_id(30);
    // The highest map follows from the current stage: stage 30 lies on map 4.
    EXPECT_EQ(holder.cur_max_map_id(), 4);
    EXPECT_EQ(holder.cur_map_id(), 4) << "a stored map beyond the highest reads as the highest";
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("7CUR_MAP_ID"), 5) << "reading does not rewrite the key";

    // Setting the map writes it through to local storage, while the getter above only limited the
    // value it returned.
    holder.set_cur_map_id(2);
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("7CUR_MAP_ID"), 2);
    EXPECT_FALSE(holder.IfHasEnteredMaxMap());
    holder.OnEnterMap(3);
    EXPECT_EQ(holder.cur_map_id(), 2) << "only the highest map can be entered";
    holder.OnEnterMap(4);
    EXPECT_EQ(holder.cur_map_id(), 4);
    EXPECT_TRUE(holder.IfHasEnteredMaxMap());
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("7CUR_MAP_ID"), 4);
}

TEST_F(Campaign, FastFightWithoutAStageRowRunsNothing) {
    // Stage 99 has no row, so neither entry point may run the continuation it is given.
    holder.set_cur_max_dungeon_id(99);
    bool ran = false;
    struct Owner : engine::Object {
    } owner;
    DungeonManager::CheckFastFightArmorDrop(7200, {&owner, [&ran] { ran = true; }});
    EXPECT_FALSE(ran);
    checkFastFightGoods(7200, {&owner, [&ran] { ran = true; }});
    EXPECT_FALSE(ran) << "fast-fight goods from the bag go through the campaign's check";
}

}  // namespace
