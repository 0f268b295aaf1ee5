/*
 * Drives one hero portrait through a battle replay. show binds a fighter to the widget, then the
 * play methods turn skill, effect and buff ids into config rows, sounds and shared widget effects.
 * The replay moves on through the callbacks it passes in, so trigger_next_step is run or scheduled
 * even when there is nothing to draw. Hits share one shake and one list of waiting callbacks, and
 * hit-point changes go into the bound fighter.
 */
#include "Game/Campaign/DungeonEntityAvatarBattleUI.h"

#include <algorithm>

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattleRenderLayer.h"
#include "Game/Battle/BattleSound.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/SkillConfig.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"

namespace {

using ServerShared::AttributeFight;
using ServerShared::BattleDamageType;

// Used when the player lacks the hero, when its config row is missing and when the level found is
// 0 or less, so the portrait still gets a frame.
constexpr int kFallbackQuality = 1;

// Tells whether a damage type moves hit points; playAttrChangeAnim leaves the stored HP alone for
// the others. A type not listed here, a new one included, counts as no change until it gets a
// case.
bool changesHp(int32_t type) {
    switch (static_cast<BattleDamageType>(type)) {
        case BattleDamageType::PHYSICAL_DAMAGE:
        case BattleDamageType::MAGIC_DAMAGE:
        case BattleDamageType::TRUE_DAMAGE:
        case BattleDamageType::TREAT:
        case BattleDamageType::DAMABE_BOUNCE:
            return true;
        default:
            return false;
    }
}

}  // namespace

void DungeonEntityAvatarBattleUI::OnAwake() {
    DungeonEntityUITplGen::OnAwake();
    // The filled list doubles as the done flag, so a second call does not append the frames again.
    if (!_lst_img_quality_level.empty()) return;
    // A frame absent from the layout still takes its place as an empty entry. That keeps index i
    // on quality i + 1, which the sprite names and _SetQualityLevel both rely on.
    for (const auto& frame :
         {c_image_quality_level_frame_1, c_image_quality_level_frame_2, c_image_quality_level_frame_3,
          c_image_quality_level_frame_4, c_image_quality_level_frame_5, c_image_quality_level_frame_6,
          c_image_quality_level_frame_7, c_image_quality_level_frame_8})
        _lst_img_quality_level.emplace_back(frame ? frame->node() : nullptr);
    // Index 0 loads the sprite ending in 1.png, index 7 the one ending in 8.png.
    for (int i = 0; i < static_cast<int>(_lst_img_quality_level.size()); ++i) {
        auto* frame = _lst_img_quality_level[i].get();
        auto image = frame ? frame->getComponent<engine::Image>() : nullptr;
        if (image) image->setSprite(Utils::loadSprite(kFrameFolder + std::to_string(i + 1) + ".png", ownerKey()));
    }
}

// Effects sit on the main content, or on the widget's own node when the layout has none.
engine::Node* DungeonEntityAvatarBattleUI::skillEffectCenterTranform() {
    return c_main_content ? c_main_content->node() : node();
}

// The side also fixes _dir, which playBeAttackedAnim multiplies into its shake. A null info keeps
// the fighter and portrait shown before, but the side still changes and the node still becomes
// active.
void DungeonEntityAvatarBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    _is_enemy = is_enemy;
    _dir = is_enemy ? EffectDirection::FromTopToBottom : EffectDirection::FromBottomToTop;
    _setInfo(std::move(info));
    node()->setActive(true);
}

void DungeonEntityAvatarBattleUI::hide() { node()->setActive(false); }

void DungeonEntityAvatarBattleUI::_setInfo(std::shared_ptr<IEntityInfo> info) {
    if (!info) return;
    _entity_info = std::move(info);
    // The raw pointer comes from the fighter just stored, so the two are replaced together and do
    // not describe different fighters.
    _msg_info = _entity_info->info();
    // Without a message the fighter's own config id is used, with skin 0.
    const int32_t cid = _msg_info ? _msg_info->config_id() : _entity_info->getCfgId();
    const int32_t skin = _msg_info ? _msg_info->skin_cid() : 0;
    if (c_image_avatar) c_image_avatar->setSprite(Utils::loadUserFace(HeroProxy::GetHeroAvatar(cid, skin), ownerKey()));
    _SetQualityLevel(qualityLevelOf(cid));
}

// Where the level comes from depends on the hero: the main hero carries its own, an advanced one
// takes it from GodHeroConfig and the rest from HeroConfig. A missing row leaves 0, which the last
// line turns into the fallback.
int DungeonEntityAvatarBattleUI::qualityLevelOf(int32_t config_id) {
    HeroRef hero = HeroProxy::getInstance().getHero(config_id);
    if (!hero) return kFallbackQuality;
    int level = 0;
    if (hero->is_main_hero) {
        level = hero->quality_level();
    } else if (hero->if_advance) {
        if (auto row = GodHeroConfig::Get(config_id)) level = row->quality_level;
    } else if (auto row = HeroConfig::Get(config_id)) {
        level = row->quality_level;
    }
    return level > 0 ? level : kFallbackQuality;
}

