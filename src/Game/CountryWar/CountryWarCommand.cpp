/*
 * Sends the country war's calls to the game server and routes the replies into the one shared
 * CountryWarProxy. Apart from the login and the closing of a battle result, requests go through
 * the two post overloads, which pack the form through UserSession and differ in the kind of
 * handler they take. No request returns a result, so code that needs the fresh data has to run in
 * the callback. Entering the war is a chain: the hall's card asks for the season, OnGetInfo stores
 * it, and OpenByStanding picks the screen from what was stored. Static constants hook the
 * developer command, the replay link and the card into their registries.
 */
#include "Game/CountryWar/CountryWarCommand.h"

#include "CommonProtocol.pb.h"
#include "CountryWarProtocol.pb.h"
#include "Game/Arena/ArenaScreens.h"
#include "Game/Arena/PvpEntranceCards.h"
#include "Game/Battle/DuelLinks.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarScreens.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/Lobby/GMCode.h"
#include "Game/Player/UserSession.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using namespace ProtoMessage;

namespace {

// Initialising this constant hands GMCode the lambda that ties the word "country_war" to
// RequestDev; its value carries no meaning.
const bool kDevCommands = GMCode::AddFeatureCommands([] {
    GMCode::RegisterWordCommand("country_war", &CountryWarCommand::RequestDev, "a command word",
                                "a command word and its parameter");
});

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

// The hall of fights' tab of the country-war card.
constexpr const char* kWarCard = "4";

// A battle-log link of a city battle's replay opens that member duel.
const DuelLink kDuels{"country_war", +[](const DuelLink::Duel& duel) {
                          // The names are stored before the request goes out because the reply
                          // replays the duel between whatever names the proxy holds by then. The
                          // link's report id is what the server call takes as round_id.
                          Observer::getInstance().update(ObserverCode::COUNTRY_WAR_SKIP_BATTLE);
                          war().SetMemberName(duel.attacker, duel.defender);
                          CountryWarCommand::RequestGetPKRoundInfo(duel.report_id);
                      }};

// The war's card in the hall of fights: its season and the season's time, and the war behind it.
const PvpEntranceCard kCard{
    PvpEntranceCard::kCountryWar,
    {.info_1 = &CountryWarUtils::GetSeasonText, .info_2 = &CountryWarUtils::GetSeasonTimeText, .open = +[] {
         // While the function is closed to the player, the check does the prompting and no request
         // is sent.
         if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::COUNTRY_WAR))
             CountryWarCommand::RequestGetInfoAndOpen();
     }}};

// Input blocked, the waiting animation shown, the screen not dimmed.
template <class T, class Handler>
void post(const char* path, Tavrel::HttpForm fields, Handler handler) {
    // The empty braces after the handler mean that no failure handler is given, so a caller's
    // callback hears of success only. T appears in no parameter the compiler could deduce it from,
    // so callers of this overload have to name the reply type.
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), {&war(), std::move(handler)}, {},
                             true, false, true);
}

// Takes a proxy method directly and deduces the reply type from its signature, so the caller need
// not name it. It fits only methods that take the reply by const reference; those that take a
// pointer, such as OnGetShopInfo, are wrapped in a lambda and go through the overload above.
template <class T>
void post(const char* path, Tavrel::HttpForm fields, void (CountryWarProxy::*handler)(const T&)) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), {&war(), handler}, {}, true, false,
                             true);
}

}  // namespace

// Calls HttpPost directly because post fixes the flags that block input and show the waiting
// animation; here all three are off. The failure handler answers true for every result code.
void CountryWarCommand::RequestLogin() {
    // Unseen, and a failure is nobody's business: the holder stays empty until a later reply fills it.
    GameService::HttpPost<MsgCountryWarLoginResult>(
        "lobby/out/country_war_login", UserSession::packHttpParam(), {&war(), &CountryWarProxy::OnLogin},
        {&war(), [](GameService::ResultCode, const std::string&) { return true; }}, false, false, false);
}

void CountryWarCommand::RequestSignup(bool pvp) {
    post("lobby/out/country_war_sign_up", {{"pvp", pvp}}, &CountryWarProxy::OnSignup);
}

