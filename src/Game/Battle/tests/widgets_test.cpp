// Fighter widgets on screen, from their layouts and the packed sample figures: the monster's death and the reserve
// that takes its slot, darkening, the hit hop, the boss's lunge and fade, the portrait's dash, the hero's skill
// lamps, and the HP and MP bars.

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/tests/BattleScreenKit.h"
#include "Game/Battle/widgets/EnemyBossBattleUI.h"
#include "Game/Battle/widgets/NormalMonsterBattleUI.h"
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"

using namespace battletest;

namespace {

// Counts callbacks and notes the time of the latest one. It is an engine object so that it can be
// the owner of the callbacks it hands out, and several callbacks from one counter add up in calls.
class Counter : public engine::Object {
  public:
    int calls = 0;
    // Stays at -1 until the first call.
    double at = -1;
    void hit() {
        ++calls;
        at = now();
    }
    BattleCallback call() { return {this, &Counter::hit}; }
};

// Adds one more defender with 700 HP to the report on each call and builds its info from that
// entry. The npc id set here replaces whatever fighter put in as the config id.
std::shared_ptr<IEntityInfo> monsterInfo(MsgLobbyBattleReport& report, int id, int npc_id = 9002) {
    auto* entity = fighter(report.mutable_entity_defend(), id, 1, 700, true);
    entity->set_config_id(npc_id);
    return EntityInfoFactory::createEntityInfo(entity);
}

// A monster fight with darkening on, as the campaign's.
class Monsters : public MonsterBattlePlayControl {
  public:
    int getSkillLayer() const override { return BattleConst::MONSTER_FIGHT_SKILL_LAYER; }
};

// Adds a monster battle to the battle screen. No replay is started: tests show fighters in the
// slots by hand and call the widgets directly.
class WidgetTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // setup would go on without a working screen.
        if (HasFatalFailure()) return;
        monsters.playergroupuitpl = layoutNode("PlayerGroupUITpl", uiLayer());
        monsters.enemygroupuitpl = layoutNode("MonsterEnemyGroupUITpl", uiLayer());
        monsters.init();
    }
    // Slots count from 1, so slot(1) is the front monster at index 0. Gives null when the widget
    // there is of another kind.
    NormalMonsterBattleUI* slot(int i) {
        return dynamic_cast<NormalMonsterBattleUI*>(monsters.teammates_defenders()[static_cast<std::size_t>(i - 1)]);
    }
    Monsters monsters;
    MsgLobbyBattleReport report;
};

}  // namespace

TEST_F(WidgetTest, AReserveKeepsItsSlotWhileTheDeadMonsterLeaves) {
    NormalMonsterBattleUI* front = slot(1);
    ASSERT_NE(front, nullptr);
    front->show(monsterInfo(report, 10), true);
    front->onBattleStart();
    frames(0.5);
    // Kept now, because after the next show the widget's figure is the reserve's.
    SpineHero* dead_figure = front->figure();
    ASSERT_NE(dead_figure, nullptr);
    Counter finish, dead;
    // Tells the controller of a death, and is separate from the finish callback given to onDead,
    // which waits for the death to play out.
    front->on_dead = {&dead, [&](IEntityBattleUI*) { dead.hit(); }};
    const double start = now();
    front->onDead(finish.call());
    EXPECT_EQ(dead.calls, 1) << "the controller hears of the death at once";
    // The controller brings the reserve into the same widget straight away.
    front->show(monsterInfo(report, 11, 9003), true);
    EXPECT_FALSE(dead_figure->node()->activeInHierarchy()) << "the dead monster's figure went back";
    SpineHero* reserve_figure = front->figure();
    ASSERT_NE(reserve_figure, nullptr);
    // The reserve is now in the slot while the dead monster's 1.2 s are still running, so nothing
    // left over from that death may hide the reserve's panel or figure.
    frames(1.0);
    EXPECT_TRUE(front->hp_ui_tpl->node()->activeSelf()) << "the reserve keeps its HP panel";
    EXPECT_TRUE(reserve_figure->node()->activeInHierarchy());
    EXPECT_EQ(finish.calls, 0);
    // 1.5 s in all, which is past the 1.2 s. The time is checked closely below, with 0.05 s
    // allowed for the frame step.
    frames(0.5);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_NEAR(finish.at - start, 1.2, 0.05) << "the death's own callback still comes 1.2 s after it";
}

