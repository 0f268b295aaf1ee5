/*
 * Runs the real BattlePlayControl with fakes at its edges. BattleTest writes small config tables,
 * fixes the clock at 60 steps a second and builds a TestControl, which hands the replay a
 * FakeWidget for each fighter slot it asks for. A test composes a report with fighter() and hit(),
 * starts it with show() and advances it with frames(). It then reads the call log the widgets
 * share, the lines of the battle log, and finished, won and finishedAt. Some of the fakes'
 * triggers go through Global's scheduler, so frames must be stepped before they arrive.
 */
#pragma once
// A controller over recording widgets, reports built in a few lines, and stepped frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattlePlayControl.h"
#include "Game/Battle/EntityBuffProxy.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/Global.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/Lang.h"

namespace battletest {

using ProtoMessage::MsgBattleEntityInfo;
using ProtoMessage::MsgLobbyBattleReport;

// Matches the 1/60 s step set in SetUp(). The added half rounds to the nearest frame, so 0.3 s is
// 18 frames and a product just under a whole number loses none; less than 1/120 s steps no frame
// at all.
inline void frames(double seconds) {
    const int count = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < count; ++i) engine::World::instance().frame();
}
inline double now() { return engine::Clock::instance().time(); }

// Makes layer the particle manager's current render layer, as a battle scene does when it comes on top; the
// UI layers, which place the manager, are built first when the test has none yet.
inline void selectRenderLayer(int layer) {
    if (!Tavrel::LayerManager::instance().built()) Tavrel::LayerManager::instance().resetLayers();
    auto* particles = Tavrel::UIParticleSystemManager::getInstance();
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_NE(particles, nullptr) << "the UI layers place the particle manager";
    particles->setCurrentRenderLayer(layer);
}

// Records what the replay asks of it, and plays every animation in the simplest way: triggers at once (the
// prepare effect after 0.3 s), HP written into the entity info, death when HP reaches 0.
class FakeWidget : public engine::Object, public IEntityBattleUI, public ISkillProgressUI {
  public:
    // The widgets of one control write into the same log, so its order is the order of the
    // replay's requests across all fighters. A null log records nothing.
    FakeWidget(std::vector<std::string>* log, bool enemy_side, int slot)
        : _log(log), _enemy_side(enemy_side), _slot(slot), _buffs(this) {}
    std::shared_ptr<IEntityInfo> info;
    // `enemy` is what show() was told, while _enemy_side is fixed at creation and decides dir()
    // and who().
    bool enemy = false, dead = false, shown = false;
    float progress = 0;
    int battle_starts = 0;

