#pragma once
// Confirms buying a skin with its goods price, its money price or both; where either may be paid, one button
// per price. Opened with the skin id; closes when a purchase arrives.

#include <cstdint>

#include "HeroSkinCostConfirmUIDialogGen.h"

class HeroSkinCostConfirmUIDialog
    : public engine::FreshCloneable<HeroSkinCostConfirmUIDialog, UICodeGenerate::HeroSkinCostConfirmUIDialogGen> {
  public:
    static void Open(int32_t skin_cid);

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int32_t skin_cid() const { return _skin_cid; }

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_goods() override;
    void _OnClickButton_money() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_close() override;

  private:
    void OnSkinBuySucc(int32_t);
    int32_t _skin_cid = 0;
    int32_t cost_type = 0;
};
