/*
 * Answers the rule questions of the country war from the record CountryWarProxy holds, the config
 * tables and the clock, and builds the texts, paths and lineup screen its views need. Stage
 * queries compare the current hour or time with the season setup. City queries build on one
 * another: the cities held decide which roads are open, and roads and embattlements together
 * decide the state drawn for a city. Results are worked out anew on each call, so they follow
 * whatever reply was stored last. The one thing kept here is the pair of map callbacks, which do
 * nothing until SetMapActions has run.
 */
#include "Game/CountryWar/CountryWarUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "Game/Common/PictureUtils.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildWar/GuildWarScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/core/Log.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/PathConst.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::CountryWarSeasonStep;
using Tavrel::TimeUtil;

namespace {

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

const Tavrel::CommonGlobalConfig& global() { return Tavrel::CommonGlobalConfig::Instance(); }

int hourNow() { return TimeUtil::getDateTime(TimeUtil::now()).hour; }

// True from the start hour up to but not including the end hour, and only while the joined season
// is in its free-fight step. With 10 and 20, 10:00 and 19:59 are inside and 20:00 is outside. The
// start has to be below the end: a window running past midnight would match no hour.
bool inWindow(int32_t start, int32_t end) {
    const int hour = hourNow();
    if (!(start <= hour && hour < end)) return false;
    return war().season_info && war().season_info->step() == static_cast<int32_t>(CountryWarSeasonStep::FREE_FIGHT);
}

// The current setup, else the next season's.
const ProtoMessage::MsgCountryWarSeasonCfg* anySetup() {
    if (war().season_cfg()) return war().season_cfg().get();
    return war().nearest_season_cfg.get();
}

void toast(const char* key) { Prompt::autoAlert(Lang::get(key)); }

// Callbacks installed through SetMapActions, so that code here can steer the map without knowing
// its scene class.
struct MapActions {
    engine::Callback<void(int32_t)> move_to;
    engine::Callback<void(int32_t)> open_city;
};
// A function-local static is built on first use, so the order in which source files initialise
// their globals does not matter.
MapActions& mapActions() {
    static MapActions actions;
    return actions;
}

// Hero positions run from 1 to this number; TeamSlots maps them to indexes 0 to 5.
constexpr int kTeamSlots = 6;

}  // namespace

// A value outside the three stages throws instead of giving an empty text.
std::string CountryWarActivityStageEx::ToLang(CountryWarActivityStage stage) {
    switch (stage) {
        case CountryWarActivityStage::Strategy:
            return Lang::get("策略阶段");
        case CountryWarActivityStage::Battle:
            return Lang::get("战斗阶段");
        case CountryWarActivityStage::Settle:
            return Lang::get("结算阶段");
    }
    throw std::out_of_range("stage");
}

// ---- Season and day stages ----------------------------------------------------------------------------------------

int32_t CountryWarUtils::SignUpEnd(const ProtoMessage::MsgCountryWarSeasonCfg& cfg) {
    return cfg.start_time() + cfg.yure_days() * TimeUtil::DAY_SECONDS;
}

// The first second after the season, not its last day. A start on the 1st with 1 + 5 + 1 days
// gives the 8th, which is why GetSeasonTimeText takes a day off before it prints the end.
int32_t CountryWarUtils::SeasonEnd(const ProtoMessage::MsgCountryWarSeasonCfg& cfg) {
    return cfg.start_time() + (cfg.yure_days() + cfg.free_fight_days() + cfg.mobai_days()) * TimeUtil::DAY_SECONDS;
}

bool CountryWarUtils::InCelueTime() {
    return inWindow(global().COUNTRY_WAR_STRATEGY_START_TIME, global().COUNTRY_WAR_STRATEGY_END_TIME);
}

bool CountryWarUtils::InBattleTime() {
    return inWindow(global().COUNTRY_WAR_BATTLE_START_TIME, global().COUNTRY_WAR_BATTLE_END_TIME);
}