    void show(std::shared_ptr<IEntityInfo> i, bool is_enemy) override {
        info = std::move(i);
        enemy = is_enemy;
        shown = true;
        dead = false;
    }
    void hide() override { shown = false; }
    engine::Node* transform() override { return nullptr; }
    engine::Node* skillEffectCenterTranform() override { return nullptr; }
    EffectDirection dir() const override {
        return _enemy_side ? EffectDirection::FromTopToBottom : EffectDirection::FromBottomToTop;
    }
    std::shared_ptr<IEntityInfo> getEntityInfo() override { return info; }
    ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() override { return info ? info->info() : nullptr; }
    EntityBuffProxy* getBuffProxy() override { return &_buffs; }
    bool isEnemy() const override { return enemy; }
    bool isDead() const override { return dead; }
    void onTop() override {}
    void onLeaveTop() override {}
    void onBattleStart() override { ++battle_starts; }
    void onBattleEnd() override { entity_ids.clear(); }
    void onDead(BattleCallback done) override {
        dead = true;
        note("dead");
        // The listener runs before `done` and already finds the fighter marked dead.
        if (on_dead) on_dead(this);
        done();
    }
    void onEnterStep() override { note("enter"); }
    void onExitStep() override { note("exit"); }
    void onGlobalEnterStep(int, IEntityBattleUI*, IBattlePlayControl*) override {}
    void onEnterBeAttacked() override {}
    void onExitBeAttacked() override {}
    void playBeAttackedAnim(BattleCallback done) override {
        note("shake");
        done();
    }
    void playNormalAttackAnim(BattleCallback trigger) override { trigger(); }
    void playSkillPrepareAnim(int skill, IBattlePlayControl*, BattleCallback trigger, BattleTimeCallback) override {
        note("prepare " + std::to_string(skill));
        // That is 18 frames at the fixture's step. The bundle and result animations wait for the
        // time the replay passes in instead.
        Tavrel::Global::Instance()->registerScheduleOnce(0.3f, std::move(trigger));
    }
    void playSkillAnim(int skill, IBattlePlayControl*, BattleCallback trigger) override {
        note("cast " + std::to_string(skill));
        trigger();
    }
    void playEffectBundleAnim(int, float t, int, IEntityBattleUI*, IBattlePlayControl*, BattleCallback tr) override {
        Tavrel::Global::Instance()->registerScheduleOnce(t, std::move(tr));
    }
    void playEffectResultAnim(int, float t, int, IEntityBattleUI*, IBattlePlayControl*, BattleCallback tr,
                              BattleCallback done) override {
        Tavrel::Global::Instance()->registerScheduleOnce(t, std::move(tr));
        // `done` does not wait for the trigger: it runs before this call returns, even when `t`
        // puts the trigger many frames later.
        done();
    }
    void playBuffTriggerAnim(int buff, IEntityBattleUI*, IBattlePlayControl*, BattleCallback trigger,
                             BattleCallback) override {
        note("buff " + std::to_string(buff));
        trigger();
    }
    void playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result, BattleCallback done, bool hud) override {
        note("attr " + std::to_string(result.damage()) + (hud ? " hud" : ""));
        const int32_t hp_type = static_cast<int32_t>(ServerShared::AttributeFight::CUR_HP);
        // Results of type 0 and MP changes are logged but leave HP alone.
        if (info && result.damage_type() != static_cast<int32_t>(ServerShared::BattleDamageType::MP_CHANGE) &&
            result.damage_type() != 0) {
            // Damage is signed and added: 100 HP with a damage of -30 leaves 70, and a positive
            // value heals. From 20, a damage of -50 gives -30, which is stored as 0 and counts as
            // death.
            int32_t hp = info->getFightAttr(hp_type) + result.damage();
            info->setFightAttr(hp_type, hp < 0 ? 0 : hp);
            // The `dead` check keeps further hits on a fallen fighter from logging a second death.
            // The "attr" line comes before the "dead" line.
            if (hp < 1 && !dead) onDead({});
        }
        done();
    }
    void playRun() override {}
    const engine::Object* lifeObject() const override { return this; }
    void setSkillProgress(float p) override { progress = p; }

    // The prefix of each log line: side letter and slot, as in "E2 cast 1" for the enemy widget
    // made for slot 2.
    std::string who() const { return (_enemy_side ? "E" : "T") + std::to_string(_slot); }

  private:
    void note(const std::string& what) {
        if (_log) _log->push_back(who() + " " + what);
    }
    std::vector<std::string>* _log;
    bool _enemy_side;
    int _slot;
    EntityBuffProxy _buffs;
};

// A battle log that keeps its lines.
class LineLog : public IBattleReport {
  public:
    std::vector<std::string> lines;
    void reset() override { lines.clear(); }
    engine::Node* append(const std::string& content, const std::vector<std::string>&) override {
        lines.push_back(content);
        return nullptr;
    }
};

// Owns the widgets it makes for the replay and finds them again for the test.
class TestControl : public BattlePlayControl {
  public:
    // Declared before the widgets, which hold a pointer to it, so that it is destroyed after them.
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<FakeWidget>> widgets;
    // Counts from 1 in the order the widgets were made, whatever slot number each was given. An
    // index of 0 or past the last one gives null.
    FakeWidget* teammate(int i) { return _find(false, i); }
    FakeWidget* enemy(int i) { return _find(true, i); }
    int getSkillLayer() const override { return BattleConst::ARENA_FIGHT_SKILL_LAYER; }
    int getMaxEnemyCount() const override { return 6; }
    // Calls back at once, with no opening animation, so a test need not step through one.
    void onBattleStart(MsgLobbyBattleReport* report, BattleCallback callback) override {
        _onBattleStart(report);
        callback();
    }

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override { return make(false, i); }
    IEntityBattleUI* _createEnemyBattleUI(int i) override { return make(true, i); }

  private:
    FakeWidget* make(bool enemy, int i) {
        // The vector holds pointers, so the widget handed out keeps its address when the vector
        // grows.
        widgets.push_back(std::make_unique<FakeWidget>(&calls, enemy, i));
        return widgets.back().get();
    }
    FakeWidget* _find(bool enemy, int i) {
        int n = 0;
        for (auto& w : widgets)
            if (w->who()[0] == (enemy ? 'E' : 'T') && ++n == i) return w.get();
        return nullptr;
    }
};