void DungeonEntityAvatarBattleUI::_SetQualityLevel(int quality_level) {
    _quality_level = quality_level;
    // Levels count from 1 and the list from 0: level 3 activates index 2 and switches the others
    // off, while level 9 matches none.
    for (int i = 0; i < static_cast<int>(_lst_img_quality_level.size()); ++i)
        if (auto* frame = _lst_img_quality_level[i].get()) frame->setActive(i + 1 == quality_level);
}

// Clears what one battle leaves behind, the buffs and the death flag. The fighter, the frame and a
// shake still running stay as they are.
void DungeonEntityAvatarBattleUI::reset() {
    _buffs.reset();
    _is_dead = false;
}

void DungeonEntityAvatarBattleUI::onBattleEnd() {
    // Runs before the ids are cleared, so the callback can still read entity_ids.
    if (on_battle_end) on_battle_end();
    entity_ids.clear();
}

void DungeonEntityAvatarBattleUI::onDead(BattleCallback anim_finish_call_back) {
    // Set before either callback, so code they run already sees isDead() as true. There is no
    // death animation, so the finish callback follows at once.
    _is_dead = true;
    anim_finish_call_back();
    if (on_dead) on_dead(this);
}

// Returns at once, while finish_call_back waits for the shake to end. A hit during a shake adds
// its callback to the list, and the last shake runs them all in the order they came.
void DungeonEntityAvatarBattleUI::playBeAttackedAnim(BattleCallback finish_call_back) {
    engine::Node* self = node();
    // Overlapping hits restart the shake from the rest position of the first one, and the portrait goes back to
    // it when the last one ends, so a multi-hit skill leaves it where it stood.
    if (_shaking) {
        engine::tween::killTweensOf(self);
    } else {
        // Read only while no shake runs: in mid-shake the node is off its place, and that offset
        // would become the new rest position.
        _rest = self->anchoredPosition();
    }
    _shaking = true;
    _shake_finishes.push_back(std::move(finish_call_back));
    self->setAnchoredPosition(_rest);
    // Each shake remembers its own number. If hit 2 interrupts hit 1, a completion from hit 1
    // compares 1 with 2 and returns, leaving the position and the waiting callbacks to hit 2.
    const int mine = ++_shake_generation;
    // The x part is 0, so the portrait shakes only up and down.
    const glm::vec2 strength{0, kShakeStrength * static_cast<float>(_dir)};
    engine::tween::shake(self, kShakeTime, strength, kShakeVibrato, 0).onComplete({this, [this, mine] {
                                                                                       if (mine != _shake_generation)
                                                                                           return;
                                                                                       _shaking = false;
                                                                                       node()->setAnchoredPosition(
                                                                                           _rest);
                                                                                       // Moved out before the loop because a callback may
                                                                                       // start another hit, whose push_back would change
                                                                                       // the vector being walked. _shaking is already false
                                                                                       // by then, so that hit starts a fresh shake with its
                                                                                       // own list.
                                                                                       auto finishes =
                                                                                           std::move(_shake_finishes);
                                                                                       _shake_finishes.clear();
                                                                                       for (auto& finish : finishes)
                                                                                           finish();
                                                                                   }});
}

// Silent unless the battle's skill layer is the current one, so a battle on another layer is not
// heard. The event is the animation name with a prefix: an effect named fire posts sk_fire.
void DungeonEntityAvatarBattleUI::sound(const std::string& anim, IBattlePlayControl* battle) {
    if (battle && !anim.empty() && BattleRenderLayer::current() == battle->getSkillLayer())
        BattleSound::post("sk_" + anim, node());
}