// Battle is tested first, so it wins where the two windows overlap, and it is also the answer
// outside both. Settle is never returned, which matters to GetStageTimeWaitLang: that method
// throws for it.
CountryWarActivityStage CountryWarUtils::CurrentActivityStage() {
    if (InBattleTime()) return CountryWarActivityStage::Battle;
    if (InCelueTime()) return CountryWarActivityStage::Strategy;
    return CountryWarActivityStage::Battle;
}

std::string CountryWarUtils::GetStageTimeWaitLang(CountryWarActivityStage stage) {
    const int hour = hourNow();
    switch (stage) {
        case CountryWarActivityStage::Battle:
            // Adding 24 before the modulo carries the wait over midnight: a settle hour of 22 seen
            // at 23 gives (22 - 23 + 24) % 24 = 23. Minutes are ignored, and in the settle hour
            // itself the result is 0.
            return Lang::format("距离结算开始还剩{0}小时", (global().COUNTRY_WAR_SETTLE_TIME - hour + 24) % 24);
        case CountryWarActivityStage::Strategy:
            return Lang::format("距离战斗开始还剩{0}小时", (global().COUNTRY_WAR_BATTLE_START_TIME - hour + 24) % 24);
        default:
            throw std::out_of_range("stage");
    }
}

std::string CountryWarUtils::GetStageTimeWaitLang() { return GetStageTimeWaitLang(CurrentActivityStage()); }

// Both the step passed in and the joined season's own step must be free fight, since InCelueTime
// checks the latter by itself.
bool CountryWarUtils::CanCelue(int32_t season_step) {
    return season_step == static_cast<int32_t>(CountryWarSeasonStep::FREE_FIGHT) && InCelueTime();
}

bool CountryWarUtils::IsInMoBaiStage() {
    return war().season_info && war().season_info->step() == static_cast<int32_t>(CountryWarSeasonStep::MOBAI);
}

// Still true in the very second SignUpEnd names. Only that end is compared; the start time plays
// no part.
bool CountryWarUtils::IsInRegisterStage() {
    const auto& cfg = war().season_cfg();
    return cfg && SignUpEnd(*cfg) - TimeUtil::now() >= 0;
}

// All three records are required, so a season whose guild or member part is absent does not count
// as registered.
bool CountryWarUtils::HasRegister() { return war().season_info && war().guild_info && war().member_info; }

// Without a joined season this says true. The road rules differ: reachable and GetAllNearbyCity
// open the level-1 cities only for a season that is joined and player-versus-player.
bool CountryWarUtils::IsCurrentPVP() { return !war().season_info || war().season_info->pvp(); }

std::string CountryWarUtils::GetPrewarmTime() {
    const auto& cfg = war().season_cfg();
    if (!cfg) return {};
    const std::string left =
        TimeUtil::GetTimeStrHHMMSS(SignUpEnd(*cfg) - TimeUtil::now(), "h ", "m ", "s", false, false, "#00FF00");
    return Lang::format("活动开始时间N天M", left);
}

std::string CountryWarUtils::GetSeasonText() {
    const auto* cfg = anySetup();
    if (!cfg || TimeUtil::now() >= SeasonEnd(*cfg)) return {};
    return Lang::format("SEASON_NO", cfg->season());
}

std::string CountryWarUtils::GetSeasonTimeText() {
    const auto* cfg = anySetup();
    if (!cfg || TimeUtil::now() >= SeasonEnd(*cfg)) return {};
    // SeasonEnd is exclusive, so one day less gives the last day on which the season still runs.
    return TimeUtil::GetStrMMDD(cfg->start_time()) + "-" +
           TimeUtil::GetStrMMDD(SeasonEnd(*cfg) - TimeUtil::DAY_SECONDS);
}

// Within the current season, both ends included, the text depends on whether the guild has joined.
// At any other time it depends only on whether a next season's setup is held.
std::string CountryWarUtils::GetDesc() {
    const auto& cfg = war().season_cfg();
    const int32_t now = TimeUtil::now();
    if (cfg && now >= cfg->start_time() && now <= SeasonEnd(*cfg))
        return Lang::get(war().season_info ? "活动已经开始" : "当前赛季未报名");
    return Lang::get(war().nearest_season_cfg ? "即将开启" : "活动未开启");
}

