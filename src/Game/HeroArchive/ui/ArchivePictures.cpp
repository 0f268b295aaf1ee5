/*
 * Turns a hero config id or a quality number into a sprite, passing the caller's owner key on to
 * the loader.
 */
#include "Game/HeroArchive/ui/ArchivePictures.h"

#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "framework/ui/UIManager.h"

namespace ArchivePictures {

namespace {
constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
}

engine::Shared<engine::Sprite> portrait(int32_t hero_cid, int64_t owner_key) {
    engine::Ptr<HeroSkinUnlockConfig> skin = HeroSkinUnlockConfig::Get(HeroProxy::getInstance().GetSkinCid(hero_cid));
    if (!skin) return nullptr;
    return Tavrel::UIManager::GetPicTuresHero(skin->avatar_icon_b, static_cast<int>(owner_key));
}

engine::Shared<engine::Sprite> qualityBackground(int32_t quality, int64_t owner_key) {
    static const char* const names[] = {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "PINK"};
    // Quality 1 sits at index 0, so 3 asks for BLUE_BG.png. A value such as 0 or 8 would index
    // outside the table, so it becomes its own digits and asks for 8_BG.png.
    const std::string name = quality >= 1 && quality <= 7 ? names[quality - 1] : std::to_string(quality);
    return Utils::loadSprite(kQualityFolder + name + "_BG.png", owner_key);
}

}  // namespace ArchivePictures
