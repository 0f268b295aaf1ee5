/*
 * Turns picture assets into sprites that show the whole picture, loaded synchronously or
 * asynchronously. Both ways end in spriteOf, so a missing picture and a failed texture alike give
 * a null sprite.
 */
#include "Game/Item/ItemSprites.h"

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetManager.h"

namespace {
engine::Shared<engine::Sprite> spriteOf(const std::shared_ptr<engine::PictureAsset>& picture) {
    if (!picture) return nullptr;
    auto texture = engine::Texture::ofPicture(*picture);
    return texture ? engine::Sprite::whole(texture, picture->name()) : nullptr;
}
}  // namespace

namespace ItemSprites {

engine::Shared<engine::Sprite> loadNow(const std::string& path, int owner) {
    if (path.empty()) return nullptr;
    return spriteOf(Tavrel::AssetManager::Instance().LoadSync<engine::PictureAsset>(path, owner));
}

void load(const std::string& path, int owner, std::function<void(engine::Shared<engine::Sprite>)> done) {
    if (path.empty()) return;
    // The callback owns `done` by move, since the load may finish after this function has
    // returned.
    Tavrel::AssetManager::Instance().LoadAsync<engine::PictureAsset>(
        path, owner,
        [done = std::move(done)](std::shared_ptr<engine::PictureAsset> picture) { done(spriteOf(picture)); });
}

}  // namespace ItemSprites
