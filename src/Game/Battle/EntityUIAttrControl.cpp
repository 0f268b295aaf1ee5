/*
 * Keeps a fighter's bars, texts and floating numbers in step with its entity info. A change is
 * written into the info first, then the text jumps to the new figure and the bar glides after it;
 * the caller's callback runs once the bar arrives. Without a bar the callback runs at once, so a
 * replay waiting on it is not held up. Floating numbers are separate: they only show an effect
 * result and change no attribute. The number emitter is moved to the float layer while in use and
 * to the hide layer afterwards.
 */
#include "Game/Battle/EntityUIAttrControl.h"

#include <algorithm>

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "framework/ui/LayerManager.h"

namespace {

using ServerShared::AttributeFight;
using ServerShared::BattleDamageType;

// Turns 0 to 255 channels into the 0 to 1 range that Color takes.
constexpr float kChannel = 255.f;
engine::Color rgb(int r, int g, int b) { return {r / kChannel, g / kChannel, b / kChannel, 1}; }

int32_t attr(IEntityInfo& info, AttributeFight type) { return info.getFightAttr(static_cast<int32_t>(type)); }

}  // namespace

const engine::Color EntityUIAttrControl::green = rgb(0, 251, 53);
const engine::Color EntityUIAttrControl::red = rgb(251, 2, 0);
const engine::Color EntityUIAttrControl::blue = rgb(0, 150, 251);
const engine::Color EntityUIAttrControl::yellow = rgb(242, 251, 0);
const engine::Color EntityUIAttrControl::purple = rgb(253, 0, 254);

void EntityUIAttrControl::attachHud(Tavrel::HUDText* hud) { hud_text = hud; }

// With a null info, reset returns early, so the bars and texts keep what they last showed.
void EntityUIAttrControl::setInfo(std::shared_ptr<IEntityInfo> info) {
    _info = std::move(info);
    reset(false);
}

void EntityUIAttrControl::reset(bool animate) {
    if (!_info) return;
    const int32_t max_hp = attr(*_info, AttributeFight::MAX_HP);
    int32_t hp = attr(*_info, AttributeFight::CUR_HP);
    // The fill-up applies on every reset, not only when a fighter is first set. It goes through
    // setFightAttr so that the report and its listeners agree with the bar.
    if (hp == 0) {
        _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_HP), max_hp);
        hp = max_hp;
    }
    showHp(hp, max_hp, {}, animate);
    const int32_t max_mp = attr(*_info, AttributeFight::MAX_MP);
    int32_t mp = attr(*_info, AttributeFight::CUR_MP);
    if (mp == 0) {
        _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_MP), max_mp);
        mp = max_mp;
    }
    showMp(mp, max_mp, {}, animate);
}

// The target must already have gone through the bar's parse, since a reversed slider counts from
// the other end. The lambdas hold the bar by shared_ptr, which keeps it alive until the tween ends
// even if the widget drops it.
void EntityUIAttrControl::moveBar(const std::shared_ptr<HPBar>& bar, float target, bool animate, engine::Object* owner,
                                  engine::Callback<void()> done) {
    if (!animate) {
        bar->setValue(target);
        done();
        return;
    }
    engine::tween::floatTo({owner, [bar] { return bar->value(); }}, {owner, [bar](float v) { bar->setValue(v); }},
                           target, kBarTime)
        .onComplete(std::move(done));
}

void EntityUIAttrControl::showHp(int32_t current, int32_t max, engine::Callback<void(int32_t)> finish, bool animate) {
    if (text_hp) text_hp->setText(engine::format("{0}/{1}", current, max));
    std::shared_ptr<HPBar> bar = progressbar_hp;
    if (!bar) {
        // Nothing to move: the change has landed, and the hit that waits for it goes on.
        finish(current);
        return;
    }
    // A maximum of 0 shows a full bar instead of dividing by zero.
    const float progress = max == 0 ? 1.f : static_cast<float>(current) / static_cast<float>(max);
    // The callback gets the HP of this very change, captured now, not whatever the fighter has
    // when the bar arrives.
    moveBar(bar, bar->parse(progress), animate, this,
            {this, [finish = std::move(finish), current] { finish(current); }});
}

void EntityUIAttrControl::showMp(int32_t current, int32_t max, engine::Callback<void()> finish, bool animate) {
    if (text_mp) text_mp->setText(std::to_string(current) + "/" + std::to_string(max));
    std::shared_ptr<HPBar> bar = progressbar_mp;
    if (!bar) {
        finish();
        return;
    }
    const float progress = max == 0 ? 1.f : static_cast<float>(current) / static_cast<float>(max);
    moveBar(bar, bar->parse(progress), animate, this, std::move(finish));
}

