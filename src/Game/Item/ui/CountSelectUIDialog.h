#pragma once
// A plain count picker with a single price and the name of its money type. It shares the stepping and typing
// of the item picker; opening takes one step up, so a fresh picker starts at 2 when the maximum allows. Neither
// confirm nor close calls the caller's callbacks: no feature opens it yet, and what they would carry is open.

#include "CountSelectUIDialogGen.h"
#include "Game/Item/widgets/CountSelect.h"

class CountSelectUIDialog : public CountStepper<UICodeGenerate::CountSelectUIDialogGen, CountSelectUIDialog> {
  public:
    engine::Callback<void(int)> ok_click_callback;
    engine::Callback<void()> cancel_click_callback;

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void showMoneyType(int price_type);
    void refreshPrice();

    void _OnClickButton_confirm() override;
};
