// The world boss's and the daily dungeons' state over small tables: the battles left, the leave rule, the boss a
// scene opens on, the fight button's red dot, how a report names and draws the boss and the daily dungeon enemies,
// and the daily dungeons' weekdays, fights and purchases.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "BattleProtocol.pb.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "Game/WorldBoss/DailyDungeonConfigs.h"
#include "Game/WorldBoss/DailyDungeonProxy.h"
#include "Game/WorldBoss/WorldBossConfigs.h"
#include "Game/WorldBoss/WorldBossProxy.h"
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"
#include "UserProtocol.pb.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using Tavrel::TimeUtil;

// The proxies under test are shared by the whole process, and SetUp resets only the tables, the
// player's level and VIP experience and the campaign stage. A test that depends on battle counts,
// a month card or daily dungeon state must set them itself.
class WorldBoss : public ::testing::Test {
  protected:
    std::optional<testcontent::LooseTables> tables;
    WorldBossProxy& boss = WorldBossProxy::getInstance();
    // Filled by the observer that SetUp installs. A test that counts toasts clears it just before
    // the call it looks at.
    std::vector<std::string> toasts;

    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        tables.emplace("world_boss");
        // One boss character and one daily dungeon enemy.
        const std::string npc_columns =
            "npc_id,name,avatar_path,spine_name,role,quality,star,job,level,skill_id_list,fight_value,max_hp,"
            "min_attack,max_attack,defend,defend_ignore_level,physc_def,magic_def,hit,dehit,crit,decrit,damage_add,"
            "damage_minus,crit_damage_add,drain_hp,defend_ignore,physc_def_ignore,magic_def_ignore,debuff_resist,"
            "hp_recover,bounce_rate";
        // One value for each column from fight_value to bounce_rate. Each row writes out the
        // columns before them, so a column added to the header needs a value here or in the rows.
        const std::string npc_attributes = ",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
        // Boss rows carry one column more than the daily dungeon enemies, speed, so it is appended
        // to the header and the row alike.
        tables->table("cfg/world_boss/cfg_world_boss_npc",
                      npc_columns + ",speed\n97002,Drake,drake.png,drake,7,5,5,3,60,1" + npc_attributes + ",1\n");
        tables->table("cfg/daily_dungeon/cfg_daily_dungeon_stage_npc",
                      npc_columns + "\n98001,Slime,slime.png,slime,5,3,3,2,20,1" + npc_attributes + "\n");
        // Bosses 2 to 4 (no boss 1): boss 2 needs stage 1 cleared, 3 stage 2, 4 stage 5.
        tables->table("cfg/world_boss/cfg_world_boss_info",
                      "boss_id,npc_id,need_dungeon,reward\n3,97003,2,1:1:10\n2,97002,1,1:1:10\n4,97004,5,1:1:10\n");
        // The stages cover those that need_dungeon names above (1, 2 and 5) and those the tests
        // stand on (1, 3 and 4).
        tables->table(
            "cfg/dungeon/cfg_dungeon",
            "dungeon_id,boss_monster_npc_id,normal_monster_npc_id_list,armor_drop_rate_when_offline_fight,bg_path,"
            "name,map_id\n1,1,1,1,a,N,1\n2,1,1,1,a,N,1\n3,1,1,1,a,N,1\n4,1,1,1,a,N,1\n5,1,1,1,a,N,1\n6,1,1,1,a,N,1\n");
        // The only gate row opens at level 10, so the tests take level 9 as closed and 10 as open.
        tables->table("cfg/cfg_level_open", "id,level,need_level_desc_lang\n1,10,\n");
        // VIP 0 allows two battles a day and one purchase of daily dungeons 1 and 2, none of dungeon 3.
        tables->table(
            "cfg/cfg_vip",
            "level,vip_exp,fast_fight_buy_count,boss_fight_buy_count,gold_coin_buy_count,shop_mys_adv_item_count,"
            "hero_train_type_open,hero_adventure_count,skip_battle,world_guild_boss_auto_join,sky_stone_buy_count,"
            "trial_count,daily_dungeon_buy_count_arr,guild_dungeon_battle_count,world_boss_count,"
            "warcraft_city_num\n0,0,1,0,2,0,0,1,0,0,0,1,2|1|0,1,2,0\n");
        // Row 1 opens daily, row 2 today, row 3 tomorrow and row 4 never. The modulo wraps
        // tomorrow, so weekday 6 gives 0. Row 5 holds 7 and today plus 7: on weekday 3 its pieces
        // are 7 and 10, and neither equals 3.
        tables->table("cfg/daily_dungeon/cfg_daily_dungeon",
                      "id,daily_name,daily_des,daily_number,daily_time,unlock_level,bg_path,icon_path,scene_bg_path,"
                      "lock_tips\n1,N,D,3,-1,10,a,b,c,L\n2,N,D,2," +
                          std::to_string(TimeUtil::getDayOfWeek()) + ",40,a,b,c,L\n3,N,D,1," +
                          std::to_string((TimeUtil::getDayOfWeek() + 1) % 7) +
                          ",1,a,b,c,L\n4,N,D,1,,1,a,b,c,L\n5,N,D,1,7|" + std::to_string(TimeUtil::getDayOfWeek() + 7) +
                          ",1,a,b,c,L\n");
        // Level 30 lies between the unlock levels of daily dungeon 1 (10) and dungeon 2 (40). The
        // red dot checks need one dungeon on each side.
        User::level = 30;
        User::vip_exp = 0;
        // Standing at stage 3 means stages 1 and 2 are cleared, which unlocks bosses 2 and 3 but
        // not boss 4.
        campaign(3);
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // The observer captures this fixture, so it is removed before the fixture goes. Otherwise a
    // later toast would be written into a destroyed vector.
    void TearDown() override { Prompt::observeToasts({}); }
    // The campaign's current stage: the stages below it are cleared.
    static void campaign(int32_t current) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        info.mutable_dungeon_info()->set_cur_max_dungeon_id(current);
        DungeonManager::getInstance().OnUserInfoResult(info);
    }
    // Goes through the reply handler instead of setting the proxy's fields, so the red dot is
    // worked out again as it is for a server reply. Each call replaces both numbers.
    void counts(uint32_t made, uint32_t beaten) {
        ProtoMessage::MsgWorldBossNumInfoResult reply;
        reply.set_challenge_num(made);
        reply.set_max_boss_id(beaten);
        boss.onNumInfo(reply);
    }
    // Sets or removes the card without firing MonthChange. A test that expects the red dot to
    // follow must invoke that event or send new counts.
    static void monthCard(std::optional<int32_t> expiry) {
        auto& gifts = GiftDataManager::getInstance();
        if (!expiry) return gifts.month_info.reset();
        gifts.month_info = std::make_shared<ProtoMessage::MsgMonthVipInfo>();
        gifts.month_info->set_expiry_time(*expiry);
    }
    static ProtoMessage::MsgDailyDungeonModel model(int32_t id, int32_t battles, int32_t bought) {
        ProtoMessage::MsgDailyDungeonModel m;
        m.set_dungeon_id(id);
        m.set_battle_count(battles);
        m.set_buy_count(bought);
        return m;
    }
};