// ---- The city graph and city states --------------------------------------------------------------------------------

bool CountryWarUtils::IsOwnCity(int32_t city_id) {
    auto city = war().GetCityInfo(city_id);
    return city && GuildUtils::IsGidMine(city->gid());
}

// Keyed by city id in the order of the map snapshot. A repeated city is taken once and a city
// without a config row is left out, so the result can be smaller than the list of held cities.
engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> CountryWarUtils::GetAllOwnCity() {
    engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> own;
    for (const auto& city : war().GetOwnGuildHoldCitys()) {
        if (!city || own.contains(city->city_id())) continue;
        if (auto row = CountryWarCityConfig::Get(city->city_id())) own.insert(city->city_id(), row);
    }
    return own;
}

// Gives -1 when the guild holds no city; callers must test for it before using the result as an
// id.
int32_t CountryWarUtils::GetFirstOwnedCity() {
    auto held = war().GetOwnGuildHoldCitys();
    return held.empty() ? -1 : held.front()->city_id();
}

namespace {

// The cities of the last map snapshot the guild holds, as GetOwnGuildHoldCitys lists them but walked in place,
// and how many of each level (1 to 3), counted once when first asked for: the map asks a road of every city at
// each redraw, and a road's attack conditions ask the counts for every city it may start from.
class HeldCities {
  public:
    static bool held(const CountryWarCityPtr& city) { return city && GuildUtils::IsGidMine(city->gid()); }

    bool none() const { return std::none_of(war().city_list.begin(), war().city_list.end(), &HeldCities::held); }
    // Whether `test` holds for one of them, tried in order.
    template <class F>
    bool any(F&& test) const {
        // Stops at the first city that passes, so a test that has to visit every held city must
        // return false each time, as the counting in ofLevel does.
        for (const auto& city : war().city_list)
            if (held(city) && test(city)) return true;
        return false;
    }
    // Counts are taken once per object and not refreshed, so a HeldCities must not outlive the
    // query it serves: a map snapshot stored later would go unseen. Levels outside 1 to 3 give 0,
    // which also keeps the index inside the array, whose entry 0 stays unused.
    int32_t ofLevel(int32_t level) {
        if (level < 1 || level > 3) return 0;
        if (!counted_) {
            any([this](const CountryWarCityPtr& city) {
                if (auto row = CountryWarCityConfig::Get(city->city_id()); row && row->level >= 1 && row->level <= 3)
                    ++by_level_[row->level];
                return false;
            });
            counted_ = true;
        }
        return by_level_[level];
    }

  private:
    bool counted_ = false;
    std::array<int32_t, 4> by_level_{};
};

}  // namespace

int32_t CountryWarUtils::OwnedCountOfCity(int32_t level) { return HeldCities().ofLevel(level); }

// Cities one step away from the guild's own, without looking at attack conditions. If 1 and 2 are
// held, 1 leads to 2 and 3, and 2 leads to 3 and 4, the result is 3 and 4. A guild holding nothing
// in a joined player-versus-player season gets the level-1 cities of that season's map as its
// entry points; in other seasons it gets none.
engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> CountryWarUtils::GetAllNearbyCity() {
    auto own = GetAllOwnCity();
    engine::OrderedMap<int32_t, engine::Ptr<CountryWarCityConfig>> near;
    const auto& season = war().season_info;
    if (own.empty() && season && season->pvp()) {
        for (const auto& [id, row] : CountryWarCityConfig::ConfigMap())
            if (row->maps_id == season->maps_id() && row->level == 1) near.insert(id, row.get());
        return near;
    }
    for (const auto& [id, row] : own)
        for (int32_t next : row->connect_city_ids) {
            if (own.contains(next) || near.contains(next)) continue;
            if (auto next_row = CountryWarCityConfig::Get(next)) near.insert(next, next_row);
        }
    return near;
}

