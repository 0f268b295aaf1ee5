/*
 * Plays hand-made battle reports on a stepped clock and checks what the battle control does with
 * them: the order of calls on the widgets, the log, the HP written back, the statistics and the
 * finish callback. A test builds a report with fighter and hit, gives it to show, lets frames run
 * for some seconds and then reads finished, log or control->calls. Tests that count finishes over
 * several battles set finished back to 0 before each. The render layer and the clock's time scale
 * are shared, so a test that changes one puts it back.
 */
#include <climits>

#include "Game/Battle/tests/BattleKit.h"
#include "Game/Battle/ui/BattleSkillPopupUIDialog.h"
#include "framework/core/Scheduler.h"

using namespace battletest;

namespace {

// Two heroes against two monsters; two rounds of three steps.
MsgLobbyBattleReport twoRounds() {
    MsgLobbyBattleReport r;
    // The numbers are entity id, battle position and HP. Attackers have ids 0 and 1, defenders 10
    // and 11, so an id tells the side.
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_attack(), 1, 2, 800);
    fighter(r.mutable_entity_defend(), 10, 1, 900, true);
    fighter(r.mutable_entity_defend(), 11, 2, 700, true);
    r.mutable_report()->set_is_attack_win(true);
    for (int round = 0; round < 2; ++round) {
        auto* rd = r.mutable_report()->add_rounds();
        // The numbers are the acting fighter, the skill, the target and the change of HP. Over
        // both rounds fighter 10 loses 200, fighter 1 loses 100 and fighter 11 loses 140.
        hit(rd, 0, 1, 10, -100);
        hit(rd, 10, 1, 1, -50);
        hit(rd, 1, 1, 11, -70);
    }
    return r;
}

}  // namespace

TEST_F(BattleTest, TwoRoundsPlayInOrderAndFinishOnce) {
    show(twoRounds());
    EXPECT_EQ(control->teammate(1)->getEntityInfo()->getEntityId(), 0) << "slot battle_position - 1";
    EXPECT_EQ(control->enemy(2)->getEntityInfo()->getEntityId(), 11);
    // The battle is over well within this time, so the checks below see its final state.
    frames(20);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(won);
    // One line per defender, the rounds with their steps' lines, the closing line.
    ASSERT_EQ(log.lines.size(), 2u + 2 * (1 + 3) + 1);
    EXPECT_EQ(log.lines[0], "BATTLE_REPORT_ENEMY_APPEAR");
    EXPECT_EQ(log.lines[2], "BATTLE_REPORT_ROUND_BEGIN");
    EXPECT_NE(log.lines[3].find("[0]."), std::string::npos) << "no round text: the round shown stays 0";
    EXPECT_NE(log.lines[3].find("<color=#fdc689>100</color>"), std::string::npos) << log.lines[3];
    EXPECT_NE(log.lines[3].find("<color=#56cfff>【F0】</color>"), std::string::npos) << log.lines[3];
    EXPECT_NE(log.lines[3].find("<color=#FF3838FF>【Grub】</color>"), std::string::npos) << log.lines[3];
    EXPECT_EQ(log.lines[6], "BATTLE_REPORT_ROUND_BEGIN");
    EXPECT_EQ(log.lines.back(), "BATTLE_REPORT_VICTORY");
    // The report the replay plays carries the new HP.
    EXPECT_EQ(control->enemy(1)->getEntityInfo()->getFightAttr(13), 700);
    // 900 - 2 * 100 = 700 shows up both in the fighter's info and in the control's report, because
    // the info writes into the message it was made from.
    EXPECT_EQ(control->report()->entity_defend(0).attr_all().attr_fight(1).attr_value(), 700);
    frames(5);
    EXPECT_EQ(finished, 1) << "the finish callback runs once";
}

