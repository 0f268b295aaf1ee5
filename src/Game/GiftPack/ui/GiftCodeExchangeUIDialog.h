#pragma once
// The gift-code dialog of the player's profile: the typed code goes to the server as it stands; a refusal
// toasts the code's text and the dialog stays open for another try.
//
//   GiftCodeExchangeUIDialog::Open();

#include "GiftCodeExchangeUIDialogGen.h"

class GiftCodeExchangeUIDialog
    : public engine::FreshCloneable<GiftCodeExchangeUIDialog, UICodeGenerate::GiftCodeExchangeUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/GiftCodeExchangeUIDialog";
    static void Open();

  protected:
    void _OnClickButton_exchange() override;
};