namespace {

// NotNext covers a missing link as well as a start city without a config row. Unmet means the link
// exists but the guild holds too few cities of some required level.
enum class Road { Open, NotNext, Unmet };

// Whether the target city is next to `from` and its conditions of attack are met; an unmet condition's text
// goes to `condition`, where one is asked for, unless one is there already. The refusal's own text is left to
// the caller, which reads it once however many cities it tried.
Road roadFrom(int32_t from_city_id, int32_t target_city_id, HeldCities& held, std::string* condition) {
    auto from = CountryWarCityConfig::Get(from_city_id);
    // Only the start city's list is read, so a link counts in the direction its row gives. A road
    // usable both ways needs an entry in both rows.
    if (!from || std::find(from->connect_city_ids.begin(), from->connect_city_ids.end(), target_city_id) ==
                     from->connect_city_ids.end())
        return Road::NotNext;
    auto target = CountryWarCityConfig::Get(target_city_id);
    // Without a row for the target there are no conditions to fail, so the link alone opens the
    // road.
    if (!target) return Road::Open;
    // The two lists are read in pairs, and surplus entries of the longer one are ignored. Levels
    // {1, 2} with counts {3, 1} ask for three level-1 cities and one level-2 city. Every pair has
    // to be met, and the first that falls short ends the check.
    for (std::size_t i = 0; i < target->attack_city_level_need.size() && i < target->attack_city_count_need.size();
         ++i) {
        if (held.ofLevel(target->attack_city_level_need[i]) < target->attack_city_count_need[i]) {
            if (condition && condition->empty()) *condition = target->AttackCondition2Lang();
            return Road::Unmet;
        }
    }
    return Road::Open;
}

// Whether a city the guild holds leads to the target (or, in a player-versus-player season, the guild holds none
// and the target is a level-1 city). The condition's text is made only for a caller that shows it: the map reads
// every city's state at each redraw and shows no text.
bool reachable(int32_t target_city_id, std::string* condition) {
    const auto& season = war().season_info;
    // One object serves all start cities tried below, so the held cities are counted at most once
    // per query.
    HeldCities held;
    if (season && season->pvp() && held.none()) {
        auto row = CountryWarCityConfig::Get(target_city_id);
        if (row && row->level == 1) return true;
    }
    // The walk covers the last map snapshot, while IsOwnCity asks the record by id again. A start
    // city counts only if both name the player's guild as holder.
    return held.any([&](const CountryWarCityPtr& city) {
        return CountryWarUtils::IsOwnCity(city->city_id()) &&
               roadFrom(city->city_id(), target_city_id, held, condition) == Road::Open;
    });
}

}  // namespace

// An unmet condition leaves `error` empty and puts its text into `condition`; only a missing link
// fills `error`. `condition` is not cleared here, so a text the caller already has in it is kept.
bool CountryWarUtils::_IsCityReachable(int32_t from_city_id, int32_t target_city_id, std::string& error,
                                       std::string& condition) {
    error.clear();
    HeldCities held;
    const Road road = roadFrom(from_city_id, target_city_id, held, &condition);
    if (road == Road::NotNext) error = Lang::get("COUNTRY_WAR_DESC_22");
    return road == Road::Open;
}

bool CountryWarUtils::IsCityReachable(int32_t target_city_id, std::string& error) {
    error.clear();
    std::string condition;
    if (reachable(target_city_id, &condition)) return true;
    // A condition's text takes precedence: if at least one held city borders the target but the
    // requirements are unmet, the player reads those requirements and not that the city is out of
    // reach.
    error = condition.empty() ? Lang::get("COUNTRY_WAR_DESC_22") : condition;
    return false;
}

bool CountryWarUtils::IsCityReachable(int32_t from_city_id, int32_t target_city_id, std::string& error) {
    if (!IsOwnCity(from_city_id)) {
        error = Lang::get("COUNTRY_WAR_DESC_22");
        return false;
    }
    std::string condition;
    return _IsCityReachable(from_city_id, target_city_id, error, condition);
}

bool CountryWarUtils::IsCityCanDefence(int32_t city_id) { return IsOwnCity(city_id); }

