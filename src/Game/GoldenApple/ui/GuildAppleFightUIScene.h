#pragma once
// The replay of one golden-apple match: the report's duels one after another, the attacking guild's hero on the
// left and the defending guild's on the right, each with its health bar, its fight value, its member and the
// members still to come. The replay simulates nothing: every number comes from the report. A duel's loser makes
// way for its side's next hero; a hero that wins stays on with what it kept. The shared fight result ends it.
//
// The timed steps run from one-shot timers of the frame pump that outlive the scene: closing the scene marks the
// replay stopped, so no later duel plays; once the last duel has ended the result still comes.
//
//   Tavrel::openScreen(GuildAppleFightScreen{pk});  // a match with a report

#include <memory>
#include <vector>

#include "AppleFightGuildInfoUITplGen.h"
#include "AppleFightMemberUITplGen.h"
#include "GuildAppleFightUISceneGen.h"
#include "GuildAppleProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}

enum class AppleMemberType : int32_t { NONE = 0, ATTACK = 1, DEFEND = 2 };
// Who won the duel before: it decides who comes in next.
enum class AppleFightResultType : int32_t { NONE = 0, ATTACK_WIN = 1, DEFEND_WIN = 2, ALL_DIE = 3 };
enum class ApplePlayAnimType : int32_t {
    NONE = 0,
    ATTACKER_EXIT = 1,
    ATTACKER_COMMON_IN = 2,
    ATTACKER_NORMAL_ATTACK_ANIM = 3,
    ATTACKER_BE_ATTACKED_ANIM = 4,
    DEFENDER_EXIT = 5,
    DEFENDER_COMMON_IN = 6,
    DEFENDER_NORMAL_ATTACK_ANIM = 7,
    DEFENDER_BE_ATTACKED_ANIM = 8,
};

class AppleFightGuildInfoUITpl
    : public engine::FreshCloneable<AppleFightGuildInfoUITpl, UICodeGenerate::AppleFightGuildInfoUITplGen> {
  public:
    void SetTextInfo(const std::string& text);
};

// One side's column.
class AppleFightMemberUITpl : public UICodeGenerate::AppleFightMemberUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Puts the duel's hero of this side on stage, from its guild's heroes and members.
    void InitMemberInfo(const ProtoMessage::MsgGuildAppleBattleGuild& guild,
                        const ProtoMessage::MsgGuildAppleBattleRoundHero& round_hero);
    void UpdateHp(int64_t remain, bool forced);
    void UpdateFightValue(const ProtoMessage::MsgGuildAppleBattleRoundHero& round_hero, bool forced);
    void PlayCommonInEffect();
    void PlayCommonInAnim();
    void PlayExitAnim() { _DestroySpine(); }
    virtual void playNormalAttackAnim(engine::Callback<void()> next, int direction);
    virtual void playBeAttackedAnim(engine::Callback<void()> finish);
    void _ResetHp();
    void _DestroySpine();
    bool hasFigure() const { return _spine_hero != nullptr; }
    int32_t cur_member_index() const { return _cur_member_index; }
    int64_t init_fight_value() const { return _init_fight_value; }
    std::vector<AppleFightGuildInfoUITpl*> queue() const { return _pool.GetActive(0); }

  private:
    Tavrel::ISpineHero* _spine_hero = nullptr;
    Tavrel::SceneObjectPool<AppleFightGuildInfoUITpl> _pool;
    int32_t _cur_member_index = 0;
    int64_t _init_fight_value = 0;
    glm::vec2 _home{0, 0};
    bool _home_known = false;
};

class AppleBattlePlayControl;

class AppleBattleRoundPlayer : public engine::Object {
  public:
    AppleBattleRoundPlayer(int id, const ProtoMessage::MsgGuildAppleBattleRound& round, AppleBattlePlayControl* target)
        : _id(id), _play_target(target), _battle_round(round) {}
    void Play(AppleFightResultType before, engine::Callback<void()> finish);
    void Stop() { _stop = true; }
    const ProtoMessage::MsgGuildAppleBattleRound& GetRoundInfo() const { return _battle_round; }

