/*
 * Runs a hero slot from the events of a fight, with lamps, ring and glow circles all following
 * from the hero's own action count. `show` takes a figure from the spine manager and resets that
 * cycle, and `hide` gives the figure back. `onEnterStep` advances the count and puts lamps out;
 * `onGlobalEnterStep` then turns the fight's step index into a ring value, and the tween it starts
 * relights the lamps once that value reaches 1. The team HP bars work apart from this: they sum
 * each side's HP at battle start, add every reported change and slide to the new share.
 */
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/SkillTables.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"

namespace {

// Lamp children from index 0 to 3.
constexpr const char* kBeanKeys[TeammateHeroBattleUI::kBeanCount] = {"skill_04", "skill_03", "skill_02", "skill_01"};
// Used when the action list is too short: with z + 3 equal to its length the factor z + 4 - length
// is 1, and it grows by one for each action fewer.
constexpr int kExtrapolateFrom = 4;
// z counts actions from 1 while the list starts at 0, so z - 1 is the action that spent the last
// lamp and z + 2 the third one after it.
constexpr int kThirdActionAfter = 2;
constexpr int kAheadForThird = 3;

template <class T>
void setShown(const engine::Ref<T>& part, bool shown) {
    // A part absent from the layout is skipped, so callers need not test each circle.
    if (part) part->node()->setActive(shown);
}

}  // namespace

TeammateHeroBattleUI::TeammateHeroBattleUI() {
    // From the number of skills to lamp indices, in the order the lamps are spent: with three
    // skills lamp 0 goes out first, then 1, then 3. A number without an entry, such as 5, lights
    // no lamp.
    SKILL_BEANS_IDX_MAPPING = {{1, {0}}, {2, {1, 2}}, {3, {0, 1, 3}}, {4, {0, 1, 2, 3}}};
}

void TeammateHeroBattleUI::OnAwake() {
    // A second run would append the same lamps again and replace the stored scale with whatever
    // the node has by then.
    if (_awoken) return;
    _awoken = true;
    EntityAvatarBattleUI::OnAwake();
    _int_scale = node()->localScale();
    for (const char* key : kBeanKeys) {
        // A key bound to nothing, or to something other than a UIBinder, adds no lamp, so the list
        // may hold fewer than four.
        auto* binder = dynamic_cast<Tavrel::UIBinder*>(bound(key));
        if (!binder) continue;
        _skill_beans.push_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<EntityBattleUI_SkillBeans>(binder->node()));
    }
    for (auto* bean : _skill_beans) static_cast<Tavrel::UITemplate*>(bean)->OnAwake();
}

float TeammateHeroBattleUI::skillRing() const { return c_progressbar_skill ? c_progressbar_skill->value : 0.f; }

void TeammateHeroBattleUI::showCircles(bool appear, bool stay, bool head) {
    setShown(c_circle_appear, appear);
    setShown(c_circle_stay, stay);
    setShown(c_circle_head, head);
}

void TeammateHeroBattleUI::giveBackFigure() {
    // Lets `show` and `hide` call this whether or not a figure is held.
    if (!_spine_hero) return;
    Tavrel::ISpineHero* held = _spine_hero.get();
    Tavrel::SpineManager::destroySpine(held);
    _spine_hero.reset();
}

void TeammateHeroBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    EntityAvatarBattleUI::show(info, is_enemy);
    node()->setLocalScale(_int_scale);
    if (engine::Node* container = spine_rect_transform.get()) {
        // The old figure goes back before the new one is fetched, because `_spine_hero` is the
        // only handle to it kept here.
        giveBackFigure();
        const bool low = engine::device().systemMemoryMB < kLowMemoryMB;
        auto* made = Tavrel::SpineManager::getInstance().getSpine(
            info ? info->getSpineName() : std::string(), container, true, Tavrel::SpineMaterialType::NOMRAL, low);
        _spine_hero = dynamic_cast<SpineHero*>(made);
        if (_spine_hero) {
            _spine_hero->node()->setName("Spine");
            _spine_hero->SetTimeScale(kFigureTimeScale);
            _spine_hero->enableClick = false;
        }
        // The figure stays out of sight until `playSkillPrepareAnim` switches the container on for
        // a pose.
        container->setActive(false);
    }
    _resetSkillBean(_msg_info);
}

