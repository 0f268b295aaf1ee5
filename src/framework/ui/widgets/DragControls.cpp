/*
 * Turns raw touches into swipe and tap callbacks, and lets an icon be carried to a slot. The swipe
 * control combines a pointer-down flag, which ties the gesture to its object, with polling of the
 * first touch for start and end positions. The icon needs UpdateDrag first, which wires the drag
 * handlers; a drag then moves the icon under the root while a copy keeps its home position, and
 * the end of the drag either reports a slot or puts the icon back.
 */
#include "framework/ui/widgets/DragControls.h"

#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasGroup.h"
#include "framework/ui/widgets/InputControls.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, UILeftRightSlider> kSwipe{"UILeftRightSlider"};
const engine::Registered<engine::Component, DragHeroIcon> kDragHero{"DragHeroIcon"};
const engine::Registered<engine::Component, UIEventTriggerListener> kTrigger{"UIEventTriggerListener"};
}  // namespace

void UILeftRightSlider::onPointerDown(engine::PointerEventData&) { _if_pointer_down = true; }

void UILeftRightSlider::update() {
    const engine::Input& input = engine::Input::instance();
    if (input.touchCount() == 0) return;
    const engine::Touch* touch = input.touch(0);
    if (input.touchCount() == 1 && touch->phase == engine::TouchPhase::Began) {
        // The start is recorded for a touch anywhere on the screen; whether it concerns this
        // object is decided at release by the pointer-down flag.
        _finger_began_pos = touch->position;
        return;
    }
    bool ended = touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    if (!_if_pointer_down || input.touchCount() != 1 || !ended) return;
    _if_pointer_down = false;
    glm::vec2 p = touch->position;
    // A tap needs exactly equal positions. A release 5 pixels away is neither a tap nor, being
    // under SLIDER_WIDTH across, a swipe, so nothing is called.
    if (p == _finger_began_pos) {
        if (act_click) act_click();
        return;
    }
    float dx = p.x - _finger_began_pos.x;
    if (std::abs(dx) < SLIDER_WIDTH) return;
    // Moving the finger from x = 100 to 170 gives dx = 70 and calls act_left; moving from 100 to
    // 30 calls act_right. Vertical movement is not looked at.
    auto& act = dx > 0 ? act_left : act_right;
    if (act) act();
}

void DragHeroIcon::UpdateDrag(std::string heroId, engine::Node* root, DropCallback drop_callback) {
    // The placeholder is a clone of the icon's earlier look, so it is dropped here and made again
    // by the next drag.
    if (_copy_item) _copy_item->destroy();
    _copy_item = {};
    _hero_id = std::move(heroId);
    _group_root = root;
    OnDropHeroIcon = std::move(drop_callback);
    auto* drag = node()->getOrAddComponent<TestDrag>();
    drag->OnBeginDragAction = [this](engine::PointerEventData& e) { beginDrag(e); };
    drag->OnDragAction = [this](engine::PointerEventData& e) { this->drag(e); };
    drag->OnEndDragAction = [this](engine::PointerEventData& e) { endDrag(e); };
    _canvas_group = node()->getOrAddComponent<engine::CanvasGroup>();
    // This parent is where the icon returns after a drag, so UpdateDrag has to be called while the
    // icon is at home, not while it hangs under the root.
    _backup_parent = node()->parent();
}

IHeroDropSlot* DragHeroIcon::GetHeroArrayUITpl(engine::Node* t) {
    if (!t || t->name() != kDropTargetName || !t->parent()) return nullptr;
    // The name test accepts just the drop target itself; the slot component is then searched from
    // its parent upwards.
    auto slot = t->parent()->getComponentInParent<IHeroDropSlot>();
    return slot ? slot.get() : nullptr;
}

void DragHeroIcon::beginDrag(engine::PointerEventData&) {
    _draging = true;
    engine::Node* self = node();
    // The clone is taken before the icon is faded and moved to the root, so the placeholder keeps
    // the undimmed look and stays under the home parent. Later drags reuse it.
    if (!_copy_item) {
        engine::Node* copy = self->clone(self->parent());
        copy->getOrAddComponent<engine::CanvasGroup>()->setInteractable(false);
        copy->setName(copy->name() + " copy");
        _copy_item = copy;
    }
    // Has to come before the change of parent: this saves the home position that endDrag reads
    // back after a failed drop.
    _copy_item->setAnchoredPosition(self->anchoredPosition());
    _copy_item->setActive(true);
    if (_canvas_group) {
        // The dragged icon lies under the pointer, so it must let rays through for the slot
        // beneath to be found.
        _canvas_group->setBlocksRaycasts(false);
        _canvas_group->setAlpha(kDraggedAlpha);
    }
    if (_group_root) self->setParent(_group_root.get(), true);
}

void DragHeroIcon::drag(engine::PointerEventData& e) {
    if (!_group_root) return;
    engine::log::debug("_group_root {}", _group_root->name());
    glm::vec2 local;
    // The result is local to the root, which fits because beginDrag made the root the icon's
    // parent.
    if (engine::events::screenPointToLocal(_group_root.get(), e.position, local, e.pressCamera.get())) {
        node()->setLocalPosition(local);
        node()->setLocalZ(0);
    }
}

void DragHeroIcon::endDrag(engine::PointerEventData& e) {
    if (!_draging || !_copy_item) return;
    _copy_item->setActive(false);
    engine::Node* self = node();
    // The home parent comes back first, because the anchored position restored below is relative
    // to it. After a drop on a slot that position is not restored, and the icon's place is left to
    // the callback.
    if (_backup_parent) self->setParent(_backup_parent.get(), true);
    _draging = false;
    if (_canvas_group) {
        _canvas_group->setBlocksRaycasts(true);
        _canvas_group->setAlpha(1);
    }
    if (IHeroDropSlot* slot = GetHeroArrayUITpl(e.objectUnderPointer())) {
        if (OnDropHeroIcon) OnDropHeroIcon(_hero_id, slot);
        return;
    }
    self->setAnchoredPosition(_copy_item->anchoredPosition());
}

void UIEventTriggerListener::onPointerEnter(engine::PointerEventData& e) {
    // The base handler runs first, so the event trigger's own handling is kept and the log line is
    // an addition.
    engine::EventTrigger::onPointerEnter(e);
    engine::Node* entered = e.pointerEnter ? e.pointerEnter.get() : nullptr;
    engine::log::debug("OnPointerEnter:{}=>{}", entered ? entered->name() : "null", node()->name());
}

}  // namespace Tavrel
