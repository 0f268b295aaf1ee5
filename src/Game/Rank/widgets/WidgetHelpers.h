#pragma once
// Small helpers of the rank and arena screens for bound widgets that a template may lack.

#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Text.h"

namespace RankWidgets {

inline void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

template <class W>
void show(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

}  // namespace RankWidgets