int32_t EntityUIAttrControl::reduceHp(int32_t change, engine::Callback<void(int32_t)> finish) {
    if (!_info) {
        finish(0);
        return 0;
    }
    const int32_t current = attr(*_info, AttributeFight::CUR_HP);
    // Nothing is written for a change of 0, so listeners stay quiet and no bar moves.
    if (change == 0) {
        finish(current);
        return current;
    }
    const int32_t max = attr(*_info, AttributeFight::MAX_HP);
    // Added in 64 bits so a huge change cannot overflow before the clamp. With 100 of 300 HP, -150
    // gives -50 and ends at 0, while +250 gives 350 and ends at 300.
    const int64_t sum = static_cast<int64_t>(current) + change;
    // std::clamp needs its low bound not to exceed the high one, so a negative maximum is raised
    // to 0.
    const int32_t hp = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max(max, 0)));
    _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_HP), hp);
    showHp(hp, max, std::move(finish), true);
    return hp;
}

// Unlike HP, a change of 0 is still written, announced and animated. The maximum does not cap the
// result: 90 of 100 plus 30 gives 120, and the text reads "120/100". INT32_MAX only keeps the cast
// in range.
int32_t EntityUIAttrControl::reduceMp(int32_t change, engine::Callback<void()> finish) {
    if (!_info) {
        finish();
        return 0;
    }
    const int64_t sum = static_cast<int64_t>(attr(*_info, AttributeFight::CUR_MP)) + change;
    const int32_t mp = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    _info->setFightAttr(static_cast<int32_t>(AttributeFight::CUR_MP), mp);
    showMp(mp, attr(*_info, AttributeFight::MAX_MP), std::move(finish), true);
    return mp;
}

// The damage type picks the colour, and a critical hit turns physical, bounced and magic numbers
// yellow. The callback is passed on with the text.
void EntityUIAttrControl::playAttrChangeHUDText(const ProtoMessage::MsgStepEffectResult& result,
                                                std::function<void()> finish) {
    Tavrel::HUDText* hud = hud_text.get();
    if (!hud) return;
    const std::string number = std::to_string(result.damage());
    switch (static_cast<BattleDamageType>(result.damage_type())) {
        case BattleDamageType::PHYSICAL_DAMAGE:
        case BattleDamageType::DAMABE_BOUNCE:
            return hud->append(number, result.is_crit() ? yellow : red, std::move(finish));
        case BattleDamageType::MAGIC_DAMAGE:
            return hud->append(number, result.is_crit() ? yellow : purple, std::move(finish));
        case BattleDamageType::TRUE_DAMAGE:
            return hud->append(number, engine::Color::white(), std::move(finish));
        case BattleDamageType::TREAT:
            // Healing gets a plus sign by hand because to_string writes only minus signs: 50 shows
            // "+50", -50 stays "-50".
            return hud->append(result.damage() < 0 ? number : "+" + number, green, std::move(finish));
        case BattleDamageType::MP_CHANGE:
            return hud->append(number, blue, std::move(finish));
        case BattleDamageType::MISS:
            return hud->append("MISS", engine::Color::white(), std::move(finish));
        default:
            // Other types show no number, so the callback runs right away and the caller can go
            // on.
            if (finish) finish();
    }
}

void EntityUIAttrControl::onTop() {
    Tavrel::HUDText* hud = hud_text.get();
    if (!hud) return;
    auto& layers = Tavrel::LayerManager::instance();
    engine::Node* node = hud->node();
    // The screen position is carried over only the first time; later calls just bring the node
    // back from the hide layer.
    if (_init_hud_pos) {
        layers.addToLayer(node, Tavrel::LayerType::FLOAT);
        return;
    }
    // Keep where it stands on screen: the float layer draws above every widget of the field.
    const glm::vec2 world = node->worldPosition();
    layers.addToLayer(node, Tavrel::LayerType::FLOAT);
    node->setWorldPosition(world);
    _init_hud_pos = true;
}

void EntityUIAttrControl::onLeaveTop() {
    if (Tavrel::HUDText* hud = hud_text.get())
        Tavrel::LayerManager::instance().addToLayer(hud->node(), Tavrel::LayerType::HIDE);
}
