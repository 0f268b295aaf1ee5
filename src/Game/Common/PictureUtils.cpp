/*
 * Turns picture paths into sprites, at once or in the background, and builds the file names for
 * avatars, quality art, money icons and numbers. Direct loads of icons and numbers go through
 * loadSprite, background ones through loadAsync, which hands the sprite or null to the caller's
 * callback. The owner key goes along with each load, so that the asset layer knows whose picture
 * it is.
 */
#include "Game/Common/PictureUtils.h"

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/PathConst.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "protocol/ServerShared.h"

namespace Utils {

engine::Shared<engine::Sprite> loadSprite(const std::string& path, int64_t owner_key) {
    // The asset keeps its decoded picture, so screens that redraw the same avatar or icon share one texture;
    // it goes with the asset when the owner releases it.
    auto picture = Tavrel::AssetManager::Instance().LoadSync<engine::PictureAsset>(path, static_cast<int>(owner_key));
    // A missing picture and a texture that could not be made both end as null, so callers check
    // the sprite before they use it.
    if (!picture) return nullptr;
    auto texture = engine::Texture::ofPicture(*picture);
    if (!texture) return nullptr;
    return engine::Sprite::whole(texture, path);
}

engine::Shared<engine::Sprite> loadUserFace(const std::string& face, int64_t owner_key) {
    // The review build's faces come first from their own folder, as every face picture does.
    return Tavrel::UIManager::GetPicTuresFace(face.empty() ? kDefaultFace : face, static_cast<int>(owner_key));
}

namespace {
// Does the last steps of loadSprite for an asset that has already arrived; the sprite takes its
// name from the asset.
engine::Shared<engine::Sprite> spriteOf(const std::shared_ptr<engine::PictureAsset>& picture) {
    if (!picture) return nullptr;
    auto texture = engine::Texture::ofPicture(*picture);
    return texture ? engine::Sprite::whole(texture, picture->name()) : nullptr;
}

void loadAsync(const std::string& path, int64_t owner_key, SpriteDone done) {
    Tavrel::AssetManager::Instance().LoadAsync<engine::PictureAsset>(
        path, static_cast<int>(owner_key), [done = std::move(done)](std::shared_ptr<engine::PictureAsset> picture) {
            // An empty callback is allowed: the picture is still requested under the owner key,
            // and nobody is told.
            if (done) done(spriteOf(picture));
        });
}
}  // namespace

void loadUserFaceAsync(const std::string& face, int64_t owner_key, SpriteDone done) {
    const std::string name = face.empty() ? kDefaultFaceAsync : face;
    const std::string normal = kFaceFolder + name;
    if (!Tavrel::uiHost().isReview()) return loadAsync(normal, owner_key, std::move(done));
    loadAsync(kTeenFaceFolder + name, owner_key,
              [normal, owner_key, done = std::move(done)](engine::Shared<engine::Sprite> sprite) mutable {
                  // A found sprite ends the search; only null starts the second load, so the
                  // callback never sees the first miss. The lambda is mutable because `done` is
                  // moved out of its capture for that second load.
                  if (sprite) {
                      if (done) done(std::move(sprite));
                      return;
                  }
                  loadAsync(normal, owner_key, std::move(done));
              });
}

std::string getQualityBgPath(int32_t quality, int32_t thing_type) {
    using ServerShared::ThingType;
    // Any other type, known or not, takes the item set. Armour of quality 3 gives
    // img_armor_quality_bg3.png.
    const bool armor = thing_type == static_cast<int32_t>(ThingType::Armor) ||
                       thing_type == static_cast<int32_t>(ThingType::SpecialArmor);
    return std::string(kQualityFolder) + (armor ? "img_armor_quality_bg" : "img_item_quality_bg") +
           std::to_string(quality) + ".png";
}

std::string GetHeroQualityLevelFramePath(int32_t quality_level) {
    return std::string(kHeroQualityLevelFolder) + "icon_quality_level_" + std::to_string(quality_level) + ".png";
}

void LoadHeroQualityLevelFrameAsync(int32_t quality_level, int64_t owner_key, SpriteDone done) {
    loadAsync(GetHeroQualityLevelFramePath(quality_level), owner_key, std::move(done));
}

std::string GetHeroQualityImageName(int32_t quality_level) {
    static constexpr const char* kFrames[] = {"img_heroframe_N.png",   "img_heroframe_r.png",   "img_heroframe_r+.png",
                                              "img_heroframe_sr.png",  "img_heroframe_sr+.png", "img_heroframe_ssr.png",
                                              "img_heroframe_ssr+.png"};
    // Keeps the index inside the seven frames: level 1 reads entry 0 (N), level 4 entry 3 (sr) and
    // level 7 entry 6 (ssr+). The result is a bare file name without a folder.
    if (quality_level < 1 || quality_level > 7) return {};
    return kFrames[quality_level - 1];
}

std::string GetMoneyIconFullName(int32_t money_type) { return kMoneyFolder + std::to_string(money_type) + ".png"; }

engine::Shared<engine::Sprite> loadMoneyIcon(int32_t money_type, int64_t owner_key) {
    return loadSprite(GetMoneyIconFullName(money_type), owner_key);
}

engine::Shared<engine::Sprite> loadNumber(int32_t num, int64_t owner_key) {
    // The whole number is one picture: 12 asks for 12.png, not for a 1 and a 2.
    return loadSprite(std::string(Tavrel::PathConst::PATH_NUMBER) + std::to_string(num) + ".png", owner_key);
}

}  // namespace Utils
