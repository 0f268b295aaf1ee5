/*
 * Gets a skin's voice name from the skins' hook, if present.
 */
#include "Game/Hero/HeroVoice.h"

#include "Game/Hero/HeroHooks.h"

std::string Utils::GetSpineSoundName(int32_t hero_skin_cid) {
    const HeroLooks* looks = heroLooks();
    return looks ? looks->voice(hero_skin_cid) : std::string();
}
