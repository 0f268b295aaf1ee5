/*
 * Gives the other war screens one plain function per dialog or scene, so that they needn't include
 * the dialog classes. Pop-ups go through the popUp helper, which wraps the argument and leaves the
 * other options at their defaults; the two scenes are opened by their own static Open.
 */
#include "Game/CountryWar/ui/CountryWarDialogs.h"

#include "Game/CountryWar/ui/CountryWarCityDialogs.h"
#include "Game/CountryWar/ui/CountryWarEntryScreens.h"
#include "Game/CountryWar/ui/CountryWarGoodsDialogs.h"
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"
#include "Game/CountryWar/ui/CountryWarSituationUIScene.h"
#include "Game/CountryWar/ui/CountryWarTeamScreens.h"
#include "framework/ui/PopUpManager.h"

namespace {

// The argument's type is part of the agreement with the dialog: the city dialogs look for an
// int32_t, and an id wrapped as another integer type would read as city 0.
template <class T>
void popUp(engine::Any param = {}) {
    Tavrel::PopUpOptions options;
    options.param = std::move(param);
    Tavrel::PopUpManager::instance().AddPopUp<T>(std::move(options));
}

}  // namespace

namespace CountryWarDialogs {

void OpenCityInfo(int32_t city_id) { popUp<CountryWarCityInfoUIDialog>(city_id); }
void OpenCityPKReport(int32_t city_id) { popUp<CountryWarCityPKReportUIDialog>(city_id); }
void OpenAllDeclareGuild(int32_t city_id) { popUp<CountryWarAllDeclareGuildUIDialog>(city_id); }
void OpenUseGoods(int32_t city_id) { popUp<CountryWarUseGoodsUIDialog>(city_id); }
void OpenEmbattle(int32_t city_id) { popUp<CountryWarEmbattleUIDialog>(city_id); }
void OpenChooseTeam(int32_t city_id) { popUp<CountryWarChooseTeamUIDialog>(city_id); }
void OpenDailyTime() { popUp<CountryWarDailyTimeUIDialog>(); }
void OpenHornUsage() { popUp<CountryWarHornUsageInfoUIDialog>(); }
void OpenRankReward() { popUp<CountryWarRankRewardUIDialog>(); }
void OpenPveDailyReward() { popUp<CountryWarPVEDailyRewardUIDialog>(); }
void OpenTasks() { popUp<CountryWarTaskUIDialog>(); }
void OpenShop() { popUp<CountryWarShopUIDialog>(); }
void OpenDivineEquip() { popUp<CountryWarDivineGodEquipUIDialog>(); }
void OpenDirectResult() { popUp<CountryWarDirectResultUIDialog>(); }
// A repeat is passed as an Any holding 1 and a first showing as an empty Any, the same value a
// dialog without arguments gets.
void OpenNewResult(bool again) { popUp<CountryWarOwnGuildNewResultUIDialog>(again ? engine::Any(1) : engine::Any()); }
void OpenOwnTeams() { CountryWarOwnTeamUIScene::Open(); }
void OpenSituation() { CountryWarSituationUIScene::Open(); }

}  // namespace CountryWarDialogs