// Looks at ownership and the guild's own embattlement only; GetCityState tests the road before it
// asks this. For a city the guild does not hold, exactly one of this and IsCityCanAttack is true.
bool CountryWarUtils::IsCityCanDeclare(int32_t city_id) {
    return !IsOwnCity(city_id) && !war().IfOwnGuildHaveEmbattleInCity(city_id);
}

bool CountryWarUtils::IsCityCanAttack(int32_t city_id) {
    return !IsOwnCity(city_id) && war().IfOwnGuildHaveEmbattleInCity(city_id);
}

bool CountryWarUtils::IsCityInDeclare(int32_t city_id, CountryWarEmbattlePtr& defender,
                                      std::vector<CountryWarEmbattlePtr>& attackers, bool check_over_time) {
    return IsCityInDeclare(war().GetCityInfo(city_id), defender, attackers, check_over_time);
}

bool CountryWarUtils::IsCityInDeclare(const CountryWarCityPtr& city, CountryWarEmbattlePtr& defender,
                                      std::vector<CountryWarEmbattlePtr>& attackers, bool check_over_time) {
    // Both outputs are reset before anything else, so results of an earlier call cannot linger,
    // even when the city is unknown. The return value speaks of attackers only: a city with just a
    // defender's embattlement gives false yet still fills `defender`. The over-time check drops
    // finished attacks but does not apply to the defender.
    defender.reset();
    attackers.clear();
    if (!city) return false;
    for (const auto& embattle : war().GetEmbattleInfoList(city->city_id())) {
        // In a city the force holds (empty gid) every embattlement is an attack.
        if (!city->gid().empty() && city->gid() == embattle->gid()) {
            defender = embattle;
        } else if (!check_over_time || !IsEmbattleOver(embattle.get())) {
            attackers.push_back(embattle);
        }
    }
    // Earliest battle first; the stable sort keeps attacks of equal time in the order they were
    // stored.
    std::stable_sort(attackers.begin(), attackers.end(),
                     [](const auto& a, const auto& b) { return a->battle_time() < b->battle_time(); });
    return !attackers.empty();
}

// battle_time marks the end of the fight, not its start. A null embattlement counts as over, and a
// non-zero status ends it before its time.
bool CountryWarUtils::IsEmbattleOver(const ProtoMessage::MsgCountryWarEmbattleInfo* embattle) {
    return !embattle || TimeUtil::now() >= embattle->battle_time() || embattle->status() != 0;
}

bool CountryWarUtils::IsEmbattleInBattle(const ProtoMessage::MsgCountryWarEmbattleInfo* embattle) {
    if (!embattle) return false;
    const int32_t now = TimeUtil::now();
    // The fight fills the round before battle_time. With battle_time 1000 and a round of 300
    // seconds it runs from 700 to 999, and at 1000 IsEmbattleOver takes over. The status is not
    // read here.
    return embattle->battle_time() - global().COUNTRY_WAR_BATTLE_ONE_ROUND_TIME <= now && now < embattle->battle_time();
}

bool CountryWarUtils::IsCityInBattle(int32_t city_id) {
    for (const auto& embattle : war().GetEmbattleInfoList(city_id))
        if (IsEmbattleInBattle(embattle.get())) return true;
    return false;
}

// For an own city only the attacks still open matter. For any other city the order of the tests
// counts: an unreachable city shows nothing even if it is embattled, and CanDeclare comes before
// Declared, so a city other guilds have declared on stays open to the player's guild until it has
// an embattlement there itself.
CountryWarCityState CountryWarUtils::GetCityState(int32_t city_id, bool is_own) {
    CountryWarEmbattlePtr defender;
    std::vector<CountryWarEmbattlePtr> attackers;
    if (is_own)
        return IsCityInDeclare(city_id, defender, attackers, true) ? CountryWarCityState::BeDeclare
                                                                   : CountryWarCityState::None;
    if (!reachable(city_id, nullptr)) return CountryWarCityState::None;
    if (IsCityCanDeclare(city_id)) return CountryWarCityState::CanDeclare;
    if (IsCityInDeclare(city_id, defender, attackers, true)) return CountryWarCityState::Declared;
    return CountryWarCityState::None;
}

