#pragma once
// The country war's state: the season setup (and the next season's, while it has not started), the player's
// standing in the joined season, the map's cities with their holders, embattlements and stationed teams, the
// player's own teams, war goods, the guild's war log, the season's city battles and the results not yet shown,
// the shop purchases and the two task lists. Every reply of CountryWarCommand lands in one handler here, which
// stores it and fires one of the codes COUNTRY_WAR_OWN_TEAM_UPDATE (376) to COUNTRY_WAR_MOBAI (398) on the
// global bus; screens listen and read the record and the rules of CountryWarUtils. The holder keeps six red
// dots of the war's screens.
//
// Records are shared: a battle with an empty side gets the force name written into it, and a dispatch changes
// the own team's city in place. A single-city reply replaces the city in `dic__city_id__city_info` only, so
// `city_list` and the own-city queries stay as the last map snapshot left them.
//
// Arguments of the codes that carry one: 377 the MsgCountryWarRankResult, 380 the MsgCountryWarUseGoodsResult or
// MsgCountryWarBuyGoodsResult, 382 and 389 the reply's list (a RepeatedPtrField of MsgCountryWarMemberTeamInfo,
// of MsgCountryWarPKInfo with the force names written in), 390 the MsgCountryWarTopResult.
//
//   auto& war = CountryWarProxy::getInstance();
//   Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE, {this, &MapScene::redraw});
//   for (const auto& city : war.city_list) draw(*city, CountryWarUtils::GetCityState(city->city_id()));

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CountryWarProtocol.pb.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/ServerShared.h"

namespace ProtoMessage {
class MsgResultCodeOnly;
}
namespace Tavrel {
class NetData;
}

using CountryWarSeasonCfgPtr = std::shared_ptr<ProtoMessage::MsgCountryWarSeasonCfg>;
using CountryWarSeasonInfoPtr = std::shared_ptr<ProtoMessage::MsgCountryWarSeasonInfo>;
using CountryWarGuildInfoPtr = std::shared_ptr<ProtoMessage::MsgCountryWarGuildInfo>;
using CountryWarMemberInfoPtr = std::shared_ptr<ProtoMessage::MsgCountryWarMemberInfo>;
using CountryWarCityPtr = std::shared_ptr<ProtoMessage::MsgCountryWarCityInfo>;
using CountryWarEmbattlePtr = std::shared_ptr<ProtoMessage::MsgCountryWarEmbattleInfo>;
using CountryWarTeamPtr = std::shared_ptr<ProtoMessage::MsgCountryWarMemberTeamInfo>;
using CountryWarMessagePtr = std::shared_ptr<ProtoMessage::MsgCountryWarMessageInfo>;
using CountryWarPKPtr = std::shared_ptr<ProtoMessage::MsgCountryWarPKInfo>;

// The red dots the holder keeps (the top bar's and the situation scene's widgets); the sign-up's is the node
// whose type is the empty text.
namespace CountryWarRedDot {
inline constexpr std::string_view SIGN_UP = Tavrel::RedDotNodes::COUNTRY_WAR_SIGN_UP;
inline constexpr std::string_view TEAM = Tavrel::RedDotNodes::COUNTRY_WAR_TEAM;
inline constexpr std::string_view MING_REN_TANG = Tavrel::RedDotNodes::COUNTRY_WAR_MING_REN_TANG;
inline constexpr std::string_view TASK = Tavrel::RedDotNodes::COUNTRY_WAR_TASK;
inline constexpr std::string_view SHOP = Tavrel::RedDotNodes::COUNTRY_WAR_SHOP;
inline constexpr std::string_view MESSAGE = Tavrel::RedDotNodes::COUNTRY_WAR_MESSAGE;
inline constexpr std::string_view ZHAN_KUAN = Tavrel::RedDotNodes::COUNTRY_WAR_ZHAN_KUAN;
}  // namespace CountryWarRedDot

