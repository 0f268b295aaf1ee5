#include "Game/Hero/HeroVoice.h"

#include <fmt/format.h>

#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/core/Random.h"

std::string Utils::GetSpineSoundName(int32_t hero_skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(hero_skin_cid);
    if (!row || row->audio_folder_name.empty() || row->audio_name.empty() || row->audio_random_count < 1) return {};
    if (row->audio_random_count == 1) return row->audio_folder_name + "/" + row->audio_name + ".ogg";
    const int variant = engine::Random::global().range(1, row->audio_random_count + 1);
    return fmt::format("{0}/{1}{2}.ogg", row->audio_folder_name, row->audio_name, variant);
}