CountryWarCityState CountryWarUtils::GetCityState(int32_t city_id) { return GetCityState(city_id, IsOwnCity(city_id)); }

// Gives 0 when the player's guild has no embattlement in the city; with several, the last one in
// stored order decides.
int32_t CountryWarUtils::GetCityMineGoodID(int32_t city_id) {
    int32_t goods = 0;
    for (const auto& embattle : war().GetEmbattleInfoList(city_id))
        if (GuildUtils::IsGidMine(embattle->gid())) goods = embattle->goods_id();
    return goods;
}

// Teams are filed by who holds the city, so this finds those at cities the player's guild does not
// hold, and GetCityDefendTeamCount those at its own. A city without an entry gives 0.
int32_t CountryWarUtils::GetCityAttackTeamCount(int32_t city_id) {
    const auto* teams = war().attack_team.find(city_id);
    return teams ? static_cast<int32_t>(teams->size()) : 0;
}

int32_t CountryWarUtils::GetCityDefendTeamCount(int32_t city_id) {
    const auto* teams = war().defend_team.find(city_id);
    return teams ? static_cast<int32_t>(teams->size()) : 0;
}

std::string CountryWarUtils::GetCurrentMapForceName() {
    const auto& cfg = war().season_cfg();
    if (!cfg) return {};
    auto map = CountryWarMapsConfig::Get(cfg->maps_id());
    return map ? map->force_name() : std::string{};
}

// Goes by the city's own row, so unlike GetCurrentMapForceName it needs no season setup.
std::string CountryWarUtils::GetMapForceNameByCityIndex(int32_t city_id) {
    auto city = CountryWarCityConfig::Get(city_id);
    if (!city) return {};
    auto map = CountryWarMapsConfig::Get(city->maps_id);
    return map ? map->force_name() : std::string{};
}

// ---- Teams, replays and display helpers
// --------------------------------------------------------------------------------

std::vector<std::string> CountryWarUtils::TeamSlots(const ProtoMessage::MsgCountryWarMemberTeamInfo* team) {
    // A team without hero data gives an empty list, which differs from six empty slots.
    if (!team || !team->has_heros_result()) return {};
    std::vector<std::string> slots(kTeamSlots);
    std::vector<bool> taken(kTeamSlots, false);
    for (const auto& hero : team->heros_result().hero_infos()) {
        const int slot = hero.position() - 1;
        // Positions count from 1, so position 3 fills index 2. Positions outside 1 to 6 are
        // dropped, and where two heroes claim one slot the first stays. `taken` is kept apart from
        // the text because an empty hid would not show that a slot is used.
        if (slot < 0 || slot >= kTeamSlots || taken[slot]) continue;
        slots[slot] = hero.hid();
        taken[slot] = true;
    }
    return slots;
}

