/*
 * Draws one fighter of a battle as a card built entirely in code, and plays the replay's steps on
 * it. build() makes the nodes once, show() binds a fighter, and the play methods then animate the
 * card or start effects, handing control back through the callbacks they receive. Health and mana
 * live in the bound IEntityInfo, and the bars are redrawn from it after every change. What moves
 * the card moves _content, not the root, so the buff row and the floating numbers stay still.
 */
#include "Game/Battle/EntityAvatarBattleUI.h"

#include <algorithm>

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattleRenderLayer.h"
#include "Game/Battle/BattleSound.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/SkillTables.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/Global.h"

namespace {

using ServerShared::AttributeFight;
using ServerShared::BattleDamageType;

constexpr float kBarHeight = 14;
constexpr float kBuffSize = 30;
constexpr float kDashTime = 0.08f;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeStrength = 10;
constexpr float kFloatRise = 90;
constexpr float kFloatTime = 0.9f;
constexpr int kFloatFontSize = 34;
constexpr int kCritFontSize = 44;

const engine::Color kTeamColor = engine::Color::rgba8(52, 120, 200);
const engine::Color kEnemyColor = engine::Color::rgba8(180, 60, 60);
const engine::Color kHpColor = engine::Color::rgba8(84, 214, 96);
const engine::Color kMpColor = engine::Color::rgba8(80, 150, 255);
const engine::Color kBarBack = engine::Color::rgba8(30, 30, 30, 220);
const engine::Color kDamageColor = engine::Color::rgba8(255, 90, 70);
const engine::Color kMagicColor = engine::Color::rgba8(200, 120, 255);
const engine::Color kCritColor = engine::Color::rgba8(255, 214, 74);
const engine::Color kHealColor = engine::Color::rgba8(110, 255, 120);

// Makes a coloured rectangle and, when asked, hands out its image. Raycasts are off here and in
// label(), so these parts do not take touches meant for something else.
engine::Node* box(const char* name, engine::Node* parent, glm::vec2 size, glm::vec2 pos, engine::Color color,
                  engine::Image** image = nullptr) {
    engine::Node* node = engine::Node::create(name, parent);
    node->setSizeDelta(size);
    node->setAnchoredPosition(pos);
    auto* img = node->addComponent<engine::Image>();
    img->setColor(color);
    img->setRaycastTarget(false);
    if (image) *image = img;
    return node;
}

engine::Text* label(const char* name, engine::Node* parent, glm::vec2 size, glm::vec2 pos, int font_size) {
    engine::Node* node = engine::Node::create(name, parent);
    node->setSizeDelta(size);
    node->setAnchoredPosition(pos);
    auto* text = node->addComponent<engine::Text>();
    text->setFontSize(font_size);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setColor(engine::Color::white());
    text->setRaycastTarget(false);
    return text;
}

// A miss is in this group too, so its damage value goes through the same health update as a hit.
bool changesHp(int32_t type) {
    switch (static_cast<BattleDamageType>(type)) {
        case BattleDamageType::PHYSICAL_DAMAGE:
        case BattleDamageType::MAGIC_DAMAGE:
        case BattleDamageType::TRUE_DAMAGE:
        case BattleDamageType::TREAT:
        case BattleDamageType::MISS:
        case BattleDamageType::DAMABE_BOUNCE:
            return true;
        default:
            return false;
    }
}

int32_t current(IEntityInfo& info, AttributeFight cur, AttributeFight max) {
    // A current value of 0 in a report means full.
    const int32_t value = info.getFightAttr(static_cast<int32_t>(cur));
    return value == 0 ? info.getFightAttr(static_cast<int32_t>(max)) : value;
}

}  // namespace

EntityAvatarBattleUI::EntityAvatarBattleUI() = default;
EntityAvatarBattleUI::EntityAvatarBattleUI(EffectDirection direction) : _dir(direction) {}
// A clone takes over only the direction from this class. The node references, the fighter and the
// shake state start empty, and the clone's own awake() builds its nodes.
EntityAvatarBattleUI::EntityAvatarBattleUI(const EntityAvatarBattleUI& other)
    : engine::Cloneable<EntityAvatarBattleUI>(other), IEntityBattleUI(), _dir(other._dir) {}

void EntityAvatarBattleUI::awake() { build(); }

