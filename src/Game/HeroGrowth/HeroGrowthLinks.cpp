// The link that leads into a hero's god awakening: the parameter names the hero kind.

#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/HeroGrowth/GodHeroConfig.h"
#include "Game/HeroGrowth/HeroGrowthScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const LinkUtils::Route kGodAwake{
    LinkType::GOTO_GOD_AWAKE, [](const std::string& param) {
        if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::HERO_ADVANCE)) return;
        int32_t hero = engine::tryParseNumber<int32_t>(param).value_or(0);
        if (!GodHeroConfig::IsOpen(hero)) {
            Prompt::autoAlert(Lang::get("HERO_NOT_OPEN_ADVANCE"));
            return;
        }
        Tavrel::openScreen(HeroGodAwakeScreen{hero});
    }};

}  // namespace