// The callback belongs after OnGetInfo because it may read what the reply brought:
// RequestGetInfoAndOpen passes OpenByStanding, which looks only at the season held by the proxy.
// Run the other way round, it would choose a screen from the previous state.
void CountryWarCommand::RequestGetInfo(Done succes_callback) {
    post<MsgCountryWarInfoResult>("lobby/out/country_war_get_info", {},
                                  [succes_callback](const MsgCountryWarInfoResult& result) {
                                      war().OnGetInfo(result);
                                      // The parameter defaults to an empty callback, so it is
                                      // tested before the call.
                                      if (succes_callback) succes_callback();
                                  });
}

// Passes false, so a player who comes after the sign-up gets a toast. The hall's war card calls
// this method, and true would only lead back to that same card.
void CountryWarCommand::RequestGetInfoAndOpen() {
    RequestGetInfo({&war(), [] { OpenByStanding(false); }});
}

// Decides from the proxy's stored season, the season's config row and the clock, and sends nothing
// itself, so the season info must have been requested before. A stored season is judged by its
// step alone; the clock counts only when there is none.
void CountryWarCommand::OpenByStanding(bool late_to_entrance) {
    const auto& season = war().season_info;
    const auto& cfg = war().season_cfg();
    if (season) {
        using ServerShared::CountryWarSeasonStep;
        // The step arrives as a plain number and the enum is scoped, hence the casts. Step 0 opens
        // the sign-up, steps 1 and 2 open the map, and any other value opens nothing. The map id
        // is taken from the config row if there is one, otherwise from the season message, so the
        // map can open without a row.
        const int32_t step = season->step();
        if (step == static_cast<int32_t>(CountryWarSeasonStep::YU_RE))
            Tavrel::openScreen(CountryWarSignUpScreen{});
        else if (step == static_cast<int32_t>(CountryWarSeasonStep::FREE_FIGHT) ||
                 step == static_cast<int32_t>(CountryWarSeasonStep::MOBAI))
            Tavrel::openScreen(CountryWarMapScreen{cfg ? cfg->maps_id() : season->maps_id()});
        // Leaves for every step, so the sign-up deadline and the toasts below concern only a
        // player without a stored season.
        return;
    }
    // Has to come before the deadline test, which dereferences the row.
    if (!cfg) return Prompt::autoAlert(Lang::get("赛季配置不存在"));
    // The end itself no longer counts as sign-up time: with an end of 1000, a clock at 999 opens
    // the sign-up scene and one at 1000 goes on to the late cases.
    if (Tavrel::TimeUtil::now() < CountryWarUtils::SignUpEnd(*cfg)) return Tavrel::openScreen(CountryWarSignUpScreen{});
    if (late_to_entrance) return Tavrel::openScreen(PvpEntranceScreen{kWarCard});
    Prompt::autoAlert(Lang::get("已过了报名阶段，下赛季再来吧"));
}

void CountryWarCommand::RequestGetMaps() { post("lobby/out/country_war_get_maps", {}, &CountryWarProxy::OnGetMaps); }

void CountryWarCommand::RequestGetCity(int32_t city_id) {
    post("lobby/out/country_war_get_city", {{"city_id", city_id}}, &CountryWarProxy::OnGetCity);
}

// The lambda is there only to pass the reply's address, since OnUpdateOwnTeamList takes a pointer.
// RequestEditTeam feeds the same method, so a fetched and an edited team list are stored the same
// way.
void CountryWarCommand::RequestGetTeamList() {
    post<MsgCountryWarMemberTeamResult>(
        "lobby/out/country_war_get_team_list", {},
        [](const MsgCountryWarMemberTeamResult& result) { war().OnUpdateOwnTeamList(&result); });
}

void CountryWarCommand::RequestEditTeam(int32_t team_no, const std::string& hids, Done success_callback) {
    post<MsgCountryWarMemberTeamResult>("lobby/out/country_war_edit_team", {{"team_no", team_no}, {"hids", hids}},
                                        [success_callback](const MsgCountryWarMemberTeamResult& result) {
                                            // Stored before the callback runs, so a dialog that
                                            // redraws from the proxy in its callback finds the
                                            // edited team.
                                            war().OnUpdateOwnTeamList(&result);
                                            if (success_callback) success_callback();
                                        });
}

