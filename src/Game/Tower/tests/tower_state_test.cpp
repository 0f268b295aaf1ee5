// The towers' state over small tables: layers and lineups as the replies leave them, the layer records by type,
// the countdown text, the profession towers' week days, fights left and red dots, and the local refusals of the
// sweep and the stone purchase.

#include <gtest/gtest.h>

#include <optional>

#include "Game/Player/User.h"
#include "Game/Tower/ProfressionTowerProxy.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ProtoMessage::MsgSkyTowerLayerRecordResult;

// 1800000000 is a Friday, 08:00 on the server's clock.
constexpr int32_t kFriday = 1800000000;

// Replies are handed straight to the two proxies, and refusals are read from the toasts collected
// here. SetUp fixes the tables, the server clock, the player's level and the VIP experience,
// because the open days, the purchase allowance and the red dots depend on them.
class Towers : public ::testing::Test {
  protected:
    std::optional<testcontent::LooseTables> tables;
    SkyTowerProxy& towers = SkyTowerProxy::getInstance();
    ProfressionTowerProxy& settings = ProfressionTowerProxy::getInstance();
    std::vector<std::string> toasts;

    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        tables.emplace("tower");
        // The two entries open at different levels, 10 and 20. A player of level 12 passes the
        // first and fails the second, which the profession tower test relies on.
        tables->table("cfg/cfg_level_open", "id,level,need_level_desc_lang\n13,10,\n43,20,\n");
        // VIP level 0 allows 5 sky stone purchases, the allowance that the purchase test counts
        // against.
        tables->table(
            "cfg/cfg_vip",
            "level,vip_exp,fast_fight_buy_count,boss_fight_buy_count,gold_coin_buy_count,shop_mys_adv_item_count,"
            "hero_train_type_open,hero_adventure_count,skip_battle,world_guild_boss_auto_join,sky_stone_buy_count,"
            "trial_count\n0,0,1,0,2,0,0,1,0,0,5,1\n");
        // The soldier tower has three layers, so layer 3 is its top. The red dot test depends on
        // that number.
        tables->table("cfg/profession_tower/cfg_soldier_tower_info",
                      "layer,reward_first,normal_monster_npc_id_list,max_round,desc\n1,1:1:10,1,15,D\n2,1:1:20,1,15,D\n"
                      "3,1:1:30,1,15,D\n");
        tables->table("cfg/profession_tower/cfg_archer_tower_info",
                      "layer,reward_first,normal_monster_npc_id_list,max_round,desc\n1,1:1:10,1,15,D\n");
        tables->table("cfg/profession_tower/cfg_wizard_tower_info",
                      "layer,reward_first,normal_monster_npc_id_list,max_round,desc\n1,1:1:10,1,15,D\n");
        // Open days are judged by the server's clock. Fixing it to a Friday keeps the results the
        // same on whatever day the tests run.
        Tavrel::TimeUtil::onServerTime({kFriday, 0, 0, 0});
        // Level 30 is above both opening levels, so a test that wants a locked tower has to lower
        // it itself.
        User::level = 30;
        User::vip_exp = 0;
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The observer set in SetUp captures this fixture, which is destroyed after each test. Left in
    // place, it would write into a dead vector on the next toast.
    void TearDown() override { Prompt::observeToasts({}); }
    static ProtoMessage::MsgSkyTowerLayerRecord record(int32_t layer, int32_t type, const std::string& name) {
        ProtoMessage::MsgSkyTowerLayerRecord r;
        r.set_layer(layer);
        r.set_type(type);
        r.set_name(name);
        return r;
    }
    // Sends a configuration for one tower through the handler of the server's reply. The days are
    // numbers joined by bars, and max_num is the number of fights allowed.
    void configure(TowerType tower, const std::string& days, int32_t max_num) {
        ProtoMessage::MsgProfressionTowerConfigResult result;
        auto* config = result.add_configs();
        config->set_type(static_cast<int32_t>(tower));
        config->set_week_time(days);
        config->set_max_num(max_num);
        settings.OnGetProfressionConfig(result);
    }
    // The last argument counts the fights already made, not the fights left: 3 made with a maximum
    // of 5 leaves 2.
    void progress(TowerType tower, int32_t layer, int32_t fights) {
        ProtoMessage::MsgProfressionTowerInfoResult result;
        auto* info = result.add_infos();
        info->set_type(static_cast<int32_t>(tower));
        info->set_layer(layer);
        info->set_fight_num(fights);
        towers.OnGetProfressionInfo(result);
    }
};