// Prepares the lineup screen for one team without opening it. Heroes placed in the player's other
// teams are passed as ignored. The start is either the main battle lineup or the team's stored
// slots; a number with no team in `team_list` starts empty.
HeroLineupScreen CountryWarUtils::TeamLineup(int32_t team_no, bool start_from_main_lineup) {
    HeroLineupScreen lineup{.heroes = std::vector<std::string>{},
                            .ignored_cids = war().AlreadyLineUpHeroCids(team_no),
                            .name_by_cid = true};
    if (start_from_main_lineup) {
        for (const auto& hero : HeroProxy::getInstance().getHeroListInBattle())
            if (hero) lineup.heroes->push_back(hero->hid);
    } else {
        for (const auto& team : war().team_list)
            if (team->team() == team_no) {
                lineup.heroes = TeamSlots(team.get());
                break;
            }
    }
    // The sink is shared between the screen data and the change callback below. It can still be
    // empty when a value arrives, hence the test before it is called.
    lineup.fight_value = std::make_shared<HeroLineupScreen::FightValueSink>();
    auto show_fight_value = lineup.fight_value;
    lineup.commit = {&war(), [team_no](const std::vector<std::string>& hids) {
                         // The list may hold empty slots, so its size says nothing about the team;
                         // only filled entries are counted. A request goes out for 1 to 6 heroes,
                         // and other counts end in a toast.
                         const auto placed =
                             std::count_if(hids.begin(), hids.end(), [](const std::string& h) { return !h.empty(); });
                         if (placed == 0) return toast("TRIAL_HERO_EMPTY");
                         if (placed >= 7) return toast("HERO_ARRAY_COUNT_MAX_LIMIT_SIX");
                         // The lineup dialog closes itself once its commit returns.
                         CountryWarCommand::RequestEditTeam(team_no, HidList2TeamStr(hids));
                     }};
    lineup.changed = {&war(), [show_fight_value](const std::vector<std::string>& hids) {
                          const std::string team = HidList2TeamStr(hids);
                          auto show = [show_fight_value](const std::string& text) {
                              if (*show_fight_value) (*show_fight_value)(text);
                          };
                          // A lineup with no hero shows 0 at once and asks the server nothing.
                          if (team.empty()) return show("0");
                          CountryWarCommand::RequestCalHeroAttribute(
                              team, {&war(), [show](const ProtoMessage::MsgHeroInfoResult& heroes) {
                                         // The sum is kept in 64 bits, as in
                                         // GetTeamTotalFightValue, so adding up several large
                                         // values does not overflow a 32-bit integer.
                                         int64_t sum = 0;
                                         for (const auto& hero : heroes.hero_infos())
                                             sum += hero.attr_all().fight_value();
                                         show(std::to_string(sum));
                                     }});
                      }};
    return lineup;
}

void CountryWarUtils::EditTeam(int32_t team_no, bool start_from_main_lineup) {
    Tavrel::openScreen(TeamLineup(team_no, start_from_main_lineup));
}

// Writes hero ids by slot, joined with '|'. Gaps inside are kept because the place in the text is
// the position: {"a", "", "b", ""} first becomes "a||b||" and is then trimmed to "a||b". A hero
// HeroProxy does not return leaves its slot empty, and a list without any usable hero gives an
// empty text.
std::string CountryWarUtils::HidList2TeamStr(const std::vector<std::string>& hids) {
    std::string text;
    for (const std::string& hid : hids) {
        if (!hid.empty())
            if (auto hero = HeroProxy::getInstance().getHero(hid)) text += hero->hid;
        text += '|';
    }
    while (!text.empty() && text.back() == '|') text.pop_back();
    return text;
}

std::string CountryWarUtils::GetTeamTotalFightValue(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgHeroInfo>& heroes) {
    int64_t sum = 0;
    for (const auto& hero : heroes) sum += hero.attr_all().fight_value();
    return std::to_string(sum);
}

// A missing battle, or one decided because a side sent nobody (status 1 or 2), has nothing to
// play: a toast appears, `close_action` runs before the return, and the result is false. Otherwise
// the callback moves into the fight screen, so the caller must not run it again in either case.
bool CountryWarUtils::PlayReport(const CountryWarPKPtr& pk, engine::Callback<void()> close_action) {
    const char* walkover = nullptr;
    if (!pk)
        walkover = "战斗不存在";
    else if (pk->status() == 1)
        walkover = "攻击方无派遣，防守方胜";
    else if (pk->status() == 2)
        walkover = "防守方无派遣，进攻方胜";
    if (walkover) {
        toast(walkover);
        if (close_action) close_action();
        return false;
    }
    Tavrel::openScreen(GuildBattleFightScreen{pk, std::move(close_action)});
    return true;
}

std::string CountryWarUtils::GetGuildMemberPositionName(int32_t postion) {
    if (postion == GuildProxy::kViceLeader) return Lang::get("副会长");
    if (postion == GuildProxy::kLeader) return Lang::get("会长");
    return {};
}

