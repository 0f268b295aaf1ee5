#pragma once
// How the parts of a battle replay reach each other: the controller as players and widgets see it
// (IBattlePlayControl), the contract of every on-field widget (IEntityBattleUI), the text log (IBattleReport),
// the battlefield extension (IPSM_Extension) and the statistics records the result dialogs read.
//
// Battle animations report through callbacks, never by return value: a trigger callback at the moment of impact
// lets the replay go on, a finish callback comes when the animation is over. An operation with nothing to show
// still runs its callbacks. An empty callback is simply not run. Durations are seconds of game time.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Battle/EntityInfo.h"
#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace ProtoMessage {
class MsgBattleEntityInfo;
class MsgLobbyBattleReport;
class MsgStepEffectResult;
}  // namespace ProtoMessage

class EntityBuffProxy;
class IEntityBattleUI;
class IBattlePlayControl;

using BattleCallback = engine::Callback<void()>;
using BattleTimeCallback = engine::Callback<void(float trigger_delay, float life_time)>;
using BattleDeadCallback = engine::Callback<void(IEntityBattleUI*)>;

// Vertical offsets of attack and hit motions are multiplied by the widget's direction.
enum class EffectDirection : int32_t { FromTopToBottom = -1, FromBottomToTop = 1 };

// One fighter's figures in the statistics: damage dealt and taken, healing done, HP left.
struct TongjiNature {
    int32_t cfgid = 0;
    std::string path;
    std::string name;
    int32_t damage = 0;
    int32_t bedamage = 0;
    int32_t triat = 0;
    int32_t hp_left = 0;
    int32_t hp_max = 0;
};

// The opponent's face card, set by the scene after the replay; the arena feature fills it.
struct OtherFace {
    std::string uid;
    std::string name;
    std::string face;
    int32_t faceid = 0;
    int32_t level = 0;
    int64_t fight_value = 0;
    bool isattack = false;
};

// The statistics of one battle, per side, keyed by entity id in report order. The records are shared with the
// controller's own table of every entity id met, so a result counted before a side's table was filled shows too.
struct Tongjiinfo {
    std::shared_ptr<OtherFace> otherface;
    bool iswin = false;
    engine::OrderedMap<int32_t, std::shared_ptr<TongjiNature>> attackdic;
    engine::OrderedMap<int32_t, std::shared_ptr<TongjiNature>> beattackdic;
};

// The battle text log (the report text widgets implement it).
class IBattleReport {
  public:
    virtual ~IBattleReport() = default;
    virtual void reset() = 0;
    // Adds one line of rich text; returns the line's node, or null. The report info names the duel that a link
    // on the line opens (empty for none).
    virtual engine::Node* append(const std::string& content, const std::vector<std::string>& report_info = {}) = 0;
};

// The battlefield extension: moves of the whole field for skills and hard hits, and the two sides' groups that
// effects covering a whole side are placed in (getTargetGroup, which the particle manager asks).
class IPSM_Extension : public Tavrel::IPSM_Extension {
  public:
    virtual void shapeshift(BattleCallback done = {}) = 0;
    // Calls back when the shift back completes, or at once when the field was not shifted.
    virtual void unshapeshift(BattleCallback done = {}) = 0;
    virtual void shake() = 0;
    virtual void reset() = 0;
};

