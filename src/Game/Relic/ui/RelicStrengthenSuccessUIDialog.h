#pragma once
// A relic before and after one strengthening, side by side under the relic's large picture.
//
//   RelicStrengthenSuccessUIDialog::Show(before, after);   // nothing unless both are given

#include <array>
#include <memory>

#include "Game/Relic/RelicInfo.h"
#include "ItemRelicStrengthenSuccessUITplGen.h"
#include "RelicStrengthenSuccessUIDialogGen.h"

class RelicAttributeFixdUITpl;
class UIThingRelic;

// The fourteen quality-level badges of a relic screen, by level from N (1) to UR+5 (14); one shows at a time.
struct RelicQualityBadges {
    static constexpr std::size_t kLevels = 14;
    std::array<engine::Ref<engine::Image>, kLevels> images;
    void Show(int32_t quality_level) const;
};

class ItemRelicStrengthenSuccessUITpl
    : public engine::FreshCloneable<ItemRelicStrengthenSuccessUITpl,
                                    UICodeGenerate::ItemRelicStrengthenSuccessUITplGen> {
  public:
    void OnAwake() override;
    void SetRelic(const RelicInfoPtr& relic);

  private:
    engine::Ref<RelicAttributeFixdUITpl> _relic_attr;
    engine::Ref<UIThingRelic> _icon_relic;
    RelicInfoPtr _relic;
    RelicQualityBadges _dic__quality_level__image;
};

class RelicStrengthenSuccessUIDialog : public UICodeGenerate::RelicStrengthenSuccessUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Relic/RelicStrengthenSuccessUIDialog";
    static constexpr float kMaskAlpha = 0.86f;
    static void Show(const RelicInfoPtr& relic_before, const RelicInfoPtr& relic_after);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

    RelicInfoPtr relic_before, relic_after;

  private:
    engine::Ref<ItemRelicStrengthenSuccessUITpl> _item_before, _item_after;
};
