#include "Game/Skin/HeroSkinUnlockConfig.h"

namespace {
constexpr int kId = 0;
constexpr int kSpineName = 5;
constexpr int kAvatarIconB = 6;
constexpr int kAvatarIconSmall = 7;
constexpr int kIsAdvanced = 8;
constexpr int kAvatarQuality = 9;
constexpr int kHeroCid = 10;
constexpr int kIsDefault = 11;
constexpr int kAudioFolder = 19;
constexpr int kAudioName = 20;
constexpr int kAudioRandomCount = 21;
}  // namespace

void HeroSkinUnlockConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(kId);
    spine_name = row.getString(kSpineName);
    avatar_icon_b = row.getString(kAvatarIconB);
    avatar_icon_small = row.getString(kAvatarIconSmall);
    is_advanced = row.getBool(kIsAdvanced);
    avatar_quality = row.getString(kAvatarQuality).empty() ? 0 : row.getInt32(kAvatarQuality);
    hero_cid = row.getInt32Array(kHeroCid);
    is_default = row.getBool(kIsDefault);
    audio_folder_name = row.getString(kAudioFolder);
    audio_name = row.getString(kAudioName);
    audio_random_count = row.getString(kAudioRandomCount).empty() ? 0 : row.getInt32(kAudioRandomCount);
}
