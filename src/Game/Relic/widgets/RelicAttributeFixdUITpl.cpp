/*
 * Shows a relic's attributes on four rows, binding the row widgets on first need and passing each
 * one a type and a value scaled by the relic.
 */
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"

#include "Game/Hero/widgets/AttributeWidgets.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<RelicAttributeFixdUITpl> kAttributes{"Relic/Tpl/RelicAttributeFixdUITpl"};

engine::Ref<ItemAttributeUITpl> rowOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<ItemAttributeUITpl>();
}
}  // namespace

void RelicAttributeFixdUITpl::OnAwake() {
    RelicAttributeFixdUITplGen::OnAwake();
    _lst_attr = {rowOn(c_itemattributeuitpl1), rowOn(c_itemattributeuitpl2), rowOn(c_itemattributeuitpl3),
                 rowOn(c_itemattributeuitpl4)};
}

void RelicAttributeFixdUITpl::SetRelic(const RelicInfoPtr& relic) {
    if (!relic) return;
    // SetRelic may come before the component has been awakened, so the rows are bound here. A
    // later OnAwake finds the same row components again and does no harm.
    if (!_lst_attr[0]) OnAwake();
    if (_lst_attr[0] && relic->config_relic) {
        const auto& row = *relic->config_relic;
        _lst_attr[0]->node()->setActive(true);
        _lst_attr[0]->SetAttribute(row.attr_fixd_type_type, row.attr_fixd_type, relic->ScaledValue(row.attr_fixd_value),
                                   false);
    }
    for (std::size_t i = 1; i < kRows; ++i) {
        if (!_lst_attr[i]) continue;
        // Row 0 is the fixed attribute, so row i shows random attribute i - 1. With two random
        // attributes, rows 1 and 2 are shown and row 3 is hidden; a fourth random one would have
        // no row.
        const std::size_t at = i - 1;
        bool shown = at < relic->lst_config_random.size();
        _lst_attr[i]->node()->setActive(shown);
        if (!shown) continue;
        // A random id without a row leaves its row as it was.
        if (const auto& random = relic->lst_config_random[at])
            _lst_attr[i]->SetAttribute(random->attr_type_type, random->attr_type,
                                       relic->ScaledValue(random->attr_value), false);
    }
}
