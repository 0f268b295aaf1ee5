// The campaign's client-made waves and the rules of its screens that need no window: the wave reports, the
// portrait slots, the node scroll, the claim flight, the boss skip and the world-map shares (the areas still to
// clear are read off the world map itself, in world_map_screen_test.cpp).

#include <gtest/gtest.h>

#include <set>

#include "Game/Campaign/DungeonBattlePlayControl.h"
#include "Game/Campaign/DungeonBattleReportCreator.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Campaign/ui/FightResultUIDialog.h"
#include "Game/Campaign/ui/WorldMapUIScene.h"
#include "Game/Campaign/widgets/DungeonEntityAvatarBattleUI.h"
#include "Game/Player/User.h"
#include "engine/core/Random.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/text/Lang.h"

namespace {

using ProtoMessage::MsgLobbyBattleReport;

// The two monsters differ in job, 2 and 3, and the skill table has a row for each under 10000 +
// job.
constexpr const char* kNpcs =
    "npc_id,name,avatar_path,spine_name,role,job,level,skill_id_list,skill_id_normal_attack,hp,minatk,maxatk,pdef,"
    "mdef,def,defend_ignore_level,hit,dhit\n"
    "9001,NPC_A,a.png,Spine_a,1,2,5,10002,10002,900,1,1,1,1,1,0,1,0\n"
    "9002,NPC_B,b.png,Spine_b,1,3,6,10003,10003,700,1,1,1,1,1,0,1,0\n";
// Each skill has its own eid, so the effect id in a wave's result tells which skill row it came
// from: 7 belongs to 10000, the heroes' attack.
constexpr const char* kSkills =
    "sid,type,is_normal,mp_cost,eid,open_level,show_popup,adjust_target_position,prepare_anim,skill_anim,"
    "multi_target_spacing_time,name,icon,info,frame_id\n"
    "10000,1,1,0,7,1,0,0,,,0,S,s.png,I,0\n"
    "10002,1,1,0,8,1,0,0,,,0,S,s.png,I,0\n"
    "10003,1,1,0,9,1,0,0,,,0,S,s.png,I,0\n";
// Map 3 holds exactly ten stages, 21 to 30, which makes each one a tenth of the map's clear share.
// Map 4 has only 31 and map 5 only 50, the case of a map whose first stage is also its last.
constexpr const char* kStages =
    "dungeon_id,boss,normal,armor_rate,bg_path,name,map_id\n"
    "21,9001,9001,10,bg,S21,3\n22,9001,9001,10,bg,S22,3\n23,9001,9001,10,bg,S23,3\n24,9001,9001,10,bg,S24,3\n"
    "25,9001,9001,10,bg,S25,3\n26,9001,9001,10,bg,S26,3\n27,9001,9001,10,bg,S27,3\n28,9001,9001,10,bg,S28,3\n"
    "29,9001,9001,10,bg,S29,3\n30,9001,9001,10,bg,S30,3\n31,9001,9001,10,bg,S31,4\n"
    "50,9001,9001,10,bg,S50,5\n";
// vip_exp is the experience at which a level starts: 100 gives level 1 and 300 gives level 2, the
// two values the boss skip test uses.
constexpr const char* kVip = "level,vip_exp,fast_fight_buy_count\n0,0,1\n1,100,2\n2,300,3\n";

class Waves : public ::testing::Test {
  protected:
    void SetUp() override {
        content.text("Assets/GameRes/Dat/cfg/cfg_npc.csv", kNpcs);
        content.text("Assets/GameRes/Dat/cfg/skill/cfg_skill.csv", kSkills);
        content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon.csv", kStages);
        content.text("Assets/GameRes/Dat/cfg/cfg_vip.csv", kVip);
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        LangBase::setTableReader([](const std::string&) { return LangBase::Rows{}; });
        User::uid = "7";
        User::level = 10;
        // Wave damage is drawn at random, so the global generator is seeded for every test to make
        // a run repeatable.
        engine::Random::global().seed(1234);
    }

