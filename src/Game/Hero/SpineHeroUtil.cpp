/*
 * Turns a hero, awake step or skin into a figure name by composing or finding a skin id and asking
 * the registered looks for it. A missing id, looks or figure travels as nullopt through skinSpine,
 * and the public functions turn it into a fallback or an empty string.
 */
#include "Game/Hero/SpineHeroUtil.h"

#include <charconv>

#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/Heroes.h"

namespace SpineHeroUtil {
namespace {
std::optional<std::string> skinSpine(std::optional<int32_t> skin_cid) {
    const HeroLooks* looks = heroLooks();
    if (!skin_cid || !looks) return std::nullopt;
    return looks->figure(*skin_cid);
}
}  // namespace

std::optional<int32_t> composedSkinId(const std::string& digits) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be read: trailing characters, an empty text or a value past int32_t give
    // none.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string getSpineNameByAwake(int32_t hero_cid, int32_t awake) {
    // Hero 1001 at awake 2 gives "10" "1001" "00" "2", so 101001002.
    auto id = composedSkinId("10" + std::to_string(hero_cid) + "00" + std::to_string(awake));
    if (auto name = skinSpine(id)) return *name;
    return skinSpine(kFallbackSkin).value_or(std::string());
}

std::string GetSpineNameByGodAwake(int32_t hero_cid) {
    if (auto name = skinSpine(composedSkinId("10" + std::to_string(hero_cid) + "200"))) return *name;
    return GetSpineNameByHeroCid(hero_cid);
}

std::string GetSpineNameByHeroCid(int32_t hero_cid) {
    return skinSpine(Heroes::defaultSkin(hero_cid)).value_or(std::string());
}

std::string GetSpineNameBySkinCid(int32_t skin_cid) { return skinSpine(skin_cid).value_or(std::string()); }

std::string GetSpineNameByHero(const HeroInfo& hero) { return GetSpineNameBySkinCid(Heroes::wornSkin(hero)); }

}  // namespace SpineHeroUtil
