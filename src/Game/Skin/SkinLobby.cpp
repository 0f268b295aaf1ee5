// What the skins put in the lobby: the skin gift bag's greeting after a login, the player's skins asked for when
// the lobby first shows, the wardrobe button and the voice of the lobby hero's skin when it is tapped.

#include <string>

#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyHome.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinGiftBagProxy.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/SkinScreens.h"
#include "framework/assets/AudioManager.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const bool kGiftBag = LobbyLoginPopupManager::AddGreeting({
    .dialog = "HeroSkinGiftBagPreviewUIDialog",
    .level = Tavrel::DialogExclusiveLevel::SKIN_GIFTBAG,
    .due =
        [] {
            return LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::HERO_SKIN) &&
                   HeroSkinGiftBagProxy::getInstance().ShowLoginFace();
        },
});

const lobby::FirstShow kSkins{[] { HeroSkinCommand::RequestHeroSkinInfo(); }};

// The lobby hero is looked up again: it may have changed since the lobby was shown.
const lobby::Entry kWardrobe{"clothes", {.open = [] {
                                 int skin = LobbyHome::heroSkin();
                                 if (!skin) return;
                                 if (!HeroSkinProxy::GetSkin(skin)) return HeroSkinCommand::RequestHeroSkinInfo();
                                 Tavrel::openScreen(HeroSkinScreen{skin});
                             }}};

const lobby::Entry kVoice{"hero_voice", {.open = [] {
                              const std::string clip = Utils::GetSpineSoundName(LobbyHome::heroSkin());
                              if (clip.empty()) return;
                              if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(clip);
                          }}};
}  // namespace
