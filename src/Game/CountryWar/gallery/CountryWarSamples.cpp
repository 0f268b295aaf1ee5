// Gallery samples of the country war's screens, over the sample world's season: Dawnguard, the sample player's
// guild, at war on day 3 of 7 with two other guilds on the first map. The screens ask the sample world for their
// state as they open; the dialogs open over the war map, where the game opens them.
#include <memory>

#include <google/protobuf/text_format.h>

#include "Game/Common/gallery/SampleData.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/ui/CountryWarCityCards.h"
#include "Game/CountryWar/ui/CountryWarCityDialogs.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarEntryScreens.h"
#include "Game/CountryWar/ui/CountryWarGoodsDialogs.h"
#include "Game/CountryWar/ui/CountryWarMapUIScene.h"
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"
#include "Game/CountryWar/ui/CountryWarSituationUIScene.h"
#include "Game/CountryWar/ui/CountryWarTeamScreens.h"
#include "Game/Player/UserSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr int32_t kOwnCity = 105;       // held by Dawnguard, attacked by Ironhold
constexpr int32_t kDeclaredCity = 106;  // the force's, attacked by Dawnguard and Moonwell

// The map's state as its reply carries it: the cities the samples open, with their holders and attacks. Dawnguard
// holds what the gallery's map reply gives it (two small cities and a town, with the teams stationed in them) and
// its log names the goods the guild's log does (the player's banner on Frostgate among them), so that a dialog
// opened before that reply is in counts what the map and the guild's goods log then show.
void sampleMap() {
    ProtoMessage::MsgCountryWarMapsResult maps;
    google::protobuf::TextFormat::ParseFromString(
        R"(city_list { city_id: 101 gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1" team_count: 1 }
           city_list { city_id: 102 gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1" team_count: 1 }
           city_list { city_id: 105 gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1" team_count: 2 }
           city_list { city_id: 106 team_count: 3 }
           embattle_list { embattle_id: "e-106-d" city_id: 106 is_attacker: true gid: "g-1001" guild_name: "Dawnguard"
                           guild_logo: "1" goods_id: 2 battle_time: 1999999999 }
           embattle_list { embattle_id: "e-106-s" city_id: 106 is_attacker: true gid: "g-1003" guild_name: "Moonwell"
                           guild_logo: "3" goods_id: 2 battle_time: 1999999999 }
           embattle_list { embattle_id: "e-106-i" city_id: 106 is_attacker: true gid: "g-1002" guild_name: "Ironhold"
                           guild_logo: "2" battle_time: 1999999999 }
           embattle_list { embattle_id: "e-105-i" city_id: 105 is_attacker: true gid: "g-1002" guild_name: "Ironhold"
                           guild_logo: "2" goods_id: 3 battle_time: 1999999999 }
           embattle_list { embattle_id: "e-105-d" city_id: 105 gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1"
                           battle_time: 1999999999 }
           message_list { message_type: 1 message_content: "0,106,2,Alden" create_time: 1767049200 }
           message_list { message_type: 2 message_content: "0,105,Ironhold" create_time: 1767052800 }
           message_list { message_type: 3 message_content: "0,102,2,Alden,3" create_time: 1767042000 }
           message_list { message_type: 3 message_content: "0,104,1,Rowan,1" create_time: 1767045600 }
           message_list { message_type: 3 message_content: "0,106,2,Alden,2" create_time: 1767056400 })",
        &maps);
    CountryWarProxy::getInstance().OnGetMaps(maps);
}

// The season in its worship days, with the top guilds to pay homage to.
void worshipDays() {
    const std::string now = std::to_string(Tavrel::TimeUtil::now());
    ProtoMessage::MsgCountryWarInfoResult info;
    google::protobuf::TextFormat::ParseFromString(
        "cfg { season: 4 maps_id: 1 guild_level_condition: 2 yure_days: 2 mobai_days: 2 free_fight_days: 5 "
        "start_time: " +
            now +
            " is_pvp_open: 1 } "
            "info { season { season: 3 maps_id: 1 step: 2 pvp: true start_time: " +
            now +
            " } "
            "guild { gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" } member { uid: \"7\" team_count: 3 } "
            "}",
        &info);
    CountryWarProxy::getInstance().OnGetInfo(info);
}

