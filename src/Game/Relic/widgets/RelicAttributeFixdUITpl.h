#pragma once
// A relic's attributes, scaled by its level: the fixed one on the first row, then up to three random ones; rows
// past the relic's random attributes are hidden.

#include <array>
#include <memory>

#include "Game/Relic/RelicInfo.h"
#include "RelicAttributeFixdUITplGen.h"

class ItemAttributeUITpl;

class RelicAttributeFixdUITpl
    : public engine::FreshCloneable<RelicAttributeFixdUITpl, UICodeGenerate::RelicAttributeFixdUITplGen> {
  public:
    static constexpr std::size_t kRows = 4;

    void OnAwake() override;
    void SetRelic(const RelicInfoPtr& relic);

  private:
    std::array<engine::Ref<ItemAttributeUITpl>, kRows> _lst_attr;
};
