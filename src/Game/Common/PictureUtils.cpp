#include "Game/Common/PictureUtils.h"

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/PathConst.h"
#include "framework/ui/UIManager.h"

namespace Utils {

engine::Shared<engine::Sprite> loadSprite(const std::string& path, int64_t owner_key) {
    // The asset keeps its decoded picture, so screens that redraw the same avatar or icon share one texture;
    // it goes with the asset when the owner releases it.
    auto picture = Tavrel::AssetManager::Instance().LoadSync<engine::PictureAsset>(path, static_cast<int>(owner_key));
    if (!picture) return nullptr;
    auto texture = engine::Texture::ofPicture(*picture);
    if (!texture) return nullptr;
    return engine::Sprite::whole(texture, path);
}

engine::Shared<engine::Sprite> loadUserFace(const std::string& face, int64_t owner_key) {
    // The review build's faces come first from their own folder, as every face picture does.
    return Tavrel::UIManager::GetPicTuresFace(face.empty() ? kDefaultFace : face, static_cast<int>(owner_key));
}

std::string GetMoneyIconFullName(int32_t money_type) { return kMoneyFolder + std::to_string(money_type) + ".png"; }

engine::Shared<engine::Sprite> loadMoneyIcon(int32_t money_type, int64_t owner_key) {
    return loadSprite(GetMoneyIconFullName(money_type), owner_key);
}

engine::Shared<engine::Sprite> loadNumber(int32_t num, int64_t owner_key) {
    return loadSprite(std::string(Tavrel::PathConst::PATH_NUMBER) + std::to_string(num) + ".png", owner_key);
}

}  // namespace Utils
