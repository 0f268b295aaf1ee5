/*
 * Holds the one shared talent table object, built on the first getInstance call and kept until the
 * program ends.
 */
#include "Game/HeroGrowth/HeroTalentConfig.h"

#include "engine/core/NotBuiltYet.h"

HeroTalentConfigManager& HeroTalentConfigManager::getInstance() {
    static HeroTalentConfigManager instance;
    return instance;
}

bool HeroTalentConfigManager::HasNextLevel(ServerShared::HeroTalent talent, int32_t level) const {
    NotBuiltYet("hero talents");
    return false;
}