// The contract of every on-field widget. A widget is a component of the scene; `lifeObject` is the scene object
// whose life decides whether the controller may still call it.
class IEntityBattleUI {
  public:
    virtual ~IEntityBattleUI() = default;
    virtual void show(std::shared_ptr<IEntityInfo> info, bool is_enemy) = 0;
    virtual void hide() = 0;
    BattleDeadCallback on_dead;
    std::set<int32_t> entity_ids;
    virtual engine::Node* transform() = 0;
    virtual engine::Node* skillEffectCenterTranform() = 0;
    virtual EffectDirection dir() const = 0;
    virtual std::shared_ptr<IEntityInfo> getEntityInfo() = 0;
    virtual ProtoMessage::MsgBattleEntityInfo* getMsgEntityInfo() = 0;
    virtual EntityBuffProxy* getBuffProxy() = 0;
    virtual bool isEnemy() const = 0;
    virtual bool isDead() const = 0;
    virtual void onTop() = 0;
    virtual void onLeaveTop() = 0;
    virtual void onBattleStart() = 0;
    virtual void onBattleEnd() = 0;
    virtual void onDead(BattleCallback anim_finish_call_back = {}) = 0;
    virtual void onEnterStep() = 0;
    virtual void onExitStep() = 0;
    virtual void onGlobalEnterStep(int step_idx, IEntityBattleUI* attack_entity, IBattlePlayControl* battle) = 0;
    virtual void onEnterBeAttacked() = 0;
    virtual void onExitBeAttacked() = 0;
    virtual void playBeAttackedAnim(BattleCallback finish_call_back = {}) = 0;
    virtual void playNormalAttackAnim(BattleCallback trigger_next_step) = 0;
    virtual void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                                      BattleTimeCallback time_info) = 0;
    virtual void playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step) = 0;
    virtual void playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                      IBattlePlayControl* battle, BattleCallback trigger_next_step) = 0;
    virtual void playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                      IBattlePlayControl* battle, BattleCallback trigger_next_step,
                                      BattleCallback anim_finish_call_back = {}) = 0;
    virtual void playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl* battle,
                                     BattleCallback trigger_next_step, BattleCallback anim_finish_call_back = {}) = 0;
    virtual void playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result,
                                    BattleCallback anim_finish_call_back, bool play_hud_text) = 0;
    virtual void playRun() = 0;
    virtual const engine::Object* lifeObject() const = 0;
};

// A widget that draws the progress towards its fighter's next skill (the teammate hero widget).
class ISkillProgressUI {
  public:
    virtual ~ISkillProgressUI() = default;
    virtual void setSkillProgress(float progress) = 0;
};

// The replay controller as players and widgets see it. It is an engine object so that players and timers can
// hold it weakly: a replay whose controller is gone simply stops.
class IBattlePlayControl : public engine::Object {
  public:
    virtual IEntityBattleUI* getEntity(int32_t entity_id) = 0;
    virtual std::vector<IEntityBattleUI*> getAllEntities() = 0;
    virtual std::vector<IEntityBattleUI*> getDefendEntities() = 0;
    virtual std::vector<IEntityBattleUI*> getAttackEntities() = 0;
    virtual IBattleReport* getBattleReport() = 0;
    virtual void setRoundText(int round, BattleCallback callback) = 0;
    virtual int getCurrentRound() const = 0;
    virtual void onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) = 0;
    virtual void onBattleEnd() = 0;
    virtual int getSkillLayer() const = 0;
    // On screen while the UI particle manager draws this battle's skill layer: only then does it pop up skill
    // names, play banners and post effect sounds.
    bool onScreen() const {
        auto* particles = Tavrel::UIParticleSystemManager::getInstance();
        return particles && particles->getCurrentRenderLayer() == getSkillLayer();
    }
    virtual void setSoundEnable(bool enable) = 0;
    virtual IPSM_Extension* getPSME() = 0;
    virtual int getTotalStepCount() const = 0;
    virtual int logEntityAttackStep(int32_t entity_id) = 0;
    virtual const std::vector<int>* getEntityAttackStepIdxList(int32_t entity_id) const = 0;
    virtual void SetStatistical(int32_t entity_id, int32_t defend_id, int32_t value) = 0;
    virtual Tongjiinfo& GetStatistical() = 0;
    virtual std::vector<std::shared_ptr<IEntityInfo>> getAllDefendEntities() = 0;
    virtual std::vector<std::shared_ptr<IEntityInfo>> getAllAttackEntities() = 0;
};

struct SkillConfig;

// The pop-up that names a teammate's skill over the battle as it is cast (a dialog of the battle's screens).
// Shows it and returns true, or runs the continuation at once and returns false: it shows only for a teammate's
// skill whose row asks for it, while the control's layer is the current one.
bool showSkillNamePopup(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                        IBattlePlayControl* control);
