// Gallery samples of the player's dialogs.
#include "Game/Player/User.h"
#include "Game/Player/ui/ChangeAvatarUIDialog.h"
#include "Game/Player/ui/ChangeNameUIDialog.h"
#include "Game/Player/ui/CharacterInfoUIDialog.h"
#include "Game/Player/ui/CharacterSettingUIDialog.h"
#include "Game/Player/ui/CommunityLinkUrlUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/LanguageUIDialog.h"

// The community links open from the player info dialog, which the lobby's avatar opens.
GALLERY_SAMPLE(CommunityLinkUrlUIDialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<CommunityLinkUrlUIDialog>();
}

// The language list opens from the player info dialog too.
GALLERY_SAMPLE(Tavrel::LanguageUIDialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<Tavrel::LanguageUIDialog>();
}

// After the free first rename, the dialog names the price of the next one.
GALLERY_SAMPLE_OF(ChangeNameUIDialog, "paid") {
    User::has_change_name = true;
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<ChangeNameUIDialog>();
}

// The sample player's first rename, free, from the player info dialog's rename button.
GALLERY_SAMPLE(ChangeNameUIDialog) {
    User::has_change_name = false;
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<ChangeNameUIDialog>();
}

// The avatar and the settings open from the player info dialog too.
GALLERY_SAMPLE(ChangeAvatarUIDialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<ChangeAvatarUIDialog>();
}

GALLERY_SAMPLE(CharacterSettingUIDialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CharacterInfoUIDialog>({});
    popups.AddPopUp<CharacterSettingUIDialog>();
}
