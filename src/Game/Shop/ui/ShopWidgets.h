#pragma once
// Small helpers of the shop and VIP screens over bound widgets that a layout may leave out: show or hide one,
// set its text, and put a click-tips item icon on an included item cell.

#include <string>

#include "Game/Item/ui/UIThing.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIBinder.h"

namespace ShopWidgets {

template <class W>
void show(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

// The click-tips icon of an included item cell, replacing its plain icon the first time.
inline UIThingClickTips* attachClickTips(const engine::Ref<Tavrel::UIBinder>& binder) {
    if (!binder) return nullptr;
    engine::Node* node = binder->node();
    if (auto found = node->getComponent<UIThingClickTips>()) return found.get();
    if (auto plain = node->getComponent<UIThing>()) plain->destroy();
    return node->addComponent<UIThingClickTips>();
}

}  // namespace ShopWidgets
