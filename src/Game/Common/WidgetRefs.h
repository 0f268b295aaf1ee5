#pragma once
// Null-safe forms over a bound widget that a layout may leave out: show or hide it, set its text, put a class on
// the node of an included layout.
//
//   WidgetRefs::show(c_image_red_point, lit);
//   WidgetRefs::setText(c_text_count, std::to_string(count));
//   _panel = WidgetRefs::attach<PanelGemUITpl>(c_panelgemuitpl);

#include <string>

#include "engine/core/Ref.h"
#include "framework/core/SceneObjectEx.h"

namespace WidgetRefs {

template <class W>
void show(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

template <class W>
void setText(const engine::Ref<W>& widget, const std::string& text) {
    if (widget) widget->setText(text);
}

// The class T on the widget's node, added when the node has none; null without the widget.
template <class T, class W>
T* attach(const engine::Ref<W>& widget) {
    return widget ? Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(widget->node()) : nullptr;
}

}  // namespace WidgetRefs
