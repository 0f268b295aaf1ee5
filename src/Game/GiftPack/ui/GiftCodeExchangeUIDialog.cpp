/*
 * Opens the gift-code pop-up, either directly through Open or through the GiftCodeScreen entry,
 * and passes the typed code to User when exchange is clicked.
 */
#include "Game/GiftPack/ui/GiftCodeExchangeUIDialog.h"

#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Player/User.h"
#include "engine/ui/InputField.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<GiftCodeExchangeUIDialog> kDialog{GiftCodeExchangeUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<GiftCodeScreen> kGiftCodeScreen{
    [](const GiftCodeScreen&) { GiftCodeExchangeUIDialog::Open(); }};
}  // namespace

void GiftCodeExchangeUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<GiftCodeExchangeUIDialog>({.click_mask_close = true, .mask_alpha = 0.5f});
}

void GiftCodeExchangeUIDialog::_OnClickButton_exchange() {
    GiftCodeExchangeUIDialogGen::_OnClickButton_exchange();
    if (!c_inputfield_code) return;
    const std::string code = c_inputfield_code->text();
    // An empty field ends here without a request; other text, spaces included, goes on untrimmed.
    if (code.empty()) return;
    User::exchangeGiftCode(code);
}