TEST_F(WorldBoss, BattlesLeftAreTheVipAllowanceAndAMonthCardThatEndsTodayOrLaterLessTheBattlesMade) {
    const int32_t today = TimeUtil::getTimeOfToday();
    struct Case {
        std::optional<int32_t> card;
        uint32_t made;
        int32_t left;
    };
    // With two battles from the VIP row, a card ending today and two made leave 2 + 1 - 2 = 1,
    // while a card that ended yesterday adds nothing and leaves 0. Three made without a card leave
    // -1, which shows the result is not clamped.
    const Case cases[] = {
        {std::nullopt, 0, 2}, {today, 2, 1}, {today - 86400, 2, 0}, {today + 86400, 0, 3}, {std::nullopt, 3, -1}};
    for (const auto& c : cases) {
        monthCard(c.card);
        counts(c.made, 0);
        EXPECT_EQ(boss.GetResidueChangeNum(), c.left) << "made " << c.made;
    }
}

TEST_F(WorldBoss, TheRedDotNeedsTheLevelGateAndABattleLeft) {
    monthCard(std::nullopt);
    // Reads the dot from the manager rather than asking the proxy, so it also proves that the
    // count reply passed the new state on.
    auto dot = [] { return Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::WORLD_BOSS_CHANGE_NUM); };
    counts(1, 0);
    EXPECT_TRUE(boss.RedPoint());
    EXPECT_TRUE(dot());
    counts(2, 0);
    EXPECT_FALSE(boss.RedPoint());
    EXPECT_FALSE(dot());
    // Battles are left again, so the false that follows can come only from the level.
    counts(0, 0);
    User::level = 9;
    EXPECT_FALSE(boss.RedPoint()) << "below the world boss's level";
}

