// Gallery samples of the country war's screens, over the sample world's season: Dawnguard, the sample player's
// guild, at war on day 3 of 7 with two other guilds on the first map. The screens ask the sample world for their
// state as they open; the dialogs open over the war map, where the game opens them.
#include <memory>

#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/ui/CountryWarCityDialogs.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarEntryScreens.h"
#include "Game/CountryWar/ui/CountryWarGoodsDialogs.h"
#include "Game/CountryWar/ui/CountryWarMapUIScene.h"
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"
#include "Game/CountryWar/ui/CountryWarSituationUIScene.h"
#include "Game/CountryWar/ui/CountryWarTeamScreens.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

namespace {

constexpr int32_t kOwnCity = 105;       // held by Dawnguard, attacked by Ironfang
constexpr int32_t kDeclaredCity = 106;  // the force's, attacked by Dawnguard and Silver Tide

void overMap() { CountryWarMapUIScene::Open(CountryWarMapInfo(1)); }

// A result of the night's battles, as the map's reply carries it.
void unseenResult() {
    auto pk = std::make_shared<ProtoMessage::MsgCountryWarPKInfo>();
    pk->set_pk_id("pk-302");
    pk->set_city_id(101);
    pk->set_attack_gid("g-2002");
    pk->set_attack_guild_name("Ironfang");
    pk->set_defend_gid("g-1001");
    pk->set_defend_guild_name("Dawnguard");
    pk->set_result(2);
    pk->set_battle_time(1767052800);
    auto& war = CountryWarProxy::getInstance();
    war.not_look_pk_report_queue.push_back(pk);
    war.not_look_pk_report_list = {pk};
}

}  // namespace

GALLERY_SAMPLE(CountryWarMapUIScene) { overMap(); }
GALLERY_SAMPLE(CountryWarSignUpUIScene) { CountryWarSignUpUIScene::Open(); }
GALLERY_SAMPLE(CountryWarPreheatUIScene) { Tavrel::SceneManager::instance().pushScene<CountryWarPreheatUIScene>(); }
GALLERY_SAMPLE(CountryWarOwnTeamUIScene) { CountryWarOwnTeamUIScene::Open(); }
GALLERY_SAMPLE(CountryWarSituationUIScene) { CountryWarSituationUIScene::Open(); }
GALLERY_SAMPLE(CountryWarPreviewUIDialog) { Tavrel::PopUpManager::instance().AddPopUp<CountryWarPreviewUIDialog>(); }

GALLERY_SAMPLE(CountryWarCityInfoUIDialog) {
    overMap();
    CountryWarDialogs::OpenCityInfo(kOwnCity);
}
GALLERY_SAMPLE(CountryWarCityPKReportUIDialog) {
    overMap();
    CountryWarDialogs::OpenCityPKReport(101);
}
GALLERY_SAMPLE(CountryWarAllDeclareGuildUIDialog) {
    overMap();
    CountryWarDialogs::OpenAllDeclareGuild(kDeclaredCity);
}
GALLERY_SAMPLE(CountryWarUseGoodsUIDialog) {
    overMap();
    CountryWarDialogs::OpenUseGoods(kOwnCity);
}
GALLERY_SAMPLE(CountryWarEmbattleUIDialog) {
    overMap();
    CountryWarDialogs::OpenEmbattle(kDeclaredCity);
}
GALLERY_SAMPLE(CountryWarChooseTeamUIDialog) {
    overMap();
    CountryWarDialogs::OpenChooseTeam(kDeclaredCity);
}
GALLERY_SAMPLE(CountryWarDailyTimeUIDialog) {
    overMap();
    CountryWarDialogs::OpenDailyTime();
}
GALLERY_SAMPLE(CountryWarHornUsageInfoUIDialog) {
    overMap();
    CountryWarDialogs::OpenHornUsage();
}
GALLERY_SAMPLE(CountryWarRankRewardUIDialog) {
    overMap();
    CountryWarDialogs::OpenRankReward();
}
GALLERY_SAMPLE(CountryWarPVEDailyRewardUIDialog) {
    overMap();
    CountryWarDialogs::OpenPveDailyReward();
}
GALLERY_SAMPLE(CountryWarTaskUIDialog) {
    overMap();
    CountryWarDialogs::OpenTasks();
}
GALLERY_SAMPLE(CountryWarShopUIDialog) {
    overMap();
    CountryWarDialogs::OpenShop();
}
GALLERY_SAMPLE(CountryWarDivineGodEquipUIDialog) {
    CountryWarOwnTeamUIScene::Open();
    CountryWarDialogs::OpenDivineEquip();
}
GALLERY_SAMPLE(CountryWarDirectResultUIDialog) {
    overMap();
    unseenResult();
    CountryWarDialogs::OpenDirectResult();
}
GALLERY_SAMPLE(CountryWarOwnGuildNewResultUIDialog) {
    overMap();
    unseenResult();
    CountryWarDialogs::OpenNewResult(false);
}
GALLERY_SAMPLE(CountryWarTodayWarInfoUIDialog) {
    overMap();
    Tavrel::PopUpManager::instance().AddPopUp<CountryWarTodayWarInfoUIDialog>();
}