TEST_F(WidgetTest, TheFrontMonsterLightsTheOthersWhenItDies) {
    for (int i = 1; i <= 3; ++i) {
        slot(i)->show(monsterInfo(report, 10 + i), true);
        slot(i)->onBattleStart();
    }
    // Gives the darkening time to settle: the front figure at full colour, those behind it at
    // kDark.
    frames(0.5);
    EXPECT_FLOAT_EQ(slot(1)->figure()->color().r, 1.0f);
    EXPECT_FLOAT_EQ(slot(2)->figure()->color().r, NormalMonsterBattleUI::kDark);
    // A death behind the front one comes first, to show that a death alone does not light the
    // others.
    slot(3)->onDead();
    frames(1.5);
    EXPECT_FLOAT_EQ(slot(2)->figure()->color().r, NormalMonsterBattleUI::kDark) << "only the front one lights";
    slot(1)->onDead();
    frames(1.5);
    EXPECT_FLOAT_EQ(slot(2)->figure()->color().r, 1.0f);
}

TEST_F(WidgetTest, HopsAlwaysLandOnTheFirstRestingHeight) {
    NormalMonsterBattleUI* front = slot(1);
    front->show(monsterInfo(report, 10), true);
    front->onBattleStart();
    frames(0.5);
    // The hop moves this holder of the figure, so its height is the one to compare.
    engine::Node* holder = front->spine_rect_transform.get();
    const float rest = holder->anchoredPosition().y;
    Counter done;
    front->playBeAttackedAnim(done.call());
    frames(0.2);
    // At 0.2 s the first hop may still be in the air. The second must not take that height as its
    // resting one, or the figure would end up too high.
    front->playBeAttackedAnim(done.call());
    frames(1.0);
    EXPECT_FLOAT_EQ(holder->anchoredPosition().y, rest);
    // The interrupted hop still owes its callback, as a battle step may be waiting for it, so both
    // calls are expected.
    EXPECT_EQ(done.calls, 2);
}

TEST_F(WidgetTest, PortraitDashTriggersOnceAndReturns) {
    auto* hero = dynamic_cast<TeammateHeroBattleUI*>(monsters.teammates()[0]);
    ASSERT_NE(hero, nullptr);
    hero->show(EntityInfoFactory::createEntityInfo(fighter(report.mutable_entity_attack(), 0, 1, 1000)), false);
    engine::Node* content = hero->content();
    const float start_y = content->localPosition().y;
    Counter trigger;
    const double start = now();
    hero->playNormalAttackAnim(trigger.call());
    frames(1.0);
    EXPECT_EQ(trigger.calls, 1);
    // The hit lands during the dash, 0.225 s after it starts, well before the portrait is back in
    // place.
    EXPECT_NEAR(trigger.at - start, 0.225, 0.04);
    EXPECT_NEAR(content->localPosition().y, start_y, 0.01);
}

TEST_F(WidgetTest, SkillLampsRunOutAndComeBack) {
    auto* hero = dynamic_cast<TeammateHeroBattleUI*>(monsters.teammates()[0]);
    auto* entity = fighter(report.mutable_entity_attack(), 0, 1, 1000);
    // Three skills take three lamps, and the names below also fix which lamps are used and in what
    // order.
    for (int skill : {1, 2, 3}) entity->add_skills()->set_sid(skill);
    hero->show(EntityInfoFactory::createEntityInfo(entity), false);
    std::vector<std::string> names;
    for (auto* bean : hero->activeBeans()) names.push_back(bean->node()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"skill_04", "skill_03", "skill_01"}));

    entity->clear_skills();
    for (int skill : {1, 2}) entity->add_skills()->set_sid(skill);
    // The changed skill list reaches the widget only through a new info and another show. With two
    // skills it starts with two lamps.
    hero->show(EntityInfoFactory::createEntityInfo(entity), false);
    // Counts only the lamps that are shown, as a lamp that has run out should not be counted as
    // lit.
    auto lit = [&] {
        int n = 0;
        for (auto* bean : hero->activeBeans()) n += bean->shown() ? 1 : 0;
        return n;
    };
    // Each step puts out one lamp, so two steps take the two lamps to 1 and then to 0.
    hero->onEnterStep();
    EXPECT_EQ(lit(), 1);
    hero->onEnterStep();
    EXPECT_EQ(lit(), 0);
    EXPECT_FLOAT_EQ(hero->skillRing(), 0.f) << "the ring empties with the last lamp";
    hero->SetSkillProgress(1);
    frames(0.6);
    EXPECT_EQ(lit(), 2) << "a full ring brings the lamps back";
}

