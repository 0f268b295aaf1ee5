/*
 * Draws a fragment goal and animates its growth in two stages. Show fixes the start and end of the
 * rise and, when there is one, sends the shard flying; the end of that flight sets _running, and
 * from then on Update steps the bar until the held count is reached. Without a rise, Show draws
 * the final state at once. ShowItem resets the shard and any rise, so it belongs before Show.
 */
#include "Game/Summon/widgets/FragmentBar.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::setText;

constexpr int kIconSize = 72;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyToX = -280;
constexpr glm::vec2 kFlyFrom{0, 444};

template <class W>
void setShown(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

std::string countText(int32_t count, int32_t need) { return std::to_string(count) + "/" + std::to_string(need); }
}  // namespace

void FragmentBar::SpawnItem(int group) {
    // An occupied holder is left alone, so repeated calls keep the one pooled item.
    if (!_w.holder || _w.holder->node()->childCount() != 0) return;
    _item = UIThingClickTipsPool::getInstance().Spawn(_w.holder->node(), group);
    if (auto* item = _item.get()) {
        item->node()->setAsLastSibling();
        item->SetSizeDelta(kIconSize);
    }
}

void FragmentBar::ShowItem(const ThingPtr& thing, int group) {
    SpawnItem(group);
    if (auto* item = _item.get()) {
        if (thing) item->showThing(thing);
        item->SetCountVisible(false);
        item->node()->setLocalPosition({0, 0});
    }
    _running = false;
    if (_w.shard) {
        // The old flight must end before the shard is put back, or its tween would go on moving
        // it. flyIn sets no start of its own and relies on this position.
        engine::tween::killTweensOf(_w.shard->node());
        _w.shard->node()->setActive(false);
        _w.shard->node()->setLocalPosition(kFlyFrom);
    }
}

void FragmentBar::Show(const HeroFragmentGoal& goal, int32_t last_shown, const std::string& not_owned_text) {
    const int32_t held = goal.held;
    // A count that has dropped, say from 5 shown to 2 held, starts at 2, so both ends of the fill
    // are equal.
    const int32_t before = std::min(held, last_shown);
    _count = before;
    setShown(_w.advancing, before > 0);
    const int32_t need = goal.need;
    if (goal.owned) {
        setText(_w.action_label, Lang::get("觉醒"));
        // An owned hero is never composed again, also at its top awake level.
        _compose = false;
        if (goal.at_max) {
            setText(_w.count, "--/--");
            if (_w.bar) _w.bar->setValueWithoutNotify(1);
            setText(_w.description, Lang::get("已觉醒至最大"));
            setShown(_w.grey, false);
            if (_w.action) _w.action->setInteractable(true);
            setShown(_w.full, true);
            setShown(_w.advancing, false);
            return;
        }
        setText(_w.description, goal.text);
    } else {
        setText(_w.description, not_owned_text);
        setText(_w.action_label, Lang::get("召唤"));
        _compose = true;
    }
    // Every share is guarded: a missing row gives no need, and an empty bar then.
    if (last_shown != kNeverShown)
        _fill = {FragmentBarFill::Fraction(before, need), FragmentBarFill::Fraction(held, need)};
    _need = need;
    setShown(_w.action, true);
    _count = held;
    // The button takes the count held at once, so that it calls no hero the shards fall short of while they fly in
    // and fill the bar.
    if (_w.action) _w.action->setInteractable(held >= need);
    _fill.RaiseToMinimum();
    if (_fill.Rises() && _w.shard) {
        setShown(_w.shard, true);
        return flyIn();
    }
    if (_w.bar) _w.bar->setValueWithoutNotify(FragmentBarFill::Share(held, need));
    setText(_w.count, countText(held, need));
    showEffects();
}

void FragmentBar::flyIn() {
    engine::Node* shard = _w.shard->node();
    engine::tween::moveLocalX(shard, kFlyToX, kFlySeconds);
    // Both tweens last equally long, so one completion is enough to start the fill.
    engine::tween::moveLocalY(shard, 0, kFlySeconds).onComplete({this, [this] {
                                                                     _running = true;
                                                                     setShown(_w.shard, false);
                                                                 }});
}

void FragmentBar::Update() {
    if (!_running) return;
    // While the fill still moves, the text follows the bar; once Step returns false, the exact
    // held count replaces the derived one.
    if (_fill.Step()) {
        if (_w.bar) _w.bar->setValueWithoutNotify(_fill.shown);
        setText(_w.count, countText(_fill.CountShown(_need), _need));
        return;
    }
    setText(_w.count, countText(_count, _need));
    showEffects();
}

// Leaves _running as it is: a fill that has already begun is not stopped here.
void FragmentBar::Stop() {
    if (_w.shard) engine::tween::killTweensOf(_w.shard->node());
}

// Of 10 needed, 0 held shows only the grey cover, 4 adds the advancing effect, and 10 shows only
// the full effect.
void FragmentBar::showEffects() {
    const bool short_of = _count < _need;
    setShown(_w.full, !short_of);
    setShown(_w.grey, short_of);
    if (_w.action) _w.action->setInteractable(!short_of);
    setShown(_w.advancing, short_of && _count >= 1);
}
