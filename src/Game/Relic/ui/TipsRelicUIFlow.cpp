/*
 * Opens the relic tip, either for a RelicTipScreen or for a tapped thing of the relic kind, which
 * is first turned into a relic. Both ways end in the static SetRelic, which gets the tip from
 * TipsFlows, fills it and places it. The widgets it fills are bound in OnAwake.
 */
#include "Game/Relic/ui/TipsRelicUIFlow.h"

#include "Game/Item/Thing.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/widgets/TipsFlows.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const Tavrel::ScreenClass<TipsRelicUIFlow> kRelicTips{"Common/TipsRelicUIFlow"};
const Tavrel::ScreenEntry<RelicTipScreen> kRelicTipEntry{
    [](const RelicTipScreen& s) { TipsRelicUIFlow::SetRelic(s.relic, s.x, s.y); }};
// A relic's icon opens this tip in place of the item tip.
const ThingKindTip kRelicKindTip{ThingType::Relic, +[](const ThingPtr& thing, int x, int y) {
                                     // Builds a separate RelicInfo from the thing, so the tip also
                                     // works for a relic that the player does not hold.
                                     Tavrel::openScreen(RelicTipScreen{std::make_shared<RelicInfo>(*thing), x, y});
                                 }};

constexpr float kFullOpacity = 1.0f;
}  // namespace

void TipsRelicUIFlow::SetRelic(const RelicInfoPtr& relic, int pos_x, int pos_y) {
    if (!relic) return;
    TipsRelicUIFlow* tip = TipsFlows::open<TipsRelicUIFlow>();
    if (!tip) return;
    // Each part is filled only if the prefab has it. The icon and attribute widgets exist only
    // once OnAwake has run.
    if (tip->_icon_relic) tip->_icon_relic->SetRelic(relic, kFullOpacity);
    if (tip->_relic_attr) tip->_relic_attr->SetRelic(relic);
    if (tip->c_text_name) tip->c_text_name->setText(relic->name());
    if (tip->c_text_content) tip->c_text_content->setText(relic->desc());
    if (tip->c_text_attr_exclusive) tip->c_text_attr_exclusive->setText(relic->attr_exclusive_desc_two_row());
    tip->node()->setLocalScale({1, 1, 1});
    tip->SetVisible(true);
    TipsFlows::place(tip->node(), {static_cast<float>(pos_x), static_cast<float>(pos_y)});
}

void TipsRelicUIFlow::OnAwake() {
    TipsRelicUIFlowGen::OnAwake();
    if (c_relicattributefixduitpl)
        _relic_attr = c_relicattributefixduitpl->node()->getOrAddComponent<RelicAttributeFixdUITpl>();
    if (c_uithinguitpl) _icon_relic = c_uithinguitpl->node()->getOrAddComponent<UIThingRelic>();
}

// Looks only at whether a touch begins at the moment of the call, so it has to be called
// repeatedly while the tip is up.
void TipsRelicUIFlow::_CheckClose() {
    if (TipsFlows::touchBegan()) TipsFlows::close(this);
}
