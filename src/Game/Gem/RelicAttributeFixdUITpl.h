#pragma once
// The list of a relic's fixed and random attributes.

#include <memory>

#include "Game/Gem/RelicProxy.h"
#include "engine/core/Component.h"
#include "engine/core/NotBuiltYet.h"

class RelicAttributeFixdUITpl : public engine::Component {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<RelicAttributeFixdUITpl>();
    }
    void SetRelic(const RelicInfoPtr& relic) { NotBuiltYet("relics"); }
};
