#pragma once
// Where shared pictures live and how screens load them: avatars, face frames, money icons. Pictures load
// synchronously through the asset front under an owner key, so a screen releases them with its scene.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Utils {

inline constexpr const char* kPictureRoot = "Assets/Textures/UIResources/Common/~pictures/";
inline constexpr const char* kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
inline constexpr const char* kFaceFrameFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/FaceFrame/";
inline constexpr const char* kMoneyFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Money/";
inline constexpr const char* kDefaultFace = "1000_HF1.png";
inline constexpr const char* kDefaultFaceFrame = "1000.png";

// The sprite of a picture asset, or null when there is none (logged by the asset layer).
engine::Shared<engine::Sprite> loadSprite(const std::string& path, int64_t owner_key);
// An avatar by its file name; an empty name loads the default avatar. A review build tries its own face folder
// first and falls back to the ordinary one.
engine::Shared<engine::Sprite> loadUserFace(const std::string& face, int64_t owner_key);
// The path of a money kind's icon: "<kind>.png" in the money folder.
std::string GetMoneyIconFullName(int32_t money_type);
// The icon of a money kind, at GetMoneyIconFullName.
engine::Shared<engine::Sprite> loadMoneyIcon(int32_t money_type, int64_t owner_key);
// The picture of a number drawn in the digit style: "<num>.png" in the digit folder.
engine::Shared<engine::Sprite> loadNumber(int32_t num, int64_t owner_key);

}  // namespace Utils