// The dot follows the player across the level that opens the world boss and a month card bought, with no new
// count from the server, so the hub's card lights as soon as a battle can be fought.
TEST_F(WorldBoss, TheRedDotLightsWhenTheLevelOpensTheBossOrAMonthCardBringsABattle) {
    // Comes first because the level and month card events fired below are meant to reach the dot
    // through what this sets up.
    WorldBossCommand::initialize();
    auto dot = [] { return Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::WORLD_BOSS_CHANGE_NUM); };
    monthCard(std::nullopt);
    // Set before the counts, so the reply works out the dot for a player still below the gate.
    User::level = 9;
    counts(0, 0);
    ASSERT_FALSE(dot()) << "below the world boss's level";
    User::level = 10;
    // The level event is fired by hand after the assignment, and no count reply comes in between.
    // A dot lit here therefore owes it to the event.
    User::observer.update(User::OBSERVER_LEVEL_CHANGE);
    EXPECT_TRUE(dot()) << "the level that opens the world boss";

    counts(2, 0);
    ASSERT_FALSE(dot()) << "the day's two battles made";
    // The card raises the allowance from 2 to 3 with 2 battles made, leaving one. The dot is
    // expected to change only once MonthChange is invoked.
    monthCard(TimeUtil::getTimeOfToday() + 86400);
    GiftDataManager::getInstance().MonthChange.invoke();
    EXPECT_TRUE(dot()) << "the month card's battle";
}

TEST_F(WorldBoss, ABossNotBeatenBeforeMayBeLeftOnlyFromRoundFourAndTheRuleIsFixedWhenTheBattleIsAsked) {
    // With 3 as the highest boss beaten, boss 3 counts as beaten and boss 4 does not.
    counts(0, 3);
    boss.RequestWorldBossBattle({}, 3);
    EXPECT_TRUE(boss.canReturn(1)) << "boss 3 was beaten before";
    boss.RequestWorldBossBattle({}, 4);
    // Drops whatever the requests may have shown, so the count below covers only the refusal at
    // round 3.
    toasts.clear();
    EXPECT_FALSE(boss.canReturn(3));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Lang::get("战胜boss后才能跳过战斗"));
    EXPECT_TRUE(boss.canReturn(4));
    // Boss 4 is now reported as beaten, yet round 2 is still refused, because the rule was settled
    // when the battle was asked for.
    counts(0, 4);
    EXPECT_FALSE(boss.canReturn(2)) << "a later count reply does not change the rule of the battle asked for";
}

TEST_F(WorldBoss, TheSceneOpensOnTheHighestUnlockedBossOrOnTheFirstWhileNoneIs) {
    // Stages 1 to 3 are cleared. Boss 3 needs stage 2 and boss 4 needs stage 5, so 3 is the
    // highest unlocked.
    campaign(4);
    EXPECT_EQ(boss.GetShowWorldBossIndex(), 3);
    EXPECT_EQ(WorldBossPrepareUIScene::bossToOpen(), 3);
    // No stage is cleared and boss 2 needs stage 1, so no boss is unlocked. The table lists boss 3
    // first, so the fallback to 2 proves that the smallest id is chosen and not the first row.
    campaign(1);
    EXPECT_EQ(boss.GetShowWorldBossIndex(), 0);
    EXPECT_EQ(WorldBossPrepareUIScene::bossToOpen(), 2) << "the smallest boss id, drawn locked";
}

TEST_F(WorldBoss, DailyDungeonsOpenOnTheWeekdaysOfTheServerDate) {
    auto& daily = DailyDungeonProxy::getInstance();
    EXPECT_TRUE(daily.IsTimeOpen(1)) << "-1 opens every day";
    EXPECT_TRUE(daily.IsTimeOpen(2)) << "today's weekday";
    EXPECT_FALSE(daily.IsTimeOpen(3)) << "tomorrow's weekday";
    EXPECT_FALSE(daily.IsTimeOpen(4)) << "no weekday";
    EXPECT_FALSE(daily.IsTimeOpen(5)) << "no piece is today's weekday exactly";
    EXPECT_FALSE(daily.IsTimeOpen(9)) << "no row";
}

TEST_F(WorldBoss, DailyDungeonFightsCountTheDailyNumberAndBoughtFightsAndPurchasesTheVipRow) {
    auto& daily = DailyDungeonProxy::getInstance();
    ProtoMessage::MsgGetDailyDungeonInfoResult info;
    info.set_team("a|b");
    *info.add_dungeons() = model(1, 4, 1);
    *info.add_dungeons() = model(1, 3, 1);  // a later model of the same dungeon wins
    *info.add_dungeons() = model(3, 0, 0);
    // UpdateInfo ends this state on the shared proxy, so this check has to run before any other
    // test in the process loads daily dungeons.
    EXPECT_TRUE(daily.Fresh()) << "never loaded";
    daily.UpdateInfo(info);
    EXPECT_FALSE(daily.Fresh());
    EXPECT_EQ(daily.Team, "a|b");
    EXPECT_TRUE(daily.CanFight(1)) << "3 fights used of 3 free and 1 bought";
    EXPECT_TRUE(daily.CanBuy(1)) << "1 bought of 2";
    EXPECT_FALSE(daily.CanBuy(3)) << "the VIP row allows none";
    EXPECT_FALSE(daily.CanFight(2)) << "no state";
    // Dungeon 1 lights the dot: it opens every day, level 30 passes its 10, and it has used 3
    // fights of 3 + 1.
    EXPECT_TRUE(daily.RedPointStatus());
    // Five fights used against 3 free and 2 bought leave none, and 2 purchases reach the 2 that
    // the VIP row allows.
    daily.SetDailyDungeon(model(1, 5, 2));
    EXPECT_FALSE(daily.CanFight(1));
    EXPECT_FALSE(daily.CanBuy(1));
    EXPECT_FALSE(daily.RedPointStatus()) << "dungeon 3 has a fight left but is closed today";
    ProtoMessage::MsgGetDailyDungeonInfoResult level_gated;
    *level_gated.add_dungeons() = model(2, 0, 0);
    // A full update replaces the whole map, so dungeons 1 and 3 are gone and dungeon 2 alone
    // decides the dot.
    daily.UpdateInfo(level_gated);
    EXPECT_FALSE(daily.RedPointStatus()) << "dungeon 2 is open today but above the player's level";
    daily.UpdateInfo({});
    EXPECT_TRUE(daily.DungeonMaps.empty());
    EXPECT_FALSE(daily.RedPointStatus());
}

