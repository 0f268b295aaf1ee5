#pragma once
// What the drop-summon tab's sources share.

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PopUpManager.h"

namespace holidaydrop {

// The ranking's and the shop's dialogs: masked, closed by a tap on the mask.
inline const Tavrel::PopUpOptions kPopUp{.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};

// Where a scroll's rows go: its content, or the scroll itself without one.
inline engine::Node* contentOf(const engine::Ref<engine::ScrollRect>& scroll) {
    if (!scroll) return nullptr;
    engine::Node* content = scroll->content();
    return content ? content : scroll->node();
}

}  // namespace holidaydrop