TEST_F(BattleTest, FinishComesHalfASecondAfterTheLastStep) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 900, true);
    auto* step = r.mutable_report()->add_rounds()->add_steps();
    step->set_entity_id_attack(0);  // no skill: the step ends at once
    show(r);
    const double start = now();
    frames(3);
    EXPECT_EQ(finished, 1);
    // Just over 1 s of real time for the first round, then 0.5 s after the only step.
    EXPECT_NEAR(finishedAt - start, 1.0 + 0.5, 0.05);
}

TEST_F(BattleTest, StatisticsAreCompleteBeforeAnythingMoves) {
    auto r = twoRounds();
    // Step 2 of the first round was fighter 1's hit of 70 on fighter 11. It becomes a heal of 300
    // on fighter 0, so only the hit in the second round is left to count as fighter 1's damage.
    auto* heal = r.mutable_report()->mutable_rounds(0)->mutable_steps(2);
    heal->mutable_skill_effects(0)->mutable_results(0)->set_entity_idx(0);
    heal->mutable_skill_effects(0)->mutable_results(0)->set_damage(300);
    heal->mutable_skill_effects(0)->mutable_results(0)->set_damage_type(4);
    auto* cost = heal->add_skill_cost();  // not counted
    cost->set_entity_idx(1);
    cost->set_damage(-40);
    cost->set_damage_type(7);
    show(r);
    // The test has run no frame since show, so the totals cannot come from steps already played.
    auto& stats = control->GetStatistical();
    ASSERT_EQ(stats.attackdic.size(), 2u);
    ASSERT_EQ(stats.beattackdic.size(), 2u);
    const TongjiNature& a0 = **stats.attackdic.find(0);
    const TongjiNature& a1 = **stats.attackdic.find(1);
    const TongjiNature& e10 = **stats.beattackdic.find(10);
    EXPECT_EQ(a0.damage, 200);
    EXPECT_EQ(a0.bedamage, 0);
    // The heal may lift the HP above the 1000 the fighter started with; the total is not capped.
    EXPECT_EQ(a0.hp_left, 1000 + 300);
    EXPECT_EQ(a1.triat, 300);
    EXPECT_EQ(a1.damage, 70) << "the cost is not counted";
    // Two hits of 50 make 100 and leave 800 - 100 = 700. Had the cost of 40 been counted, these
    // would be 140 and 660.
    EXPECT_EQ(a1.bedamage, 100);
    EXPECT_EQ(a1.hp_left, 700);
    EXPECT_EQ(e10.bedamage, 200);
    EXPECT_EQ(e10.hp_left, 700);
    EXPECT_EQ(e10.hp_max, 900);
    EXPECT_EQ(control->getTotalStepCount(), 6);
    // Steps are numbered from 1 through the whole report. With three steps to a round, fighter 0
    // acts in steps 1 and 4.
    EXPECT_EQ(*control->getEntityAttackStepIdxList(0), (std::vector<int>{1, 4}));

    control->reset();
    EXPECT_EQ((**control->GetStatistical().attackdic.find(0)).damage, 200) << "readable after reset";
    // Showing the same report again must give 200, not 400, so the totals kept after the reset are
    // dropped when a battle starts.
    show(r);
    EXPECT_EQ((**control->GetStatistical().attackdic.find(0)).damage, 200) << "a replay counts afresh";
}

TEST_F(BattleTest, ExtremeValuesWrapInsteadOfOverflowing) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, INT_MAX);
    fighter(r.mutable_entity_defend(), 10, 1, INT_MAX, true);
    auto* rd = r.mutable_report()->add_rounds();
    // Fighter 10 goes from INT_MAX to -1 with the first hit, and the second passes the lower end
    // of int. Fighter 0 starts at INT_MAX and passes the upper end with its first change. Only the
    // finish is checked, not the HP that results.
    hit(rd, 0, 1, 10, INT_MIN);
    hit(rd, 0, 1, 10, INT_MIN);
    hit(rd, 10, 1, 0, INT_MAX);
    hit(rd, 10, 1, 0, INT_MAX);
    show(r);
    frames(15);
    EXPECT_EQ(finished, 1);
}

