#pragma once
// One help entry: its title and body. Opened as a pop-up with the FAQ id (an int) as parameter.

#include "FaqUIDialogGen.h"

class FaqUIDialog : public UICodeGenerate::FaqUIDialogGen {
  public:
    static inline FaqUIDialog* Instance = nullptr;
    // Opens the entry with the dimming mask; a tap on the mask closes it.
    static void Open(int faq_id);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
};
