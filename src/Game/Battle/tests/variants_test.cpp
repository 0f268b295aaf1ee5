/*
 * Runs the boss and monster battle controls, the buff list and the team HP bars against small
 * hand-made reports. The battle tests start a replay with showBattle, move time on with frames,
 * and then look at the log, the sounds, the nodes and the finish callback. Layouts must be made
 * available with useCheckoutLayouts before a test takes any node from them. The selected render
 * layer decides whether a battle counts as on screen, and it is shared, so a test that changes it
 * sets it back to 0.
 */
#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/tests/BattleKit.h"
#include "Game/Battle/tests/BattleLayouts.h"
#include "Game/Battle/widgets/EntityAvatarBattleUI.h"
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"
#include "engine/ui/Slider.h"
#include "framework/ui/tests/UITestKit.h"

using namespace battletest;

namespace {

engine::Node* players() { return layoutNode("PlayerGroupUITpl"); }
engine::Node* monsterGroup() { return layoutNode("MonsterEnemyGroupUITpl"); }

// One attacker, 0, faces two defenders, 10 and 11, in a single round with one hit of -100 on 10.
// Defender 11 is in the report although the boss battle gives it no place on screen.
MsgLobbyBattleReport bossReport() {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 5000, true);
    fighter(r.mutable_entity_defend(), 11, 2, 5000, true);
    hit(r.mutable_report()->add_rounds(), 0, 1, 10, -100);
    return r;
}

}  // namespace

TEST_F(BattleTest, BossWarnsAndPlacesOnlyTheFirstDefender) {
    auto* host = uitest::setUp();
    useCheckoutLayouts();
    BossBattlePlayControl boss;
    boss.playergroupuitpl = players();
    boss.single_enemy_spine = layoutNode("EntitySpineBattleUITpl");
    boss.imgae_effect_bg = engine::Node::create("Warning");
    boss.imgae_effect_bg->addComponent<engine::Image>();
    boss.battle_report = &log;
    boss.init();
    int done = 0;
    boss.showBattle(bossReport(), {&boss, [&](bool) { ++done; }});
    EXPECT_EQ(boss.getEntity(11), nullptr) << "only the first defender is placed";
    ASSERT_NE(boss.getEntity(10), nullptr);
    // The sound is expected before any frame has run, so it has to be posted inside showBattle
    // itself.
    EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "boss_warning"), 1);
    frames(1.4);
    EXPECT_EQ(log.lines.size(), 0u) << "the warning lasts 1.5 s";
    // 1.4 s and 0.2 s make 1.6 s, just past the end of the 1.5 s warning, so the opening lines
    // must have been written by now.
    frames(0.2);
    EXPECT_EQ(log.lines.size(), 2u) << "the opening lines name both defenders";
    frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(BattleTest, MonsterBattleEndsWithItsBannerOnlyWhileOnScreen) {
    auto* host = uitest::setUp();
    useCheckoutLayouts();
    for (bool on_screen : {true, false}) {
        SCOPED_TRACE(on_screen);
        // The host is shared by both passes, so the win sound of the first pass would otherwise be
        // counted in the second.
        host->sounds.clear();
        CommonMonsterBattlePlayControl monsters;
        monsters.playergroupuitpl = players();
        monsters.enemygroupuitpl = monsterGroup();
        monsters.clear_anim = engine::Node::create("Clear");
        monsters.defeat_anim = engine::Node::create("Defeat");
        // Hidden beforehand, so that finding it active later proves the control showed it.
        monsters.clear_anim->setActive(false);
        monsters.init();
        // Layer 0 stands for a battle that plays while the player looks at something else.
        selectRenderLayer(on_screen ? monsters.getSkillLayer() : 0);
        int done = 0;
        auto r = bossReport();
        r.mutable_report()->set_is_attack_win(true);
        monsters.showBattle(r, {&monsters, [&](bool) { ++done; }});
        frames(10);
        // The finish callback is due in both passes. Only the banner and its sound depend on being
        // on screen.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(monsters.clear_anim->activeSelf(), on_screen);
        EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "fight_win"), on_screen ? 1 : 0);
        EXPECT_FALSE(monsters.enemygroupuitpl->activeSelf()) << "the enemies leave 1 s after the end";
    }
    // The selection outlives this test's controls, so it is put back for whatever runs next.
    selectRenderLayer(0);
}

