#pragma once
// Null-safe forms over a bound widget that a layout may leave out: show or hide it, set its text.
//
//   WidgetRefs::show(c_image_red_point, lit);
//   WidgetRefs::setText(c_text_count, std::to_string(count));

#include <string>

#include "engine/core/Ref.h"

namespace WidgetRefs {

template <class W>
void show(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

}  // namespace WidgetRefs
