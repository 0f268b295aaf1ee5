#pragma once
// Opening the war's own dialogs and scenes from its other screens: each pop-up with the dimming mask, closed by
// a tap on the mask, the city id as its argument where it shows one city.

#include <cstdint>

namespace CountryWarDialogs {

void OpenCityInfo(int32_t city_id);
void OpenCityPKReport(int32_t city_id);
void OpenAllDeclareGuild(int32_t city_id);
void OpenUseGoods(int32_t city_id);
void OpenEmbattle(int32_t city_id);
void OpenChooseTeam(int32_t city_id);
void OpenDailyTime();
void OpenHornUsage();
void OpenRankReward();
void OpenPveDailyReward();
void OpenTasks();
void OpenShop();
void OpenDivineEquip();
// The results not yet seen: one at a time in the battle hours, else all of them in a list (`again` shows the
// last list once more, after a replay).
void OpenDirectResult();
void OpenNewResult(bool again);
void OpenOwnTeams();
void OpenSituation();

}  // namespace CountryWarDialogs
