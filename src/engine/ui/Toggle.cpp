/*
 * Keeps a toggle's flag, its visuals and its group in step. Clicks and setters meet in
 * Toggle::set, which asks the group whether switching off is allowed, has it turn the others off,
 * then updates the visuals and tells listeners. The group writes its members' isOn_ directly, so
 * such changes skip the checks in set. Membership is held on both sides, in the toggle's group_
 * and the group's list.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_),
      label_(other.label_),
      labelOff_(other.labelOff_),
      labelOn_(other.labelOn_) {}

void Toggle::remapRefs(const CloneMap& map) {
    Selectable::remapRefs(map);
    map.remap(graphic_);
    map.remap(group_);
    map.remap(label_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    // Copying a toggle copies group_ but does not enrol the copy, so it joins here. One that
    // arrives on turns the others off silently.
    if (ToggleGroup* g = group_.get()) {
        g->add(this);
        if (isOn_) g->notifyToggleOn(this, false);
    }
    showGraphic();
}

// Leaving happens on destruction, not on disabling: a disabled toggle that is on still counts as
// the group's active one.
void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->remove(this);
}

void Toggle::setGroup(ToggleGroup* group) {
    // Leaving first means that setting the same group again moves the toggle to the end of the
    // list, which matters to ensureValidState.
    if (ToggleGroup* old = group_.get()) old->remove(this);
    group_ = group;
    if (group) {
        group->add(this);
        if (isOn_) group->notifyToggleOn(this, false);
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic();
}

void Toggle::setLabelColors(Graphic* label, Color off, Color on) {
    label_ = label;
    labelOff_ = off;
    labelOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* label = label_.get()) label->setColor(isOn_ ? labelOn_ : labelOff_);
    Graphic* g = graphic_.get();
    if (!g) return;
    // Deactivating a shared node would take the toggle itself off the screen, so only the alpha
    // changes there.
    if (g->node() == node())
        g->setAlpha(isOn_ ? 1.0f : 0.0f);
    else
        g->node()->setActive(isOn_);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (!on && isOn_ && g && !g->allowSwitchOff()) {
        bool othersOn = false;
        for (Toggle* t : g->activeToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;  // the last one on stays on
    }
    if (isOn_ == on) return;
    // Set before the group is told, so listeners of the toggles going off already see this one on.
    isOn_ = on;
    if (on && g) g->notifyToggleOn(this, notify);
    showGraphic();
    if (notify) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void ToggleGroup::add(Toggle* t) {
    // Every enabling calls this; the check keeps one entry per toggle, in its first place.
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::remove(Toggle* t) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->group() == this) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a separate vector, so a listener that changes the membership does not
    // disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged.invoke(false);
    }
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    for (Toggle* t : toggles()) {
        if (!t->isOn()) continue;
        // Going through set would refuse to turn off the last one when allowSwitchOff is off.
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged.invoke(false);
    }
}

void ToggleGroup::ensureValidState() {
    if (allowSwitchOff_ || anyTogglesOn()) return;
    auto all = toggles();
    // The first is the earliest still enrolled, and its listeners are told.
    if (!all.empty()) all.front()->setIsOn(true);
}

}  // namespace engine