// A press of a named button or toggle of an open screen, as the player's tap.
void press(const char* screen, const char* target) {
    auto* shown = Tavrel::UIManager::instance().peekUI(screen);
    engine::Node* node = shown && shown->node() ? shown->node()->findDeep(target, true) : nullptr;
    if (!node) return;
    if (auto toggle = node->getComponent<engine::Toggle>()) return toggle->setIsOn(true);
    if (auto button = node->getComponent<engine::Button>()) button->onClick.invoke();
}

// The sign-up days: the season opened a day ago and the guild has not signed up.
void warmUp() {
    const std::string start = std::to_string(Tavrel::TimeUtil::now() - 86400);
    ProtoMessage::MsgCountryWarInfoResult info;
    google::protobuf::TextFormat::ParseFromString(
        "cfg { season: 4 maps_id: 1 guild_level_condition: 2 yure_days: 2 mobai_days: 2 free_fight_days: 5 "
        "start_time: " +
            start + " is_pvp_open: 1 }",
        &info);
    CountryWarProxy::getInstance().OnGetInfo(info);
}

// The second fighting day of the sample world, also after a sample of another step: held at once, so that the
// screen opens on it, and asked of the server for the guild's own counts.
void atWar() {
    const int32_t now = Tavrel::TimeUtil::now();
    const std::string start = std::to_string(now - 3 * 86400), end = std::to_string(now + 6 * 86400);
    ProtoMessage::MsgCountryWarInfoResult info;
    google::protobuf::TextFormat::ParseFromString(
        "cfg { season: 4 maps_id: 1 guild_level_condition: 2 yure_days: 2 mobai_days: 2 free_fight_days: 5 "
        "start_time: " +
            start + " end_time: " + end +
            " is_pvp_open: 1 } "
            "info { season { season: 3 maps_id: 1 guild_level_condition: 2 yure_days: 2 mobai_days: 2 "
            "free_fight_days: 5 start_time: " +
            start + " end_time: " + end +
            " step: 1 free_fight_day: 2 pvp: true } "
            "guild { gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" score: 120 "
            "goods_free_use_record: \"1:0|2:1|3:0\" } member { uid: \"7\" team_count: 3 } "
            "}",
        &info);
    CountryWarProxy::getInstance().OnGetInfo(info);
    CountryWarCommand::RequestGetInfo();
}

void overMap() {
    atWar();
    CountryWarMapUIScene::Open(CountryWarMapInfo(1));
    sampleMap();
}

// The results of last night's battles, fought in its battle hours (21:00, 22:00 and 23:00 of yesterday), as the
// map's reply carries them and the cities' battle reports list them: Brightwater held against the force, Ashford
// taken from it, the attack on Moonwell's Dunmere lost.
void unseenResult() {
    auto& war = CountryWarProxy::getInstance();
    war.not_look_pk_report_queue.clear();
    war.not_look_pk_report_list.clear();
    constexpr int32_t kDay = 86400, kHour = 3600;
    const int32_t now = Tavrel::TimeUtil::now();
    const int32_t settlement = now - now % kDay - kHour;
    const char* battles[] = {
        R"(pk_id: "pk-301" city_id: 102 attack_guild_name: "Ironveil Legion" defend_gid: "g-1001" defend_guild_name: "Dawnguard"
           result: 2)",
        R"(pk_id: "pk-302" city_id: 101 attack_gid: "g-1001" attack_guild_name: "Dawnguard" defend_guild_name: "Ironveil Legion"
           result: 1)",
        R"(pk_id: "pk-303" city_id: 104 attack_gid: "g-1001" attack_guild_name: "Dawnguard" defend_gid: "g-1003"
           defend_guild_name: "Moonwell" result: 2)",
    };
    int32_t hoursBefore = 2;
    for (const char* text : battles) {
        auto pk = std::make_shared<ProtoMessage::MsgCountryWarPKInfo>();
        google::protobuf::TextFormat::ParseFromString(text, pk.get());
        pk->set_battle_time(settlement - kHour * hoursBefore--);
        war.not_look_pk_report_queue.push_back(pk);
        war.not_look_pk_report_list.push_back(pk);
    }
}

}  // namespace

