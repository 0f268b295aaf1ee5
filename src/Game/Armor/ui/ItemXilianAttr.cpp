/*
 * Fills one comparison row by first blanking it and then writing only what applies; arrows are
 * moved sideways rather than hidden.
 */
#include "Game/Armor/ui/ItemXilianAttr.h"

#include <string>

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "engine/core/Node.h"

namespace {

using WidgetRefs::setText;

// Changes x only, so each arrow keeps the height the layout gave it.
void moveX(const engine::Ref<engine::RectTransform>& arrow, float x) {
    if (!arrow) return;
    engine::Node* node = arrow->node();
    node->setAnchoredPosition({x, node->anchoredPosition().y});
}

}  // namespace

void ItemXilianAttr::clear() {
    setText(txt_attr_name, "");
    setText(txt_attr_value, "");
    setText(txt_attr_value_change, "");
    moveX(transform_up, kArrowAsideX);
    moveX(transform_down, kArrowAsideX);
}

// With value 120, a new value of 150 brings in the up arrow and 90 the down arrow; 120 shows the
// number with neither, since clear has already put both aside.
void ItemXilianAttr::setAttrShow(int attr_type, int attr_value, int attr_value_change) {
    clear();
    setText(txt_attr_name, AttributeShow::baseName(attr_type));
    setText(txt_attr_value, std::to_string(attr_value));
    if (attr_value_change < 1) return;
    setText(txt_attr_value_change, std::to_string(attr_value_change));
    if (attr_value < attr_value_change) moveX(transform_up, kArrowShownX);
    if (attr_value > attr_value_change) moveX(transform_down, kArrowShownX);
}