TEST_F(WidgetTest, BossLungesFadesAndComesBackOpaque) {
    engine::Node* holder = layoutNode("EntitySpineBattleUITpl", uiLayer());
    // The boss widget is put on its layout by hand here, so it works without a battle control
    // around it.
    auto* boss = holder->addComponent<EnemyBossBattleUI>();
    boss->show(monsterInfo(report, 10, 9003), true);
    boss->onBattleStart();
    frames(0.5);
    engine::Node* figure = boss->skillEffectCenterTranform();
    const float start_y = figure->localPosition().y;
    Counter trigger, dead;
    const double start = now();
    boss->playNormalAttackAnim(trigger.call());
    frames(1.0);
    EXPECT_EQ(trigger.calls, 1);
    // The boss's hit comes 0.3 s into the lunge, and by 1 s the figure is back at its starting
    // height.
    EXPECT_NEAR(trigger.at - start, 0.3, 0.04);
    EXPECT_NEAR(figure->localPosition().y, start_y, 0.01);
    boss->on_dead = {&dead, [&](IEntityBattleUI*) { dead.hit(); }};
    // Held in a local because hide gives the figure up, and its colour is still checked
    // afterwards.
    SpineHero* spine = boss->figure();
    boss->onDead();
    EXPECT_EQ(dead.calls, 1);
    frames(0.6);
    EXPECT_FLOAT_EQ(spine->color().a, 0.f);
    // The fade left the figure at alpha 0. Put away like that, it would be invisible for the next
    // fighter that gets it.
    boss->hide();
    EXPECT_FLOAT_EQ(spine->color().a, 1.f) << "the figure goes back to the cache opaque";
}

TEST_F(WidgetTest, BarsRoundUpAndChangesStayInRange) {
    auto* hero = dynamic_cast<TeammateHeroBattleUI*>(monsters.teammates()[0]);
    auto* entity = fighter(report.mutable_entity_attack(), 0, 1, 1000);
    entity->mutable_attr_all()->mutable_attr_fight(1)->set_attr_value(320);
    auto info = EntityInfoFactory::createEntityInfo(entity);
    hero->show(info, false);
    auto& attr = hero->control().attr_control;
    // The argument is a signed change that is added to the HP, and the result is the new HP: 320 -
    // 500 would be -180 and is held at 0.
    EXPECT_EQ(attr.reduceHp(-500), 0);
    EXPECT_EQ(info->getFightAttr(13), 0);
    info->setFightAttr(13, 320);
    // 320 + 900 would be 1220 and is held at the fighter's 1000.
    EXPECT_EQ(attr.reduceHp(900), 1000);
    HPBar_Base base;
    // Works without a slider, since parse only turns a fraction into a bar value.
    HPBar_RevertSlider reverse(nullptr);
    // Fractions are rounded up to whole hundredths: 0.333 becomes 0.34, and the reversed bar shows
    // 1 - 0.34 = 0.66.
    EXPECT_FLOAT_EQ(base.parse(0.333f), 0.34f);
    EXPECT_FLOAT_EQ(reverse.parse(0.333f), 0.66f);
    EXPECT_FLOAT_EQ(base.parse(0.0001f), 0.01f) << "any HP above 0 shows";
}

TEST_F(WidgetTest, AStandingFigureIsTappedWhereItIsDrawnFromItsFeetToItsHead) {
    NormalMonsterBattleUI* front = slot(1);
    ASSERT_NE(front, nullptr);
    front->show(monsterInfo(report, 10), true);
    SpineHero* spine = front->figure();
    ASSERT_NE(spine, nullptr);
    engine::FigureGraphic* figure = spine->graphic();
    ASSERT_NE(figure, nullptr);
    const float height = figure->node()->sizeDelta().y;
    // Takes a height in the figure's own space, along its middle line, and tests the matching
    // world point. Height 0 is at the feet and grows towards the head.
    auto tappedAt = [&](float y) { return figure->hitTest(figure->node()->toWorld({0, y})); };
    EXPECT_TRUE(tappedAt(height * 0.95f)) << "the head";
    EXPECT_TRUE(tappedAt(height * 0.05f)) << "the feet";
    EXPECT_FALSE(tappedAt(-height * 0.25f)) << "the ground below the feet";
}