// Reports however odd play to their end and call back once.
TEST_F(BattleTest, OddReportsStillFinishOnce) {
    struct Case {
        const char* name;
        std::function<void(MsgLobbyBattleReport&)> make;
    };
    // Each case changes a report that already holds fighter 0 against fighter 10 and has no rounds
    // yet, so it adds only what is odd about it.
    const std::vector<Case> cases = {
        {"no rounds", [](MsgLobbyBattleReport&) {}},
        {"only empty rounds",
         [](MsgLobbyBattleReport& r) {
             r.mutable_report()->add_rounds();
             r.mutable_report()->add_rounds();
         }},
        {"an empty round between two",
         [](MsgLobbyBattleReport& r) {
             hit(r.mutable_report()->add_rounds(), 0, 1, 10, -10);
             r.mutable_report()->add_rounds();
             hit(r.mutable_report()->add_rounds(), 10, 1, 0, -10);
         }},
        {"unknown skill", [](MsgLobbyBattleReport& r) { hit(r.mutable_report()->add_rounds(), 0, 4242, 10, -10); }},
        {"actor without widget",
         [](MsgLobbyBattleReport& r) { hit(r.mutable_report()->add_rounds(), 77, 2, 10, -10); }},
        {"target without widget",
         [](MsgLobbyBattleReport& r) { hit(r.mutable_report()->add_rounds(), 0, 2, 78, -10); }},
        {"unknown effect row",
         [](MsgLobbyBattleReport& r) {
             // Both the effect and its result name the unknown row, so neither can lead to a known
             // one.
             auto* step = hit(r.mutable_report()->add_rounds(), 0, 1, 10, -10);
             step->mutable_skill_effects(0)->set_effect_id(999);
             step->mutable_skill_effects(0)->mutable_results(0)->set_effect_id(999);
         }},
        {"effect without results",
         [](MsgLobbyBattleReport& r) {
             auto* step = r.mutable_report()->add_rounds()->add_steps();
             step->set_entity_id_attack(0);
             step->set_skill_id(2);
             step->add_skill_effects()->set_effect_id(2);
         }},
        {"buff of a missing fighter",
         [](MsgLobbyBattleReport& r) {
             auto* step = r.mutable_report()->add_rounds()->add_steps();
             // The acting fighter and the buff's master are both missing, while the buff's result
             // still points at fighter 0, who is there.
             step->set_entity_id_attack(55);
             auto* buff = step->add_buff_effects();
             buff->set_buff_id(7);
             buff->set_master_id(55);
             auto* res = buff->mutable_effect()->add_results();
             res->set_entity_idx(0);
             res->set_damage(-5);
             res->set_damage_type(1);
         }},
        {"a death without reserve",
         [](MsgLobbyBattleReport& r) {
             // The hit is far beyond the 1000 HP, and the reserve it names, 404, is not in the
             // report.
             auto* step = hit(r.mutable_report()->add_rounds(), 0, 1, 10, -5000);
             step->mutable_skill_effects(0)->mutable_results(0)->set_is_dead(true);
             step->mutable_skill_effects(0)->mutable_results(0)->set_entity_id_active(404);
         }},
        {"unknown fighter kinds",
         [](MsgLobbyBattleReport& r) {
             r.mutable_entity_attack(0)->set_entity_type(0);
             r.mutable_entity_defend(0)->set_entity_role(16);
             hit(r.mutable_report()->add_rounds(), 0, 1, 10, -10);
         }},
        {"no fighters at all",
         [](MsgLobbyBattleReport& r) {
             r.clear_entity_attack();
             r.clear_entity_defend();
             hit(r.mutable_report()->add_rounds(), 0, 1, 10, -10);
         }},
        {"positions beyond the widgets",
         [](MsgLobbyBattleReport& r) {
             r.mutable_entity_attack(0)->set_battle_position(0);
             // With fighter 10 this makes nine defenders, and the eight new ones have no position.
             // The last of them, 27, is the one that acts.
             for (int i = 0; i < 8; ++i) fighter(r.mutable_entity_defend(), 20 + i, 0, 100, true);
             hit(r.mutable_report()->add_rounds(), 27, 1, 0, -10);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        // A fresh report for each case keeps the changes of one case out of the next.
        MsgLobbyBattleReport r;
        fighter(r.mutable_entity_attack(), 0, 1, 1000);
        fighter(r.mutable_entity_defend(), 10, 1, 1000, true);
        c.make(r);
        show(r);
        frames(10);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(BattleTest, ResetStopsTheReplayWhereverItIs) {
    // The first round begins just over 1 s after the start, so 0.5 s is before any step and 1.6 s
    // is within the first one.
    for (double at : {0.5 /* opening */, 1.6 /* inside the first step */, 2.05 /* the pause between steps */}) {
        SCOPED_TRACE(at);
        finished = 0;
        show(twoRounds());
        frames(at);
        // Clearing the calls before the reset leaves only what comes during and after it for the
        // check below.
        control->calls.clear();
        control->reset();
        EXPECT_FALSE(Tavrel::Scheduler::getInstance().HasPoint({})) << "nothing left registered by name";
        // Timers begun before the reset may still run out in these frames, but they must neither
        // start a step nor finish the battle.
        frames(10);
        EXPECT_EQ(finished, 0);
        for (const auto& call : control->calls)
            EXPECT_EQ(call.find("prepare"), std::string::npos) << "no step started after reset: " << call;
        EXPECT_EQ(control->GetStatistical().attackdic.size(), 2u);
    }
    // A new battle right after a reset plays cleanly while the old timers run out.
    show(twoRounds());
    // The first battle is stopped in the middle of a step. finished is still 0 from the loop, so
    // the final 1 belongs to the second battle alone.
    frames(1.6);
    control->reset();
    show(twoRounds());
    frames(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleTest, FinishCallbackMayStartTheNextBattle) {
    int battles = 0;
    // The function calls itself from the finish callback, so it has to be a named object that
    // lives, like the report, until the last frame has run.
    std::function<void()> next;
    auto report = twoRounds();
    next = [&] {
        // The next battle starts inside the callback of the one before, so the control must be
        // done with the old battle before it calls back. Anything it cleared afterwards would hit
        // the new one.
        control->showBattle(report, BattlePlayControl::FinishCallback{control.get(), [&](bool) {
                                                                          if (++battles < 3) next();
                                                                      }});
    };
    next();
    // One such battle ends within 20 s, so 60 s is enough for three.
    frames(60);
    EXPECT_EQ(battles, 3);
}

TEST_F(BattleTest, AReserveTakesTheDeadFightersWidget) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 100, true);
    fighter(r.mutable_entity_defend(), 11, 2, 100, true);
    fighter(r.mutable_entity_defend(), 13, 3, 100, true);
    fighter(r.mutable_entity_defend(), 12, 4, 300, true);  // waits: only three are active
    auto* rd = r.mutable_report()->add_rounds();
    auto* kill = hit(rd, 0, 1, 11, -100);
    // The result tells both that fighter 11 dies and that fighter 12 comes in. Both later steps
    // name fighter 12 and need it to be on the field by then.
    kill->mutable_skill_effects(0)->mutable_results(0)->set_is_dead(true);
    kill->mutable_skill_effects(0)->mutable_results(0)->set_entity_id_active(12);
    hit(rd, 12, 1, 0, -30);
    hit(rd, 0, 1, 12, -50);
    show(r);
    FakeWidget* slot2 = control->enemy(2);
    EXPECT_EQ(slot2->getEntityInfo()->getEntityId(), 11);
    auto& stats = control->GetStatistical();
    ASSERT_EQ(stats.beattackdic.size(), 4u) << "the reserve is listed from the start";
    // The hit of 50 is counted before any frame has run, while fighter 12 is still waiting.
    EXPECT_EQ((**stats.beattackdic.find(12)).bedamage, 50);
    frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(slot2->getEntityInfo()->getEntityId(), 12) << "the reserve took the widget";
    EXPECT_EQ(slot2->getMsgEntityInfo()->battle_position(), 2);
    // Index 3 is fighter 12, the fourth defender added. Its position changes from 4 to 2, the
    // place of the dead fighter 11.
    EXPECT_EQ(control->report()->entity_defend(3).battle_position(), 2) << "written into the report played";
    // 300 - 50 = 250 for the reserve, and 1000 - 30 = 970 for the attacker it hits. Both steps
    // would have been lost had the reserve not been placed in time.
    EXPECT_EQ(slot2->getEntityInfo()->getFightAttr(13), 250) << "its later steps played there";
    EXPECT_EQ(control->teammate(1)->getEntityInfo()->getFightAttr(13), 970);
}

TEST_F(BattleTest, SidesWithoutPositionsUseTheSlotTable) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    // A position of 0 stands for none given; when the whole side has none, the number of fighters
    // decides the slots.
    fighter(r.mutable_entity_defend(), 10, 0, 100, true);
    fighter(r.mutable_entity_defend(), 11, 0, 100, true);
    show(r);
    EXPECT_EQ(control->enemy(1)->getEntityInfo()->getEntityId(), 10);
    EXPECT_EQ(control->enemy(6)->getEntityInfo()->getEntityId(), 11) << "two enemies: slots 1 and 6";

    MsgLobbyBattleReport s;
    fighter(s.mutable_entity_attack(), 0, 1, 1000);
    fighter(s.mutable_entity_attack(), 1, 5, 1000);  // waits, then takes the first free position
    show(s);
    // Position 1 belongs to fighter 0, so the first free one is 2. The new position replaces the 5
    // in the control's report too.
    EXPECT_EQ(control->teammate(2)->getEntityInfo()->getEntityId(), 1);
    EXPECT_EQ(control->report()->entity_attack(1).battle_position(), 2);
}

TEST_F(BattleTest, SubstituteIsFoundByIdBeforeItIsPlaced) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 100, true);
    show(r);
    // No placed fighter has id 57; only the widget's set of ids knows it, so getEntity has to look
    // there as well. Id 99 is in neither place and gives null.
    control->enemy(1)->entity_ids.insert(57);
    EXPECT_EQ(control->getEntity(57), control->enemy(1));
    EXPECT_EQ(control->getEntity(99), nullptr);
}

