/*
 * Gives each kind of fight its widgets, opening and end on top of the shared controller. Every
 * onBattleStart first calls _onBattleStart, so the fighters are placed before any opening plays,
 * and then passes on the callback that lets the replay continue: at once, after the boss warning,
 * or after a short delay. The create methods find or add a widget component on scene nodes, so
 * those nodes have to be set before the base class's init runs.
 */
#include "Game/Battle/BattlePlayControlVariants.h"

#include "Game/Battle/BattleRenderLayer.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/EntityAvatarBattleUI.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Global.h"
#include "framework/ui/UIHost.h"

namespace {

constexpr float kBossEffectLife = 10.0f;

// The widget of slot i below a group, made on the slot node "EntityUITpl_0" + i (or the group itself).
IEntityBattleUI* slotWidget(engine::Node* group, int i, EffectDirection dir) {
    // Null is an accepted result: the base class stores it as an empty slot, and the other widgets
    // keep their indexes.
    if (!group) return nullptr;
    engine::Node* slot = group->findDeep("EntityUITpl_0" + std::to_string(i));
    if (!slot) return nullptr;
    // A widget already on the node is reused, and dir is then ignored.
    if (auto existing = slot->getComponent<EntityAvatarBattleUI>()) return existing.get();
    return slot->addComponent<EntityAvatarBattleUI>(dir);
}

void postGlobal(const char* event) { Tavrel::uiHost().postSound(event, Tavrel::MainThreadDispatcher::node()); }

}  // namespace

void ArenaBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    // Nothing is waited for, so the replay continues inside this call.
    callback();
}

IEntityBattleUI* ArenaBattlePlayControl::_createTeammateBattleUI(int i) {
    return slotWidget(bottom_player_group_ui_tpl.get(), i, EffectDirection::FromBottomToTop);
}

IEntityBattleUI* ArenaBattlePlayControl::_createEnemyBattleUI(int i) {
    return slotWidget(top_player_group_ui_tpl.get(), i, EffectDirection::FromTopToBottom);
}

void BossBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    // Without a backdrop the callback runs within this call, before the sound is posted.
    playWarning(std::move(callback));
    postGlobal("boss_warning");
}

void BossBattlePlayControl::playWarning(BattleCallback callback) {
    engine::Node* backdrop = imgae_effect_bg.get();
    if (!backdrop) {
        callback();
        return;
    }
    // An effect node still present from an earlier warning is not doubled.
    if (!backdrop->findDeep("BOSS_Effect")) BattleWidgetEffects::play("BOSS_Effect", backdrop, kBossEffectLife);
    backdrop->setActive(false);
    backdrop->setActive(true);
    auto graphic = backdrop->getComponent<engine::Graphic>();
    // The fade of an earlier warning ends at alpha 0, so the backdrop would stay invisible without
    // this.
    if (graphic) graphic->setAlpha(1);
    engine::Ref<engine::Node> held(backdrop);
    Tavrel::Global::Instance()->registerScheduleOnce(
        kWarningTime,
        BattleCallback{this, [held, callback = std::move(callback)] {
                           // The node may be gone by the time the timer fires, hence the lookup
                           // through the Ref.
                           engine::Node* node = held.get();
                           auto fade = node ? node->getComponent<engine::Graphic>() : nullptr;
                           if (fade) {
                               engine::tween::alpha(fade.get(), 0, kWarningFade).onComplete({node, [node] {
                                                                                                 node->setActive(false);
                                                                                             }});
                           } else if (node) {
                               node->setActive(false);
                           }
                           // Does not wait for the fade: the fight goes on at 1.5 s while the
                           // backdrop fades until about 2.5 s.
                           callback();
                       }});
}

IEntityBattleUI* BossBattlePlayControl::_createTeammateBattleUI(int i) {
    return slotWidget(playergroupuitpl.get(), i, EffectDirection::FromBottomToTop);
}

// The index is ignored because getMaxEnemyCount is 1 and there is a single holder.
IEntityBattleUI* BossBattlePlayControl::_createEnemyBattleUI(int) {
    engine::Node* holder = single_enemy_spine.get();
    if (!holder) return nullptr;
    if (auto existing = holder->getComponent<EntityAvatarBattleUI>()) return existing.get();
    return holder->addComponent<EntityAvatarBattleUI>(EffectDirection::FromTopToBottom);
}

void BossBattlePlayControl::ShowEnemy(ProtoMessage::MsgLobbyBattleReport* report) {
    // The first defender goes to widget 0 whatever its battle position, bypassing _GetUIIdx.
    // Defenders queued as reserves can still take over this widget through _OnEntityDead.
    if (report->entity_defend().empty() || _defenders_ui.empty()) return;
    if (auto* widget = _defenders_ui[0].get()) _onEntityBattleStart(widget, report->mutable_entity_defend(0), true);
}

void MonsterBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    if (auto* group = enemygroupuitpl.get()) group->setActive(true);
    if (auto* group = playergroupuitpl.get()) group->setActive(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kStartDelay,
                                                     BattleCallback{this, [this, callback = std::move(callback)] {
                                                                        // If no battle is playing when the delay ends, as
                                                                        // after a reset, the callback is dropped.
                                                                        if (_playing) callback();
                                                                    }});
}

void MonsterBattlePlayControl::onBattleEnd() {
    // Banner and sound belong to the fight whose skill layer is current; in the background the
    // battle ends without them.
    if (BattleRenderLayer::current() == getSkillLayer()) {
        engine::Node* banner = (_is_attack_win ? clear_anim : defeat_anim).get();
        if (banner) {
            banner->setActive(false);
            banner->setActive(true);
        }
        postGlobal(_is_attack_win ? "fight_win" : "fight_lose");
    }
    // The enemy group stays visible for another second after the end.
    Tavrel::Global::Instance()->registerScheduleOnce(kEnemyHideDelay,
                                                     BattleCallback{this, [this] {
                                                                        if (auto* g = enemygroupuitpl.get())
                                                                            g->setActive(false);
                                                                    }});
    // Comes last because the finish callback may start another battle, which would overwrite
    // _is_attack_win before the banner and sound are chosen.
    finishBattle();
}

void MonsterBattlePlayControl::onLeaveTop() {
    BattlePlayControl::onLeaveTop();
    // A banner left active would still be there when the scene returns to the top. Each of the
    // three nodes may be unset.
    for (auto* banner : {clear_anim.get(), defeat_anim.get(), timeout_anim.get()})
        if (banner) banner->setActive(false);
}

IEntityBattleUI* MonsterBattlePlayControl::_createTeammateBattleUI(int i) {
    return slotWidget(playergroupuitpl.get(), i, EffectDirection::FromBottomToTop);
}

IEntityBattleUI* MonsterBattlePlayControl::_createEnemyBattleUI(int i) {
    return slotWidget(enemygroupuitpl.get(), i, EffectDirection::FromTopToBottom);
}
