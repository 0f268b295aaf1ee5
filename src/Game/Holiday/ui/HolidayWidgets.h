#pragma once
// Small pieces the holiday tabs share.

#include <string>

#include "engine/core/Node.h"

// Returns the group's icons to the shared click-tip pool and shows one icon per item of the text under parent,
// with its quality frame and no name; a tap shows the item's tip.
void holidayShowRewards(engine::Node* parent, const std::string& items, int group);
void holidayReturnRewards(int group);
// The same without returning the group's icons first.
void holidayAddRewards(engine::Node* parent, const std::string& items, int group);

template <class W>
void holidayShow(const W& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}