TEST_F(BattleTest, SkillNamePopsUpOnlyForTeammatesOnScreen) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 1000, true);
    auto* rd = r.mutable_report()->add_rounds();
    hit(rd, 0, 2, 10, -10);  // skill 2 asks for the pop-up
    hit(rd, 10, 2, 0, -10);
    struct Case {
        int layer;
        int popups;
    };
    for (const Case c : {Case{BattleConst::ARENA_FIGHT_SKILL_LAYER, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.layer);
        selectRenderLayer(c.layer);
        // The count of pop-ups runs on through all battles, so only the difference says what this
        // one showed.
        const int before = BattleSkillPopupUIDialog::shownCount();
        finished = 0;
        show(r);
        // At 0.9 s the first round has not begun, so clearing the calls here loses nothing of the
        // first step.
        frames(0.9);
        control->calls.clear();
        // It is now 1.5 s. Without a pop-up the cast that began just after 1 s is already
        // prepared; with one it is held until about 2 s.
        frames(0.6);
        const bool prepared =
            std::find(control->calls.begin(), control->calls.end(), "T1 prepare 2") != control->calls.end();
        EXPECT_EQ(prepared, c.popups == 0) << "the pop-up holds the cast for 1 s";
        frames(10);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(BattleSkillPopupUIDialog::shownCount() - before, c.popups) << "never for the enemy's cast";
    }
    // The layer outlives the test, and a later one would show pop-ups it does not expect.
    selectRenderLayer(0);
}