// Starts the lamp cycle afresh: no actions counted, a full ring and only the lamps mapped to the
// number of skills. Without info or skills the ring and circles are hidden as well; with an
// unmapped number they show without lamps.
void TeammateHeroBattleUI::_resetSkillBean(const ProtoMessage::MsgBattleEntityInfo* info) {
    _attack_count = 0;
    if (c_progressbar_skill) c_progressbar_skill->value = 1;
    for (auto* bean : _skill_beans) bean->node()->setActive(false);
    const int k = info ? info->skills_size() : 0;
    _cur_battle_active_skill_beans.clear();
    if (auto it = SKILL_BEANS_IDX_MAPPING.find(k); it != SKILL_BEANS_IDX_MAPPING.end()) {
        for (int index : it->second) {
            // The mapping assumes four lamps, but the list has only those found in `OnAwake`.
            if (index >= static_cast<int>(_skill_beans.size())) continue;
            EntityBattleUI_SkillBeans* bean = _skill_beans[index];
            bean->node()->setActive(true);
            bean->showBeans();
            _cur_battle_active_skill_beans.push_back(bean);
        }
    }
    showCircles(k > 0, k > 0, k > 0);
    if (c_progressbar_skill) c_progressbar_skill->node()->setActive(k > 0);
}

void TeammateHeroBattleUI::onBattleStart() {
    EntityAvatarBattleUI::onBattleStart();
    // `_resetSkillBean` switched this circle on for a hero with skills; the fight opens without
    // it.
    setShown(c_circle_appear, false);
}

void TeammateHeroBattleUI::onBattleEnd() {
    EntityAvatarBattleUI::onBattleEnd();
    _resetSkillBean(_msg_info);
}

void TeammateHeroBattleUI::hide() {
    EntityAvatarBattleUI::hide();
    giveBackFigure();
}

void TeammateHeroBattleUI::onTop() {
    EntityAvatarBattleUI::onTop();
    setShown(c_circle_appear, false);
    // `onEnterStep` switches this circle on when the lamps run out, and this is where the class
    // switches it off again.
    setShown(c_circle_disappear, false);
    for (auto* bean : _skill_beans) bean->hideApearEffectOrDisappearEffect();
}

void TeammateHeroBattleUI::onLeaveTop() {
    EntityAvatarBattleUI::onLeaveTop();
    if (spine_rect_transform) spine_rect_transform->setActive(false);
}

void TeammateHeroBattleUI::onDead(BattleCallback anim_finish_call_back) {
    EntityAvatarBattleUI::onDead(std::move(anim_finish_call_back));
    _control->buff_proxy.reset();
    // A count of zero makes `onGlobalEnterStep` return early, so later steps of the fight do not
    // refill the ring of a dead hero.
    _attack_count = 0;
    for (auto* bean : _cur_battle_active_skill_beans) bean->hideBeans();
    showCircles(false, false, false);
    if (c_progressbar_skill) c_progressbar_skill->node()->setActive(false);
}

void TeammateHeroBattleUI::onEnterStep() {
    EntityAvatarBattleUI::onEnterStep();
    ++_attack_count;
    const int n = static_cast<int>(_cur_battle_active_skill_beans.size());
    if (n == 0) return;
    const int r = Tavrel::CommonGlobalConfig::Instance().SKILL_NORMAL_ATTACK_ROUND;
    const int cycle = r + n;
    // With n = 3 and, say, r = 2 the cycle is 5, and actions 1 to 5 give 2, 1, 0, -1 and 3: the
    // lamps go out one by one, stay out, and the value is back at n when the cycle closes.
    const int next = n - (cycle > 0 ? _attack_count % cycle : 0);
    _next_attack_bean_count = next;
    if (next < 1) {
        for (auto* bean : _cur_battle_active_skill_beans) bean->hideBeans();
    } else {
        int counted = 0;
        // Walking from the back spares the last `next` lamps and puts out those before them: with
        // lamps 0, 1 and 3 and next = 2, lamp 0 goes out.
        for (auto it = _cur_battle_active_skill_beans.rbegin(); it != _cur_battle_active_skill_beans.rend();
             ++it, ++counted)
            if (counted >= next) (*it)->hideBeans();
    }
    // Only the action that spends the last lamp gets past here. Its number is the mark from which
    // the refill is measured, so the negative values that follow must not move it.
    if (next != 0) return;
    _last_attack_count_when_bean_reach_zero = _attack_count;
    setShown(c_circle_disappear, true);
    setShown(c_circle_head, true);
    setShown(c_circle_stay, false);
    if (c_progressbar_skill) c_progressbar_skill->value = 0;
}