// Positions are offsets from the card's centre, so -half + 26 lies 26 units above the lower edge.
// The card ends up inactive and stays hidden until show().
void EntityAvatarBattleUI::build() {
    engine::Node* root = node();
    root->setSizeDelta({kCardWidth, kCardHeight});
    const float half = kCardHeight / 2;
    _content = engine::Node::create("Content", root);
    _content->setSizeDelta({kCardWidth, kCardHeight});
    engine::Image* portrait = nullptr;
    box("Frame", _content.get(), {kCardWidth, kCardHeight - 40}, {0, 14}, engine::Color::rgba8(240, 220, 170), nullptr);
    box("Portrait", _content.get(), {kCardWidth - 10, kCardHeight - 50}, {0, 14}, kTeamColor, &portrait);
    _portrait = portrait;
    _glyph = label("Text_glyph", _content.get(), {kCardWidth, 60}, {0, 30}, 40);
    _name = label("Text_name", _content.get(), {kCardWidth + 20, 26}, {0, -30}, 20);
    // This one pointer serves the three bars in turn. Each bar has to be stored in its member
    // before the next box() call overwrites the pointer.
    engine::Image* fill = nullptr;
    box("HpBack", _content.get(), {kCardWidth, kBarHeight}, {0, -half + 26}, kBarBack);
    box("HpFill", _content.get(), {kCardWidth - 4, kBarHeight - 4}, {0, -half + 26}, kHpColor, &fill);
    fill->setType(engine::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    _hp_fill = fill;
    box("MpBack", _content.get(), {kCardWidth, kBarHeight - 4}, {0, -half + 12}, kBarBack);
    box("MpFill", _content.get(), {kCardWidth - 4, kBarHeight - 8}, {0, -half + 12}, kMpColor, &fill);
    fill->setType(engine::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    _mp_fill = fill;
    box("SkillBack", _content.get(), {kCardWidth, 6}, {0, -half + 3}, kBarBack);
    box("SkillFill", _content.get(), {kCardWidth - 2, 4}, {0, -half + 3}, kCritColor, &fill);
    fill->setType(engine::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    fill->setFillAmount(0);
    _skill_fill = fill;
    _active_frame = box("Active", _content.get(), {kCardWidth + 8, kCardHeight + 8}, {0, 0},
                        engine::Color::rgba8(255, 230, 120, 90));
    // The highlight is 8 units larger than the card both ways, leaving a rim of 4 on each side. It
    // is created after the card's parts, so it has to be moved to the first place to lie behind
    // them.
    _active_frame->setAsFirstSibling();
    _active_frame->setActive(false);
    _mask = box("DeadMask", _content.get(), {kCardWidth, kCardHeight}, {0, 0}, engine::Color::rgba8(0, 0, 0, 170));
    _mask->setActive(false);

    _buff_list = engine::Node::create("BuffList", root);
    _buff_list->setSizeDelta({kCardWidth, kBuffSize});
    // The row's centre is half its own height plus 4 above the card's top edge, 19 units for icons
    // of 30, which leaves a gap of 4.
    _buff_list->setAnchoredPosition({0, half + kBuffSize / 2 + 4});
    auto* row = _buff_list->addComponent<engine::HorizontalLayoutGroup>();
    row->setSpacing(4);
    row->setControlChildSize(false, false);
    row->setForceExpand(false, false);
    row->setChildAlignment(engine::TextAnchor::MiddleLeft);
    _buff_tpl = box("BuffTpl", root, {kBuffSize, kBuffSize}, {0, 0}, engine::Color::rgba8(20, 20, 20, 200));
    box("img_icon", _buff_tpl.get(), {kBuffSize - 4, kBuffSize - 4}, {0, 0}, engine::Color::white());
    label("text_round_left", _buff_tpl.get(), {kBuffSize, 16}, {8, -9}, 14);
    // The template itself stays hidden; it is only handed to the buff proxy as the pattern for
    // icons.
    _buff_tpl->setActive(false);
    _buffs.buff_list_transform = _buff_list.get();
    _buffs.setBuffTemplate(_buff_tpl.get());

    _floating = engine::Node::create("HUDText", root);
    root->setActive(false);
}

engine::Node* EntityAvatarBattleUI::skillEffectCenterTranform() { return node(); }

// Binds a fighter and clears the dead state, so one card can be used again for another battle.
// With a null info the texts become empty, while the bars keep their last fill because
// refreshBars() returns early.
void EntityAvatarBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    _info = std::move(info);
    _is_enemy = is_enemy;
    _dead = false;
    node()->setActive(true);
    if (auto* portrait = _portrait.get()) portrait->setColor(is_enemy ? kEnemyColor : kTeamColor);
    if (_mask) _mask->setActive(false);
    if (auto* name = _name.get())
        name->setText(_info ? "Lv." + _info->getLevelString() + " " + _info->getName() : std::string());
    if (auto* glyph = _glyph.get())
        glyph->setText(_info && !_info->getName().empty() ? _info->getName().substr(0, 1) : std::string());
    refreshBars();
}

// Dropping the info also turns off the attribute part of playAttrChangeAnim() until the next
// show().
void EntityAvatarBattleUI::hide() {
    node()->setActive(false);
    _info = nullptr;
}

// Fills are fractions of the maximum, so 50 of 200 gives 0.25. A maximum of 0 or less gives an
// empty bar instead of a division by zero, and a value above the maximum is cut to a full bar.
void EntityAvatarBattleUI::refreshBars() {
    if (!_info) return;
    const int32_t max_hp = _info->getFightAttr(static_cast<int32_t>(AttributeFight::MAX_HP));
    const int32_t max_mp = _info->getFightAttr(static_cast<int32_t>(AttributeFight::MAX_MP));
    const int32_t hp = current(*_info, AttributeFight::CUR_HP, AttributeFight::MAX_HP);
    const int32_t mp = current(*_info, AttributeFight::CUR_MP, AttributeFight::MAX_MP);
    if (auto* fill = _hp_fill.get())
        fill->setFillAmount(max_hp > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(max_hp), 0.f, 1.f)
                                       : 0.f);
    if (auto* fill = _mp_fill.get())
        fill->setFillAmount(max_mp > 0 ? std::clamp(static_cast<float>(mp) / static_cast<float>(max_mp), 0.f, 1.f)
                                       : 0.f);
}

float EntityAvatarBattleUI::hpFill() const { return _hp_fill ? _hp_fill->fillAmount() : 0.f; }

int EntityAvatarBattleUI::floatingTextCount() const {
    return _floating ? static_cast<int>(_floating->childCount()) : 0;
}

void EntityAvatarBattleUI::onBattleStart() {
    _dead = false;
    _buffs.reset();
    if (_mask) _mask->setActive(false);
    refreshBars();
}

void EntityAvatarBattleUI::onBattleEnd() { entity_ids.clear(); }

// There is no death animation to wait for, so the finish callback runs before this returns. The
// dead flag is set first, which means on_dead and the callback already see the fighter as dead.
void EntityAvatarBattleUI::onDead(BattleCallback anim_finish_call_back) {
    _dead = true;
    _buffs.reset();
    if (_mask) _mask->setActive(true);
    if (on_dead) on_dead(this);
    anim_finish_call_back();
}

void EntityAvatarBattleUI::onEnterStep() {
    if (_active_frame) _active_frame->setActive(true);
}

void EntityAvatarBattleUI::onExitStep() {
    if (_active_frame) _active_frame->setActive(false);
}

// Fills the skill bar by how far the battle has come between two of this fighter's own steps. With
// own steps 2 and 6, step 3 gives (3 - 2) / (6 - 2) = 0.25. Before the first own step the count
// starts from 0. The loop relies on the step list being in ascending order.
void EntityAvatarBattleUI::onGlobalEnterStep(int step_idx, IEntityBattleUI*, IBattlePlayControl* battle) {
    if (!_info || !battle) return;
    // The progress towards the fighter's next step: steps of the whole battle since its last one.
    const auto* mine = battle->getEntityAttackStepIdxList(_info->getEntityId());
    if (!mine || mine->empty()) return;
    int last = 0, next = 0;
    for (int idx : *mine) {
        if (idx <= step_idx) last = idx;
        if (idx > step_idx && next == 0) next = idx;
    }
    // After the fighter's last step there is nothing to count towards, so the bar keeps its fill.
    if (next == 0) return;
    setSkillProgress(next > last ? static_cast<float>(step_idx - last) / static_cast<float>(next - last) : 1.f);
}

void EntityAvatarBattleUI::setSkillProgress(float progress) {
    if (auto* fill = _skill_fill.get()) fill->setFillAmount(std::clamp(progress, 0.f, 1.f));
}

// Shakes the card and runs the finish callback when the shaking is over. Overlapping hits share
// one ending: with hits at 0 s and 0.2 s the second restarts the 0.5 s shake, and both callbacks
// run at 0.7 s, in the order of the hits.
void EntityAvatarBattleUI::playBeAttackedAnim(BattleCallback finish_call_back) {
    engine::Node* content = _content.get();
    if (!content) {
        finish_call_back();
        return;
    }
    // The first of overlapping shakes takes the rest position; a later one restarts the shake from there, and the
    // card goes back to it when the last one ends.
    if (_shaking) {
        // The killed shake no longer reports its end, so its callback has to stay in
        // _shake_finishes for the new shake to run.
        engine::tween::killTweensOf(content);
    } else {
        // Reading the position during a shake would take a displaced point as the rest position,
        // and the card would drift with every hit.
        _rest = content->anchoredPosition();
    }
    _shaking = true;
    _shake_finishes.push_back(std::move(finish_call_back));
    content->setAnchoredPosition(_rest);
    const int mine = ++_shake_generation;
    engine::tween::shake(content, kShakeTime, {kShakeStrength, kShakeStrength})
        .onComplete({this, [this, mine] {
                         // Only the newest shake may end the shaking; an older completion would
                         // put the card back too early.
                         if (mine != _shake_generation) return;
                         _shaking = false;
                         if (_content) _content->setAnchoredPosition(_rest);
                         // The list is emptied and _shaking cleared before the callbacks run. A
                         // callback that starts a new shake then reads a fresh rest position and
                         // adds to an empty list, not to the one being walked.
                         auto finishes = std::move(_shake_finishes);
                         _shake_finishes.clear();
                         for (auto& finish : finishes) finish();
                     }});
}

// The card draws back 20 units, thrusts to 80 beyond its rest position and returns. The next step
// is triggered at the far point, 0.16 s after the start, and the way back takes another 0.16 s.
// The direction's number scales both moves, so 1 thrusts upwards and -1 mirrors the movement.
void EntityAvatarBattleUI::playNormalAttackAnim(BattleCallback trigger_next_step) {
    engine::Node* content = _content.get();
    if (!content) {
        trigger_next_step();
        return;
    }
    const float d = static_cast<float>(_dir);
    const glm::vec2 rest = content->anchoredPosition();
    auto& s = engine::tween::sequence();
    s.append(engine::tween::moveAnchoredY(content, rest.y - 20 * d, kDashTime));
    s.append(engine::tween::moveAnchoredY(content, rest.y + 80 * d, kDashTime));
    s.appendCallback(std::move(trigger_next_step));
    s.append(engine::tween::moveAnchoredY(content, rest.y, kDashTime * 2));
}

bool EntityAvatarBattleUI::visible(IBattlePlayControl* battle) const {
    return battle && BattleRenderLayer::current() == battle->getSkillLayer();
}

// A sound has to pass two gates: the battle's layer must be current, and BattleSound must list
// this node as listened to. A null battle counts as not visible and stays silent.
void EntityAvatarBattleUI::sound(const std::string& anim, IBattlePlayControl* battle) {
    if (visible(battle) && !anim.empty()) BattleSound::post("sk_" + anim, node());
}

// Each path hands trigger_next_step on exactly once, so the replay goes on even without a table
// row or an animation. time_info is called only when a prepare effect is named, and before that
// effect starts.
void EntityAvatarBattleUI::playSkillPrepareAnim(int skill_id, IBattlePlayControl* battle,
                                                BattleCallback trigger_next_step, BattleTimeCallback time_info) {
    auto row = SkillConfig::Get(skill_id);
    if (!row) {
        engine::log::error("skill_config null");
        trigger_next_step();
        return;
    }
    // A skill without a prepare effect uses the normal attack's thrust as its wind-up.
    if (row->prepare_anim.empty()) {
        playNormalAttackAnim(std::move(trigger_next_step));
        return;
    }
    sound(row->prepare_anim, battle);
    time_info(BattleWidgetEffects::kDefaultTrigger, BattleWidgetEffects::kDefaultLife);
    BattleWidgetEffects::play(row->prepare_anim, skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

// With no row or no effect name the next step starts at once, not after the default trigger time.
void EntityAvatarBattleUI::playSkillAnim(int skill_id, IBattlePlayControl* battle, BattleCallback trigger_next_step) {
    auto row = SkillConfig::Get(skill_id);
    if (!row) engine::log::error("skill_config null");
    if (!row || row->skill_anim.empty()) {
        trigger_next_step();
        return;
    }
    sound(row->skill_anim, battle);
    BattleWidgetEffects::play(row->skill_anim, skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), BattleWidgetEffects::kDefaultTrigger);
}

void EntityAvatarBattleUI::playEffectBundleAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                                IBattlePlayControl* battle, BattleCallback trigger_next_step) {
    auto row = SkillEffectConfig::Get(effect_id);
    if (!target || !row || row->bundle_anim.empty()) {
        // Nothing flies here, but the step still takes trigger_time, so the pace of the replay
        // does not depend on the effect being there.
        Tavrel::Global::Instance()->registerScheduleOnce(trigger_time, std::move(trigger_next_step));
        return;
    }
    sound(row->bundle_anim[0], battle);
    // An index outside the list falls back to the first entry. The cast turns a negative index
    // into a very large number, so the same test catches it. The sound above is that of entry 0
    // for every index.
    const auto& name = row->bundle_anim[static_cast<std::size_t>(idx) < row->bundle_anim.size() ? idx : 0];
    // The effect lives 0.1 s longer than the flight, so it is still there when the trigger runs.
    engine::Node* effect = BattleWidgetEffects::play(name, skillEffectCenterTranform(), trigger_time + 0.1f,
                                                     std::move(trigger_next_step), trigger_time);
    // The bundle flies from the caster to the target.
    if (effect && target->skillEffectCenterTranform()) {
        // The effect is a child of this card's node and starts at its centre, so it needs the
        // offset between the two and not the target's own position. From (100, 50) to (160, 250)
        // it moves by (60, 200).
        const glm::vec2 to = target->skillEffectCenterTranform()->anchoredPosition() - node()->anchoredPosition();
        engine::tween::moveAnchored(effect, to, std::max(trigger_time, 0.05f));
    }
}

void EntityAvatarBattleUI::playEffectResultAnim(int idx, float trigger_time, int effect_id, IEntityBattleUI* target,
                                                IBattlePlayControl* battle, BattleCallback trigger_next_step,
                                                BattleCallback anim_finish_call_back) {
    auto row = SkillEffectConfig::Get(effect_id);
    if (!target || !row || row->hit_anim.empty()) {
        // Trigger and finish share one timer, which fixes their order; two timers of equal length
        // would leave it to the scheduler.
        Tavrel::Global::Instance()->registerScheduleOnce(
            trigger_time,
            BattleCallback{Tavrel::MainThreadDispatcher::node(),
                           [trigger = std::move(trigger_next_step), finish = std::move(anim_finish_call_back)] {
                               trigger();
                               finish();
                           }});
        return;
    }
    const std::size_t i = static_cast<std::size_t>(idx) < row->hit_anim.size() ? idx : 0;
    // The sound is posted on the caster at once, while the picture appears on the target and the
    // trigger follows after trigger_time.
    sound(row->hit_anim[i], battle);
    BattleWidgetEffects::play(row->hit_anim[i], target->skillEffectCenterTranform(), BattleWidgetEffects::kDefaultLife,
                              std::move(trigger_next_step), trigger_time, std::move(anim_finish_call_back));
}

void EntityAvatarBattleUI::playBuffTriggerAnim(int buff_id, IEntityBattleUI* target, IBattlePlayControl*,
                                               BattleCallback trigger_next_step, BattleCallback anim_finish_call_back) {
    auto row = SkillBuffConfig::Get(buff_id);
    if (!row) {
        trigger_next_step();
        anim_finish_call_back();
        return;
    }
    if (row->buff_trigger_anim.empty()) {
        // Its finish callback is never run: nothing plays.
        trigger_next_step();
        return;
    }
    // A buff without a target shows its effect on this card.
    BattleWidgetEffects::play(row->buff_trigger_anim, target ? target->skillEffectCenterTranform() : node(),
                              BattleWidgetEffects::kDefaultLife, std::move(trigger_next_step),
                              BattleWidgetEffects::kDefaultTrigger, std::move(anim_finish_call_back));
}

// Applies one result to the bound fighter, then shows its number. The damage is a signed change
// that is added: at 100 of 120 health, -130 leaves 0 and +50 leaves 120. The finish callback runs
// right away and does not wait for the floating number.
void EntityAvatarBattleUI::playAttrChangeAnim(const ProtoMessage::MsgStepEffectResult& result,
                                              BattleCallback anim_finish_call_back, bool play_hud_text) {
    const int32_t type = result.damage_type();
    if (_info && changesHp(type)) {
        const int32_t max = _info->getFightAttr(static_cast<int32_t>(AttributeFight::MAX_HP));
        // The sum is made in 64 bits, because two 32-bit values could overflow before the clamp.
        const int64_t hp =
            static_cast<int64_t>(current(*_info, AttributeFight::CUR_HP, AttributeFight::MAX_HP)) + result.damage();
        // Raising a negative maximum to 0 keeps the bounds in order, which std::clamp requires.
        const int32_t left = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, std::max(max, 0)));
        _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_HP), left);
        refreshBars();
        // The flag keeps further hits on a dead fighter from reporting the death again.
        if (left < 1 && !_dead) onDead();
    } else if (_info && type == static_cast<int32_t>(BattleDamageType::MP_CHANGE)) {
        const int32_t max = _info->getFightAttr(static_cast<int32_t>(AttributeFight::MAX_MP));
        const int64_t mp =
            static_cast<int64_t>(current(*_info, AttributeFight::CUR_MP, AttributeFight::MAX_MP)) + result.damage();
        _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_MP),
                            static_cast<int32_t>(std::clamp<int64_t>(mp, 0, std::max(max, 0))));
        refreshBars();
    }
    if (play_hud_text) showFloatingText(result);
    anim_finish_call_back();
}

