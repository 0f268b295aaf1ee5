/*
 * Replaces the portrait of the base widget with a spine figure and a separate HP panel. setUp
 * points the bars and buffs at that panel, show fetches a figure for the slot, and onBattleStart
 * hides it until appear plays its entrance. A death runs in timed stages, during which a reserve
 * may already take the slot; _shown tells the two apart. When the front fighter dies, the darkened
 * ones behind it are lit through onOtherEntityDead.
 */
#include "Game/Battle/widgets/NormalMonsterBattleUI.h"

#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"

namespace {

struct Hop {
    float offset;
    float time;
    engine::Ease ease;
};
// Offsets are from the rest height, not from the hop before: at rest 100 and scale 1 the figure
// passes 145, 85 and 130 and ends at 100, in 0.7 s altogether. The last offset must stay 0 for it
// to land where it stood.
constexpr Hop kHops[] = {{45, 0.1f, engine::Ease::Linear},
                         {-15, 0.15f, engine::Ease::Linear},
                         {30, 0.2f, engine::Ease::Linear},
                         {0, 0.25f, engine::Ease::OutCubic}};

}  // namespace

NormalMonsterBattleUI::NormalMonsterBattleUI() { setDir(EffectDirection::FromTopToBottom); }

void NormalMonsterBattleUI::OnAwake() {
    EntityAvatarBattleUI::OnAwake();
    setUp();
}

// Needs hp_ui_tpl to be set already; without it the base's wiring to the portrait stays. The MP
// bar is set to null so that the base's ring is no longer driven, and the portrait content is
// hidden because the figure stands in for it.
void NormalMonsterBattleUI::setUp() {
    auto& attr = _control->attr_control;
    if (EnemyHPUITpl* panel = hp_ui_tpl.get()) {
        if (auto* slider = panel->getHpSlider()) attr.progressbar_hp = std::make_shared<HPBar_Slider>(slider);
        attr.progressbar_mp = nullptr;
        _control->buff_proxy.buff_list_transform = panel->getBuffListTransform();
        _control->buff_proxy.setBuffTemplate(panel->getBuffTemplate());
    }
    if (auto* content = this->content()) content->setActive(false);
}

void NormalMonsterBattleUI::giveBackFigure() {
    if (!_spine_hero) return;
    Tavrel::ISpineHero* held = _spine_hero.get();
    Tavrel::SpineManager::destroySpine(held);
    _spine_hero.reset();
}

void NormalMonsterBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    // Counts the fighters shown in this slot, so that a delayed step of onDead can tell whether
    // the dead one has been replaced.
    ++_shown;
    // info is copied, not moved, because it is read again below for the panel and the figure.
    EntityAvatarBattleUI::show(info, is_enemy);
    if (EnemyHPUITpl* panel = hp_ui_tpl.get()) {
        panel->node()->setActive(true);
        if (info) panel->setInfo(*info);
    }
    // A reserve taking the slot must not leave the dead fighter's figure behind.
    giveBackFigure();
    if (engine::Node* container = spine_rect_transform.get()) {
        const bool low = engine::device().systemMemoryMB <= kLowMemoryMB && low_quality_spine;
        auto* made = Tavrel::SpineManager::getInstance().getSpine(
            info ? info->getSpineName() : std::string(), container, true, Tavrel::SpineMaterialType::NOMRAL, low);
        _spine_hero = dynamic_cast<SpineHero*>(made);
    }
    if (!_spine_hero) return;
    _spine_hero->node()->setName("Spine");
    _spine_hero->enableClick = false;
    if (!enableDark) return;
    // Fighters behind the front slot start darkened and stay so until onOtherEntityDead lights
    // them.
    const float shade = idx == kFrontSlot ? 1.f : kDark;
    _spine_hero->SetColor(shade, shade, shade, 1);
}

void NormalMonsterBattleUI::hide() {
    EntityAvatarBattleUI::hide();
    if (hp_ui_tpl) hp_ui_tpl->node()->setActive(false);
    giveBackFigure();
}

void NormalMonsterBattleUI::onTop() {
    EntityAvatarBattleUI::onTop();
    if (appear_effect) appear_effect->setActive(false);
}