TEST_F(BattleTest, MonsterResetWithinItsStartDelayLeavesTheReplayUnstarted) {
    useCheckoutLayouts();
    CommonMonsterBattlePlayControl monsters;
    monsters.playergroupuitpl = players();
    monsters.enemygroupuitpl = monsterGroup();
    monsters.battle_report = &log;
    monsters.init();
    int done = 0;
    monsters.showBattle(bossReport(), {&monsters, [&](bool) { ++done; }});
    frames(0.1);
    // At 0.1 s the replay is still waiting to start. The 10 s that follow would be enough for a
    // whole fight, so a start that reset failed to cancel would show up in the log or in done.
    monsters.reset();
    frames(10);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BattleTest, BuffIconsStackReplaceAndCountDown) {
    useCheckoutLayouts();
    auto* card = layoutWidget<EntityAvatarBattleUI>("EntityUITpl");
    engine::World::instance().frame();
    EntityBuffProxy& buffs = *card->getBuffProxy();
    // Adds rounds 2, 3 and 4 in turn. The third goes over the maximum of 2, so the buff with 2
    // rounds drops out and those with 3 and 4 stay.
    for (int i = 0; i < 3; ++i) buffs.addBuff(7, 2 + i, 0);  // stacks up to 2
    ASSERT_EQ(buffs.buffs(7)->size(), 2u);
    EXPECT_EQ(buffs.buffs(7)->front().round, 3) << "the oldest went at once";
    buffs.addBuff(8, 150, 0);
    buffs.addBuff(8, 4, 0);  // stack maximum 1: replaces
    EXPECT_EQ(buffs.buffs(8)->size(), 1u) << "a buff without a picture is still kept and counted";
    buffs.addBuff(42, 1, 0);  // no row: nothing
    // Two of buff 7 and one of buff 8 make 3. Buff 42 adds nothing.
    EXPECT_EQ(buffs.count(), 3);
    buffs.reduceAllBuffRound();
    // The later buff 7 had 4 rounds and has lost one.
    EXPECT_EQ(buffs.buffs(7)->back().round, 3);
    buffs.RemoveOneBuff(7, false);
    EXPECT_EQ(buffs.buffs(7)->size(), 1u) << "removed at once from the list, while its icon fades";
    // Buff 5 was never added, so removing it has to be harmless.
    buffs.RemoveOneBuff(5, false);
    // The change to the infinity sign lies between 99 and 100, and a negative count is printed as
    // it is.
    EXPECT_EQ(EntityBuffProxy::roundText(100), "∞");
    EXPECT_EQ(EntityBuffProxy::roundText(99), "99");
    EXPECT_EQ(EntityBuffProxy::roundText(-1), "-1");
    buffs.reset();
    EXPECT_EQ(buffs.count(), 0);
}

TEST_F(BattleTest, TeamBarsFollowEachSidesHpFromItsStart) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_attack(), 1, 2, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 0, true);
    show(r);
    auto* attackers = engine::Node::create("Attackers")->addComponent<engine::Slider>();
    auto* defenders = engine::Node::create("Defenders")->addComponent<engine::Slider>();
    TeamHPControl bars(control.get(), attackers, defenders);
    bars.onBattleStart();
    frames(0.6);
    EXPECT_FLOAT_EQ(attackers->value(), 1.f);
    EXPECT_FLOAT_EQ(defenders->value(), 0.f) << "a side that starts with no HP shows an empty bar";
    control->getAllAttackEntities()[0]->setFightAttr(13, 500);
    frames(0.6);
    // The side started with 1000 + 1000 and now has 500 + 1000, so the bar stands at 1500 / 2000 =
    // 0.75.
    EXPECT_FLOAT_EQ(attackers->value(), 0.75f);
    // This side's starting total is 0, so there is nothing to divide by, and HP gained later must
    // leave the bar empty.
    control->getAllDefendEntities()[0]->setFightAttr(13, 300);
    frames(0.6);
    EXPECT_FLOAT_EQ(defenders->value(), 0.f);
}
