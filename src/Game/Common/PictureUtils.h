#pragma once
// Where shared pictures live and how screens load them: avatars, face frames, money icons. Pictures load
// synchronously through the asset front under an owner key, so a screen releases them with its scene.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Utils {

inline constexpr const char* kPictureRoot = "Assets/Textures/UIResources/Common/~pictures/";
inline constexpr const char* kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
inline constexpr const char* kFaceFrameFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/FaceFrame/";
inline constexpr const char* kTeenFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Teen/Icon/Face/";
inline constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/";
inline constexpr const char* kHeroQualityLevelFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQualityLevel/";
inline constexpr const char* kMoneyFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Money/";
inline constexpr const char* kDefaultFace = "1000_HF1.png";
inline constexpr const char* kDefaultFaceFrame = "1000.png";
inline constexpr const char* kDefaultFaceAsync = "1000.png";

using SpriteDone = std::function<void(engine::Shared<engine::Sprite>)>;

// The sprite of a picture asset, or null when there is none (logged by the asset layer).
engine::Shared<engine::Sprite> loadSprite(const std::string& path, int64_t owner_key);
// An avatar by its file name; an empty name loads the default avatar. A review build tries its own face folder
// first and falls back to the ordinary one.
engine::Shared<engine::Sprite> loadUserFace(const std::string& face, int64_t owner_key);
// The same avatar loaded in the background; an empty name loads "1000.png". A review build asks its own face
// folder and, when that yields nothing, the ordinary one once more. The callback receives the picture or null.
void loadUserFaceAsync(const std::string& face, int64_t owner_key, SpriteDone done);
// The background of an item's quality: armour and special armour have their own set.
std::string getQualityBgPath(int32_t quality, int32_t thing_type);
// The path of a hero quality-level badge, "icon_quality_level_<level>.png".
std::string GetHeroQualityLevelFramePath(int32_t quality_level);
// That badge loaded in the background; the callback receives the picture or null.
void LoadHeroQualityLevelFrameAsync(int32_t quality_level, int64_t owner_key, SpriteDone done);
// The hero frame picture of a quality level 1 to 7; the empty text for any other level.
std::string GetHeroQualityImageName(int32_t quality_level);
// The path of a money kind's icon: "<kind>.png" in the money folder.
std::string GetMoneyIconFullName(int32_t money_type);
// The icon of a money kind, at GetMoneyIconFullName.
engine::Shared<engine::Sprite> loadMoneyIcon(int32_t money_type, int64_t owner_key);
// The picture of a number drawn in the digit style: "<num>.png" in the digit folder.
engine::Shared<engine::Sprite> loadNumber(int32_t num, int64_t owner_key);

}  // namespace Utils
