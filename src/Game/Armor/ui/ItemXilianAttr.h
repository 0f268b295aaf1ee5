#pragma once
// One row of a refining comparison: a base attribute's name and value, and when a new value is offered, that value
// with an arrow that points up or down. Its five widgets are set by the template that holds it. Arrows are put
// aside (far to the right) when they do not apply.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"

class ItemXilianAttr : public engine::Cloneable<ItemXilianAttr, engine::Component> {
  public:
    static constexpr float kArrowShownX = 55;
    static constexpr float kArrowAsideX = 1055;

    engine::Ref<engine::Text> txt_attr_name;
    engine::Ref<engine::Text> txt_attr_value;
    engine::Ref<engine::Text> txt_attr_value_change;
    engine::Ref<engine::RectTransform> transform_up;
    engine::Ref<engine::RectTransform> transform_down;

    void clear();
    // A change below 1 shows name and value only.
    void setAttrShow(int attr_type, int attr_value, int attr_value_change);
};