TEST_F(BattleTest, AStepPlaysItsPhasesInOrder) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 1000, true);
    // One step carries every phase, and the amounts 5, 20, -50 and -100 all differ, so each entry
    // in the list of calls can be traced to its phase.
    auto* step = hit(r.mutable_report()->add_rounds(), 0, 2, 10, -100);
    auto* buff = step->add_buff_effects();
    buff->set_buff_id(7);
    buff->set_master_id(0);
    auto* regen = buff->mutable_effect()->add_results();
    regen->set_entity_idx(0);
    regen->set_damage(5);
    regen->set_damage_type(4);
    auto* recover = step->add_recover();
    recover->set_entity_idx(0);
    recover->set_damage(20);
    recover->set_damage_type(4);
    auto* cost = step->add_skill_cost();
    cost->set_entity_idx(0);
    cost->set_damage(-50);
    cost->set_damage_type(7);
    show(r);
    frames(4);
    EXPECT_EQ(finished, 1);
    // T1 is the teammate in slot 1 and E1 the enemy in slot 1. The target's change comes after the
    // cast and before the actor leaves.
    const std::vector<std::string> order = {"T1 enter",       "T1 buff 7",        "T1 attr 5 hud",
                                            "T1 attr 20 hud", "T1 attr -50 hud",  "T1 prepare 2",
                                            "T1 cast 2",      "E1 attr -100 hud", "T1 exit"};
    EXPECT_EQ(control->calls, order) << "triggered buffs, recovery, cost, prepare, cast, then the effects";
}

