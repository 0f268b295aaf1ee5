#pragma once
// The country war's rules, read from CountryWarProxy, the tables and the clock; none changes state, none sends a
// request but EditTeam.
//
// Season and day: a season runs `yure_days` warm-up (sign-up) days, then `free_fight_days` free-fight days, then
// `mobai_days` worship days from its `start_time`. A free-fight day has a strategy window and a battle window,
// hours of the global table (start inclusive, end exclusive, never across midnight) in the server's zone.
//
// The map: roads go one way, as each city row lists them. A foreign city is reachable when a held city leads to
// it and the guild holds the cities its attack condition asks for; a guild of a player-versus-player season that
// holds no city enters through the level-1 cities. An empty guild id is the map's NPC force, never the player's.
//
//   std::string why;
//   if (!CountryWarUtils::IsCityReachable(city_id, why)) Prompt::autoAlert(why);
//   if (CountryWarUtils::GetCityState(city_id) == CountryWarCityState::CanDeclare) ...

#include <cstdint>
#include <string>
#include <vector>

#include "CountryWarProtocol.pb.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
struct Sprite;
}  // namespace engine

enum class CountryWarActivityStage : int32_t { Strategy = 0, Battle = 1, Settle = 2 };

struct CountryWarActivityStageEx {
    // The stage's display name; a value outside the three throws std::out_of_range naming "stage".
    static std::string ToLang(CountryWarActivityStage stage);
};

// A city as the player's guild sees it.
enum class CountryWarCityState : int32_t {
    None = 0,
    Declared = 1,    // the guild has declared war on this foreign city and its battle is pending
    CanDeclare = 2,  // reachable, and the guild has no embattlement there yet
    BeDeclare = 3,   // another guild (or the force) has declared on this city of the guild
};

class CountryWarUtils {
  public:
    // ---- Season and day stages -----------------------------------------------------------------------------
    static bool InCelueTime();
    static bool InBattleTime();
    // Battle or Strategy; outside both windows (and on days that are not free-fight days) Battle.
    static CountryWarActivityStage CurrentActivityStage();
    // Whole hours until the stage after this one; Settle throws std::out_of_range naming "stage".
    static std::string GetStageTimeWaitLang(CountryWarActivityStage stage);
    static std::string GetStageTimeWaitLang();
    static bool CanCelue(int32_t season_step);
    static bool IsInMoBaiStage();
    static bool IsInRegisterStage();
    static bool HasRegister();
    static bool IsCurrentPVP();
    static std::string GetPrewarmTime();
    static std::string GetSeasonText();
    static std::string GetSeasonTimeText();
    static std::string GetDesc();
    // The end of a setup's warm-up and of its whole season.
    static int32_t SignUpEnd(const ProtoMessage::MsgCountryWarSeasonCfg& cfg);
    static int32_t SeasonEnd(const ProtoMessage::MsgCountryWarSeasonCfg& cfg);

