#pragma once
// The relic tip: the relic's icon, name, fixed and random attributes, exclusive attribute and description. It
// opens at a position of the tips layer that the caller works out, refreshes in place when shown again, and
// closes on the next single touch.

#include "Game/Relic/RelicProxy.h"
#include "TipsRelicUIFlowGen.h"
#include "engine/core/Ref.h"

class RelicAttributeFixdUITpl;
class UIThingRelic;

class TipsRelicUIFlow : public UICodeGenerate::TipsRelicUIFlowGen {
  public:
    // A null relic does nothing.
    static void SetRelic(const RelicInfoPtr& relic, int pos_x, int pos_y);

    Tavrel::LayerType GetLayer() const override { return Tavrel::LayerType::TIPS; }
    void OnAwake() override;
    void _CheckClose();

  private:
    engine::Ref<RelicAttributeFixdUITpl> _relic_attr;
    engine::Ref<UIThingRelic> _icon_relic;
};
