// The country war's replies: the login, the season, the war map and a single city, the own teams and their
// dispatch to a city, the teams stationed at a city and their order, declarations and war goods, the battle lists
// and a battle, the war log, the ranking and the hall of fame, worship, the shop and the tasks. Each goes out as
// the war's screens send it and comes back over the client's HTTP road, for the player leading Dawnguard; then
// what the map and its dialogs read runs over whatever was stored: every city's state, its road from each held
// city, its pending battles and stationed teams, the holders' cities, the log lines and the red dots.
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "ReplyRoad.h"

namespace {

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

void readCities() {
    const auto held = war().GetOwnGuildHoldCitys();
    for (const auto& [city_id, row] : CountryWarCityConfig::ConfigMap()) {
        std::string why;
        (void)CountryWarUtils::GetCityState(city_id);
        (void)CountryWarUtils::IsCityReachable(city_id, why);
        CountryWarEmbattlePtr defender;
        std::vector<CountryWarEmbattlePtr> attackers;
        (void)CountryWarUtils::IsCityInDeclare(city_id, defender, attackers, true);
        (void)CountryWarUtils::IsCityInBattle(city_id);
        (void)CountryWarUtils::IsCityCanDeclare(city_id);
        (void)CountryWarUtils::IsCityCanAttack(city_id);
        (void)CountryWarUtils::GetCityMineGoodID(city_id);
        (void)CountryWarUtils::GetCityAttackTeamCount(city_id);
        (void)CountryWarUtils::GetCityDefendTeamCount(city_id);
        (void)CountryWarUtils::GetMapForceNameByCityIndex(city_id);
        (void)war().GetEmbattleInfoList(city_id);
        (void)war().IfOwnGuildHaveEmbattleInCity(city_id);
    }
    // The road from each held city: to every city the tables join it to (open, or its conditions unmet), and to
    // itself, which no road joins it to. Other pairs take the same branch as the last; trying every one with
    // every city cost more than all the rest of a step.
    for (const auto& from : held) {
        if (!from) continue;
        std::string why;
        (void)CountryWarUtils::IsCityReachable(from->city_id(), from->city_id(), why);
        if (const auto row = CountryWarCityConfig::Get(from->city_id()))
            for (int32_t next : row->connect_city_ids)
                (void)CountryWarUtils::IsCityReachable(from->city_id(), next, why);
    }
    // The holders' names of every city of the replies, and the state of those the tables lack (the tables' own
    // were read above).
    for (const auto& city : war().city_list) {
        if (!city) continue;
        if (!CountryWarCityConfig::Get(city->city_id())) (void)CountryWarUtils::GetCityState(city->city_id());
        (void)CountryWarUtils::GuildOrForceName(city->gid(), city->guild_name());
    }
    (void)CountryWarUtils::GetAllOwnCity();
    (void)CountryWarUtils::GetAllNearbyCity();
    (void)CountryWarUtils::GetFirstOwnedCity();
    for (int level = 1; level <= 3; ++level) (void)CountryWarUtils::OwnedCountOfCity(level);
    (void)war().GetHoldCityDetailMaps();
    (void)war().GetCoreCityGuild();
    (void)war().CoreCityId();
    (void)CountryWarUtils::GetCurrentMapForceName();
}

void readAll() {
    readCities();
    auto& w = war();
    for (const auto& team : w.team_list) {
        if (!team) continue;
        (void)CountryWarUtils::TeamSlots(team.get());
        (void)w.AlreadyLineUpHeroCids(team->team());
    }
    for (const auto* side : {&w.attack_team, &w.defend_team})
        for (const auto& [city_id, teams] : *side)
            for (const auto& [key, team] : teams)
                if (team) (void)CountryWarUtils::TeamSlots(team.get());
    for (const auto& message : w.guild_message_list)
        if (message) (void)CountryWarUtils::MessageText(*message);
    std::vector<bool> is_win;
    std::vector<int32_t> city_index;
    (void)w.GetSeasonSituation(is_win, city_index);
    for (const auto& [goods_id, count] : w.dic_goods) {
        (void)w.GetGoodsCount(goods_id);
        (void)w.GetAlreadyUseCount(goods_id);
    }
    (void)w.IfCanUnlockTeam();
    (void)w.HasSignup();
    (void)w.IfHaveQualification();
    (void)w.CanSignup();
    (void)w.CanMobai();
    (void)w.TeamEmpty();
    (void)w.HasNewZhanKuan();
    (void)w.HasNewMessage();
    (void)w.ShopRedDot();
    (void)w.CanTaskReceive();
    (void)w.InSignUpStep();
    (void)w.IfInCelue();
    (void)CountryWarUtils::CurrentActivityStage();
    (void)CountryWarUtils::GetStageTimeWaitLang();
    (void)CountryWarUtils::IsInMoBaiStage();
    (void)CountryWarUtils::IsInRegisterStage();
    (void)CountryWarUtils::IsCurrentPVP();
    (void)CountryWarUtils::GetSeasonText();
    (void)CountryWarUtils::GetSeasonTimeText();
}

// The city of the map that a request names: the first of the last snapshot, or a city of the tables.
int32_t aCity() { return war().city_list.empty() || !war().city_list[0] ? 101 : war().city_list[0]->city_id(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    // The player leads Dawnguard, whose cities the map's rules count as the player's own.
    static const bool guild = [] {
        ProtoMessage::MsgMyGuildModelResult model;
        model.mutable_guild_model()->set_gid("g-1001");
        model.mutable_guild_model()->set_name("Dawnguard");
        model.mutable_guild_model()->set_level(3);
        model.mutable_self_model()->set_uid("7");
        model.mutable_self_model()->set_postion(2);
        GuildProxy::getInstance().SetData(model);
        User::level = 30;
        return true;
    }();
    (void)guild;
    static const std::vector<fuzz::Request> requests = {
        {"login", [] { CountryWarCommand::RequestLogin(); }},
        {"info", [] { CountryWarCommand::RequestGetInfo(); }},
        {"sign up", [] { CountryWarCommand::RequestSignup(true); }},
        {"maps", [] { CountryWarCommand::RequestGetMaps(); }},
        {"city", [] { CountryWarCommand::RequestGetCity(aCity()); }},
        {"team list", [] { CountryWarCommand::RequestGetTeamList(); }},
        {"edit team", [] { CountryWarCommand::RequestEditTeam(1, "h1|h2"); }},
        {"unlock team", [] { CountryWarCommand::RequestUnlockTeam(); }},
        {"attack teams", [] { CountryWarCommand::RequestGetAttackTeamList(aCity()); }},
        {"defend teams", [] { CountryWarCommand::RequestGetDefendTeamList(aCity()); }},
        {"dispatch to attack", [] { CountryWarCommand::RequestSetAttackTeam(aCity(), 1); }},
        {"dispatch to defend", [] { CountryWarCommand::RequestSetDefendTeam(aCity(), 2); }},
        {"move attack team", [] { CountryWarCommand::RequestAttackMoveTeam(aCity(), "7", 1); }},
        {"move defend team", [] { CountryWarCommand::RequestDefendMoveTeam(aCity(), "7", 2); }},
        {"declare", [] { CountryWarCommand::RequestDeclare(aCity()); }},
        {"use goods", [] { CountryWarCommand::RequestUseGoods(aCity(), 1); }},
        {"buy goods", [] { CountryWarCommand::RequestBuyGoods(1, 1); }},
        {"goods", [] { CountryWarCommand::RequestGetGoodsInfo(); }},
        {"maps battles", [] { CountryWarCommand::RequestGetMapsPKList(); }},
        {"city battles", [] { CountryWarCommand::RequestGetCityPKList(aCity()); }},
        {"battle", [] { CountryWarCommand::RequestGetPKInfo("pk-1"); }},
        {"message", [] { CountryWarCommand::RequestGetMessage(); }},
        {"rank", [] { CountryWarCommand::RequestGetRank(); }},
        {"top", [] { CountryWarCommand::RequestGetTop(3); }},
        {"worship", [] { CountryWarCommand::RequestMobai(); }},
        {"shop", [] { CountryWarCommand::RequestShopGet(); }},
        {"shop buy", [] { CountryWarCommand::RequestShopBuy(1, 1); }},
        {"tasks", [] { CountryWarCommand::RequestTaskInfo(); }},
        {"task receive", [] { CountryWarCommand::RequestTaskReceive(1); }},
    };
    road.play(requests, data, size, readAll);
    return 0;
}
