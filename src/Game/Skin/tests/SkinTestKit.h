#pragma once
// What tests of a hero's looks share: a skin of the sample content that some known hero can wear in place of its
// default one.

#include <cstdint>
#include <utility>

#include "Game/Hero/HeroConfig.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"

namespace skintest {

// The first skin of the mounted tables that is not a default and belongs to a hero the hero table knows, with its
// id; null when the tables hold none.
inline std::pair<int32_t, const HeroSkinUnlockConfig*> aWornSkin() {
    for (const auto& [id, skin] : HeroSkinUnlockConfig::ConfigMap())
        if (!skin->is_default && !skin->hero_cid.empty() && HeroConfig::Get(skin->hero_cid.front()))
            return {id, skin.get()};
    return {0, nullptr};
}

}  // namespace skintest