// A missing row is logged but still goes on, since the replay waits for trigger_next_step. A row
// without a prepare effect takes the normal attack path, which goes on at once. In both cases
// time_info is not called.
void DungeonEntityAvatarBattleUI::playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle,
                                                       BattleCallback trigger_next_step, BattleTimeCallback time_info) {
    auto row = SkillConfig::Get(skill_id);
    if (!row) {
        engine::log::error("skill_config null");
        trigger_next_step();
        return;
    }
    if (row->prepare_anim.empty()) {
        playNormalAttackAnim(std::move(trigger_next_step));
        return;
    }
    sound(row->prepare_anim, battle);
    // Reports the same trigger and life that the effect below is played with, so the caller's
    // timing matches what is shown.
    time_info(BattleWidgetEffects::kDefaultTrigger, BattleWidgetEffects::kDefaultLife);
    BattleWidgetEffects::play(row->prepare_anim, skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

void DungeonEntityAvatarBattleUI::playSkillAnim(int skill_id, IBattlePlayControl* battle,
                                                BattleCallback trigger_next_step) {
    auto row = SkillConfig::Get(skill_id);
    // Unlike in the prepare step, a missing row is not logged here; it is treated like a skill
    // without an animation.
    if (!row || row->skill_anim.empty()) {
        trigger_next_step();
        return;
    }
    sound(row->skill_anim, battle);
    BattleWidgetEffects::play(row->skill_anim, skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

// Plays on this widget, not on the target; the target only has to exist.
void DungeonEntityAvatarBattleUI::playEffectBundleAnim(int idx, float trigger_time, int effect_id,
                                                       IEntityBattleUI* target, IBattlePlayControl* battle,
                                                       BattleCallback trigger_next_step) {
    auto row = SkillEffectConfig::Get(effect_id);
    if (!target || !row || row->bundle_anim.empty()) {
        // The wait is kept even with nothing to draw, so the next step comes at the same moment as
        // it would with an effect.
        Tavrel::Global::Instance()->registerScheduleOnce(trigger_time, std::move(trigger_next_step));
        return;
    }
    // Each hit of a skill may have its own animation, and an index past the end uses the first:
    // with three names, idx 2 plays the third and idx 3 the first. The cast turns a negative idx
    // into a huge number, so it lands on the first too.
    const auto& name = row->bundle_anim[static_cast<std::size_t>(idx) < row->bundle_anim.size() ? idx : 0];
    sound(name, battle);
    // The life runs 0.1 past the trigger, so the effect is still there when the next step starts:
    // a trigger at 0.3 gives a life of 0.4.
    BattleWidgetEffects::play(name, skillEffectCenterTranform(), trigger_time + 0.1f, std::move(trigger_next_step),
                              trigger_time);
}

// Plays at the target's effect centre, unlike the bundle effect, and reports two moments: the
// trigger and the end of the animation.
void DungeonEntityAvatarBattleUI::playEffectResultAnim(int idx, float trigger_time, int effect_id,
                                                       IEntityBattleUI* target, IBattlePlayControl* battle,
                                                       BattleCallback trigger_next_step,
                                                       BattleCallback anim_finish_call_back) {
    auto row = SkillEffectConfig::Get(effect_id);
    engine::Node* anchor = target ? target->skillEffectCenterTranform() : nullptr;
    std::string name;
    if (row && !row->hit_anim.empty())
        name = row->hit_anim[static_cast<std::size_t>(idx) < row->hit_anim.size() ? idx : 0];
    // An empty name covers a missing row, an empty list and a blank entry in it.
    if (!anchor || name.empty()) {
        // One scheduled call holds both callbacks, which fixes their order: the step goes on
        // first, then the animation counts as finished.
        Tavrel::Global::Instance()->registerScheduleOnce(
            trigger_time,
            BattleCallback{this, [trigger = std::move(trigger_next_step), finish = std::move(anim_finish_call_back)] {
                               trigger();
                               finish();
                           }});
        return;
    }
    sound(name, battle);
    BattleWidgetEffects::play(name, anchor, BattleWidgetEffects::kDefaultLife, std::move(trigger_next_step),
                              trigger_time, std::move(anim_finish_call_back));
}

void DungeonEntityAvatarBattleUI::playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl*,
                                                      BattleCallback trigger_next_step,
                                                      BattleCallback anim_finish_call_back) {
    auto row = SkillBuffConfig::Get(buff_id);
    if (!row) {
        trigger_next_step();
        anim_finish_call_back();
        return;
    }
    if (row->buff_trigger_anim.empty()) {
        trigger_next_step();
        return;
    }
    // Without a target the effect plays on this widget's own node.
    BattleWidgetEffects::play(row->buff_trigger_anim, target ? target->skillEffectCenterTranform() : node(),
                              BattleWidgetEffects::kDefaultLife, std::move(trigger_next_step),
                              BattleWidgetEffects::kDefaultTrigger, std::move(anim_finish_call_back));
}

// Nothing is drawn, so the callback runs at once, whether or not the stored HP changed.
void DungeonEntityAvatarBattleUI::playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result,
                                                     BattleCallback anim_finish_call_back, bool) {
    if (_entity_info && changesHp(result.damage_type())) {
        const auto max_type = static_cast<int32_t>(AttributeFight::MAX_HP);
        const auto cur_type = static_cast<int32_t>(AttributeFight::CUR_HP);
        const int32_t max = _entity_info->getFightAttr(max_type);
        // A current HP of 0 means full.
        const int32_t cur = _entity_info->getFightAttr(cur_type);
        // The change is signed and added, so a negative one lowers HP. Summing in 64 bits keeps a
        // large value from overflowing before the clamp. With a maximum of 1000 and a current HP
        // of 0, a change of -300 stores 700; a later +500 makes 1200, stored as 1000.
        const int64_t hp = static_cast<int64_t>(cur == 0 ? max : cur) + result.damage();
        // The inner max keeps the upper bound at 0 or more, since std::clamp must not get an upper
        // bound below the lower one.
        _entity_info->setFightAttr(cur_type, static_cast<int32_t>(std::clamp<int64_t>(hp, 0, std::max(max, 0))));
    }
    anim_finish_call_back();
}
