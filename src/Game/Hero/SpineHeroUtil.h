#pragma once
// Which figure a hero shows: by awake step, after god awake, by default, or for a skin, from the skins' table (the
// skins register it, Game/Hero/HeroHooks.h).
// Skin ids are composed in decimal: "10" + hero id + "00" + awake step, or "10" + hero id + "200".

#include <cstdint>
#include <optional>
#include <string>

class HeroInfo;

namespace SpineHeroUtil {

inline constexpr int32_t kFallbackSkin = 101001001;

std::string getSpineNameByAwake(int32_t hero_cid, int32_t awake);
std::string GetSpineNameByGodAwake(int32_t hero_cid);
std::string GetSpineNameByHeroCid(int32_t hero_cid);
std::string GetSpineNameBySkinCid(int32_t skin_cid);
// The figure a hero shows in the skin it wears, or in its default skin when it wears none.
std::string GetSpineNameByHero(const HeroInfo& hero);
// The skin id of a decimal text; none when it does not fit a 32-bit integer.
std::optional<int32_t> composedSkinId(const std::string& digits);

}  // namespace SpineHeroUtil
