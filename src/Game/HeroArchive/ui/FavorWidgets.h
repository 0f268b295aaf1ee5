#pragma once
// Small helpers the favorability and palace screens share for their bound widgets.

#include <cstdint>
#include <string>

#include "Game/Common/WidgetRefs.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

namespace FavorWidgets {

inline constexpr const char* kRedPoint = "ImageRP";

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

using WidgetRefs::setText;

// The red point drawn on a button: its child named "ImageRP".
template <class W>
void setRedPoint(const engine::Ref<W>& widget, bool shown) {
    if (!widget) return;
    if (engine::Node* dot = widget->node()->findDeep(kRedPoint)) dot->setActive(shown);
}

// The attribute row on an included row template, made on first use.
template <class Row>
Row* attributeRow(const engine::Ref<Tavrel::UIBinder>& binder) {
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(binder->node()) : nullptr;
}

// A fill between 0 and 1; a zero threshold of table data reads as empty rather than dividing by it.
float ratio(int64_t value, int64_t full);

// The level's localised name in the level's colour.
void setLevelName(engine::Text* text, FavorabilityLevelConfig& row);

}  // namespace FavorWidgets
