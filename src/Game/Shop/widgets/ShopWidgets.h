#pragma once
// Small helpers of the shop and VIP screens over bound widgets that a layout may leave out: show or hide one,
// set its text, and put a click-tips item icon on an included item cell.

#include <string>

#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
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

using ::attachClickTips;

}  // namespace ShopWidgets
