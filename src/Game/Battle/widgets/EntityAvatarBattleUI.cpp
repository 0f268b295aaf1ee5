/*
 * Drives a fighter's portrait through a battle: OnAwake wires rings, buffs and HUD once, show
 * binds the entity and fills in its pictures, and reset clears the buffs, mask and death flag of
 * the last fight. The attack dash moves the inner content node while the hit shake is given the
 * widget's own node, so the two do not compete for one position. Attack and death call their
 * callback here; the shake hands it to BattleHitShake. The enemy variant adds a pop at the start
 * and drops the buffs at death.
 */
#include "Game/Battle/widgets/EntityAvatarBattleUI.h"

#include "Game/Common/PictureUtils.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"

namespace {

// The normal attack's three moves of the portrait content: back-swing, strike, return; they add up to zero.
constexpr float kSwing = -20, kStrike = 80, kReturn = -60;
// The strike ends 0.15 + 0.075 = 0.225 s after the start; the return begins 0.13 s later and is
// over at 0.525 s.
constexpr float kSwingTime = 0.15f, kStrikeTime = 0.075f, kReturnDelay = 0.13f, kReturnTime = 0.17f;
constexpr float kProgressMin = 0, kProgressMax = 1;

void readyProgress(const engine::Ref<Tavrel::CircularProgress>& progress) {
    if (!progress) return;
    progress->min = kProgressMin;
    progress->max = kProgressMax;
}

// Moves the node's local y by an offset from wherever it is when the move starts.
engine::Tween& moveBy(engine::Node* node, float offset, float time, engine::Ease ease) {
    return engine::tween::moveLocalY(node, node->localPosition().y + offset, time).setEase(ease);
}

}  // namespace

void EntityAvatarBattleUI::OnAwake() {
    // The flag is set before the wiring, so calling createOnScreen again neither builds new bars
    // nor attaches the HUD twice.
    if (_initialized) return;
    _initialized = true;
    EntityUITplGen::OnAwake();
    auto& attr = _control->attr_control;
    readyProgress(c_progressbar_hp);
    readyProgress(c_progressbar_mp);
    readyProgress(c_progressbar_skill);
    if (c_progressbar_hp) attr.progressbar_hp = std::make_shared<HPBar_CircularProgress>(c_progressbar_hp.get());
    if (c_progressbar_mp) attr.progressbar_mp = std::make_shared<HPBar_CircularProgress>(c_progressbar_mp.get());
    attr.attachHud(c_hudtext_attrchange.get());
    if (c_buff_list) _control->buff_proxy.buff_list_transform = c_buff_list->node();
    if (c_battlebuffuitpl) _control->buff_proxy.setBuffTemplate(c_battlebuffuitpl->node());
}

void EntityAvatarBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    _is_enemy = is_enemy;
    _setInfo(std::move(info));
    node()->setActive(true);
}

void EntityAvatarBattleUI::_setInfo(std::shared_ptr<IEntityInfo> info) {
    bindEntity(std::move(info));
    if (!_entity_info) return;
    if (c_image_avatar) c_image_avatar->setSprite(Utils::loadUserFace(_entity_info->getAvatarPath(), ownerKey()));
    if (c_text_name) c_text_name->setText(_entity_info->getName());
    if (c_icon_job)
        c_icon_job->setSprite(
            Utils::loadSprite(kJobIcon + std::to_string(_entity_info->getJob()) + ".png", ownerKey()));
    // A new fighter taking over the widget must not start under the last one's death mask.
    if (c_dead_mask) c_dead_mask->node()->setActive(false);
}

void EntityAvatarBattleUI::hide() { node()->setActive(false); }

void EntityAvatarBattleUI::reset() {
    _control->buff_proxy.reset();
    if (c_dead_mask) c_dead_mask->node()->setActive(false);
    _is_dead = false;
}

bool EntityAvatarBattleUI::deathMaskShown() const { return c_dead_mask && c_dead_mask->node()->activeSelf(); }

void EntityAvatarBattleUI::onBattleStart() { reset(); }

// entity_ids is cleared last, so on_battle_end still finds it as the battle left it.
void EntityAvatarBattleUI::onBattleEnd() {
    on_battle_end();
    entity_ids.clear();
}

// The mask appears without an animation, so there is nothing to wait for and the callback runs at
// once, before on_dead is told.
void EntityAvatarBattleUI::onDead(BattleCallback anim_finish_call_back) {
    _is_dead = true;
    if (c_dead_mask) c_dead_mask->node()->setActive(true);
    anim_finish_call_back();
    if (on_dead) on_dead(this);
}

// With d = 1 and a rest y of 0 the content goes to -20, then 60, then back to 0; d = -1 mirrors
// this. The trigger runs when the strike ends, so the next step starts at the moment of impact and
// the return plays alongside it. held is tested before each later move, as the node may go in
// between.
void EntityAvatarBattleUI::playNormalAttackAnim(BattleCallback trigger_next_step) {
    engine::Node* content = this->content();
    if (!content) {
        trigger_next_step();
        return;
    }
    const float d = static_cast<float>(dir());
    engine::Ref<engine::Node> held(content);
    moveBy(content, kSwing * d, kSwingTime, engine::Ease::InOutQuad)
        .onComplete({this, [this, held, d, trigger = std::move(trigger_next_step)]() mutable {
                         // A vanished portrait ends the dash but not the step: the trigger still
                         // has to run.
                         if (!held) return trigger();
                         moveBy(held.get(), kStrike * d, kStrikeTime, engine::Ease::InCubic)
                             .onComplete({this, [this, held, d, trigger = std::move(trigger)] {
                                              trigger();
                                              Tavrel::Global::Instance()->registerScheduleOnce(
                                                  kReturnDelay, {this, [held, d] {
                                                                     if (held)
                                                                         moveBy(held.get(), kReturn * d, kReturnTime,
                                                                                engine::Ease::InOutSine);
                                                                 }});
                                          }});
                     }});
}

void EntityAvatarBattleUI::playBeAttackedAnim(BattleCallback finish_call_back) {
    _hit_shake.play(this, node(), dir(), std::move(finish_call_back));
}

// A value of 120 floats up as "-120" in red; the second argument has no effect here.
void EntityAvatarBattleUI::playHUDText(int value, bool) {
    if (auto* hud = c_hudtext_attrchange.get()) hud->append("-" + std::to_string(value), EntityUIAttrControl::red);
}

void EnemyEntityAvatarBattleUI::onBattleStart() {
    reset();
    engine::Node* widget = node();
    // Read before it is set to 0, so a widget laid out at scale 0.8 pops back to 0.8 and not to 1.
    const glm::vec3 scale = widget->localScale();
    widget->setLocalScale(0.f);
    engine::tween::scale(widget, scale, kPopTime).setEase(engine::Ease::OutBack);
}

void EnemyEntityAvatarBattleUI::onDead(BattleCallback anim_finish_call_back) {
    EntityAvatarBattleUI::onDead(std::move(anim_finish_call_back));
    _control->buff_proxy.reset();
}
