#pragma once
// The red point of an entry button or tab: its direct child "ImageRP", which the screen shows or hides itself
// (apart from the red-dot tree, whose dots follow what the features post).
//
//   Utils::SetRedPointVisible(c_button_mail->node(), has_unread);
//   if (Utils::RedPointVisible(toggle->node())) ...

#include "engine/core/Node.h"

namespace Utils {

inline constexpr const char* kRedPoint = "ImageRP";

// The widget's red point, or null when it has none (or there is no widget).
inline engine::Node* GetRedPoint(engine::Node* widget) { return widget ? widget->child(kRedPoint) : nullptr; }

// Shows or hides the red point; nothing when the widget has none.
inline void SetRedPointVisible(engine::Node* widget, bool visible) {
    if (engine::Node* dot = GetRedPoint(widget)) dot->setActive(visible);
}

// Whether the red point is itself switched on (its parents aside).
inline bool RedPointVisible(engine::Node* widget) {
    engine::Node* dot = GetRedPoint(widget);
    return dot && dot->activeSelf();
}

}  // namespace Utils