TEST_F(WorldBoss, ADailyDungeonPurchaseSendsTheDungeonAndCountAndReplacesThatDungeonOnly) {
    auto& daily = DailyDungeonProxy::getInstance();
    ProtoMessage::MsgGetDailyDungeonInfoResult info;
    *info.add_dungeons() = model(1, 3, 0);
    *info.add_dungeons() = model(2, 2, 0);
    daily.UpdateInfo(info);
    // The callback shares ownership of the counter. A failed ASSERT returns before the callback is
    // cleared, and the proxy would then still hold it after this function's locals are gone.
    auto bought = std::make_shared<int>(0);
    daily.OnBuyDailyDungeonFightCountSucc = [bought] { ++*bought; };
    playertest::Server server;
    ProtoMessage::MsgBuyDailyDungeonFightCountResult reply;
    *reply.mutable_dungeon() = model(2, 2, 1);
    // The reply has to be in place before the purchase is sent.
    server.reply("lobby/out/buy_daily_dungeon_fight_count", reply);

    DailyDungeonCommand::BuyDailyDungeonFightCount(2, 1);
    playertest::settle();
    const auto seen = server.requests("lobby/out/buy_daily_dungeon_fight_count");
    ASSERT_EQ(seen.size(), 1u);
    const auto fields = playertest::form(seen[0].body);
    // Three other fields come before the purchase's own two, and the checks below go by position.
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"dungeon_Id", "2"}));
    EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{"count", "1"}));
    EXPECT_EQ(*bought, 1);
    EXPECT_EQ(daily.GetDailyDungeon(2)->buy_count(), 1);
    // Dungeon 2 unlocks at level 40 and the player is at 30, so CanFight weighs only the fights,
    // not the level.
    EXPECT_TRUE(daily.CanFight(2)) << "two used of two free and one bought";
    EXPECT_EQ(daily.GetDailyDungeon(1)->battle_count(), 3) << "the other dungeon stays as it was";
    daily.OnBuyDailyDungeonFightCountSucc = {};
}

TEST_F(WorldBoss, TheBossAndTheDailyDungeonEnemiesOfAReportAreNamedAndDrawnFromTheirRows) {
    struct Case {
        int32_t role, config, level;
        std::string name, avatar, spine;
        int32_t job;
    };
    // Role 7 is looked up among the bosses and role 5 among the daily dungeon enemies. Level -1
    // hides only the name, leaving the picture, spine and job. An id without a row still yields an
    // entity, with empty texts and job 0.
    const Case cases[] = {
        {7, 97002, 60, "Drake", "drake.png", "drake", 3},
        {7, 97002, -1, Lang::get("GUIDE_NEWBIE_UNKNOWN_BOSS_NAME"), "drake.png", "drake", 3},
        {7, 97999, 60, "", "", "", 0},
        {5, 98001, 20, "Slime", "slime.png", "slime", 2},
        {5, 98999, 20, "", "", "", 0},
    };
    for (const auto& c : cases) {
        ProtoMessage::MsgBattleEntityInfo msg;
        msg.set_entity_type(2);
        msg.set_entity_role(c.role);
        msg.set_config_id(c.config);
        msg.set_level(c.level);
        auto entity = EntityInfoFactory::createEntityInfo(&msg);
        ASSERT_TRUE(entity) << "role " << c.role;
        EXPECT_EQ(entity->getName(), c.name) << c.config << " at level " << c.level;
        EXPECT_EQ(entity->getAvatarPath(), c.avatar) << c.config;
        EXPECT_EQ(entity->getSpineName(), c.spine) << c.config;
        EXPECT_EQ(entity->getJob(), c.job) << c.config;
    }
}

}  // namespace