// Teams stationed at one city, by the key CountryWarProxy::TeamKey gives ("uid_team"), in insertion order.
using CountryWarCityTeams = engine::OrderedMap<std::string, CountryWarTeamPtr>;
// Per city id.
using CountryWarTeamsByCity = engine::OrderedMap<int32_t, CountryWarCityTeams>;

// One task on display: its row, the progress of its counter and whether the target is reached.
class CountryWarTaskInfo {
  public:
    int32_t task_id = 0;
    int64_t value = 0;
    ServerShared::TaskState state = ServerShared::TaskState::NONE;  // NONE or COMPLETE only
    engine::Ptr<CountryWarTaskConfig> config;

    static CountryWarTaskInfo unpack(engine::Ptr<CountryWarTaskConfig> config, int64_t value,
                                     ServerShared::TaskState state);
};

class CountryWarProxy : public engine::Object {
  public:
    // Device-local keys (shared by every account on the device): the newest war-log and battle times seen.
    static constexpr std::string_view COUNTRY_WAR_MESSAGE_TIME = "COUNTRY_WAR_MESSAGE_TIME";
    static constexpr std::string_view COUNTRY_WAR_ZHAN_KUAN_TIME = "COUNTRY_WAR_ZHAN_KUAN_TIME";
    // The push of a change of the war declarations.
    static constexpr int32_t PROC_COUNTRY_WAR_DECLARE = 100602;
    // Seconds between two map battle list requests while battles are held.
    static constexpr int32_t PK_LIST_REQUEST_INTERVAL = 30;

    static CountryWarProxy& getInstance();

    // Once at log-in: registers the declare push, hooks the red dots to their events and sends the login
    // request unseen.
    void Initialize();
    // The season preview's one-time set-up, which the login reply runs once it has stored the season setup;
    // the war's screens install it.
    static void SetPreviewInitialize(void (*initialize)());

    // ---- The record ----------------------------------------------------------------------------------------

    // The current season's setup; every assignment fires COUNTRY_WAR_SEASON_UPDATE, even an unchanged one.
    const CountryWarSeasonCfgPtr& season_cfg() const { return _season_cfg; }
    void set_season_cfg(CountryWarSeasonCfgPtr cfg);
    // The next season's setup, kept while that season lies ahead.
    CountryWarSeasonCfgPtr nearest_season_cfg;
    // The season the guild has joined; empty while it has not signed up and after leaving the guild.
    CountryWarSeasonInfoPtr season_info;
    CountryWarGuildInfoPtr guild_info;
    CountryWarMemberInfoPtr member_info;
    std::vector<CountryWarTeamPtr> team_list;  // own teams, ascending by team number
    CountryWarTeamsByCity defend_team;         // teams at cities the player's guild holds
    CountryWarTeamsByCity attack_team;         // teams at every other city
    engine::OrderedMap<int32_t, int32_t> dic_goods;
    std::vector<CountryWarCityPtr> city_list;  // the last map snapshot's cities, ascending by id
    engine::OrderedMap<int32_t, CountryWarCityPtr> dic__city_id__city_info;
    engine::OrderedMap<int32_t, engine::OrderedMap<std::string, CountryWarEmbattlePtr>> dic_city_id_list_embattle_info;
    std::vector<CountryWarMessagePtr> guild_message_list;  // ascending by create_time
    std::deque<CountryWarPKPtr> not_look_pk_report_queue;  // results not yet shown, oldest first
    std::vector<CountryWarPKPtr> not_look_pk_report_list;  // the last non-empty batch of them
    engine::OrderedMap<std::string, CountryWarPKPtr> pk_maps;
    engine::OrderedMap<int32_t, int32_t> shop_buy_record_maps;
    std::vector<CountryWarTaskInfo> task_main_list;
    std::vector<CountryWarTaskInfo> task_season_list;

