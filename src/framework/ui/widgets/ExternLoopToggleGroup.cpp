/*
 * Lays a node's active children out on a ring and slides that ring by whole steps to bring a
 * chosen item to the selected place. bind collects the items and computes the ring's length, and
 * _render turns a step, fractional during a slide, into wrapped positions. Clicks, toggles and
 * swipes all end in scrollToStep, which tweens _step and tells the listeners. The moving_ flag is
 * shared by the group and its items and lets one slide run at a time.
 */
#include "framework/ui/widgets/ExternLoopToggleGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, ExternLoopToggleGroup> kGroup{"ExternLoopToggleGroup"};
const engine::Registered<engine::Component, ExternLoopToggleGroupItem> kItem{"ExternLoopToggleGroupItem"};

int sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
}  // namespace

// The list holds references to child components, so after a clone each entry has to be remapped or
// the new group would drive the items of the source.
void ExternLoopToggleGroup::remapRefs(const engine::CloneMap& map) {
    map.remap(mask);
    for (auto& item : list) map.remap(item);
}

void ExternLoopToggleGroup::bind() {
    list.clear();
    if (node()->childCount() == 0) return;
    _step = 0;
    for (std::size_t i = 0; i < node()->childCount(); ++i) {
        engine::Node* child = node()->child(i);
        // The mask is a child too, but it is no item and must not take a place on the ring.
        if (mask && child == mask.get()) continue;
        auto* item = child->getOrAddComponent<ExternLoopToggleGroupItem>();
        if (!item->toggle)
            if (auto t = child->getComponent<engine::Toggle>()) item->toggle = t.get();
        // Only children active at this moment become items; one activated later is not on the
        // strip until bind runs again.
        if (child->activeSelf()) {
            list.push_back(item);
            item->group = this;
        } else if (item->toggle) {
            item->toggle->node()->setActive(false);
        }
    }
    if (list.empty()) return;
    int n = static_cast<int>(list.size());
    // Length of the ring: five items with spacing 100 and extraSpacing 40 give 540, one extra gap
    // for the seam.
    _range = static_cast<float>(spacing) * static_cast<float>(n) + static_cast<float>(extraSpacing);
    node()->setSizeWithCurrentAnchors(0, _range);
    _render(_step);
    _showToggle(_step);
}

void ExternLoopToggleGroup::_render(float cur_step) {
    int n = static_cast<int>(list.size());
    if (n == 0) return;
    // Progress of the current slide, 0 at _from and 1 at _to; equal ends would divide by zero, so
    // they give 0.
    float a = _to == _from ? 0 : 1 - std::abs((cur_step - static_cast<float>(_to)) / static_cast<float>(_from - _to));
    float sp = static_cast<float>(spacing), extra = static_cast<float>(extraSpacing);
    for (int i = 0; i < n; ++i) {
        // Unwrapped place of item i. With five items, spacing 100, extra 40, offset 0 and step 0,
        // item 0 stands at -50 + 20 = -30 and item 4 at 370. The last term adds the seam gaps of
        // the full rounds already made.
        if (!list[i]) continue;
        float d = offset + (static_cast<float>(i - n / 2) + 1.5f) * sp + static_cast<float>(extraSpacing / 2) -
                  sp * cur_step - extra * static_cast<float>(_from / n);
        int r = _from % n;
        // Items that have already crossed the seam in the current round carry its gap with them:
        // with _from 2, items 0 and 1 move a further extra to the left. Negative steps mirror this
        // below.
        if (r >= 1 && i < r) d -= extra;
        if (r < 0 && i >= (n + r) % n) d += extra;
        // Items crossing the seam during this slide take up the gap gradually with a. By the end
        // they stand where the next slide's _from puts them, so nothing jumps between slides.
        for (int k = std::min(_from, _to); k < std::max(_from, _to); ++k)
            if (i == ((k % n) + n) % n) d -= a * static_cast<float>(sign(static_cast<float>(_to - _from))) * extra;
        // A strip of no length has nothing to wrap around: its items simply stand where they are placed.
        float h = _range * 0.5f;
        // Wraps d to within half a ring of zero; std::fmod keeps the sign of its dividend, so each
        // side needs its own form. With a ring of 540, 370 becomes 640 mod 540 - 270 = -170, which
        // is 140 left of item 0 at -30: spacing plus the seam.
        float x = _range <= 0 ? d : d < 0 ? h + std::fmod(d - h, _range) : std::fmod(d + h, _range) - h;
        engine::Node* itemNode = list[i]->node();
        itemNode->setAnchoredPosition({x, itemNode->anchoredPosition().y});
    }
    std::vector<engine::Node*> order;
    for (auto& item : list)
        if (item) order.push_back(item->node());
    std::stable_sort(order.begin(), order.end(), [](engine::Node* l, engine::Node* r) {
        return static_cast<int>(l->anchoredPosition().x - r->anchoredPosition().x) < 0;
    });
    // Each call puts its node before the previous ones, so the leftmost item ends up last among
    // the items. This also shifts the mask, whose index is restored afterwards.
    for (engine::Node* n2 : order) n2->setAsFirstSibling();
    if (mask) mask->setSiblingIndex(maskSblingIndex);
}

int ExternLoopToggleGroup::_getMidIdx(int step) const {
    int n = static_cast<int>(list.size());
    if (n == 0) return 0;
    // C++ keeps the sign in a remainder, so negative steps are lifted first: with five items, step
    // -1 gives 4 and step -5 gives 0.
    return step >= 0 ? step % n : (n + step % n) % n;
}