// Turns a result into a coloured number above the card. Damage values are printed with the sign
// they carry, and only healing gets a plus in front. A type without a case here shows nothing.
void EntityAvatarBattleUI::showFloatingText(const ProtoMessage::MsgStepEffectResult& result) {
    engine::Node* layer = _floating.get();
    if (!layer) return;
    const auto type = static_cast<BattleDamageType>(result.damage_type());
    std::string text;
    engine::Color color = engine::Color::white();
    switch (type) {
        case BattleDamageType::PHYSICAL_DAMAGE:
        case BattleDamageType::DAMABE_BOUNCE:
            text = std::to_string(result.damage());
            color = result.is_crit() ? kCritColor : kDamageColor;
            break;
        case BattleDamageType::MAGIC_DAMAGE:
            text = std::to_string(result.damage());
            color = result.is_crit() ? kCritColor : kMagicColor;
            break;
        case BattleDamageType::TRUE_DAMAGE:
            text = std::to_string(result.damage());
            break;
        case BattleDamageType::TREAT:
            text = "+" + std::to_string(result.damage());
            color = kHealColor;
            break;
        case BattleDamageType::MP_CHANGE:
            text = std::to_string(result.damage());
            color = kMpColor;
            break;
        case BattleDamageType::MISS:
            text = "MISS";
            break;
        default:
            return;
    }
    // Numbers still on screen decide the place of the next one: x goes through -20, 0 and 20, then
    // starts over, so quick hits do not cover each other completely.
    const float offset = 20.f * static_cast<float>(layer->childCount() % 3);
    engine::Text* number =
        label("HUDNumber", layer, {220, 50}, {offset - 20, 20}, result.is_crit() ? kCritFontSize : kFloatFontSize);
    number->setText(text);
    number->setColor(color);
    number->setOutline(engine::Color::black(), 2.0f);
    engine::Node* moved = number->node();
    engine::tween::moveAnchoredY(moved, 20 + kFloatRise, kFloatTime);
    // The fade starts at 0.45 s and lasts 0.9 s, so it ends at 1.35 s, after the rise has stopped
    // at 0.9 s. The node is therefore destroyed by the fade, the later of the two tweens.
    engine::tween::alpha(number, 0.f, kFloatTime).setDelay(kFloatTime / 2).onComplete({moved, [moved] {
                                                                                           moved->destroy();
                                                                                       }});
}
