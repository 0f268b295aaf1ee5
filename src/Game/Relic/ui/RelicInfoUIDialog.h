#pragma once
// One relic: picture, level, attributes, exclusive attribute and description, with what the player may do to a
// relic of their own: take it off or change it (worn), strengthen it (below its maximum) and reset its random
// attributes (an exclusive attribute that favours a hero). A relic of another player's hero offers nothing.
// The buttons are decided when the dialog opens; the attributes redraw on each relic change.
//
//   RelicInfoUIDialog::Open(relic);

#include "Game/Relic/RelicInfo.h"
#include "RelicInfoUIDialogGen.h"
#include "engine/core/Any.h"

class RelicAttributeFixdUITpl;
class UIThingRelic;

class RelicInfoUIDialog : public UICodeGenerate::RelicInfoUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Relic/RelicInfoUIDialog";
    static void Open(const RelicInfoPtr& relic);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const RelicInfoPtr& relic() const { return _relic; }

  protected:
    void _OnClickButton_exchange() override;
    void _OnClickButton_undress() override;
    void _OnClickButton_strengthen() override;
    void _OnClickButton_reset() override;

  private:
    void _RefreshRelicAttrs(const engine::Any& = {});

    engine::Ref<RelicAttributeFixdUITpl> _relic_attr;
    engine::Ref<UIThingRelic> _icon_relic;
    RelicInfoPtr _relic;
};
