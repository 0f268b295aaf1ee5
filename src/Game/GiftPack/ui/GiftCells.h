#pragma once
// What the gift screens draw alike: rows of reward cells and the first-charge offers' time left.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIBinder.h"

class UIThingClickTips;

namespace giftcells {

// The items of a reward text ("type:id:count|..."); none for a text that does not read.
std::vector<ThingPtr> thingsOf(const std::string& text);

// A click-tip item cell on each slot, in order; a missing slot keeps its place as an empty cell.
std::vector<engine::Ref<UIThingClickTips>> make(std::initializer_list<engine::Ref<Tavrel::UIBinder>> slots);

// Shows the items in the cells in order with their counts, and hides the cells left over.
void fill(const std::vector<engine::Ref<UIThingClickTips>>& cells, const std::vector<ThingPtr>& things);

// "days, hh:mm:ss" left of a first-charge offer, none below zero.
std::string leftTimeText(std::int64_t left);

}  // namespace giftcells