    // Only position and cid are filled in. The hero's own level is left alone, so a level of 10 in
    // a report can only have come from User::level.
    static HeroRef hero(int position, int cid = 1000) {
        auto info = HeroRef::make();
        info->position = position;
        info->cid = cid;
        return info;
    }

    // Monsters alternate between the two rows, starting with 9001, so a wave of one always has the
    // monster with job 2.
    static std::vector<engine::Ptr<NpcConfig>> monsters(int count) {
        std::vector<engine::Ptr<NpcConfig>> out;
        for (int i = 0; i < count; ++i) out.push_back(NpcConfig::Get(i % 2 == 0 ? 9001 : 9002));
        return out;
    }

    testcontent::Content content;
};

// A missing attribute gives -1, which keeps it apart from one that is present with the value 0, as
// the monster's attribute 2 must be.
int32_t fightAttr(const ProtoMessage::MsgBattleEntityInfo& entity, int type) {
    for (const auto& attr : entity.attr_all().attr_fight())
        if (attr.attr_type() == type) return attr.attr_value();
    return -1;
}

TEST_F(Waves, HeroesWinAgainstOneMonsterAtTheirLineupPositions) {
    // The heroes are passed as 3, 7, 1, 2: the report drops 7 and sorts the rest by position.
    // Entity ids then run on across both sides, heroes 0 to 2 and the monster 3.
    MsgLobbyBattleReport wave = DungeonBattleReportCreator::Create({hero(3), hero(7), hero(1), hero(2)}, monsters(1));
    ASSERT_EQ(wave.entity_attack_size(), 3) << "position 7 stands outside the lineup";
    EXPECT_EQ(wave.entity_attack(0).battle_position(), 1);
    EXPECT_EQ(wave.entity_attack(1).battle_position(), 2);
    EXPECT_EQ(wave.entity_attack(2).battle_position(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wave.entity_attack(i).entity_id(), i);
        EXPECT_EQ(wave.entity_attack(i).level(), 10) << "the player's level, not the hero's";
        EXPECT_EQ(fightAttr(wave.entity_attack(i), 1), 100000);
        EXPECT_EQ(fightAttr(wave.entity_attack(i), 14), 1);
    }
    const auto& monster = wave.entity_defend(0);
    EXPECT_EQ(monster.entity_id(), 3);
    EXPECT_EQ(monster.battle_position(), 0) << "monsters stand from 0";
    // The npc table gives this monster 900 hp, but the report carries a fixed 10000, the total the
    // damage loop below has to reach.
    EXPECT_EQ(fightAttr(monster, 13), 10000);
    EXPECT_EQ(fightAttr(monster, 2), 0);
    EXPECT_TRUE(wave.report().is_attack_win());

    // Damage is signed and a loss is negative, so subtracting it makes the total grow. The
    // monster's own steps leave the loop early and count neither as damage nor as hits.
    int64_t taken = 0;
    int hits = 0;
    for (const auto& round : wave.report().rounds()) {
        for (const auto& step : round.steps()) {
            const auto& result = step.skill_effects(0).results(0);
            if (step.entity_id_attack() == 3) {
                EXPECT_EQ(result.damage(), 0) << "monsters never hurt";
                EXPECT_EQ(step.skill_id(), 10002) << "10000 + the monster's job";
                continue;
            }
            EXPECT_EQ(step.skill_id(), 10000);
            EXPECT_EQ(result.effect_id(), 7);
            EXPECT_EQ(result.damage_type(), 1);
            EXPECT_GE(-result.damage(), 1332);
            EXPECT_LE(-result.damage(), 1982);
            taken -= result.damage();
            ++hits;
        }
    }
    EXPECT_GE(taken, 10000) << "the wave ends when the monster falls";
    // Before the last hit the total is at most 9999, and a hit takes at most 1982, so the excess
    // over 10000 cannot reach 1983 unless the wave runs on after the fall.
    EXPECT_LT(taken - 10000, 1983) << "and not a hit later";
    // The bounds follow from the damage range: five hits of 1982 make only 9910, so at least six
    // are needed, and eight hits of 1332 make 10656, so eight are always enough.
    EXPECT_GE(hits, 6);
    EXPECT_LE(hits, 8);
}

TEST_F(Waves, OddWavesStillMakeAPlayableReport) {
    struct Case {
        int heroes;
        int monsters;
        int rounds_at_least;
        int rounds_at_most;
    };
    // A wave with one side missing has no rounds but still counts as won. The other two have at
    // least one round and at most 101, even with one hero against eight monsters.
    for (Case c : {Case{0, 1, 0, 0}, Case{2, 0, 0, 0}, Case{6, 3, 1, 101}, Case{1, 8, 1, 101}}) {
        std::vector<HeroRef> heroes;
        for (int p = 1; p <= c.heroes; ++p) heroes.push_back(hero(p));
        MsgLobbyBattleReport wave = DungeonBattleReportCreator::Create(heroes, monsters(c.monsters));
        EXPECT_GE(wave.report().rounds_size(), c.rounds_at_least) << c.heroes << " v " << c.monsters;
        EXPECT_LE(wave.report().rounds_size(), c.rounds_at_most) << c.heroes << " v " << c.monsters;
        EXPECT_TRUE(wave.report().is_attack_win());
        // Monster ids start right after the heroes' ids, so id minus the hero count is the
        // monster's position. With one hero and eight monsters the ids are 1 to 8, and 7 and 8
        // (positions 6 and 7) must not act.
        std::set<int32_t> acting_monsters;
        for (const auto& round : wave.report().rounds())
            for (const auto& step : round.steps())
                if (step.entity_id_attack() >= c.heroes) acting_monsters.insert(step.entity_id_attack());
        for (int32_t id : acting_monsters) EXPECT_LT(id - c.heroes, 6) << "monsters beyond position 5 never act";
    }
}

// The same hero at position 4 is asked for every index, so the slot comes from the lineup's size
// and the index, not from where the hero stands. Slot 3 stays free in all three sizes.
TEST_F(Waves, PortraitsAreCentredByLineupSize) {
    DungeonBattlePlayControl control;
    ProtoMessage::MsgBattleEntityInfo hero_entity;
    hero_entity.set_battle_position(4);
    auto slots = [&](int total) {
        std::vector<int> out;
        for (int i = 0; i < total; ++i) out.push_back(control._GetUIIdx(hero_entity, total, i));
        return out;
    };
    EXPECT_EQ(slots(1), (std::vector<int>{2}));
    EXPECT_EQ(slots(3), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(slots(5), (std::vector<int>{0, 1, 2, 4, 5})) << "five leave the middle slot empty";
    // This entity differs from the hero above only in its battle position, left at 0. For a total
    // of one the hero gets slot 2 and this one slot 0.
    ProtoMessage::MsgBattleEntityInfo monster;
    EXPECT_EQ(control._GetUIIdx(monster, 1, 0), 0) << "the wave's monster takes the one enemy slot";
    EXPECT_EQ(control.getMaxEnemyCount(), 1);
    EXPECT_EQ(control.getSkillLayer(), 8);
}

TEST_F(Waves, PortraitWithoutAnAttackAnimationLetsTheStepGoOn) {
    struct Steps : engine::Object {
        int triggered = 0;
        void next() { ++triggered; }
    } steps;
    // The avatar is built bare, with no node or animation behind it, so the continuation has to
    // run within the call itself, and exactly once.
    DungeonEntityAvatarBattleUI avatar;
    avatar.playNormalAttackAnim({&steps, &Steps::next});
    EXPECT_EQ(steps.triggered, 1) << "a wave skill without a prepare effect would stall the waves";
}

TEST_F(Waves, ScreenRulesOfTheCampaign) {
    // The position is the stage's share of the way from the map's first stage to its last: (21 -
    // 21) / 9 is 0 and (30 - 21) / 9 is 1. With a single stage the span is 0 and the result must
    // still be 0.
    EXPECT_FLOAT_EQ(DungeonUIScene::nodeScrollPosition(21, 30, 21), 0.f);
    EXPECT_FLOAT_EQ(DungeonUIScene::nodeScrollPosition(21, 30, 30), 1.f);
    EXPECT_FLOAT_EQ(DungeonUIScene::nodeScrollPosition(50, 50, 50), 0.f) << "one stage: no division by zero";

    struct Claim {
        int seconds, batches, size;
    };
    // Both limits belong to the lower step: 1800 seconds still gives 5 batches of 1 and 7200 still
    // gives 8 of 2, while one second more moves on to the next pair.
    for (Claim c : {Claim{1800, 5, 1}, Claim{1801, 8, 2}, Claim{7200, 8, 2}, Claim{7201, 10, 6}}) {
        EXPECT_EQ(DungeonUIScene::awardBatches(c.seconds), std::make_pair(c.batches, c.size)) << c.seconds;
    }

    auto& dungeons = DungeonManager::getInstance();
    // Stage 31 opens map 4 while map 3 is still the one shown. The target follows the shown map,
    // so it moves to 31 only once map 4 has been entered.
    dungeons.set_cur_max_dungeon_id(31);
    dungeons.set_cur_map_id(3);
    EXPECT_EQ(DungeonUIScene::targetDungeonId(), 30) << "on the old map the target is its last stage";
    dungeons.OnEnterMap(4);
    EXPECT_EQ(DungeonUIScene::targetDungeonId(), 31);
}

TEST_F(Waves, BossReplaySkipsOnlyLateOrForStrongAccounts) {
    auto& dungeons = DungeonManager::getInstance();
    struct Case {
        int stage, vip_exp, round;
        bool allowed;
    };
    // Any one condition is enough: a stage above 40, VIP level 2 (300 experience), or the fourth
    // round. At stage 40 with level 1, round 3 is refused and round 4 allowed.
    for (Case c : {Case{40, 100, 3, false}, Case{40, 100, 4, true}, Case{41, 100, 1, true}, Case{40, 300, 1, true},
                   Case{40, 0, 2, false}}) {
        dungeons.set_cur_max_dungeon_id(c.stage);
        User::vip_exp = c.vip_exp;
        EXPECT_EQ(DungeonUIScene::canSkipBossFight(c.round), c.allowed)
            << c.stage << " " << c.vip_exp << " " << c.round;
    }
}

TEST_F(Waves, BossHpShareNeverReadsAsZero) {
    // The text is a percentage with two decimals and no sign: 42 of 10000 is 0.42. Anything that
    // would come out as zero, or has no maximum to divide by, is raised to 0.01.
    EXPECT_EQ(FightResultUIDialog::bossHpText(42, 10000), "0.42");
    EXPECT_EQ(FightResultUIDialog::bossHpText(0, 10000), "0.01");
    EXPECT_EQ(FightResultUIDialog::bossHpText(5000, 10000), "50.00");
    EXPECT_EQ(FightResultUIDialog::bossHpText(5, 0), "0.01") << "a boss without HP shows the floor";
}

TEST_F(Waves, WorldMapSlotsAndClearShares) {
    // The first two slots are swapped against the map numbers; slot 3 matches its map.
    EXPECT_EQ(WorldMapUIScene::mapOfSlot(1), 2);
    EXPECT_EQ(WorldMapUIScene::mapOfSlot(2), 1);
    EXPECT_EQ(WorldMapUIScene::mapOfSlot(3), 3);
    auto& dungeons = DungeonManager::getInstance();
    dungeons.set_cur_max_dungeon_id(25);
    dungeons.set_cur_max_dungeon_id_boss_win(false);
    // Stage 25 is the fifth of map 3's ten. Until its boss is beaten only the four before it
    // count, 4 / 10; afterwards it counts as well, 5 / 10.
    EXPECT_FLOAT_EQ(WorldMapItem::clearShare(3, 3), 0.4f);
    dungeons.set_cur_max_dungeon_id_boss_win(true);
    EXPECT_FLOAT_EQ(WorldMapItem::clearShare(3, 3), 0.5f);
    // A map below the highest is fully cleared and one above it not at all, whatever the table
    // holds: map 2 has no stage rows here and still gives 1.
    EXPECT_FLOAT_EQ(WorldMapItem::clearShare(2, 3), 1.f);
    EXPECT_FLOAT_EQ(WorldMapItem::clearShare(4, 3), 0.f);
}

}  // namespace
