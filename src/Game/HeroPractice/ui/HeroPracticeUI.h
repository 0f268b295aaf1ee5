#pragma once
// What the practice screens share: the panels' count-down and the reward icons of a row.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace HeroPracticeUI {

// The time left until end_time, as the panels show it ("Time left:" and days, hours, minutes and seconds in
// green). Once less than a second is left it leaves the practice scene with the end toast and answers false.
bool CountDown(int32_t end_time, engine::Text* text);
// The label and the green time text of the seconds left, without leaving anything.
std::string TimeLeftText(int32_t seconds);

// One item-tips icon per item of the reward string under the parent, in string order, taken from the shared
// pool for the group (the group's earlier icons go back first).
void ShowRewardIcons(engine::Node* parent, int group, const std::string& reward, bool masked = false,
                     bool frame = true);
void ReturnRewardIcons(int group);

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

}  // namespace HeroPracticeUI