// Called for other entities' steps too. It places the refill between step a, where the lamps ran
// out, and step b, the hero's third action after that, and passes on the share of the way covered.
void TeammateHeroBattleUI::onGlobalEnterStep(int step_idx, IEntityBattleUI* attack_entity, IBattlePlayControl* battle) {
    EntityAvatarBattleUI::onGlobalEnterStep(step_idx, attack_entity, battle);
    const int n = static_cast<int>(_cur_battle_active_skill_beans.size());
    const int z = _last_attack_count_when_bean_reach_zero;
    if (_attack_count == 0 || n == 0 || !battle || !_entity_info) return;
    // The step that emptied the ring must not start a tween on it.
    if (attack_entity == this && _attack_count == z) return;
    // With 1 to n - 1 lamps left the hero is still spending them and the ring stays as it is. The
    // value n passes, since it marks a closed cycle.
    if (_next_attack_bean_count >= 1 && _next_attack_bean_count != n) return;
    const auto* list = battle->getEntityAttackStepIdxList(_entity_info->getEntityId());
    // z starts at 0 and is first set when the lamps run out; z - 1 must also be a valid index into
    // the list.
    if (!list || z < 1 || z > static_cast<int>(list->size())) return;
    const int length = static_cast<int>(list->size());
    const int a = (*list)[z - 1];
    int b = 0;
    // With too few actions left the refill is stretched. For z = 3, a = 20 and 50 steps in total,
    // a list of 6 gives b = 50, and a list of 5 gives b = 20 + 30 * 2 = 80, which leaves the ring
    // about half full at the end.
    if (z + kAheadForThird < length)
        b = (*list)[z + kThirdActionAfter];
    else
        b = a + (battle->getTotalStepCount() - a) * (z + kExtrapolateFrom - length);
    // With a = 10 and b = 20 the span is 9: step 11 gives 1/9 and step 19 gives 1, one step before
    // the action itself. For b = a + 1 the division would be by zero.
    const int span = b - a - 1;
    if (span == 0) return;
    SetSkillProgress(static_cast<float>(static_cast<double>(step_idx - a) / static_cast<double>(span)));
}

void TeammateHeroBattleUI::SetSkillProgress(float progress) {
    Tavrel::CircularProgress* ring = c_progressbar_skill.get();
    if (!ring) return;
    engine::Ref<Tavrel::CircularProgress> held(ring);
    engine::tween::floatTo({this, [held] { return held ? held->value : 0.f; }},
                           {this,
                            [held](float v) {
                                if (held) held->value = v;
                            }},
                           progress, kProgressTime)
        .onComplete({this, [this, progress] {
                         // The lamps come back only when the ring has finished moving, and not for
                         // a partial fill.
                         if (progress < 1) return;
                         for (auto* bean : _cur_battle_active_skill_beans) bean->showBeans();
                         setShown(c_circle_appear, true);
                         setShown(c_circle_stay, true);
                         setShown(c_circle_head, false);
                     }});
}