ExternLoopToggleGroupItem* ExternLoopToggleGroup::_getItemByStep(float step) const {
    if (list.empty()) return nullptr;
    return list[_getMidIdx(static_cast<int>(step))].get();
}

void ExternLoopToggleGroup::_showToggle(float step) {
    auto* item = _getItemByStep(step);
    if (item && item->toggle) item->toggle->setIsOn(true);
}

void ExternLoopToggleGroup::setInteractable(bool on) {
    for (auto& item : list)
        if (item && item->toggle) item->toggle->setInteractable(on);
}

void ExternLoopToggleGroup::scrollTo(engine::Node* obj) {
    if (!obj) return;
    auto item = obj->getComponent<ExternLoopToggleGroupItem>();
    if (!item || item->group.get() != this) return;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.get() == item.get(); });
    if (it == list.end()) return;
    int index = static_cast<int>(it - list.begin());
    // A locked item is reported and the strip stays where it is.
    if (item->locked) {
        onLockedItemSelecting(index, item.get());
        return;
    }
    int n = static_cast<int>(list.size());
    int mid = _getMidIdx(static_cast<int>(_step));
    int k = index - mid;
    float midX = list[mid]->node()->anchoredPosition().x, chosenX = item->node()->anchoredPosition().x;
    // The side on which the item is seen decides the direction. With five items and item 0
    // selected, item 4 standing to the left gives (4 - 5) % 5 = -1, and item 1 to the right gives
    // 6 % 5 = 1. The selected item itself gives 0, which still runs a selection.
    int delta = midX > chosenX ? (k - n) % n : (n + k) % n;
    scrollToStep(static_cast<int>(_step + static_cast<float>(delta)));
}

void ExternLoopToggleGroup::scrollToStep(int step) {
    if (moving_) return;
    // Set before _showToggle, because an item's toggle handler asks moving() and would otherwise
    // request another scroll.
    moving_ = true;
    setInteractable(false);
    _from = _to;
    _to = step;
    _showToggle(static_cast<float>(step));
    engine::tween::floatFromTo(_step, static_cast<float>(step), tween,
                               {this,
                                [this](float v) {
                                    _step = v;
                                    _render(v);
                                }})
        .onComplete({this, [this] {
                         moving_ = false;
                         setInteractable(true);
                     }});
    int m = _getMidIdx(step);
    // Listeners hear of the choice as the slide begins, not when it ends.
    onItemSelected(m, list.empty() ? nullptr : list[m].get());
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (!list[i]) continue;
        if (i == m)
            list[i]->onSelect();
        else
            list[i]->onDeselect();
    }
}

void ExternLoopToggleGroup::onEndDrag(engine::PointerEventData& e) {
    float dx = e.position.x - _start_drag_pos;
    if (!((dx < 0 && enableMoveLeft) || (dx > 0 && enableMoveRight))) return;
    // A swipe to the left has a negative dx and advances the strip: from step 2 it goes to 3, a
    // swipe to the right to 1.
    int target = static_cast<int>(_step - static_cast<float>(sign(dx)));
    auto* item = _getItemByStep(static_cast<float>(target));
    if (!item) return;
    if (item->locked) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& l) { return l.get() == item; });
        onLockedItemSelecting(static_cast<int>(it - list.begin()), item);
        return;
    }
    scrollToStep(target);
}

void ExternLoopToggleGroup::start() {
    moving_ = false;
    // A strip that no one bound (a screen layout names only the group) takes its children now.
    if (list.empty()) bind();
    if (list.empty()) return;
    _render(_step);
    _showToggle(_step);
    // A scroll of zero steps, made so that the first item is announced as selected.
    if (list[0]) scrollTo(list[0]->node());
}

// Goes to the first item from where the strip stands, so _step need not return to 0: with five
// items at step 6, item 0 is one place to the left and the target is step 5.
void ExternLoopToggleGroup::ResetToggle() {
    _showToggle(0);
    if (!list.empty() && list[0]) scrollTo(list[0]->node());
}

void ExternLoopToggleGroupItem::remapRefs(const engine::CloneMap& map) {
    map.remap(group);
    map.remap(toggle);
}

void ExternLoopToggleGroupItem::onSelect() {
    for (std::size_t i = 0; i < node()->componentCount(); ++i)
        if (auto* l = dynamic_cast<IExternLoopToggleItemListener*>(node()->component(i))) l->OnSelect();
}

void ExternLoopToggleGroupItem::onDeselect() {
    for (std::size_t i = 0; i < node()->componentCount(); ++i)
        if (auto* l = dynamic_cast<IExternLoopToggleItemListener*>(node()->component(i))) l->OnDeselect();
}

void ExternLoopToggleGroupItem::start() {
    if (!toggle) return;
    // Clears the toggle's earlier handlers, so others that want its changes must add theirs after
    // this has run.
    toggle->onValueChanged.removeAll();
    toggle->onValueChanged.add({this, &ExternLoopToggleGroupItem::_onToggleValueChanged});
}

void ExternLoopToggleGroupItem::_onToggleValueChanged(bool v) {
    if (v && group && !group->moving()) group->scrollTo(node());
}

void ExternLoopToggleGroupItem::onPointerClick(engine::PointerEventData&) {
    // One press may arrive both as a click and as a toggle change; the moving() test drops the
    // second.
    if (group && !group->moving()) group->scrollTo(node());
}

}  // namespace Tavrel