// The reply goes to the callback and nowhere else, so with an empty callback the request has no
// effect on the client.
void CountryWarCommand::RequestCalHeroAttribute(const std::string& hids, HeroesDone success_callback) {
    post<MsgHeroInfoResult>("lobby/out/country_war_cal_hero_attribute", {{"hids", hids}},
                            [success_callback](const MsgHeroInfoResult& result) {
                                if (success_callback) success_callback(result);
                            });
}

// The form is empty: the client names neither the team nor its price and leaves both to the
// server.
void CountryWarCommand::RequestUnlockTeam() {
    post("lobby/out/country_war_unlock_team", {}, &CountryWarProxy::OnUnlockTeam);
}

void CountryWarCommand::RequestDeclare(int32_t city_id) {
    post("lobby/out/country_war_declared", {{"city_id", city_id}}, &CountryWarProxy::OnDeclare);
}

void CountryWarCommand::RequestUseGoods(int32_t city_id, int32_t goods_id) {
    post("lobby/out/country_war_use_goods", {{"city_id", city_id}, {"goods_id", goods_id}},
         &CountryWarProxy::OnUseGoods);
}

void CountryWarCommand::RequestBuyGoods(int32_t goods_id, int32_t count, Done success_callback) {
    post<MsgCountryWarBuyGoodsResult>("lobby/out/country_war_buy_goods", {{"goods_id", goods_id}, {"count", count}},
                                      [success_callback](const MsgCountryWarBuyGoodsResult& result) {
                                          // The caller's follow-up (the use) goes out before the count is kept.
                                          if (success_callback) success_callback();
                                          // Keep this after the callback: a follow-up that reads
                                          // the count from the proxy finds the one from before the
                                          // purchase.
                                          war().OnBuyGoods(result);
                                      });
}

void CountryWarCommand::RequestGetAttackTeamList(int32_t city_id) {
    post("lobby/out/country_war_get_attack_team_list", {{"city_id", city_id}},
         &CountryWarProxy::OnUpdateAttackTeamList);
}

void CountryWarCommand::RequestGetDefendTeamList(int32_t city_id) {
    post("lobby/out/country_war_get_defend_team_list", {{"city_id", city_id}},
         &CountryWarProxy::OnUpdateDefendTeamList);
}

// The reply is a city's team list, the same message that RequestGetAttackTeamList receives, so it
// can be stored by the same method without a second request.
void CountryWarCommand::RequestSetAttackTeam(int32_t city_id, int32_t team_no, Done callback) {
    post<MsgCountryWarCityTeamListResult>("lobby/out/country_war_set_attack_team",
                                          {{"city_id", city_id}, {"team_no", team_no}},
                                          [city_id, team_no, callback](const MsgCountryWarCityTeamListResult& result) {
                                              war().OnUpdateAttackTeamList(result);
                                              // The reply is not asked where the own team went;
                                              // the ids that were sent are used instead. They are
                                              // captured by value so that they outlive this call.
                                              war().OnUpdateOneTeamCityId(city_id, team_no);
                                              if (callback) callback();
                                          });
}

// Mirrors RequestSetAttackTeam with the defenders' path and list; a change to the order of steps
// in one belongs in the other too.
void CountryWarCommand::RequestSetDefendTeam(int32_t city_id, int32_t team_no, Done callback) {
    post<MsgCountryWarCityTeamListResult>("lobby/out/country_war_set_defend_team",
                                          {{"city_id", city_id}, {"team_no", team_no}},
                                          [city_id, team_no, callback](const MsgCountryWarCityTeamListResult& result) {
                                              war().OnUpdateDefendTeamList(result);
                                              war().OnUpdateOneTeamCityId(city_id, team_no);
                                              if (callback) callback();
                                          });
}

void CountryWarCommand::RequestAttackMoveTeam(int32_t city_id, const std::string& member_uid, int32_t team_no) {
    // The form has no field for the side, so only the handler decides which list is replaced.
    // Calling this for a defended city would file its defenders as attackers.
    post("lobby/out/country_war_move_team", {{"city_id", city_id}, {"member_uid", member_uid}, {"team_no", team_no}},
         &CountryWarProxy::OnUpdateAttackTeamList);
}