    // ---- Plain queries ---------------------------------------------------------------------------------------

    // "uid_team": the key of a stationed team.
    static std::string TeamKey(const std::string& uid, int32_t team);
    CountryWarCityPtr GetCityInfo(int32_t city_id) const;
    // A new list of the city's embattlements in the order their ids were first stored.
    std::vector<CountryWarEmbattlePtr> GetEmbattleInfoList(int32_t city_id) const;
    bool IfOwnGuildHaveEmbattleInCity(int32_t city_id) const;
    int32_t GetGoodsCount(int32_t goods_id) const;
    // The guild's spent free uses of a good.
    int32_t GetAlreadyUseCount(int32_t goods_id) const;
    int32_t GetShopBuyCount(int32_t cfg_id) const;
    // The cities of `city_list` the player's guild holds, in that order.
    std::vector<CountryWarCityPtr> GetOwnGuildHoldCitys() const;
    // Holder gid to its cities in `city_list` order; the force's cities under the empty gid.
    engine::OrderedMap<std::string, std::vector<CountryWarCityPtr>> GetHoldCityDetailMaps() const;
    // The record of the map's core city while a guild holds it.
    CountryWarCityPtr GetCoreCityGuild() const;
    // The core city of the season's map (map 1 while no season is joined): its first level-3 row; 0 for none.
    int32_t CoreCityId() const;
    // Hero config ids placed in the player's other teams, each once, in the order first met.
    std::vector<int32_t> AlreadyLineUpHeroCids(int32_t ignore_team_no) const;
    bool IfCanUnlockTeam() const;
    void SetMemberName(const std::string& attacker, const std::string& defender);
    const std::string& member_pk_attack_name() const { return _member_pk_attack_name; }
    const std::string& member_pk_defend_name() const { return _member_pk_defend_name; }
    int32_t mobai_time() const { return _mobai_time; }

    // ---- Queries over the rules and the clock ----------------------------------------------------------------

    // The war situation lines, newest first; `is_win` and `city_index` run beside them.
    std::vector<std::string> GetSeasonSituation(std::vector<bool>& is_win, std::vector<int32_t>& city_index) const;
    // The held battle; when not held, none, and the battle is asked for.
    CountryWarPKPtr GetCountryWarPKInfo(const std::string& pk_id);
    // The map battle list may be asked for again; when not, fires COUNTRY_WAR_MAP_PK_LIST instead.
    bool CanRequestPKList();
    void UpdateMessageTime();
    void UpdateZhanKuanTime();

    // ---- Properties behind the red dots and the screens -------------------------------------------------------

    bool HasSignup() const;
    bool IfHaveQualification() const;
    bool CanSignup() const;
    bool CanMobai() const;
    bool TeamEmpty() const;
    bool HasNewZhanKuan() const;
    bool HasNewMessage() const;
    bool ShopRedDot() const;
    bool CanTaskReceive() const;
    // A season setup is held; its sign-up is open; the strategy hours of a joined free-fight day run.
    bool HasSeason() const { return static_cast<bool>(_season_cfg); }
    bool InSignUpStep() const;
    bool IfInCelue() const;
    // The localised name of a city or a war good of the tables; none without a row.
    static std::optional<std::string> CityName(int32_t city_id);
    static std::optional<std::string> GoodsName(int32_t goods_id);

    // ---- Reply handlers ----------------------------------------------------------------------------------------