    // ---- The city graph and city states ---------------------------------------------------------------------
    static bool IsOwnCity(int32_t city_id);
    // City id to row, in order: the guild's cities, and the cities it may turn to.
    static engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> GetAllOwnCity();
    static engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> GetAllNearbyCity();
    static int32_t GetFirstOwnedCity();  // -1 while the guild holds none
    static int32_t OwnedCountOfCity(int32_t level);
    // `error` gets the refusal text: "COUNTRY_WAR_DESC_22" or the target's attack condition.
    static bool IsCityReachable(int32_t target_city_id, std::string& error);
    static bool IsCityReachable(int32_t from_city_id, int32_t target_city_id, std::string& error);
    static bool _IsCityReachable(int32_t from_city_id, int32_t target_city_id, std::string& error,
                                 std::string& condition);
    static bool IsCityCanDefence(int32_t city_id);
    static bool IsCityCanDeclare(int32_t city_id);
    static bool IsCityCanAttack(int32_t city_id);
    // Whether attacks are pending on the city: `defender` gets the holder's defence, `attackers` every other
    // embattlement (all of them in a city the force holds), earliest battle first; with `check_over_time`
    // the attacks that are over are left out.
    static bool IsCityInDeclare(int32_t city_id, CountryWarEmbattlePtr& defender,
                                std::vector<CountryWarEmbattlePtr>& attackers, bool check_over_time);
    static bool IsCityInDeclare(const CountryWarCityPtr& city, CountryWarEmbattlePtr& defender,
                                std::vector<CountryWarEmbattlePtr>& attackers, bool check_over_time);
    static bool IsEmbattleOver(const ProtoMessage::MsgCountryWarEmbattleInfo* embattle);
    static bool IsEmbattleInBattle(const ProtoMessage::MsgCountryWarEmbattleInfo* embattle);
    static bool IsCityInBattle(int32_t city_id);
    static CountryWarCityState GetCityState(int32_t city_id, bool is_own);
    static CountryWarCityState GetCityState(int32_t city_id);
    static int32_t GetCityMineGoodID(int32_t city_id);
    static int32_t GetCityAttackTeamCount(int32_t city_id);
    static int32_t GetCityDefendTeamCount(int32_t city_id);
    static std::string GetCurrentMapForceName();
    static std::string GetMapForceNameByCityIndex(int32_t city_id);

    // ---- Teams, replays and display helpers -------------------------------------------------------------------
    // Opens the lineup dialog for the team; the commit posts the lineup, each change asks for its fight value.
    static void EditTeam(int32_t team_no, bool start_from_main_lineup);
    // What EditTeam opens: the starting lineup, the heroes of the other teams held back, the commit and the
    // fight value of each change.
    static HeroLineupScreen TeamLineup(int32_t team_no, bool start_from_main_lineup);
    // One field per slot, the hero id or nothing, joined by "|", with the trailing "|" removed.
    static std::string HidList2TeamStr(const std::vector<std::string>& hids);
    // The hero id in each of the six slots (empty where none stands).
    static std::vector<std::string> TeamSlots(const ProtoMessage::MsgCountryWarMemberTeamInfo* team);
    static std::string GetTeamTotalFightValue(
        const google::protobuf::RepeatedPtrField<ProtoMessage::MsgHeroInfo>& heroes);
    // Replays a fought battle; a walkover or no battle only toasts and runs `close_action`. True when a replay
    // opened.
    static bool PlayReport(const CountryWarPKPtr& pk, engine::Callback<void()> close_action = {});
    static std::string GetGuildMemberPositionName(int32_t postion);
    static std::vector<std::string> SplitContentToList(const std::string& text, char separator);
    // The text of a war log message; empty for a kind the client does not know.
    static std::string MessageText(const ProtoMessage::MsgCountryWarMessageInfo& message);
    // Asset paths of a city emblem, a goods icon and a goods effect.
    static std::string CityLogoPath(int32_t city_id);  // empty without a city row (and logged)
    static std::string GoodsIconPath(int32_t goods_id);
    static std::string GoodsParticlePath(const std::string& particle_name);  // empty for an empty name
    // The city's emblem and a goods icon, loaded now under the owner's key (none without a city row, logged); a
    // goods effect made under `parent` (none for an empty or missing name).
    static engine::Shared<engine::Sprite> LoadCityLogo(int32_t city_id, int64_t owner_key);
    static engine::Shared<engine::Sprite> LoadGoodsIcon(int32_t goods_id, int64_t owner_key);
    static engine::Node* LoadGoodsParticle(const std::string& particle_name, engine::Node* parent);
    // The name shown for a side: the guild's own, or the force's when the gid is empty.
    static std::string GuildOrForceName(const std::string& gid, const std::string& guild_name);
    // Scroll the open war map to a city, or act as if it was clicked; nothing when the map is not on top.
    static void MoveTo(int32_t city_id);
    static void MoveToCityAndOpenDialog(int32_t city_id);
    // The war map installs what these two do while it is on top, and clears them (empty callbacks) when it
    // leaves; an owner that is gone does nothing.
    static void SetMapActions(engine::Callback<void(int32_t)> move_to, engine::Callback<void(int32_t)> open_city);
};