void NormalMonsterBattleUI::onLeaveTop() {
    EntityAvatarBattleUI::onLeaveTop();
    if (appear_effect) appear_effect->setActive(false);
}

void NormalMonsterBattleUI::onBattleStart() {
    EntityAvatarBattleUI::onBattleStart();
    // Hidden until appear, or the front figure would stand in view during its delay.
    if (spine_rect_transform) spine_rect_transform->setActive(false);
    if (idx == kFrontSlot)
        Tavrel::Global::Instance()->registerScheduleOnce(kFrontDelay, {this, &NormalMonsterBattleUI::appear});
    else
        appear();
}

void NormalMonsterBattleUI::appear() {
    if (hp_ui_tpl) hp_ui_tpl->node()->setActive(true);
    engine::Node* container = spine_rect_transform.get();
    if (!_spine_anim && container) {
        if (auto player = container->getComponent<engine::ClipPlayer>()) {
            _spine_anim = player.get();
            // Otherwise activating the container below could start the player's own clip besides
            // the one chosen here.
            player->setPlayOnEnable(false);
        }
    }
    if (auto* player = _spine_anim.get()) {
        player->stop();
        player->play("anim_avatar_appear");
    }
    if (container) container->setActive(true);
    if (appear_effect) appear_effect->setActive(true);
}

void NormalMonsterBattleUI::onBattleEnd() { EntityAvatarBattleUI::onBattleEnd(); }

void NormalMonsterBattleUI::onDead(BattleCallback anim_finish_call_back) {
    // If _shown is 1 now and a reserve's show raises it to 2 before the delay ends, the numbers
    // differ and the panel and clip are left to the reserve.
    const int dead_one = _shown;
    // Called without the callback, because that one has to wait: it goes out only after
    // kDisappearDelay and then kFinishDelay. The death flag and on_dead still take effect at once.
    EntityAvatarBattleUI::onDead();
    Tavrel::Global::Instance()->registerScheduleOnce(
        kDisappearDelay, {this, [this, dead_one, finish = std::move(anim_finish_call_back)]() mutable {
                              // A reserve shown in the slot since keeps its panel and figure; the death's own
                              // callback and the news to the other slots still go out.
                              if (dead_one == _shown) {
                                  if (hp_ui_tpl) hp_ui_tpl->node()->setActive(false);
                                  if (auto* player = _spine_anim.get()) {
                                      player->stop();
                                      player->play("anim_avatar_disappear");
                                  }
                              }
                              Tavrel::Global::Instance()->registerScheduleOnce(kFinishDelay, std::move(finish));
                              engine::Node* parent = node()->parent();
                              if (!parent) return;
                              for (auto* other : parent->getComponentsInChildren<NormalMonsterBattleUI>(true))
                                  if (other != this) other->onOtherEntityDead(idx);
                          }});
}

void NormalMonsterBattleUI::onOtherEntityDead(int dead_idx) {
    // Only the front fighter's death matters, and only living, darkened fighters behind it react.
    if (!enableDark || _is_dead || !_spine_hero || dead_idx != kFrontSlot || idx == kFrontSlot) return;
    _spine_hero->SetDoColor(1, 1, 1, 1, kLightTime);
}

void NormalMonsterBattleUI::playBeAttackedAnim(BattleCallback finish_call_back) {
    engine::ClipPlayer* player = _spine_anim.get();
    if (!player) return;
    engine::Node* target = player->node();
    // Measured once and kept: taking it again during a running hop would make a height in mid-air
    // the new rest position.
    if (_tween_location_y == kUnmeasured) _tween_location_y = target->anchoredPosition().y;
    const float base = _tween_location_y;
    // The offsets grow and shrink with the figure: at scale 0.5 the first hop rises 22.5 instead
    // of 45.
    const float scale = target->localScale().y;
    auto& hop = engine::tween::sequence();
    for (const Hop& step : kHops)
        hop.append(engine::tween::moveAnchoredY(target, base + step.offset * scale, step.time).setEase(step.ease));
    hop.appendCallback(std::move(finish_call_back));
}
