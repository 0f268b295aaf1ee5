#pragma once
// The relic icon: the item icon with a relic's picture and quality frame.

#include <memory>

#include "Game/Gem/RelicProxy.h"
#include "Game/Item/ui/UIThing.h"
#include "engine/core/NotBuiltYet.h"

class UIThingRelic : public UIThing {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<UIThingRelic>(); }
    // Shows the relic at that opacity.
    void SetRelic(const RelicInfoPtr& relic, float alpha) { NotBuiltYet("relics"); }
};
