#pragma once
// The desktop stand-in store's payment question: it says that it is a stand-in, names the product and its price
// and reports the payment only when the player presses pay. Cancel (or closing it) reports a failed payment.

#include <functional>
#include <string>

#include "StandinStoreUIDialogGen.h"

namespace platform {

class StandinStoreUIDialog : public UICodeGenerate::StandinStoreUIDialogGen {
  public:
    // Opens the question (its text) on the system pop-up layer; false without a screen registry (the caller
    // then asks through a plain prompt).
    static bool Ask(const std::string& question, std::function<void()> onPay, std::function<void()> onCancel);

  protected:
    void _OnClickButton_pay() override;
    void _OnClickButton_cancel() override;

  private:
    void finish(bool paid);
    std::function<void()> onPay_, onCancel_;
};

}  // namespace platform