TEST_F(BattleTest, OnlyTheWaitBeforeTheFirstRoundFollowsRealTime) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 900, true);
    // The only step has no skill and ends at once, so nothing but the two waits takes time.
    r.mutable_report()->add_rounds()->add_steps()->set_entity_id_attack(0);
    engine::Clock::instance().setTimeScale(2);
    show(r);
    int frames_run = 0;
    // The limit of 600 frames, 10 s at 60 per second, ends the loop even if the battle never
    // finishes.
    while (finished == 0 && frames_run < 600) {
        engine::World::instance().frame();
        ++frames_run;
    }
    // Just over 1 s of real time, then the 0.5 s wait of game time, which runs twice as fast.
    EXPECT_NEAR(frames_run / 60.0, 1.0 + 0.25, 0.05);
    // The clock is shared, so a scale left at 2 would speed up later tests.
    engine::Clock::instance().setTimeScale(1);
}

TEST_F(BattleTest, ResetDuringASkillPopupStartsNoFurtherPhase) {
    MsgLobbyBattleReport r;
    fighter(r.mutable_entity_attack(), 0, 1, 1000);
    fighter(r.mutable_entity_defend(), 10, 1, 1000, true);
    auto* rd = r.mutable_report()->add_rounds();
    hit(rd, 0, 2, 10, -10);  // skill 2 pops up for 1 s
    hit(rd, 10, 1, 0, -10);
    // Taking the layer from the control makes the pop-up appear; on another layer the cast would
    // go straight on.
    selectRenderLayer(control->getSkillLayer());
    const int shown = BattleSkillPopupUIDialog::shownCount();
    show(r);
    // The first round begins just after 1 s and the pop-up lasts 1 s, so at 1.3 s the step is
    // still waiting for it.
    frames(1.3);
    ASSERT_EQ(BattleSkillPopupUIDialog::shownCount(), shown + 1) << "inside the pop-up";
    control->calls.clear();
    control->reset();
    // Long enough for the pop-up to run out and try to go on with a step that the reset has ended.
    frames(5);
    EXPECT_EQ(finished, 0);
    // The text after the check is built only when the check fails, and then the list has a first
    // entry to show.
    EXPECT_TRUE(control->calls.empty()) << "the pop-up's continuation does nothing: " << control->calls.front();
    // The reset ends the replay but keeps the statistics, so the one defender is still listed.
    EXPECT_EQ(control->GetStatistical().beattackdic.size(), 1u);
    selectRenderLayer(0);
}
