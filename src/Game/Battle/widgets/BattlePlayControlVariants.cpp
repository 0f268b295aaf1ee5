// The play controls' variants, beside the fighters' overlays (health bars, avatars, skill beans) they put on.
#include "Game/Battle/BattlePlayControlVariants.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/widgets/EnemyBossBattleUI.h"
#include "Game/Battle/widgets/NormalMonsterBattleUI.h"
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIHost.h"

namespace {

constexpr float kBossEffectLife = 10.0f;

// A null group finds nothing, so a control without its group gets null from the widget makers
// below.
engine::Node* slotPart(engine::Node* group, const std::string& key) { return group ? group->findDeep(key) : nullptr; }
// The number is appended as it stands: "EntityUITpl_0" with 3 gives "EntityUITpl_03", while 10
// would give "EntityUITpl_010". The prefixes ending in 0 thus suit one-digit slots.
std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i); }

// A hero widget on slot i of a group: on the node "EntityUITpl_0" + i, with its figure under the first child of
// "SceneObject_hero_skin_0" + i when it draws one and the group has that holder, hidden until the hero poses.
template <class Widget>
Widget* heroWidget(engine::Node* group, int i, bool with_figure = true) {
    engine::Node* slot = slotPart(group, numbered("EntityUITpl_0", i));
    if (!slot) return nullptr;
    // A slot is set up once; a later call gets the same widget back, with nothing below repeated.
    if (auto existing = slot->getComponent<Widget>()) return existing.get();
    auto* widget = slot->addComponent<Widget>();
    engine::Node* skin = with_figure ? slotPart(group, numbered("SceneObject_hero_skin_0", i)) : nullptr;
    if (skin) {
        // A holder without children carries the figure itself.
        widget->spine_rect_transform = skin->child(std::size_t{0}) ? skin->child(std::size_t{0}) : skin;
        // The figure shows only while its hero poses for a skill: a slot that gets no hero never shows it.
        widget->spine_rect_transform->setActive(false);
    }
    // Called after the figure's holder is assigned, so the widget already has it when it is
    // created on screen.
    widget->createOnScreen();
    return widget;
}

// A monster widget on slot i of an enemy group, with the slot's figure holder, appear effect and HP panel.
NormalMonsterBattleUI* monsterWidget(engine::Node* group, int i, bool low_quality_spine) {
    engine::Node* slot = slotPart(group, numbered("EntityUITpl_0", i));
    if (!slot) return nullptr;
    // As with the heroes, an existing widget comes back unchanged, so low_quality_spine has an
    // effect only on the call that creates it.
    if (auto existing = slot->getComponent<NormalMonsterBattleUI>()) return existing.get();
    EnemyHPUITpl* panel = nullptr;
    if (engine::Node* hp = slotPart(group, numbered("EnemyHPUITpl_0", i))) {
        panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<EnemyHPUITpl>(hp);
        // Set up now: the group may still be hidden.
        static_cast<Tavrel::UITemplate*>(panel)->OnAwake();
    }
    auto* widget = slot->addComponent<NormalMonsterBattleUI>();
    widget->hp_ui_tpl = panel;
    widget->spine_rect_transform = slotPart(group, numbered("SceneObject_hero_skin_0", i));
    widget->idx = i;
    // The widget resets itself when the battle ends. It is also the callback's owner, which ties
    // the captured raw pointer to the widget.
    widget->on_battle_end = {widget, [widget] { widget->reset(); }};
    widget->appear_effect = slotPart(group, numbered("AppearEffect_", i));
    widget->low_quality_spine = low_quality_spine;
    // Comes after the fields above, so the panel, figure holder and effect are in place by then.
    widget->createOnScreen();
    return widget;
}

// Posts on the dispatcher's node, so the sound does not hang on a node of the battle's own scene.
void postGlobal(const char* event) { Tavrel::uiHost().postSound(event, Tavrel::MainThreadDispatcher::node()); }

}  // namespace

// The arena has no lead-in: the continuation runs within this call, whereas the boss and monster
// variants put it on a timer.
void ArenaBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    callback();
}

IEntityBattleUI* ArenaBattlePlayControl::_createTeammateBattleUI(int i) {
    return heroWidget<TeammateHeroBattleUI>(bottom_player_group_ui_tpl.get(), i);
}

// The other player's heroes are portraits only: they strike no pose.
IEntityBattleUI* ArenaBattlePlayControl::_createEnemyBattleUI(int i) {
    return heroWidget<EnemyHeroBattleUI>(top_player_group_ui_tpl.get(), i, false);
}

void BossBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    playWarning(std::move(callback));
    postGlobal("boss_warning");
}

