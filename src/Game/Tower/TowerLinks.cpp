// The links that lead into the towers: the common sky tower, the choice of the profession towers, the trial and
// the abyss, each behind its own gates.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Tower/TowerScreens.h"
#include "framework/ui/PopUpManager.h"

namespace {

using ServerShared::LevelOpenID;
namespace F = ServerShared::FunctionName;

constexpr const char* kCommonTower = "0";

void goSkyTower(const std::string&) {
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::SKY_TOWER), F::SKY_TOWER))
        Tavrel::openScreen(SkyTowerScreen{kCommonTower});
}

void goTrial(const std::string&) {
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(LevelOpenID::TRIAL), F::TRIAL))
        Tavrel::openScreen(TrialScreen{});
}

void goAbyss(const std::string& param) {
    if (!Utils::CheckFunctionOpenAndPrompt(F::ABYSS) || !LevelOpenConfig::CheckLevelOpenAndPrompt(LevelOpenID::ABYSS))
        return;
    Tavrel::openScreen(AbyssScreen{param});
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

// No toast: the link only shows where the profession towers may open.
void goSkyTowerSelect(const std::string&) {
    if (LevelOpenConfig::CheckLevelOpen(LevelOpenID::PROFESSION_TOWER)) Tavrel::openScreen(SkyTowerSelectScreen{});
}

const LinkUtils::Route kSkyTower{LinkType::GOTO_SKY_TOWER, &goSkyTower};
const LinkUtils::Route kTrial{LinkType::GOTO_TRIAL, &goTrial};
const LinkUtils::Route kAbyss{LinkType::GOTO_ABYSS, &goAbyss};
const LinkUtils::Route kSkyTowerSelect{LinkType::GOTO_SKY_TOWER_SELECT, &goSkyTowerSelect};

}  // namespace