TEST_F(Towers, ALayerIsUnknownUntilItsInfoAndAnInfoReplyTellsTwiceTheFirstTimeWithTheOldStones) {
    EXPECT_EQ(towers.GetLayer(TowerType::Common), -1);
    towers.stone_count = 1;
    std::vector<int32_t> seen;
    engine::Object owner;
    // The handler records the stone count at the moment it is told, so the list shows both how
    // often it was told and what was already applied each time.
    towers.observer.attach(ObserverCode::SKY_TOWER_INFO,
                           {&owner, [&](const engine::Any&) { seen.push_back(towers.stone_count); }}, false);
    ProtoMessage::MsgSkyTowerInfoResult reply;
    reply.mutable_tower_info()->set_layer(0);
    reply.mutable_stone_info()->set_stone_count(3);
    reply.mutable_stone_info()->set_stone_count_buy(2);
    towers.onGetSkyTowerInfo(reply);
    // Layer 0 is a known layer with nothing cleared yet. It must stay distinct from -1, which
    // stands for no info received.
    EXPECT_EQ(towers.GetLayer(TowerType::Common), 0);
    EXPECT_EQ(towers.GetTeam(TowerType::Common), "");
    // The first notice comes while the old count of 1 still stands, and the second once the
    // reply's 3 is in. A listener that needs the stones must therefore handle the later notice
    // too.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(towers.stone_count_buy, 2);
}

TEST_F(Towers, LayerRecordsAreKeptByTypeAndEachReplyTellsOnce) {
    int told = 0;
    engine::Object owner;
    towers.observer.attach(ObserverCode::SKY_TOWER_LAYER_INFO, {&owner, [&](const engine::Any&) { ++told; }}, false);
    MsgSkyTowerLayerRecordResult both;
    *both.add_records() = record(5, 1, "Ana");
    *both.add_records() = record(5, 2, "Brann");
    towers.onLayerRecord(both);
    MsgSkyTowerLayerRecordResult later;
    *later.add_records() = record(5, 1, "Corin");
    *later.add_records() = record(5, 3, "Nobody");
    // The second reply touches the same layer. Type 1 is overwritten, type 2 is kept although this
    // reply does not mention it, and the name sent with type 3 is never shown.
    towers.onLayerRecord(later);
    // Each reply carried two records, so a notice per record would have given 4.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(towers.getLayerRecordName(5, 1), "Corin");
    EXPECT_EQ(towers.getLayerRecordName(5, 2), "Brann");
    EXPECT_EQ(towers.getLayerRecordName(5, 3), Lang::get("SKY_TOWER_RECORD_UNHAVE"));
    EXPECT_EQ(towers.getLayerRecordName(6, 1), "No record yet");
    MsgSkyTowerLayerRecordResult unnamed;
    *unnamed.add_records() = record(7, 2, "");
    towers.onLayerRecord(unnamed);
    EXPECT_EQ(towers.getLayerRecordName(7, 2), "No record yet");
    // An empty name still creates the layer's info but counts as no name: the lookup by type gives
    // null, and the text falls back to the no-record line.
    ASSERT_NE(towers.getLayerInfo(7), nullptr);
    EXPECT_EQ(towers.getLayerInfo(7)->getRecordName(2), nullptr);
}

TEST_F(Towers, TheCountdownTextKeepsEveryHour) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. The last case is 100 hours: hours do not roll over into days,
    // and the field grows past two digits.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(SkyTowerProxy::GetTime(seconds), text) << seconds;
}

