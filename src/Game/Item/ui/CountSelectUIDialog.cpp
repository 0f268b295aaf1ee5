/*
 * Runs the picker's show, hide and price text on top of the shared stepper; hiding puts the bounds
 * and the count back, so the step taken at the next opening starts from 1 again.
 */
#include "Game/Item/ui/CountSelectUIDialog.h"

#include "Game/Item/Thing.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<CountSelectUIDialog> kPicker{"Common/CountSelectUIDialog"};
}  // namespace

void CountSelectUIDialog::OnShowDialog(const engine::Any& param) {
    CountSelectUIDialogGen::OnShowDialog(param);
    step(CountSelect::kStepOne);
}

void CountSelectUIDialog::OnHideDialog() {
    resetBounds();
    _count_now = 1;
    if (c_text_price) c_text_price->setText("");
    if (c_inputfield_count) c_inputfield_count->setTextWithoutNotify("0");
    CountSelectUIDialogGen::OnHideDialog();
}

void CountSelectUIDialog::showMoneyType(int price_type) {
    if (c_text_price_type) c_text_price_type->setText(Utils::GetMoneyTypeLang(price_type) + ": ");
}

void CountSelectUIDialog::refreshPrice() {
    // A single price of 0 leaves the price text as it stands. The product is taken in 64 bits, so
    // 300000 times 10000 gives 3000000000 instead of overflowing an int.
    if (price_single == 0 || !c_text_price) return;
    c_text_price->setText(std::to_string(std::int64_t{price_single} * _count_now));
}

void CountSelectUIDialog::_OnClickButton_confirm() {
    CountSelectUIDialogGen::_OnClickButton_confirm();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
