#include "Game/Skin/HeroSkinUnlockConfig.h"

#include <algorithm>

#include "engine/util/Number.h"

namespace {
constexpr int kId = 0;
constexpr int kAvatarName = 4;
constexpr int kSpineName = 5;
constexpr int kAvatarIconB = 6;
constexpr int kAvatarIconSmall = 7;
constexpr int kIsAdvanced = 8;
constexpr int kAvatarQuality = 9;
constexpr int kHeroCid = 10;
constexpr int kIsDefault = 11;
constexpr int kUnlockCond1 = 13;
constexpr int kUnlockCond2 = 15;
constexpr int kAudioFolder = 19;
constexpr int kAudioName = 20;
constexpr int kAudioRandomCount = 21;
constexpr int32_t kUnlockByAwake = 1;

// Whether a condition text is "1:<awake>".
bool unlocksAtAwake(const std::string& cond, int32_t awake) {
    const auto colon = cond.find(':');
    if (colon == std::string::npos) return false;
    auto type = engine::tryParseNumber<int32_t>(std::string_view(cond).substr(0, colon));
    if (!type || *type != kUnlockByAwake) return false;
    std::string_view rest = std::string_view(cond).substr(colon + 1);
    rest = rest.substr(0, rest.find(':'));
    auto count = engine::tryParseNumber<int32_t>(rest);
    return count && *count == awake;
}
}  // namespace

void HeroSkinUnlockConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(kId);
    avatar_name = row.getString(kAvatarName);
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
    unlock_cond1 = row.getString(kUnlockCond1);
    unlock_cond2 = row.getString(kUnlockCond2);
}

engine::Ptr<HeroSkinUnlockConfig> HeroSkinUnlockConfigManager::GetAwakeSkin(int32_t hero_cid, int32_t awake) const {
    for (const auto& [id, row] : ConfigMap()) {
        if (std::find(row->hero_cid.begin(), row->hero_cid.end(), hero_cid) == row->hero_cid.end()) continue;
        if (unlocksAtAwake(row->unlock_cond1, awake) || unlocksAtAwake(row->unlock_cond2, awake)) return row.get();
    }
    return nullptr;
}
