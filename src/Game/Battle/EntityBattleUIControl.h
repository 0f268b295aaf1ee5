#pragma once
// The effect-driven animations that every fighter widget shares: the skill prepare and cast effects on the
// widget's anchor, effect bundles flying to a target, hit effects on the target, buff triggers and the HP and
// MP changes of effect results. "sk_" sounds are posted only while the battle is on screen; every callback
// runs either way. Each widget owns one, made in its constructor.

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/EntityBuffProxy.h"
#include "Game/Battle/EntityUIAttrControl.h"

namespace ProtoMessage {
class MsgStepEffectResult;
}  // namespace ProtoMessage

class EntityBattleUIControl : public engine::Object {
  public:
    explicit EntityBattleUIControl(IEntityBattleUI* ui) : _ui(ui), buff_proxy(ui) {}

    EntityUIAttrControl attr_control;

    void playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleTimeCallback time_info);
    void playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step);
    void playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step);
    void playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                              IBattlePlayControl* battle, BattleCallback trigger_next_step,
                              BattleCallback anim_finish_call_back);
    void playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl* battle,
                             BattleCallback trigger_next_step, BattleCallback anim_finish_call_back);
    void playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result, BattleCallback anim_finish_call_back,
                            bool play_hud_text);

    // Whether the battle is the one on screen.
    static bool visible(IBattlePlayControl* battle);

  private:
    void sound(const std::string& anim, IBattlePlayControl* battle);
    IEntityBattleUI* _ui;

  public:
    EntityBuffProxy buff_proxy;
};
