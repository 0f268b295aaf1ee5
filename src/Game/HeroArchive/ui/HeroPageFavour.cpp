// The favour heart of the hero page: it fills toward the vow, shows the ring once vowed, opens the hero's favour
// (the overview for the main hero) and, for a vowed hero, the rename dialog.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/HeroArchive/ui/SetHeroPrivateNameUIDialog.h"

namespace {

std::optional<HeroFavourHeart::Look> look(const HeroInfo& hero) {
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_FAVORABILITY)) ||
        !Utils::CheckFunctionOpen(ServerShared::FunctionName::HERO_FAVORABILITY))
        return std::nullopt;
    HeroFavourHeart::Look shown;
    FavorabilityInfoPtr favor = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hero.hid);
    if (!favor) return shown;
    shown.vowed = favor->vowed;
    // A table without a vow level leaves the heart empty.
    const int32_t vow_at = FavorabilityLevelConfigManager::getInstance().vowed_favor;
    if (vow_at > 0) shown.fill = static_cast<float>(favor->favor_value) / static_cast<float>(vow_at);
    return shown;
}

void open(const HeroInfo& hero) {
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_FAVORABILITY))) return;
    if (hero.is_main_hero)
        Tavrel::openScreen(FavorabilityOverviewScreen{});
    else
        Tavrel::openScreen(HeroFavorabilityScreen{hero.hid});
}

const HeroPageFavour kHeart{
    {.look = &look,
     .open = &open,
     .rename = [](const HeroInfo& hero) { SetHeroPrivateNameUIDialog::Open(hero.hid); },
     .bus = []() -> Observer& { return FavorabilityProxy::getInstance().observer; },
     .redraw = {FavorabilityProxy::UPDATE_HERO_FAVOR_INFO, FavorabilityProxy::HERO_TAKE_VOW_SUCCESS},
     .renamed = {FavorabilityProxy::HERO_SET_PRIVATE_NAME_SUCCESS}}};

}  // namespace