// Shows the warning for kWarningTime and then lets the battle go on. Without a backdrop there is
// nothing to wait for, and the continuation runs at once.
void BossBattlePlayControl::playWarning(BattleCallback callback) {
    engine::Node* backdrop = imgae_effect_bg.get();
    if (!backdrop) {
        callback();
        return;
    }
    // The effect lives for kBossEffectLife; a warning that comes while one is still under the
    // backdrop does not add a second.
    if (!backdrop->findDeep("BOSS_Effect")) BattleWidgetEffects::play("BOSS_Effect", backdrop, kBossEffectLife);
    // Switching off first matters when the backdrop is still active: only a real change from off
    // to on starts again what plays on activation.
    backdrop->setActive(false);
    backdrop->setActive(true);
    auto graphic = backdrop->getComponent<engine::Graphic>();
    // The previous warning ended by fading the graphic to 0, so without this the backdrop would
    // stay invisible from the second battle on.
    if (graphic) graphic->setAlpha(1);
    // A Ref rather than the raw pointer, because the backdrop may be destroyed before the timer
    // fires. get() then gives null, the fade is skipped and the battle still goes on.
    engine::Ref<engine::Node> held(backdrop);
    Tavrel::Global::Instance()->registerScheduleOnce(
        kWarningTime,
        BattleCallback{this, [held, callback = std::move(callback)] {
                           engine::Node* node = held.get();
                           auto fade = node ? node->getComponent<engine::Graphic>() : nullptr;
                           if (fade) {
                               // The fade is only started here; the continuation below does not
                               // wait for it, so the battle begins while the backdrop is still
                               // fading. The node is switched off when the fade completes.
                               engine::tween::alpha(fade.get(), 0, kWarningFade).onComplete({node, [node] {
                                                                                                 node->setActive(false);
                                                                                             }});
                           } else if (node) {
                               node->setActive(false);
                           }
                           callback();
                       }});
}

IEntityBattleUI* BossBattlePlayControl::_createTeammateBattleUI(int i) {
    return heroWidget<TeammateHeroBattleUI>(playergroupuitpl.get(), i);
}

// The slot number is ignored: there is one holder, so every index yields the same boss widget.
IEntityBattleUI* BossBattlePlayControl::_createEnemyBattleUI(int) {
    engine::Node* holder = single_enemy_spine.get();
    if (!holder) return nullptr;
    if (auto existing = holder->getComponent<EnemyBossBattleUI>()) return existing.get();
    auto* boss = holder->addComponent<EnemyBossBattleUI>();
    boss->createOnScreen();
    return boss;
}

// Puts the report's first defender on the first enemy widget. Both lists are tested because index
// 0 is read from each.
void BossBattlePlayControl::ShowEnemy(ProtoMessage::MsgLobbyBattleReport* report) {
    if (report->entity_defend().empty() || _defenders_ui.empty()) return;
    if (auto* widget = _defenders_ui[0].get()) _onEntityBattleStart(widget, report->mutable_entity_defend(0), true);
}

// The groups appear at once and the battle goes on kStartDelay later.
void MonsterBattlePlayControl::onBattleStart(ProtoMessage::MsgLobbyBattleReport* report, BattleCallback callback) {
    _onBattleStart(report);
    if (auto* group = enemygroupuitpl.get()) group->setActive(true);
    if (auto* group = playergroupuitpl.get()) group->setActive(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kStartDelay,
                                                     BattleCallback{this, [this, callback = std::move(callback)] {
                                                                        // The battle may have been stopped during the delay;
                                                                        // one that is no longer playing must not be
                                                                        // continued.
                                                                        if (_playing) callback();
                                                                    }});
}

// Banner and sound are only for a battle on screen; hiding the enemies and finishing the battle
// happen either way.
void MonsterBattlePlayControl::onBattleEnd() {
    if (onScreen()) {
        engine::Node* banner = (_is_attack_win ? clear_anim : defeat_anim).get();
        if (banner) {
            // The banner may still be active from an earlier battle, and setting it active again
            // would then change nothing; off and on makes it start afresh.
            banner->setActive(false);
            banner->setActive(true);
        }
        postGlobal(_is_attack_win ? "fight_win" : "fight_lose");
    }
    // Only the hiding waits for kEnemyHideDelay, so the enemies stay visible a little longer;
    // finishBattle below runs right away.
    Tavrel::Global::Instance()->registerScheduleOnce(kEnemyHideDelay,
                                                     BattleCallback{this, [this] {
                                                                        if (auto* g = enemygroupuitpl.get())
                                                                            g->setActive(false);
                                                                    }});
    finishBattle();
}

// onBattleEnd leaves its banner active, so it is switched off here, or it would still stand there
// when the scene is shown again.
void MonsterBattlePlayControl::onLeaveTop() {
    BattlePlayControl::onLeaveTop();
    for (auto* banner : {clear_anim.get(), defeat_anim.get(), timeout_anim.get()})
        if (banner) banner->setActive(false);
}

IEntityBattleUI* MonsterBattlePlayControl::_createTeammateBattleUI(int i) {
    return heroWidget<TeammateHeroBattleUI>(playergroupuitpl.get(), i);
}

IEntityBattleUI* MonsterBattlePlayControl::_createEnemyBattleUI(int i) {
    return monsterWidget(enemygroupuitpl.get(), i, _low_quality_spine);
}

IEntityBattleUI* CommonMonsterBattlePlayControl::_createTeammateBattleUI(int i) {
    auto* widget = heroWidget<TeammateHeroBattleUI>(playergroupuitpl.get(), i);
    // Set on each call, also for a widget that was already on the slot; a null widget is passed on
    // as it is.
    if (widget) widget->on_battle_end = {widget, [widget] { widget->reset(); }};
    return widget;
}

IEntityBattleUI* CommonMonsterBattlePlayControl::_createEnemyBattleUI(int i) {
    auto* widget = monsterWidget(enemygroupuitpl.get(), i, _low_quality_spine);
    // Set here and not in monsterWidget, because MonsterBattlePlayControl uses that function too
    // and keeps the widget's own setting.
    if (widget) widget->enableDark = false;
    return widget;
}