// Reports written compactly: fighters, and steps of one skill hitting one target.
inline MsgBattleEntityInfo* fighter(google::protobuf::RepeatedPtrField<MsgBattleEntityInfo>* side, int id, int position,
                                    int hp, bool npc = false) {
    auto* e = side->Add();
    e->set_entity_id(id);
    // 9001 is the one row of the cfg_npc.csv that SetUp() writes; change the two together.
    e->set_config_id(npc ? 9001 : 1001);
    e->set_entity_type(npc ? 2 : 1);
    e->set_entity_role(npc ? 1 : 2);
    e->set_level(10);
    e->set_battle_position(position);
    e->set_name("F" + std::to_string(id));
    // Maximum and current both get `hp`, so the fighter starts at full health.
    auto* max = e->mutable_attr_all()->add_attr_fight();
    max->set_attr_type(1);
    max->set_attr_value(hp);
    auto* cur = e->mutable_attr_all()->add_attr_fight();
    cur->set_attr_type(13);
    cur->set_attr_value(hp);
    return e;
}

// Adds a step with one effect and one result. Pass a negative damage to wound, since FakeWidget
// adds it to HP: -120 takes 120 away.
inline ProtoMessage::MsgBattleRoundStep* hit(ProtoMessage::MsgBattleRound* round, int actor, int skill, int target,
                                             int damage, int type = 1) {
    auto* step = round->add_steps();
    step->set_entity_id_attack(actor);
    step->set_skill_id(skill);
    auto* effect = step->add_skill_effects();
    // The skill id doubles as the effect id. That fits the fixture's tables, where skills 1 and 2
    // use effects 1 and 2.
    effect->set_effect_id(skill);
    auto* result = effect->add_results();
    result->set_entity_idx(target);
    result->set_effect_id(skill);
    result->set_damage(damage);
    result->set_damage_type(type);
    return step;
}

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // frames() counts on this step; a different one would make its seconds wrong.
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        LangBase::setTableReader([](const std::string&) { return LangBase::Rows{}; });
        // The two skills differ in what they exercise: 1 is the normal one, free and with no
        // prepare or cast animation, while 2 costs 50 mp, has both animations and asks for the
        // pop-up. Their eid column points into the effect table below.
        content.text("Assets/GameRes/Dat/cfg/skill/cfg_skill.csv",
                     "sid,type,is_normal,mp,eid,open,popup,adjust,prepare,anim,spacing,name,icon,info,frame\n"
                     "1,1,1,0,1,1,0,0,,,0,SKILL_1,,,0\n"
                     "2,1,0,50,2,1,1,0,prep_fire,cast_fire,0.15,SKILL_2,,,0\n");
        // Effect 1 has no bundle and effect 2 has one, so both ways to a hit are covered.
        content.text(
            "Assets/GameRes/Dat/cfg/skill/cfg_skill_effect.csv",
            "eid,bundle,bt,hit,ht,delay,st,ss,acc\n1,,0.1,hit_a,0.2,0,1,0,0\n2,ball,0.2,boom,0.2,0.1,0,1,0.3\n");
        // Rows differ by damage_type: 1 is worded as a hit, 4 as healing. The default type of
        // hit() is 1.
        content.text("Assets/GameRes/Dat/cfg/skill/cfg_skill_effect_content.csv",
                     "index,eid,damage_type,content\n1,0,1,{MASTER_NAME} hits {TARGET_NAME} for {DAMAGE}\n"
                     "2,0,4,{MASTER_NAME} heals {TARGET_NAME} by {DAMAGE}\n");
        content.text("Assets/GameRes/Dat/cfg/skill/cfg_skill_buff.csv",
                     "bid,anim,trigger,name,icon,info,stack\n7,,burn_t,BUFF_7,burn,,2\n8,,,BUFF_8,,,1\n");
        content.text(
            "Assets/GameRes/Dat/cfg/cfg_npc.csv",
            "npc_id,name,avatar,spine,role,job,level,skills,normal,hp\n9001,Grub,grub,Spine_grub,1,1,5,1,1,900\n");
        // The tables must be on disk before the loader starts and control->init() runs.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        auto& global = Tavrel::CommonGlobalConfig::Instance();
        global.BATTLE_ACTIVE_COUNT = 3;
        global.BATTLE_TEAM_HERO_COUNT_MAX = 6;
        control = std::make_unique<TestControl>();
        // Set before init(), and only borrowed: the fixture keeps the log.
        control->battle_report = &log;
        control->init();
    }
    void show(const MsgLobbyBattleReport& report) {
        control->showBattle(report, BattlePlayControl::FinishCallback{control.get(), [this](bool win) {
                                                                          // Counted rather than flagged, so a test can tell a
                                                                          // finish reported twice from one reported once.
                                                                          ++finished;
                                                                          won = win;
                                                                          finishedAt = now();
                                                                      }});
    }

    testcontent::Content content;
    // Members are destroyed in reverse order, so the control goes before the log it points to.
    LineLog log;
    std::unique_ptr<TestControl> control;
    int finished = 0;
    bool won = false;
    double finishedAt = 0;
};

}  // namespace battletest