    void OnLogin(const ProtoMessage::MsgCountryWarLoginResult& result);
    void OnSignup(const ProtoMessage::MsgCountryWarInfoResult& result);
    void OnGetInfo(const ProtoMessage::MsgCountryWarInfoResult& result);
    void OnGetMaps(const ProtoMessage::MsgCountryWarMapsResult& result);
    void OnGetCity(const ProtoMessage::MsgCountryWarCityResult& result);
    // A reply without member_info changes nothing.
    void OnUpdateOwnTeamList(const ProtoMessage::MsgCountryWarMemberTeamResult* result);
    void OnUpdateOwnTeamList(const ProtoMessage::MsgCountryWarMemberTeamResult& result) {
        OnUpdateOwnTeamList(&result);
    }
    void OnUnlockTeam(const ProtoMessage::MsgCountryWarMemberTeamResult& result);
    // After a dispatch: every own team of that number is at the city now.
    void OnUpdateOneTeamCityId(int32_t city_id, int32_t team_no);
    void OnDeclare(const ProtoMessage::MsgCountryWarDeclareResult& result);
    void OnUseGoods(const ProtoMessage::MsgCountryWarUseGoodsResult& result);
    void OnBuyGoods(const ProtoMessage::MsgCountryWarBuyGoodsResult& result);
    void OnGetGoodsInfo(const ProtoMessage::MsgCountryWarGoodsListResult& result);
    void OnUpdateAttackTeamList(const ProtoMessage::MsgCountryWarCityTeamListResult& result);
    void OnUpdateDefendTeamList(const ProtoMessage::MsgCountryWarCityTeamListResult& result);
    void OnGetRank(const ProtoMessage::MsgCountryWarRankResult& result);
    void OnGetTop(const ProtoMessage::MsgCountryWarTopResult& result);
    void OnGetMapsPKList(const ProtoMessage::MsgCountryWarPKListResult& result);
    void OnGetCityPKList(const ProtoMessage::MsgCountryWarPKListResult& result);
    void OnGetMessage(const ProtoMessage::MsgCountryWarMessageResult& result);
    void OnGetPKInfo(const ProtoMessage::MsgCountryWarPKResult& result);
    void OnGetPKRoundInfo(const ProtoMessage::MsgCountryWarPKRoundResult& result);
    void OnClosePKPanel(const ProtoMessage::MsgResultCodeOnly& result);
    void OnMobai(const ProtoMessage::MsgCountryWarMobaiResult& result);
    void OnGetShopInfo(const ProtoMessage::MsgCountryWarShopInfo* result);
    void OnGetShopInfo(const ProtoMessage::MsgCountryWarShopInfo& result) { OnGetShopInfo(&result); }
    void OnGetShopBuy(const ProtoMessage::MsgCountryWarShopInfo& result);
    void OnGetTaskInfo(const ProtoMessage::MsgCountryWarTaskResult* result);
    void OnGetTaskInfo(const ProtoMessage::MsgCountryWarTaskResult& result) { OnGetTaskInfo(&result); }
    // The declare push: one text holding the Base64 of a result-code message.
    void OnDeclarePush(const std::string& payload);

  private:
    CountryWarProxy() = default;

    void storeStanding(const ProtoMessage::MsgCountryWarInfoResult& result);
    void storeStanding(const ProtoMessage::MsgCountryWarInfo* info);
    void storeMessages(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCountryWarMessageInfo>& list);
    void storeEmbattle(const ProtoMessage::MsgCountryWarEmbattleInfo& embattle);
    void storeCityTeams(CountryWarTeamsByCity& side, const ProtoMessage::MsgCountryWarCityTeamListResult& result);
    CountryWarPKPtr withForceNames(const ProtoMessage::MsgCountryWarPKInfo& pk) const;
    bool joinedBeforeSignUpEnd() const;

    void _UpdateRedDot(const engine::Any& = {});
    void _UpdateRedDotShop(const engine::Any& = {});
    void _UpdateRedDotTask(const engine::Any& = {});
    void _OnGuildLeave(const engine::Any& = {});
    void _OnDeclarePacket(Tavrel::NetData& data);

    CountryWarSeasonCfgPtr _season_cfg;
    int32_t _last_pk_list_request_time = 0;
    int32_t _mobai_time = 0;
    std::string _member_pk_attack_name;
    std::string _member_pk_defend_name;
    bool _initialized = false;
};