TEST_F(Towers, AProfessionTowerIsOpenOnItsListedDaysAndAlertsOnlyWhenAsked) {
    // The clock stands on day 5, so only the first list contains today.
    const std::pair<const char*, bool> cases[] = {{"1|3|5", true}, {"0|6", false}, {"2|4|6", false}};
    for (auto [days, open] : cases) {
        configure(TowerType::SOLDIER_TOWER, days, 3);
        // Toasts pile up over the cases, so they are emptied before each one to let the silent
        // query be checked for silence.
        toasts.clear();
        EXPECT_EQ(settings.IsOpen(TowerType::SOLDIER_TOWER, false), open) << days;
        EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(settings.IsOpen(TowerType::SOLDIER_TOWER, true), open) << days;
        EXPECT_EQ(toasts,
                  open ? std::vector<std::string>{} : std::vector<std::string>{Lang::get("PROFRESSION_TIME_ERROR")})
            << days;
    }
    // Below the towers' level nothing is open, and nothing is said.
    configure(TowerType::SOLDIER_TOWER, "1|3|5", 3);
    // Friday is in the list configured just above, so the level alone causes this refusal.
    User::level = 12;
    toasts.clear();
    EXPECT_FALSE(settings.IsOpen(TowerType::SOLDIER_TOWER, true));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Towers, FightsLeftAndTheRedDotFollowTheFirstInfoOfTheDay) {
    configure(TowerType::SOLDIER_TOWER, "5", 5);
    const auto dot = Tavrel::RedDotNodes::PROFRESSION_SOLDIER;
    // 3 of 5 fights are made on an open day with layers still ahead, which is what lights the dot.
    progress(TowerType::SOLDIER_TOWER, 2, 3);
    EXPECT_EQ(towers.GetBattle_num(TowerType::SOLDIER_TOWER), 2);
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(dot));
    // Later replies of the same day leave the dot as it is, even with every fight made.
    progress(TowerType::SOLDIER_TOWER, 2, 5);
    EXPECT_EQ(towers.GetBattle_num(TowerType::SOLDIER_TOWER), 0);
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(dot));
    // While this flag is set, an info reply leaves the dot alone. Clearing it makes the next reply
    // decide again, and with 5 of 5 fights made the dot goes out.
    settings.isRedInit = false;  // what a day change does before it asks again
    progress(TowerType::SOLDIER_TOWER, 2, 5);
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(dot));
    settings.isRedInit = false;
    // All 5 fights are left this time, so only the reached top, layer 3 of 3, can keep the dot
    // off.
    progress(TowerType::SOLDIER_TOWER, 3, 0);
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(dot)) << "the top layer is reached";
}

TEST_F(Towers, TheSweepAndThePurchaseRefuseLocallyWithTheirResultTexts) {
    // An empty message means layer 0, so there is no cleared layer to sweep.
    towers.applyTowerInfo({});
    SkyTowerCommand::requestSkyTowerSweep();
    EXPECT_EQ(toasts, std::vector<std::string>{Lang::get("SKY_TOWER_LAYER_NOT_ENOUGH")});
    EXPECT_FALSE(towers.in_skytower_scene);

    struct Case {
        int32_t bought, held;
        const char* key;
    };
    // The allowance is 5: a purchase is offered only while the purchases left exceed the stones held.
    for (const Case& c : {Case{2, 3, "SKY_STONE_MAX"}, Case{5, 0, "SHOP_BUY_MAX"}, Case{4, 1, "SKY_STONE_MAX"}}) {
        towers.stone_count_buy = c.bought;
        towers.stone_count = c.held;
        toasts.clear();
        SkyTowerCommand::showBuySkyStoneDialog();
        EXPECT_EQ(toasts, std::vector<std::string>{Lang::get(c.key)}) << c.bought << " bought, " << c.held;
    }
    // 3 purchases are left and 4 are asked for, so the request itself has to refuse, even when the
    // dialog is bypassed.
    towers.stone_count_buy = 2;
    toasts.clear();
    SkyTowerCommand::_requestBuySkyStone(4);
    EXPECT_EQ(toasts, std::vector<std::string>{"You cannot buy any more of this."});
}

}  // namespace
