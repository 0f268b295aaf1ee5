/*
 * Plays the boss's side of a battle. OnAwake wires the HP bar, texts and buffs once, show binds an
 * entity and asks SpineManager for its figure, and hide gives the figure up again. In between, the
 * animation methods move the container node or tint the figure. Death, attack and skill pass
 * control on through their callback: at once for a death, after the lunge for an attack, and
 * through the shared control after the pose for a skill.
 */
#include "Game/Battle/widgets/EnemyBossBattleUI.h"

#include "engine/tween/Tweens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/ui/text/Lang.h"

void EnemyBossBattleUI::OnAwake() {
    // createOnScreen may have run this already; a second run would replace the bar and attach the
    // HUD again.
    if (_initialized) return;
    _initialized = true;
    EntitySpineBattleUITplGen::OnAwake();
    auto& attr = _control->attr_control;
    if (c_slider_hp) attr.progressbar_hp = std::make_shared<HPBar_RevertSlider>(c_slider_hp.get());
    attr.text_hp = c_text_progress;
    attr.attachHud(c_hudtext_attrchange.get());
    if (c_buff_list) _control->buff_proxy.buff_list_transform = c_buff_list->node();
    if (c_battlebuffuitpl) _control->buff_proxy.setBuffTemplate(c_battlebuffuitpl->node());
}

void EnemyBossBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    _is_enemy = is_enemy;
    setInfo(std::move(info));
    node()->setActive(true);
}

void EnemyBossBattleUI::setInfo(std::shared_ptr<IEntityInfo> info) {
    bindEntity(std::move(info));
    // Without a bound entity the texts and the figure stay as they are, though show still
    // activates the widget.
    if (!_entity_info) return;
    if (c_text_lv_number) c_text_lv_number->setText(_entity_info->getLevelString());
    engine::Node* holder = container() ? container()->child(std::size_t{0}) : nullptr;
    if (holder && !_be_attack_anim)
        if (auto player = holder->getComponent<engine::ClipPlayer>()) _be_attack_anim = player.get();
    if (holder) {
        auto* made = Tavrel::SpineManager::getInstance().getSpine(_entity_info->getSpineName(), holder, true,
                                                                  Tavrel::SpineMaterialType::NOMRAL, false);
        _spine = dynamic_cast<SpineHero*>(made);
        if (_spine) {
            _spine->node()->setName("Spine");
            _spine->enableClick = false;
        }
    }
    if (c_text_name) c_text_name->setText(Lang::get(_entity_info->getName()));
}

void EnemyBossBattleUI::hide() {
    node()->setActive(false);
    if (!_spine) return;
    // The fade in onDead ends at alpha 0, so the tint goes back to opaque white before the manager
    // takes the figure.
    _spine->SetColor(1, 1, 1, 1);
    Tavrel::ISpineHero* held = _spine.get();
    Tavrel::SpineManager::destroySpine(held);
    _spine.reset();
}

void EnemyBossBattleUI::onBattleStart() {
    _is_dead = false;
    _control->buff_proxy.reset();
    if (engine::Node* figure = container()) {
        figure->setLocalScale(0.f);
        engine::tween::scale(figure, glm::vec3{1, 1, 1}, kPopTime).setEase(engine::Ease::OutBack);
    }
}

void EnemyBossBattleUI::onLeaveTop() {
    EntityBattleUIBase::onLeaveTop();
    entity_ids.clear();
}

// The battle goes on at once and does not wait for the fade. _spine is tested at each step of the
// fade because hide may drop the figure meanwhile.
void EnemyBossBattleUI::onDead(BattleCallback anim_finish_call_back) {
    _is_dead = true;
    engine::tween::floatFromTo(1, 0, kFadeTime, {this, [this](float v) {
                                                     if (_spine) _spine->SetColor(1, 1, 1, v);
                                                 }});
    anim_finish_call_back();
    if (on_dead) on_dead(this);
}

// The trigger runs at the far end of the lunge, not after the return. With d = -1 and a start of
// 10 the figure goes to -30, then back by +40 to 10. held is tested after the trigger, since the
// node may be gone by then.
void EnemyBossBattleUI::playNormalAttackAnim(BattleCallback trigger_next_step) {
    engine::Node* figure = container();
    // With nothing to move, the next step is still triggered, or the battle would wait for good.
    if (!figure) {
        trigger_next_step();
        return;
    }
    const float d = static_cast<float>(dir());
    const float start = figure->localPosition().y;
    engine::Ref<engine::Node> held(figure);
    engine::tween::moveLocalY(figure, start + kLunge * d, kLungeTime)
        .setEase(engine::Ease::InCubic)
        .onComplete({this, [held, d, trigger = std::move(trigger_next_step)] {
                         trigger();
                         if (!held) return;
                         engine::tween::moveLocalY(held.get(), held->localPosition().y - kLunge * d, kLungeTime)
                             .setEase(engine::Ease::OutCubic);
                     }});
}

void EnemyBossBattleUI::playBeAttackedAnim(BattleCallback) {
    if (auto* player = _be_attack_anim.get()) player->play("anim_avatar_shake");
}

void EnemyBossBattleUI::playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step,
                                             BattleTimeCallback time_info) {
    if (_spine)
        _spine->SetAnimation(Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_ACTION, {}, kPoseTimeOut);
    engine::Ref<IBattlePlayControl> control(battle);
    // The shared preparation starts after the delay even when there is no figure to pose. The
    // lambda is mutable because it moves both callbacks out, which is fine as it is scheduled to
    // run once.
    Tavrel::Global::Instance()->registerScheduleOnce(
        kPoseDelay, {this, [this, skill_id, control, trigger = std::move(trigger_next_step),
                            info = std::move(time_info)]() mutable {
                         _control->playSkillPrepareAnim(skill_id, control.get(), std::move(trigger), std::move(info));
                     }});
}
