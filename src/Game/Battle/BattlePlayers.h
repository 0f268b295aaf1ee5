#pragma once
// The player tree of one battle replay: BattlePlayer plays the rounds, BattleRoundPlayer the steps of a round,
// RoundStepPlayer one fighter's action, and below it the skill-effect, result and triggered-buff players.
//
// The whole tree is built at once by the BattlePlayer constructor; building it logs every step and counts every
// result in the controller's statistics, so both are complete before anything moves.
//
// Timers are never cancelled. Players own their children through shared_ptr and every timer holds the player
// that waits, so a tree dropped by the controller's reset lives on until its last timer has run out; callbacks
// up the tree are weak and skipped once their player is gone, and `stop` sets marks that every continuation
// tests first. The controller is held weakly: a replay whose controller is gone does nothing more.
//
// Odd reports still end: a battle without rounds ends after its opening, an empty round is skipped, and a step,
// result or triggered buff whose widget or table row is missing skips what needs it and goes on.

#include <memory>
#include <vector>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/Ref.h"

namespace ProtoMessage {
class MsgBattleRound;
class MsgBattleRoundStep;
class MsgBattleRoundStepEffect;
class MsgBattleRoundStepEffect_Buff;
class MsgLobbyBattleReport;
class MsgStepEffectResult;
}  // namespace ProtoMessage

struct SkillConfig;
struct SkillEffectConfig;

// Shared by the players: the weak controller and a way to wait.
class BattleNode : public engine::Object, public std::enable_shared_from_this<BattleNode> {
  public:
    explicit BattleNode(IBattlePlayControl* target) : _play_target(target) {}
    // The controller, or null when it is gone.
    IBattlePlayControl* target() const { return _play_target.get(); }
    IEntityBattleUI* widget(int32_t entity_id) const;
    // Keeps the report alive for as long as this player lives: results point into it.
    void keep(std::shared_ptr<const void> report) { _keep = std::move(report); }

  protected:
    // Runs `then` after `seconds` of game time (at once for 0 or less), keeping this player alive meanwhile.
    template <class F>
    void after(float seconds, F&& then);
    template <class F>
    BattleCallback call(F&& then);

    engine::Ref<IBattlePlayControl> _play_target;
    std::shared_ptr<const void> _keep;
};

class RoundStepEffectResultPlayer : public BattleNode {
  public:
    static constexpr const char* MASTER_NAME = "{MASTER_NAME}";
    static constexpr const char* TARGET_NAME = "{TARGET_NAME}";
    static constexpr const char* SKILL_NAME = "{SKILL_NAME}";
    static constexpr const char* BUFF_NAME = "{BUFF_NAME}";
    static constexpr const char* DAMAGE = "{DAMAGE}";
    static constexpr const char* NAME_TPL = "【{0}】";

    RoundStepEffectResultPlayer(int id, int32_t source_id, int32_t skill_id, bool is_buff_effect,
                                ProtoMessage::MsgStepEffectResult* result, IBattlePlayControl* target);
    void play(BattleCallback finish = {});
    static std::string getNameWithColor(IEntityBattleUI* widget);

  private:
    void onEnter();
    void onBundleTrigger();
    void onHitTrigger();
    void onExit();
    void writeLog(IEntityBattleUI* actor, IEntityBattleUI* target);
    void shake(IEntityBattleUI* victim);

    ProtoMessage::MsgStepEffectResult* _result;
    int32_t _entity_id_attack;
    int32_t _skill_id;
    int _id;
    bool _is_buff_effect;
    BattleCallback _finish_call_back;
    bool _exited = false;
    bool _in_hit = false;
    bool _exit_pending = false;
};

class RoundStepEffectPlayer : public BattleNode {
  public:
    RoundStepEffectPlayer(int32_t attack_id, int32_t skill_id, ProtoMessage::MsgBattleRoundStepEffect* effect,
                          IBattlePlayControl* target);
    // Builds the result players; separate from the constructor because they need shared ownership.
    void build();
    void play(BattleCallback finish);
    void stop() { _stop = true; }
    float accumulatedDelay() const;