// Holds the base class's preparation back for half a second when the skill has no pop-up and the
// fight is on screen, which leaves time for the pose. The delay applies even if the slot has no
// container or figure; in all other cases the base runs at once.
void TeammateHeroBattleUI::playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle,
                                                BattleCallback trigger_next_step, BattleTimeCallback time_info) {
    auto row = SkillConfig::Get(skill_id);
    float delay = 0;
    if (row && !row->show_popup && battle && battle->onScreen()) {
        delay = kPoseDelay;
        if (engine::Node* container = spine_rect_transform.get()) {
            container->setActive(false);
            container->setActive(true);
            if (_spine_hero)
                _spine_hero->SetAnimation(Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_ACTION, {},
                                          kPoseTimeOut);
        }
    }
    // The call may run after this function has returned, so it captures a Ref instead of the bare
    // pointer.
    engine::Ref<IBattlePlayControl> control(battle);
    // Running it moves the two callbacks out of the closure, so it is good for one run.
    auto go = BattleCallback{
        this, [this, skill_id, control, trigger = std::move(trigger_next_step), info = std::move(time_info)]() mutable {
            EntityAvatarBattleUI::playSkillPrepareAnim(skill_id, control.get(), std::move(trigger), std::move(info));
        }};
    if (delay > 0)
        Tavrel::Global::Instance()->registerScheduleOnce(delay, std::move(go));
    else
        go();
}

TeamHPControl::TeamHPControl(IBattlePlayControl* battle, engine::Slider* attacker_slider,
                             engine::Slider* defender_slider)
    : _battle_play_control(battle), _attacker_slider(attacker_slider), _defender_slider(defender_slider) {}

// The reported value is taken as the change in HP, not as the new HP, and added to the side's
// running total. A value that is not an int32_t counts as 0.
void TeamHPControl::_addListener() {
    IBattlePlayControl* battle = _battle_play_control.get();
    if (!battle) return;
    const int32_t hp = static_cast<int32_t>(ServerShared::AttributeFight::CUR_HP);
    for (auto& entity : battle->getAllAttackEntities())
        entity->registFightAttrChangeCallBack(hp, {this, [this](const engine::Any& change) {
                                                       _attacker_cur_total_hp += change.getOr<int32_t>(0);
                                                       _showAttackerHp();
                                                   }});
    for (auto& entity : battle->getAllDefendEntities())
        entity->registFightAttrChangeCallBack(hp, {this, [this](const engine::Any& change) {
                                                       _defenders_cur_total_hp += change.getOr<int32_t>(0);
                                                       _showDefenderHp();
                                                   }});
}

void TeamHPControl::onBattleStart() {
    _addListener();
    IBattlePlayControl* battle = _battle_play_control.get();
    if (!battle) return;
    const int32_t hp = static_cast<int32_t>(ServerShared::AttributeFight::CUR_HP);
    _attacker_init_total_hp = 0;
    for (auto& entity : battle->getAllAttackEntities()) _attacker_init_total_hp += entity->getFightAttr(hp);
    _defenders_init_total_hp = 0;
    for (auto& entity : battle->getAllDefendEntities()) _defenders_init_total_hp += entity->getFightAttr(hp);
    // The running totals are set after the listeners are in place, so the fresh sums replace
    // anything added to them earlier.
    _attacker_cur_total_hp = _attacker_init_total_hp;
    _defenders_cur_total_hp = _defenders_init_total_hp;
    _showAttackerHp();
    _showDefenderHp();
}

// Slides the bar to current / start: 1500 left of 6000 gives 0.25. A side that starts with no HP
// shows 0 instead of dividing by zero. The share is not clamped, so a total above the start gives
// more than 1.
void TeamHPControl::showBar(engine::Slider* slider, int64_t current, int64_t start, engine::Object* owner) {
    if (!slider) return;
    const float target =
        start == 0 ? 0.f : static_cast<float>(static_cast<double>(current) / static_cast<double>(start));
    engine::Ref<engine::Slider> held(slider);
    engine::tween::floatTo({owner, [held] { return held ? held->value() : 0.f; }},
                           {owner,
                            [held](float v) {
                                if (held) held->setValue(v);
                            }},
                           target, kBarTime);
}

void TeamHPControl::_showAttackerHp() {
    showBar(_attacker_slider.get(), _attacker_cur_total_hp, _attacker_init_total_hp, this);
}

void TeamHPControl::_showDefenderHp() {
    showBar(_defender_slider.get(), _defenders_cur_total_hp, _defenders_init_total_hp, this);
}