// Empty parts are kept, so indexes stay aligned with the fields: "a,,b" gives "a", "", "b". An
// empty text gives one empty part, so the result has at least one element.
std::vector<std::string> CountryWarUtils::SplitContentToList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// Fields are read by index: 1 is the city id, 2 the guild position or, for BE_DECLARED, the
// attacker's name, 3 a name and 4 the good's id. Missing fields read as empty or 0, so a short
// message still yields a line. An unlisted message type gives an empty text.
std::string CountryWarUtils::MessageText(const ProtoMessage::MsgCountryWarMessageInfo& message) {
    const auto parts = SplitContentToList(message.message_content(), ',');
    auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : std::string{}; };
    auto number = [&part](std::size_t i) {
        const std::string text = part(i);
        int32_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole field must be a number: "12" gives 12, while "12x", an empty field or a value
        // too large for 32 bits gives 0.
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    };
    auto city_name = [&] { return CountryWarProxy::CityName(number(1)).value_or(std::string{}); };
    switch (static_cast<ServerShared::CountryWarMessageType>(message.message_type())) {
        case ServerShared::CountryWarMessageType::DECLARED:
            return Lang::format("COUNTRY_WAR_MESSAGE_DECLARED", GetGuildMemberPositionName(number(2)), part(3),
                                city_name());
        case ServerShared::CountryWarMessageType::BE_DECLARED: {
            std::string attacker = part(2);
            // An empty attacker stands for the map's own force, the same convention as the empty
            // gid in GuildOrForceName.
            if (attacker.empty()) attacker = GetCurrentMapForceName();
            return Lang::format("COUNTRY_WAR_MESSAGE_BE_DECLARED", city_name(), attacker);
        }
        case ServerShared::CountryWarMessageType::USE_GOODS:
            return Lang::format("COUNTRY_WAR_MESSAGE_USE_GOODS", GetGuildMemberPositionName(number(2)), part(3),
                                city_name(), CountryWarProxy::GoodsName(number(4)).value_or(std::string{}));
    }
    return {};
}

// An id without a config row is logged and gives an empty path, which LoadCityLogo turns into a
// null sprite without trying to load.
std::string CountryWarUtils::CityLogoPath(int32_t city_id) {
    auto city = CountryWarCityConfig::Get(city_id);
    if (!city) {
        engine::log::error("city config is null, city id is {}", city_id);
        return {};
    }
    return std::string(Tavrel::PathConst::PATH_TEXTURES_COUNTRY_WAR_CITY) + city->logo;
}

std::string CountryWarUtils::GoodsIconPath(int32_t goods_id) {
    return std::string(Tavrel::PathConst::PATH_TEXTURES_COUNTRY_WAR_GOODS) + std::to_string(goods_id) + ".png";
}

std::string CountryWarUtils::GoodsParticlePath(const std::string& particle_name) {
    if (particle_name.empty()) return {};
    return std::string(Tavrel::PathConst::PATH_COUNTRY_WAR_PARTICLE) + particle_name;
}

engine::Shared<engine::Sprite> CountryWarUtils::LoadCityLogo(int32_t city_id, int64_t owner_key) {
    const std::string path = CityLogoPath(city_id);
    return path.empty() ? nullptr : Utils::loadSprite(path, owner_key);
}

engine::Shared<engine::Sprite> CountryWarUtils::LoadGoodsIcon(int32_t goods_id, int64_t owner_key) {
    return Utils::loadSprite(GoodsIconPath(goods_id), owner_key);
}

engine::Node* CountryWarUtils::LoadGoodsParticle(const std::string& particle_name, engine::Node* parent) {
    if (particle_name.empty()) return nullptr;
    return Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(GoodsParticlePath(particle_name), parent);
}

std::string CountryWarUtils::GuildOrForceName(const std::string& gid, const std::string& guild_name) {
    return gid.empty() ? GetCurrentMapForceName() : guild_name;
}

void CountryWarUtils::MoveTo(int32_t city_id) {
    if (mapActions().move_to) mapActions().move_to(city_id);
}

void CountryWarUtils::MoveToCityAndOpenDialog(int32_t city_id) {
    if (mapActions().open_city) mapActions().open_city(city_id);
}

// Replaces both callbacks together; passing empty ones turns MoveTo and MoveToCityAndOpenDialog
// back into calls without effect.
void CountryWarUtils::SetMapActions(engine::Callback<void(int32_t)> move_to,
                                    engine::Callback<void(int32_t)> open_city) {
    mapActions() = {std::move(move_to), std::move(open_city)};
}
