/*
 * Shows the title and body of one help entry in a pop-up. The FaqScreen entry and the profile's
 * help hook both lead to Open, which hands the id over as the dialog's parameter; OnShowDialog
 * reads it back and fetches both texts from FaqManager.
 */
#include "Game/Lobby/ui/FaqUIDialog.h"

#include "Game/Lobby/FaqManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/ProfileHooks.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<FaqUIDialog> kFaq{"Faq/FaqUIDialog"};
const Tavrel::ScreenEntry<FaqScreen> kEntry{[](const FaqScreen& s) { FaqUIDialog::Open(s.faq); }};
// The profile's legal pages are help entries.
const ProfileHelp kProfileHelp{+[](int faq) { FaqUIDialog::Open(faq); }};
}  // namespace

void FaqUIDialog::Open(int faq_id) {
    Tavrel::PopUpManager::instance().AddPopUp<FaqUIDialog>({.param = faq_id, .mask_alpha = 0.5f});
}

void FaqUIDialog::OnAwake() {
    FaqUIDialogGen::OnAwake();
    Instance = this;
}

// Without an int parameter both texts are set to empty, so an entry shown earlier does not stay
// visible.
void FaqUIDialog::OnShowDialog(const engine::Any& param) {
    FaqUIDialogGen::OnShowDialog(param);
    const int* id = param.tryGet<int>();
    auto& faq = FaqManager::Instance();
    c_text_title->setText(id ? faq.GetFaqTitle(*id) : std::string());
    c_text_faq->setText(id ? faq.GetFaqContent(*id) : std::string());
}
