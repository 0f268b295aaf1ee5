/*
 * Fills one attribute row, skipping whichever text widget the layout lacks.
 */
#include "Game/Summon/widgets/FragmentSummonRows.h"

void FragmentSummonAttributeUITpl::SetInfo(const std::string& name, int value) {
    if (c_text_attr_type) c_text_attr_type->setText(name);
    if (c_text_attr_value) c_text_attr_value->setText(std::to_string(value));
}
