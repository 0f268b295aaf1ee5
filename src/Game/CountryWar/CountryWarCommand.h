#pragma once
// The country war's requests, one per game-server call under "lobby/out/country_war_". Each posts its form,
// hands the reply to its handler in CountryWarProxy (which stores it and fires its code), and runs the caller's
// callback where it takes one. Every request blocks input and shows the waiting animation without dimming, but
// the login and the close of a battle result, which run unseen. A refused or failed request stores nothing and
// runs no callback; only the login has a failure handler of its own, which swallows every failure.
//
//   CountryWarCommand::RequestDeclare(city_id);                           // OnDeclare, then COUNTRY_WAR_DECLARE
//   CountryWarCommand::RequestSetAttackTeam(city_id, 2, {this, &Dialog::close});

#include <cstdint>
#include <string>

#include "HeroProtocol.pb.h"
#include "engine/core/Callback.h"

class CountryWarCommand {
  public:
    using Done = engine::Callback<void()>;
    using HeroesDone = engine::Callback<void(const ProtoMessage::MsgHeroInfoResult&)>;

    static void RequestLogin();
    // pvp: true for the war against other guilds, false for the one against the force.
    static void RequestSignup(bool pvp);
    // Stores the reply first, then runs the callback.
    static void RequestGetInfo(Done succes_callback = {});
    // Asks for the season and then opens what the player's standing leads to: the sign-up scene during the
    // warm-up, the war map in the free-fight and worship steps; toasts when the sign-up is over or there is no
    // season.
    static void RequestGetInfoAndOpen();
    // What the player's standing leads to once the season is known: the sign-up scene during the warm-up, the war
    // map in the free-fight and worship steps. A guild that missed the sign-up is told so, or, with
    // `late_to_entrance`, sent to the hall of fights' country-war card; without a season the player is told so.
    static void OpenByStanding(bool late_to_entrance);
    static void RequestGetMaps();
    static void RequestGetCity(int32_t city_id);
    static void RequestGetTeamList();
    // hids: the team text (CountryWarUtils::HidList2TeamStr).
    static void RequestEditTeam(int32_t team_no, const std::string& hids, Done success_callback = {});
    // The fight value of a lineup; nothing is stored.
    static void RequestCalHeroAttribute(const std::string& hids, HeroesDone success_callback);
    static void RequestUnlockTeam();
    static void RequestDeclare(int32_t city_id);
    static void RequestUseGoods(int32_t city_id, int32_t goods_id);
    // The callback runs before the bought count is stored.
    static void RequestBuyGoods(int32_t goods_id, int32_t count, Done success_callback = {});
    static void RequestGetAttackTeamList(int32_t city_id);
    static void RequestGetDefendTeamList(int32_t city_id);
    // Both send one of the player's teams to a city: the reply's teams are stored on the side asked about, then
    // the own team takes the city, then the callback runs.
    static void RequestSetAttackTeam(int32_t city_id, int32_t team_no, Done callback = {});
    static void RequestSetDefendTeam(int32_t city_id, int32_t team_no, Done callback = {});
    // Moves a member's team up in the city's order; the two differ only in the side the reply is filed on.
    static void RequestAttackMoveTeam(int32_t city_id, const std::string& member_uid, int32_t team_no);
    static void RequestDefendMoveTeam(int32_t city_id, const std::string& member_uid, int32_t team_no);
    static void RequestGetRank();
    static void RequestGetTop(int32_t season);
    static void RequestGetMessage();
    static void RequestGetPKInfo(const std::string& pk_id);
    // A duel of a battle report; its reply replays it between the names SetMemberName stored.
    static void RequestGetPKRoundInfo(const std::string& round_id);
    static void RequestGetGoodsInfo();
    static void RequestMobai();
    // Tells the server a battle result was shown; unseen.
    static void RequestClosePKPanel(const std::string& pk_id);
    // Sent only while CountryWarProxy::CanRequestPKList allows it.
    static void RequestGetMapsPKList();
    static void RequestGetCityPKList(int32_t city_id);
    // A developer command and its parameter, passed through.
    static void RequestDev(const std::string& cmd, const std::string& data);
    static void RequestShopGet();
    static void RequestShopBuy(int32_t cfg_id, int32_t count);
    static void RequestTaskInfo();
    static void RequestTaskReceive(int32_t task_id);
};