GALLERY_SAMPLE(CountryWarMapUIScene) { overMap(); }
GALLERY_SAMPLE(CountryWarSignUpUIScene) {
    warmUp();
    CountryWarSignUpUIScene::Open();
}
// The cards ask for the map as they open; the gallery's map reply fills them.
GALLERY_SAMPLE(CountryWarTestCityUIScene) {
    atWar();
    Tavrel::SceneManager::instance().pushScene<CountryWarTestCityUIScene>();
}
GALLERY_SAMPLE(CountryWarActivityUIScene) {
    atWar();
    Tavrel::SceneManager::instance().pushScene<CountryWarActivityUIScene>();
}
// The coming season, the guild signed up for it: it opens in two days, the one after the sample world's season 3,
// which the other screens show under way.
GALLERY_SAMPLE(CountryWarPreheatUIScene) {
    const std::string start = std::to_string(Tavrel::TimeUtil::now() + 2 * 86400);
    ProtoMessage::MsgCountryWarInfoResult info;
    google::protobuf::TextFormat::ParseFromString(
        "cfg { season: 4 maps_id: 1 guild_level_condition: 2 yure_days: 2 mobai_days: 2 free_fight_days: 5 "
        "start_time: " +
            start +
            " is_pvp_open: 1 } "
            "info { season { season: 4 maps_id: 1 guild_level_condition: 2 step: 0 start_time: " +
            start +
            " } "
            "guild { gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" } member { uid: \"7\" team_count: 3 } "
            "}",
        &info);
    CountryWarProxy::getInstance().OnGetInfo(info);
    Tavrel::SceneManager::instance().pushScene<CountryWarPreheatUIScene>();
}
GALLERY_SAMPLE(CountryWarOwnTeamUIScene) {
    atWar();
    CountryWarOwnTeamUIScene::Open();
}
// The page lists the map's cities by holder, as the map's reply brings them: fetched first, as the map page does,
// rather than read from whatever an earlier screen left.
GALLERY_SAMPLE(CountryWarSituationUIScene) {
    atWar();
    GameService::HttpPost<ProtoMessage::MsgCountryWarMapsResult>(
        "lobby/out/country_war_get_maps", UserSession::packHttpParam({}),
        {&sample::requestOwner(), [](const ProtoMessage::MsgCountryWarMapsResult& maps) {
             CountryWarProxy::getInstance().OnGetMaps(maps);
             CountryWarSituationUIScene::Open();
         }});
}
GALLERY_SAMPLE_OF(CountryWarSituationUIScene, "guild") {
    atWar();
    Tavrel::SceneManager::instance().pushScene<CountryWarSituationUIScene>(
        static_cast<int>(CountryWarSituationPanel::OWN_GUILD_SITUATION));
}
GALLERY_SAMPLE_OF(CountryWarSituationUIScene, "ranking") {
    atWar();
    Tavrel::SceneManager::instance().pushScene<CountryWarSituationUIScene>(
        static_cast<int>(CountryWarSituationPanel::SCORE_RANK));
}
GALLERY_SAMPLE_OF(CountryWarSituationUIScene, "honours") {
    worshipDays();
    Tavrel::SceneManager::instance().pushScene<CountryWarSituationUIScene>(
        static_cast<int>(CountryWarSituationPanel::HONOR_THRONE));
}
GALLERY_SAMPLE(CountryWarPreviewUIDialog) {
    atWar();
    Tavrel::PopUpManager::instance().AddPopUp<CountryWarPreviewUIDialog>();
}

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
GALLERY_SAMPLE_OF(CountryWarRankRewardUIDialog, "vice-leader") {
    overMap();
    CountryWarDialogs::OpenRankReward();
    press("CountryWarRankRewardUIDialog", "Toggle_tab_vice_leader");
}
GALLERY_SAMPLE_OF(CountryWarRankRewardUIDialog, "leader") {
    overMap();
    CountryWarDialogs::OpenRankReward();
    press("CountryWarRankRewardUIDialog", "Toggle_tab_leader");
}
GALLERY_SAMPLE(CountryWarPVEDailyRewardUIDialog) {
    overMap();
    CountryWarDialogs::OpenPveDailyReward();
}
GALLERY_SAMPLE(CountryWarTaskUIDialog) {
    overMap();
    CountryWarDialogs::OpenTasks();
}
GALLERY_SAMPLE_OF(CountryWarTaskUIDialog, "all-time") {
    overMap();
    CountryWarDialogs::OpenTasks();
    press("CountryWarTaskUIDialog", "Button_all");
}
// The shop takes the dot off the war bar's shop button as it opens.
GALLERY_SAMPLE(CountryWarShopUIDialog) {
    overMap();
    CountryWarDialogs::OpenShop();
}
GALLERY_SAMPLE(CountryWarDivineGodEquipUIDialog) {
    atWar();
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