  private:
    void onPlay();
    void onResultFinish();
    void onExit();

    ProtoMessage::MsgBattleRoundStepEffect* _effect;
    std::vector<std::shared_ptr<RoundStepEffectResultPlayer>> _effect_results;
    int32_t _entity_id_attack;
    int32_t _skill_id;
    BattleCallback _finish_call_back;
    int _finish_count = 0;
    bool _stop = false;
};

class RoundStepBuffEffectPlayer : public BattleNode {
  public:
    RoundStepBuffEffectPlayer(int id, int32_t attack_id, ProtoMessage::MsgBattleRoundStepEffect_Buff* buff_effect,
                              IBattlePlayControl* target);
    void build();
    void play(BattleCallback finish);
    void stop() { _stop = true; }

  private:
    void onTrigger();

    ProtoMessage::MsgBattleRoundStepEffect_Buff* _buff_effect;
    std::vector<std::shared_ptr<RoundStepEffectResultPlayer>> _buff_effect_result_players;
    int32_t _entity_id_attack;
    int _id;
    BattleCallback _finish_call_back;
    bool _stop = false;
    bool _triggered = false;
};

class RoundStepPlayer : public BattleNode {
  public:
    RoundStepPlayer(int id, ProtoMessage::MsgBattleRoundStep* step, IBattlePlayControl* target);
    void build();
    void play(BattleCallback finish);
    void stop();
    int globalIndex() const { return _step_global_idx; }

  private:
    void playNextBuffEffect();
    void updateBuffRounds();
    void playRecover();
    void playSkill();
    void onPopupDone();
    void onShapeShiftTime(float trigger_delay, float life_time);
    void onPrepareTrigger();
    void onSkillTrigger();
    void onEffectFinish();
    void onExit();
    bool shiftsField(IEntityBattleUI* actor) const;

    std::vector<std::shared_ptr<RoundStepBuffEffectPlayer>> _buff_effect_vec;
    std::vector<std::shared_ptr<RoundStepEffectPlayer>> _skill_effect_vec;
    ProtoMessage::MsgBattleRoundStep* _step;
    int _id;
    int _step_global_idx;
    int _finished_skill_effect_count = 0;
    int _cur_buff_effect_idx = 0;
    BattleCallback _step_finish_call_back;
    bool _stop = false;
    bool _exited = false;
};

class BattleRoundPlayer : public BattleNode {
  public:
    BattleRoundPlayer(int id, ProtoMessage::MsgBattleRound* round, IBattlePlayControl* target);
    void build();
    // Enters the round; a round without steps finishes at once.
    void play(BattleCallback finish);
    void stop();

  protected:
    virtual void _onExit();

  private:
    void onEnter();
    void onPlay();
    void onStepFinish();

    std::vector<std::shared_ptr<RoundStepPlayer>> _step_vec;
    ProtoMessage::MsgBattleRound* _round;
    int _id;
    int _cur_step_idx = 0;
    BattleCallback _round_finish_call_back;
    bool _stop = false;
};

class BattlePlayer : public BattleNode {
  public:
    // Builds the whole tree; the report must outlive the player (the controller keeps it).
    static std::shared_ptr<BattlePlayer> create(std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> report,
                                                IBattlePlayControl* target);
    BattlePlayer(ProtoMessage::MsgLobbyBattleReport* report, IBattlePlayControl* target);
    void play();
    void stop();
    bool stopped() const { return _stop; }
    // Loads the effect templates the report will need.
    static void prepareObjectTemplate(const ProtoMessage::MsgLobbyBattleReport* report);

  protected:
    virtual void _onExit();

  private:
    void build();
    void onEnter();
    void onPlay();
    void onBattleRoundFinish();
    void enterRound();

    std::vector<std::shared_ptr<BattleRoundPlayer>> _round_vec;
    ProtoMessage::MsgLobbyBattleReport* _battle_report;
    int _cur_round_idx = 0;
    bool _stop = false;
    BattleCallback _play_point;
};
