// The skins answer for a hero's looks, and ask for the skins again once a hero was composed, since it may bring
// its own.

#include <optional>

#include "Game/Common/VoiceClip.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"

namespace {

int32_t defaultSkin(int32_t hero_cid) {
    for (const auto& [id, row] : HeroSkinUnlockConfig::ConfigMap())
        if (row->is_default && !row->hero_cid.empty() && row->hero_cid.front() == hero_cid) return row->id;
    return 0;
}

std::string avatar(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    return row ? row->avatar_icon_small : std::string();
}

std::string voice(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    return row ? Utils::VoiceClipPath(row->audio_folder_name, row->audio_name, row->audio_random_count) : std::string();
}

std::optional<std::string> figure(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(skin_cid);
    if (!row) return std::nullopt;
    return row->spine_name;
}

const HeroLooksSource kLooks{{.default_skin = &defaultSkin, .avatar = &avatar, .voice = &voice, .figure = &figure}};
const AfterHeroComposed kComposed{+[] { HeroSkinCommand::RequestHeroSkinInfo(); }};

}  // namespace