void CountryWarCommand::RequestDefendMoveTeam(int32_t city_id, const std::string& member_uid, int32_t team_no) {
    post("lobby/out/country_war_move_team", {{"city_id", city_id}, {"member_uid", member_uid}, {"team_no", team_no}},
         &CountryWarProxy::OnUpdateDefendTeamList);
}

void CountryWarCommand::RequestGetRank() { post("lobby/out/country_war_get_rank", {}, &CountryWarProxy::OnGetRank); }

void CountryWarCommand::RequestGetTop(int32_t season) {
    post("lobby/out/country_war_get_top", {{"season", season}}, &CountryWarProxy::OnGetTop);
}

void CountryWarCommand::RequestGetMessage() {
    post("lobby/out/country_war_get_message", {}, &CountryWarProxy::OnGetMessage);
}

void CountryWarCommand::RequestGetPKInfo(const std::string& pk_id) {
    post("lobby/out/country_war_get_pk_info", {{"pk_id", pk_id}}, &CountryWarProxy::OnGetPKInfo);
}

void CountryWarCommand::RequestGetPKRoundInfo(const std::string& round_id) {
    post("lobby/out/country_war_get_pk_round_info", {{"round_id", round_id}}, &CountryWarProxy::OnGetPKRoundInfo);
}

void CountryWarCommand::RequestGetGoodsInfo() {
    post("lobby/out/country_war_get_goods_info", {}, &CountryWarProxy::OnGetGoodsInfo);
}

void CountryWarCommand::RequestMobai() { post("lobby/out/country_war_mobai", {}, &CountryWarProxy::OnMobai); }

// Bypasses post to keep all three flags off, as the login does, but gives no failure handler of
// its own.
void CountryWarCommand::RequestClosePKPanel(const std::string& pk_id) {
    GameService::HttpPost<MsgResultCodeOnly>("lobby/out/country_war_close_pk_panel",
                                             UserSession::packHttpParam({{"pk_id", pk_id}}),
                                             {&war(), &CountryWarProxy::OnClosePKPanel}, {}, false, false, false);
}

void CountryWarCommand::RequestGetMapsPKList() {
    // When the proxy refuses, the call ends silently: nothing is sent and OnGetMapsPKList does not
    // run, so a caller cannot count on an update. RequestGetCityPKList has no such gate.
    if (!war().CanRequestPKList()) return;
    post("lobby/out/country_war_get_maps_pk_list", {}, &CountryWarProxy::OnGetMapsPKList);
}

void CountryWarCommand::RequestGetCityPKList(int32_t city_id) {
    post("lobby/out/country_war_get_city_pk_list", {{"city_id", city_id}}, &CountryWarProxy::OnGetCityPKList);
}

void CountryWarCommand::RequestDev(const std::string& cmd, const std::string& data) {
    post<MsgResultCodeOnly>("lobby/out/country_war_dev", {{"cmd", cmd}, {"param", data}}, [](const MsgResultCodeOnly&) {
        Prompt::autoAlert("success");
        // The reply carries only a result code, so nothing is stored here; the event just tells
        // the map's observers that something may have changed.
        Observer::getInstance().update(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE);
    });
}

void CountryWarCommand::RequestShopGet() {
    post<MsgCountryWarShopInfo>("lobby/out/country_war_shop_get_info", {},
                                [](const MsgCountryWarShopInfo& result) { war().OnGetShopInfo(&result); });
}

// cfg_id is the key of a CountryWarShopConfig row, not an item id.
void CountryWarCommand::RequestShopBuy(int32_t cfg_id, int32_t count) {
    post("lobby/out/country_war_shop_buy", {{"cfg_id", cfg_id}, {"count", count}}, &CountryWarProxy::OnGetShopBuy);
}

void CountryWarCommand::RequestTaskInfo() {
    post<MsgCountryWarTaskResult>("lobby/out/country_war_task_get_info", {},
                                  [](const MsgCountryWarTaskResult& result) { war().OnGetTaskInfo(&result); });
}

// Claiming a reward is answered with the same message as RequestTaskInfo, so the task state is
// refreshed by the same method and no second request is needed.
void CountryWarCommand::RequestTaskReceive(int32_t task_id) {
    post<MsgCountryWarTaskResult>("lobby/out/country_war_task_receive", {{"task_id", task_id}},
                                  [](const MsgCountryWarTaskResult& result) { war().OnGetTaskInfo(&result); });
}