  private:
    void _onEnter(AppleFightResultType before);
    void _onPlay();
    void _onExit();
    int _id;
    AppleBattlePlayControl* _play_target;
    ProtoMessage::MsgGuildAppleBattleRound _battle_round;
    engine::Callback<void()> _round_finish_call_back;
    bool _stop = false;
};

class AppleBattlePlayer : public engine::Object {
  public:
    AppleBattlePlayer(const ProtoMessage::MsgGuildAppleBattleReport& report, AppleBattlePlayControl* target);
    void Play();
    void Stop();
    AppleFightResultType before_round_who_win = AppleFightResultType::NONE;
    int cur_round_idx() const { return _cur_round_idx; }

  private:
    void _onBattleRoundFinish();
    void _DoRoundEndRefresh();
    void _onExit();
    std::vector<std::unique_ptr<AppleBattleRoundPlayer>> _round_vec;
    AppleBattlePlayControl* _play_target;
    const ProtoMessage::MsgGuildAppleBattleReport* _battle_report;
    int _cur_round_idx = 0;
    bool _stop = false;
};

class AppleBattlePlayControl : public engine::Object {
  public:
    AppleFightMemberUITpl* attack_member_ui = nullptr;
    AppleFightMemberUITpl* defend_member_ui = nullptr;
    engine::Node* attack_effect = nullptr;
    engine::Node* defend_effect = nullptr;

    virtual ~AppleBattlePlayControl() = default;
    void showBattle(const ProtoMessage::MsgGuildAppleBattleReport& report, engine::Callback<void()> finish);
    void StopBattle();
    virtual void onBattleEnd();
    virtual void reset();
    void PlayBattle(const ProtoMessage::MsgGuildAppleBattleRound& round, engine::Callback<void()> callback);
    void InitAttackMember(const ProtoMessage::MsgGuildAppleBattleRound& round);
    void InitDefendMember(const ProtoMessage::MsgGuildAppleBattleRound& round);
    void UpdateHp(const ProtoMessage::MsgGuildAppleBattleRound& round, AppleMemberType forced);
    void UpdateFightValue(AppleMemberType side, const ProtoMessage::MsgGuildAppleBattleRoundHero& hero,
                          AppleMemberType forced);
    void PlayCommonInEffect(AppleMemberType side);
    void PlayAttackEffect();
    void PlayDefendEffect();
    void PlayAnim(ApplePlayAnimType type, engine::Callback<void()> next);
    bool playing() const { return _playing; }
    const AppleBattlePlayer* player() const { return _battle_player.get(); }

  private:
    std::unique_ptr<AppleBattlePlayer> _battle_player;
    ProtoMessage::MsgGuildAppleBattleReport _battle_report;
    engine::Callback<void()> _battle_finish_call_back;
    bool _playing = false;
};

class GuildAppleFightUIScene : public UICodeGenerate::GuildAppleFightUISceneGen {
  public:
    static void Open(const ProtoMessage::MsgGuildApplePKInfo& pk);
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void PlayFight(const ProtoMessage::MsgGuildAppleBattleReport& report);
    void _FightFinish();
    AppleBattlePlayControl& control() { return _battle_control; }
    AppleFightMemberUITpl* attacker() const { return _attack_member_ui; }
    AppleFightMemberUITpl* defender() const { return _defend_member_ui; }

  protected:
    void _OnClickButton_Close() override;

  private:
    AppleBattlePlayControl _battle_control;
    AppleFightMemberUITpl* _attack_member_ui = nullptr;
    AppleFightMemberUITpl* _defend_member_ui = nullptr;
    ProtoMessage::MsgGuildAppleBattleReport _battle_report;
};
