#pragma once
// The bag's relic tab: the unworn relics with their count against the relic bag's room, the way to more room, to
// the workshop and to selling a whole quality; a relic opens its info.

#include <string>
#include <vector>

#include "Game/Item/widgets/BagSaleUIDialog.h"
#include "Game/Relic/RelicInfo.h"
#include "PanelBagRelicUITplGen.h"
#include "engine/core/Any.h"

class PanelBagRelic : public UICodeGenerate::PanelBagRelicUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_add_limit() override;
    void _OnClickButton_sell_out() override;
    void _OnClickButton_strengthen() override;

  private:
    void refreshCount(const engine::Any& = {});
    void rebuild(const engine::Any& = {});
    void onRelicClick(const RelicInfoPtr& relic);
};

// Sells every unworn relic of one quality.
class RelicSellUIDialog : public BagSaleUIDialog {
  protected:
    const SaleKind& kind() const override;
    std::vector<SalePiece> pieces() const override;
    void listen(bool on) override;
    void sell(const std::string& ids) override;
};
