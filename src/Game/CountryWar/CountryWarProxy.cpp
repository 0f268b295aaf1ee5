/*
 * Keeps the client's copy of the country war state and answers questions about it from memory.
 * Requests go out through CountryWarCommand, and the reply handlers copy their messages into the
 * held records, then fire observer events that tell listeners to read again. The red dot methods
 * listen to some of those same events and work out each dot afresh from the held records, so a
 * handler has to store its data before it fires. Login fills most of the state, the map reply
 * replaces the cities, formations and teams, and smaller replies patch single entries. Two "last
 * seen" times live in LocalData rather than in the object.
 */
#include "Game/CountryWar/CountryWarProxy.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "BattleProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using Tavrel::TimeUtil;
using namespace ProtoMessage;

namespace {

// The initializer of this constant does the registering while static objects are set up, so
// nothing has to call it by name. The lambda puts off creating the proxy until the login step is
// actually run.
const bool kLoginStep =
    LoginStartup::add("CountryWarProxy.Initialize", [] { CountryWarProxy::getInstance().Initialize(); });

// Optional hook that OnLogin calls between storing the season config and storing the standing;
// null means there is nothing to call.
void (*g_preview_initialize)() = nullptr;

void fire(ObserverCode code, const engine::Any& args = {}) { Observer::getInstance().update(code, args); }

void toast(const char* key) { Prompt::autoAlert(Lang::get(key)); }

const GuildProxy& guild() { return GuildProxy::getInstance(); }

// Empty when the player has no guild record. Cities without a holder also have an empty gid, so
// callers must rule out the empty result before comparing.
std::string ownGid() {
    const auto& g = guild().Guild();
    return g ? g->gid() : std::string{};
}

int32_t storedTime(std::string_view key) { return Tavrel::LocalData::getInstance().getInt(std::string(key)); }

// Accepts the text only if the whole of it is one int32: "12" gives 12 and "-3" gives -3, while
// "12a" stops early, "" has no digits, and a number too large for int32 reports an error, so these
// three give nullopt.
std::optional<int32_t> decimal(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "id:count|id:count" into the map, a later pair of an id replacing an earlier one. A pair that is not two
// decimal numbers is skipped.
void readPairs(const std::string& text, engine::OrderedMap<int32_t, int32_t>& into) {
    // Views into text are cut without copying, so text must outlive the loop. For "3:2|x:1|3:5"
    // the map ends up with just 3 -> 5: the first pair sets 2, the middle one has no numeric id,
    // and the last replaces the 2. A trailing bar leaves rest empty and ends the loop.
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t bar = rest.find('|');
        std::string_view pair = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos) continue;
        auto id = decimal(pair.substr(0, colon));
        auto count = decimal(pair.substr(colon + 1));
        // Entries already in the map are kept unless their id comes up again, so a caller that
        // wants a fresh result passes an empty map.
        if (id && count) into.set(*id, *count);
    }
}

// Ascending by key. Entries with equal keys keep the order in which they arrived, which matters
// for records that share the same second.
template <class T, class Key>
void stableSortBy(std::vector<T>& list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

}  // namespace

// A null config is allowed and gives task_id 0.
CountryWarTaskInfo CountryWarTaskInfo::unpack(engine::Ptr<CountryWarTaskConfig> config, int64_t value,
                                              ServerShared::TaskState state) {
    CountryWarTaskInfo info;
    info.task_id = config ? config->task_id : 0;
    info.value = value;
    info.state = state;
    info.config = config;
    return info;
}

CountryWarProxy& CountryWarProxy::getInstance() {
    return engine::instanceUntilStartOver<CountryWarProxy>([] { return new CountryWarProxy; });
}

void CountryWarProxy::SetPreviewInitialize(void (*initialize)()) { g_preview_initialize = initialize; }

// Runs its body once per instance; without the guard a second call would attach each listener
// twice.
void CountryWarProxy::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Tavrel::NotifyService::RegisterNotify(PROC_COUNTRY_WAR_DECLARE, {this, &CountryWarProxy::_OnDeclarePacket});
    auto& bus = Observer::getInstance();
    // These events change something that one of the four dots in _UpdateRedDot depends on: the
    // day, the standing, the map, the own teams or the worship time.
    for (ObserverCode code : {ObserverCode::DAY_CHANGE, ObserverCode::COUNTRY_WAR_LOGIN,
                              ObserverCode::COUNTRY_WAR_UPDATE_INFO, ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                              ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE, ObserverCode::COUNTRY_WAR_MOBAI})
        bus.attach(code, {this, &CountryWarProxy::_UpdateRedDot}, false);
    for (ObserverCode code : {ObserverCode::COUNTRY_WAR_LOGIN, ObserverCode::COUNTRY_WAR_SIN_UP})
        bus.attach(code, {this, &CountryWarProxy::_UpdateRedDotShop}, false);
    for (ObserverCode code : {ObserverCode::COUNTRY_WAR_LOGIN, ObserverCode::COUNTRY_WAR_TASK_INFO})
        bus.attach(code, {this, &CountryWarProxy::_UpdateRedDotTask}, false);
    bus.attach(ObserverCode::GUILD_LEAVE, {this, &CountryWarProxy::_OnGuildLeave}, false);
    // Comes last so that the listeners are already attached when the login reply leads to
    // COUNTRY_WAR_LOGIN.
    CountryWarCommand::RequestLogin();
}

// Also fires when cfg is null, so listeners must be ready to find no season config.
void CountryWarProxy::set_season_cfg(CountryWarSeasonCfgPtr cfg) {
    _season_cfg = std::move(cfg);
    fire(ObserverCode::COUNTRY_WAR_SEASON_UPDATE);
}

// ---- Plain queries ----------------------------------------------------------------------------------------------

std::string CountryWarProxy::TeamKey(const std::string& uid, int32_t team) { return uid + "_" + std::to_string(team); }

// Null when no record of the city is held. The pointer shares the held record, but a later reply
// puts a new object in the map, so a pointer kept for long shows the old state.
CountryWarCityPtr CountryWarProxy::GetCityInfo(int32_t city_id) const {
    const CountryWarCityPtr* found = dic__city_id__city_info.find(city_id);
    return found ? *found : nullptr;
}

std::vector<CountryWarEmbattlePtr> CountryWarProxy::GetEmbattleInfoList(int32_t city_id) const {
    std::vector<CountryWarEmbattlePtr> list;
    if (const auto* city = dic_city_id_list_embattle_info.find(city_id))
        for (const auto& [id, embattle] : *city) list.push_back(embattle);
    return list;
}

bool CountryWarProxy::IfOwnGuildHaveEmbattleInCity(int32_t city_id) const {
    const auto* city = dic_city_id_list_embattle_info.find(city_id);
    if (!city) return false;
    for (const auto& [id, embattle] : *city)
        if (GuildUtils::IsGidMine(embattle->gid())) return true;
    return false;
}

int32_t CountryWarProxy::GetGoodsCount(int32_t goods_id) const {
    const int32_t* count = dic_goods.find(goods_id);
    return count ? *count : 0;
}

// The record text is parsed again on each call, so there is no second copy to refresh when a reply
// replaces guild_info. With "101:2|102:1", goods 101 gives 2 and goods 103 gives 0.
int32_t CountryWarProxy::GetAlreadyUseCount(int32_t goods_id) const {
    if (!guild_info || guild_info->goods_free_use_record().empty()) return 0;
    engine::OrderedMap<int32_t, int32_t> used;
    readPairs(guild_info->goods_free_use_record(), used);
    const int32_t* count = used.find(goods_id);
    return count ? *count : 0;
}

int32_t CountryWarProxy::GetShopBuyCount(int32_t cfg_id) const {
    const int32_t* count = shop_buy_record_maps.find(cfg_id);
    return count ? *count : 0;
}

std::vector<CountryWarCityPtr> CountryWarProxy::GetOwnGuildHoldCitys() const {
    std::vector<CountryWarCityPtr> held;
    const std::string own = ownGid();
    // Without a guild nothing can be held, and the loop below likewise passes over cities whose
    // gid is empty.
    if (own.empty()) return held;
    for (const auto& city : city_list)
        if (city && !city->gid().empty() && city->gid() == own) held.push_back(city);
    return held;
}

// Cities that no guild holds are grouped together under the empty gid, so a caller counting guilds
// has to skip that key.
engine::OrderedMap<std::string, std::vector<CountryWarCityPtr>> CountryWarProxy::GetHoldCityDetailMaps() const {
    engine::OrderedMap<std::string, std::vector<CountryWarCityPtr>> holders;
    for (const auto& city : city_list)
        if (city) holders[city->gid()].push_back(city);
    return holders;
}

// Uses map 1 while there is no season standing. Returns 0 if the map has no level 3 city, which
// GetCoreCityGuild takes as having no core city.
int32_t CountryWarProxy::CoreCityId() const {
    // The core city of the season's map, as its entry cities are picked; not of whichever map comes first in
    // the table.
    const int32_t maps_id = season_info ? season_info->maps_id() : 1;
    for (const auto& [id, row] : CountryWarCityConfig::ConfigMap())
        if (row->maps_id == maps_id && row->level == 3) return row->city_id;
    return 0;
}

// Null both when the map has no core city and when the core city has no holder yet, so a non-null
// result always carries a gid.
CountryWarCityPtr CountryWarProxy::GetCoreCityGuild() const {
    const int32_t core = CoreCityId();
    if (core == 0) return nullptr;
    for (const auto& city : city_list)
        if (city && city->city_id() == core && !city->gid().empty()) return city;
    return nullptr;
}

// Heroes placed in the player's other teams, each cid once and in team order. Passing the number
// of the team being edited as ignore_team_no keeps its own heroes out of the result.
std::vector<int32_t> CountryWarProxy::AlreadyLineUpHeroCids(int32_t ignore_team_no) const {
    std::vector<int32_t> cids;
    for (const auto& team : team_list) {
        if (!team || team->team() == ignore_team_no || !team->has_heros_result()) continue;
        for (const auto& hero : team->heros_result().hero_infos())
            if (std::find(cids.begin(), cids.end(), hero.cid()) == cids.end()) cids.push_back(hero.cid());
    }
    return cids;
}

bool CountryWarProxy::IfCanUnlockTeam() const {
    if (!member_info) return false;
    const int32_t count = member_info->team_count();
    // Both limits must allow the next team. With team_count 2 the count has to be below
    // max_team_count, and the unlock table must have a row for team 3.
    return count < CountryWarCommonConfig::Instance().max_team_count && CountryWarTeamUnlockConfig::Get(count + 1);
}

// OnGetPKRoundInfo puts these names on the replay, because it takes none from the reply. They have
// to be set before that reply arrives, and there is one pair, so a later call replaces the earlier
// names.
void CountryWarProxy::SetMemberName(const std::string& attacker, const std::string& defender) {
    _member_pk_attack_name = attacker;
    _member_pk_defend_name = defender;
}

// nullopt tells a city missing from the table apart from one whose name is empty.
std::optional<std::string> CountryWarProxy::CityName(int32_t city_id) {
    auto row = CountryWarCityConfig::Get(city_id);
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

std::optional<std::string> CountryWarProxy::GoodsName(int32_t goods_id) {
    auto row = CountryWarGoodsConfig::Get(goods_id);
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

// ---- Queries over the rules and the clock ---------------------------------------------------------------------

std::vector<std::string> CountryWarProxy::GetSeasonSituation(std::vector<bool>& is_win,
                                                             std::vector<int32_t>& city_index) const {
    // The two output vectors run parallel to the returned lines: index i describes the same battle
    // in all three. They are cleared first so that leftovers from the caller cannot shift that
    // match.
    is_win.clear();
    city_index.clear();
    std::vector<CountryWarPKPtr> battles;
    for (const auto& [id, pk] : pk_maps) battles.push_back(pk);
    // Newest battle first, the opposite of the ascending order used for stored messages and unseen
    // reports.
    std::stable_sort(battles.begin(), battles.end(), [](const CountryWarPKPtr& a, const CountryWarPKPtr& b) {
        return a->battle_time() > b->battle_time();
    });
    auto side = [](const std::string& gid, const std::string& name) {
        // A side without a gid is not a guild, and its name is looked up as a language key; a
        // guild's own name is shown as it is. The colour then tells the player's guild from
        // everyone else.
        std::string shown = gid.empty() ? Lang::get(name) : name;
        return Tavrel::ColorUtil::makeRichTextColor(std::string_view(shown),
                                                    GuildUtils::IsGidMine(gid) ? "#2CB51E" : "#E93830");
    };
    std::vector<std::string> lines;
    for (const auto& pk : battles) {
        auto city = CountryWarCityConfig::Get(pk->city_id());
        // The skip comes before the first push, so a battle whose city is not in the table adds
        // nothing to any of the three lists and they stay aligned.
        if (!city) continue;
        is_win.push_back(pk->result() == static_cast<int32_t>(ServerShared::CountryWarFightStatus::WIN));
        city_index.push_back(pk->city_id());
        lines.push_back("【" + TimeUtil::GetStrYMMDD(pk->battle_time()) + "】" +
                        side(pk->attack_gid(), pk->attack_guild_name()) + Lang::get("COUNTRY_WAR_DESC_19") +
                        side(pk->defend_gid(), pk->defend_guild_name()) +
                        Lang::format("COUNTRY_WAR_DESC_20", city->level,
                                     Tavrel::ColorUtil::makeRichTextColor(std::string_view(city->name()), "#6A8AF5")) +
                        Lang::get(is_win.back() ? "成功" : "失败"));
    }
    return lines;
}

// Null means the id is empty or the record is not held yet. In the second case a request goes out,
// and a later call finds the record once OnGetPKInfo has stored it.
CountryWarPKPtr CountryWarProxy::GetCountryWarPKInfo(const std::string& pk_id) {
    if (pk_id.empty()) return nullptr;
    if (const CountryWarPKPtr* held = pk_maps.find(pk_id)) return *held;
    CountryWarCommand::RequestGetPKInfo(pk_id);
    return nullptr;
}

// Not a pure check: a true result records the current time as that of the last request, so call it
// only when the request will really be sent.
bool CountryWarProxy::CanRequestPKList() {
    const int32_t now = TimeUtil::now();
    // With nothing held the wait does not apply. Otherwise, after a request at time 1000, calls
    // are refused until 1000 + PK_LIST_REQUEST_INTERVAL is reached.
    if (!pk_maps.empty() && now < _last_pk_list_request_time + PK_LIST_REQUEST_INTERVAL) {
        // Listeners waiting for a list get the same event that OnGetMapsPKList fires, so they
        // redraw from the held records as if a reply had come.
        fire(ObserverCode::COUNTRY_WAR_MAP_PK_LIST);
        return false;
    }
    _last_pk_list_request_time = now;
    return true;
}

void CountryWarProxy::UpdateMessageTime() {
    // With no messages the stored time stays as it was, so what has been seen is not forgotten.
    if (guild_message_list.empty()) return;
    int32_t newest = guild_message_list.front()->create_time();
    for (const auto& message : guild_message_list) newest = std::max(newest, message->create_time());
    // HasNewMessage compares strictly against this value, so the messages held now stop counting
    // as new.
    Tavrel::LocalData::getInstance().setInt(std::string(COUNTRY_WAR_MESSAGE_TIME), newest);
    _UpdateRedDot();
}

// Marks the held battles as seen by storing the newest battle time instead of the clock's time.
// With times 100, 250 and 180 it stores 250; HasNewZhanKuan then ignores those three and reacts to
// a battle at 251.
void CountryWarProxy::UpdateZhanKuanTime() {
    if (pk_maps.empty()) return;
    int32_t newest = pk_maps.begin()->second->battle_time();
    for (const auto& [id, pk] : pk_maps) newest = std::max(newest, pk->battle_time());
    Tavrel::LocalData::getInstance().setInt(std::string(COUNTRY_WAR_ZHAN_KUAN_TIME), newest);
    _UpdateRedDot();
}

// ---- Properties ------------------------------------------------------------------------------------------------

bool CountryWarProxy::HasSignup() const { return static_cast<bool>(season_info); }

// Looks at the guild's level alone. CanSignup adds the leader's post, the deadline and the absence
// of a standing.
bool CountryWarProxy::IfHaveQualification() const {
    const auto& g = guild().Guild();
    return _season_cfg && g && g->level() >= _season_cfg->guild_level_condition();
}

bool CountryWarProxy::CanSignup() const {
    // The guild check comes first because the lines below use Self() and Guild() without testing
    // them.
    if (!guild().IfInGuild() || !_season_cfg || season_info) return false;
    return guild().Self()->postion() == GuildProxy::kLeader &&
           guild().Guild()->level() >= _season_cfg->guild_level_condition() &&
           TimeUtil::now() <= CountryWarUtils::SignUpEnd(*_season_cfg);
}

bool CountryWarProxy::CanMobai() const {
    if (!guild().IfInGuild() || !_season_cfg || !season_info || !season_info->pvp()) return false;
    const auto& cfg = *_season_cfg;
    // Opens once the warm-up and free fight days have passed: with yure_days 2 and free_fight_days
    // 5, that is 7 days after start_time. A _mobai_time of 0 means it has not been done yet, and
    // OnMobai stores the value that closes this again.
    return TimeUtil::now() >= cfg.start_time() + (cfg.yure_days() + cfg.free_fight_days()) * TimeUtil::DAY_SECONDS &&
           _mobai_time == 0;
}

// Common gate of TeamEmpty, HasNewZhanKuan and HasNewMessage, which keeps members who joined after
// the sign-up deadline from seeing those hints. A true result also guarantees that _season_cfg and
// season_info are set.
bool CountryWarProxy::joinedBeforeSignUpEnd() const {
    return guild().IfInGuild() && _season_cfg && season_info &&
           guild().Self()->join_time() <= CountryWarUtils::SignUpEnd(*_season_cfg);
}

bool CountryWarProxy::TeamEmpty() const {
    if (!joinedBeforeSignUpEnd()) return false;
    // season_info needs no null test here, because joinedBeforeSignUpEnd has already made sure of
    // it.
    if (season_info->step() != static_cast<int32_t>(ServerShared::CountryWarSeasonStep::FREE_FIGHT)) return false;
    if (!CountryWarUtils::InCelueTime()) return false;
    // One team without heroes is enough, even if the others are filled. An empty team_list gives
    // false.
    return std::any_of(team_list.begin(), team_list.end(), [](const CountryWarTeamPtr& team) {
        return !team->has_heros_result() || team->heros_result().hero_infos().empty();
    });
}

bool CountryWarProxy::HasNewZhanKuan() const {
    if (!joinedBeforeSignUpEnd()) return false;
    const int32_t seen = storedTime(COUNTRY_WAR_ZHAN_KUAN_TIME);
    for (const auto& [id, pk] : pk_maps)
        if (pk->battle_time() > seen) return true;
    return false;
}

bool CountryWarProxy::HasNewMessage() const {
    if (!joinedBeforeSignUpEnd() || CountryWarUtils::IsInMoBaiStage()) return false;
    const int32_t seen = storedTime(COUNTRY_WAR_MESSAGE_TIME);
    return std::any_of(guild_message_list.begin(), guild_message_list.end(),
                       [seen](const CountryWarMessagePtr& message) { return message->create_time() > seen; });
}

// True when at least one item can be bought right now. With 60 coins, an item costing 50 with a
// limit of 3 counts after 2 purchases but not after 3. A limit of 0 or less means no limit.
bool CountryWarProxy::ShopRedDot() const {
    if (!guild().IfInGuild() || !_season_cfg || !season_info) return false;
    if (TimeUtil::now() < CountryWarUtils::SignUpEnd(*_season_cfg)) return false;
    const int32_t coin = User::country_war_coin;
    if (coin <= 0) return false;
    for (const auto& [id, row] : CountryWarShopConfig::ConfigMap())
        if (row->cost <= coin && (row->limit <= 0 || GetShopBuyCount(row->cfg_id) < row->limit)) return true;
    return false;
}

bool CountryWarProxy::CanTaskReceive() const {
    if (!guild().IfInGuild() || !_season_cfg || !season_info) return false;
    if (TimeUtil::now() < CountryWarUtils::SignUpEnd(*_season_cfg)) return false;
    // OnGetTaskInfo leaves out tasks whose reward has been taken and gives the rest either NONE or
    // COMPLETE, so anything other than NONE is a reward waiting to be collected.
    auto done = [](const CountryWarTaskInfo& task) { return task.state != ServerShared::TaskState::NONE; };
    return std::any_of(task_season_list.begin(), task_season_list.end(), done) ||
           std::any_of(task_main_list.begin(), task_main_list.end(), done);
}

bool CountryWarProxy::InSignUpStep() const {
    return season_info && season_info->step() == static_cast<int32_t>(ServerShared::CountryWarSeasonStep::YU_RE);
}

bool CountryWarProxy::IfInCelue() const { return season_info && CountryWarUtils::CanCelue(season_info->step()); }

// ---- Red dots ----------------------------------------------------------------------------------------------------

void CountryWarProxy::_UpdateRedDot(const engine::Any&) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(CountryWarRedDot::MING_REN_TANG, CanMobai());
    dots.postEvent(CountryWarRedDot::SIGN_UP, CanSignup());
    dots.postEvent(CountryWarRedDot::TEAM, TeamEmpty());
    dots.postEvent(CountryWarRedDot::ZHAN_KUAN, HasNewZhanKuan());
}

void CountryWarProxy::_UpdateRedDotShop(const engine::Any&) {
    Tavrel::RedDotManager::instance().postEvent(CountryWarRedDot::SHOP, ShopRedDot());
}

void CountryWarProxy::_UpdateRedDotTask(const engine::Any&) {
    Tavrel::RedDotManager::instance().postEvent(CountryWarRedDot::TASK, CanTaskReceive());
}

// The standing belongs to the guild, so it goes with it. The dots are refreshed by a direct call
// because _UpdateRedDot is not attached to GUILD_LEAVE.
void CountryWarProxy::_OnGuildLeave(const engine::Any&) {
    guild_info.reset();
    member_info.reset();
    season_info.reset();
    _UpdateRedDot();
}

// ---- Storing replies -------------------------------------------------------------------------------------------

template <class T>
static std::shared_ptr<T> copyOf(const T& message) {
    // The held state gets its own copy, so it does not depend on the reply staying alive after the
    // handler returns.
    return std::make_shared<T>(message);
}

// Replaces the season, guild and member records together; a part missing from the message becomes
// null rather than keeping its old value, and a null info clears all three. The single event at
// the end means listeners never see a half-replaced set.
void CountryWarProxy::storeStanding(const MsgCountryWarInfo* info) {
    if (info) {
        season_info = info->has_season() ? copyOf(info->season()) : nullptr;
        guild_info = info->has_guild() ? copyOf(info->guild()) : nullptr;
        member_info = info->has_member() ? copyOf(info->member()) : nullptr;
        _mobai_time = info->mobai_time();
    } else {
        season_info.reset();
        guild_info.reset();
        member_info.reset();
    }
    fire(ObserverCode::COUNTRY_WAR_UPDATE_INFO);
}

void CountryWarProxy::storeStanding(const MsgCountryWarInfoResult& result) {
    // The config goes in before the standing, because the event fired by the next line makes
    // _UpdateRedDot compare the clock with the config's dates.
    set_season_cfg(result.has_cfg() ? copyOf(result.cfg()) : nullptr);
    storeStanding(result.has_info() ? &result.info() : nullptr);
}

// The reply is taken as the full list, and the result runs from oldest to newest.
void CountryWarProxy::storeMessages(const google::protobuf::RepeatedPtrField<MsgCountryWarMessageInfo>& list) {
    guild_message_list.clear();
    for (const auto& message : list) guild_message_list.push_back(copyOf(message));
    stableSortBy(guild_message_list, [](const CountryWarMessagePtr& m) { return m->create_time(); });
}

void CountryWarProxy::storeEmbattle(const MsgCountryWarEmbattleInfo& embattle) {
    // Indexing creates the city's inner map on first use. A formation sent again under the same
    // embattle_id replaces the earlier one.
    dic_city_id_list_embattle_info[embattle.city_id()].set(embattle.embattle_id(), copyOf(embattle));
}

// Works on a copy and fills in a name for each side that has no gid. GetSeasonSituation later
// passes that name through the language table, so what is stored here is a key and not display
// text.
CountryWarPKPtr CountryWarProxy::withForceNames(const MsgCountryWarPKInfo& pk) const {
    auto named = copyOf(pk);
    if (named->attack_gid().empty() || named->defend_gid().empty()) {
        const std::string force = CountryWarUtils::GetCurrentMapForceName();
        if (named->attack_gid().empty()) named->set_attack_guild_name(force);
        if (named->defend_gid().empty()) named->set_defend_guild_name(force);
    }
    return named;
}

// Merges instead of replacing: a team with the same city and key is overwritten, and teams the
// reply does not mention stay until OnGetMaps clears both sides.
void CountryWarProxy::storeCityTeams(CountryWarTeamsByCity& side, const MsgCountryWarCityTeamListResult& result) {
    for (const auto& team : result.team_list())
        side[team.city_id()].set(TeamKey(team.uid(), team.team()), copyOf(team));
    for (const auto& city : result.city_list()) dic__city_id__city_info.set(city.city_id(), copyOf(city));
}

// ---- Reply handlers ----------------------------------------------------------------------------------------------

void CountryWarProxy::OnLogin(const MsgCountryWarLoginResult& result) {
    // A season that has not begun goes to nearest_season_cfg and leaves the current config alone.
    // One that starts exactly now already counts as current.
    if (result.has_cfg() && result.cfg().start_time() > TimeUtil::now())
        nearest_season_cfg = copyOf(result.cfg());
    else
        set_season_cfg(result.has_cfg() ? copyOf(result.cfg()) : nullptr);
    if (g_preview_initialize) g_preview_initialize();
    storeStanding(result.has_info() ? &result.info() : nullptr);
    storeMessages(result.message_list());
    pk_maps.clear();
    for (const auto& pk : result.pk_list()) pk_maps.set(pk.pk_id(), withForceNames(pk));
    // A part missing from the login reply is passed as null, which these three handlers take as
    // "nothing to change", so they neither clear their records nor fire.
    OnUpdateOwnTeamList(result.has_team_result() ? &result.team_result() : nullptr);
    OnGetShopInfo(result.has_shop_info() ? &result.shop_info() : nullptr);
    OnGetTaskInfo(result.has_task_info() ? &result.task_info() : nullptr);
    // Fired after everything is stored. The earlier events already refreshed some dots from partly
    // filled state, and this one makes all three red dot methods run again on the complete data.
    fire(ObserverCode::COUNTRY_WAR_LOGIN);
}

void CountryWarProxy::OnSignup(const MsgCountryWarInfoResult& result) {
    // The update event fired in here makes the sign-up dot go out, since CanSignup is false once a
    // standing exists.
    storeStanding(result);
    fire(ObserverCode::COUNTRY_WAR_SIN_UP);
    toast("报名成功");
}

void CountryWarProxy::OnGetInfo(const MsgCountryWarInfoResult& result) { storeStanding(result); }

void CountryWarProxy::OnGetMaps(const MsgCountryWarMapsResult& result) {
    // The reply is a full snapshot, so whatever belonged to the previous map state is dropped
    // first.
    city_list.clear();
    dic__city_id__city_info.clear();
    dic_city_id_list_embattle_info.clear();
    attack_team.clear();
    defend_team.clear();

    // Pointers into the reply are sorted instead of copies of the messages; they are valid only
    // while result is left unchanged.
    std::vector<const MsgCountryWarCityInfo*> cities;
    for (const auto& city : result.city_list()) cities.push_back(&city);
    std::stable_sort(cities.begin(), cities.end(),
                     [](const auto* a, const auto* b) { return a->city_id() < b->city_id(); });
    for (const auto* city : cities) {
        // The list and the dictionary share this one object.
        auto record = copyOf(*city);
        if (dic__city_id__city_info.contains(city->city_id())) {
            // A city listed twice keeps one entry in both, the later record.
            for (auto& held : city_list)
                if (held->city_id() == city->city_id()) held = record;
        } else {
            city_list.push_back(record);
        }
        dic__city_id__city_info.set(city->city_id(), record);
    }

    for (const auto& embattle : result.embattle_list()) storeEmbattle(embattle);
    storeMessages(result.message_list());

    not_look_pk_report_queue.clear();
    // The queue is emptied on each map reply, but the list is kept when the reply brings no
    // battles, so the last batch of reports can still be shown.
    if (!result.pk_list().empty()) not_look_pk_report_list.clear();
    std::vector<CountryWarPKPtr> unseen;
    for (const auto& pk : result.pk_list()) unseen.push_back(withForceNames(pk));
    // Oldest first, so the queue is in the order in which the battles took place.
    stableSortBy(unseen, [](const CountryWarPKPtr& pk) { return pk->battle_time(); });
    for (const auto& pk : unseen) {
        not_look_pk_report_queue.push_back(pk);
        not_look_pk_report_list.push_back(pk);
    }

    // Has to follow the city loop, because the side depends on who holds the city. A team in a
    // city the reply did not list cannot be placed and is dropped.
    for (const auto& team : result.team_list()) {
        const CountryWarCityPtr* city = dic__city_id__city_info.find(team.city_id());
        if (!city) continue;
        // Teams in a city held by the player's own guild are defenders; in any other city, held or
        // not, they are attackers.
        auto& side = GuildUtils::IsGidMine((*city)->gid()) ? defend_team : attack_team;
        side[team.city_id()].set(TeamKey(team.uid(), team.team()), copyOf(team));
    }
    fire(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE);
}

void CountryWarProxy::OnGetCity(const MsgCountryWarCityResult& result) {
    if (result.has_city()) dic__city_id__city_info.set(result.city().city_id(), copyOf(result.city()));
}

void CountryWarProxy::OnUpdateOwnTeamList(const MsgCountryWarMemberTeamResult* result) {
    // A reply without member_info is ignored as a whole, including its team list, so the teams and
    // the member record are always replaced together.
    if (!result || !result->has_member_info()) return;
    team_list.clear();
    for (const auto& team : result->team_list()) team_list.push_back(copyOf(team));
    stableSortBy(team_list, [](const CountryWarTeamPtr& team) { return team->team(); });
    member_info = copyOf(result->member_info());
    fire(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE);
}

void CountryWarProxy::OnUnlockTeam(const MsgCountryWarMemberTeamResult& result) {
    OnUpdateOwnTeamList(&result);
    fire(ObserverCode::COUNTRY_WAR_UPDATE_MEMBER_INFO);
}

void CountryWarProxy::OnUpdateOneTeamCityId(int32_t city_id, int32_t team_no) {
    for (const auto& team : team_list) {
        if (team->team() != team_no) continue;
        // Changes the held record in place, so others sharing the pointer see the new city as
        // well.
        team->set_city_id(city_id);
        fire(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE);
    }
}

void CountryWarProxy::OnDeclare(const MsgCountryWarDeclareResult& result) {
    guild_info = result.has_guild() ? copyOf(result.guild()) : nullptr;
    if (result.has_embattle()) storeEmbattle(result.embattle());
    toast("success");
    fire(ObserverCode::COUNTRY_WAR_DECLARE);
}

void CountryWarProxy::OnUseGoods(const MsgCountryWarUseGoodsResult& result) {
    // The count is the new total and replaces the old one; it is not added to it.
    if (result.has_goods()) dic_goods.set(result.goods().goods_id(), result.goods().count());
    if (result.has_embattle()) storeEmbattle(result.embattle());
    // The guild record carries goods_free_use_record, so GetAlreadyUseCount includes this use as
    // soon as the events below are fired.
    guild_info = result.has_guild() ? copyOf(result.guild()) : nullptr;
    fire(ObserverCode::COUNTRY_WAR_GOODS_UPDATE, result);
    fire(ObserverCode::COUNTRY_WAR_EMBATTLE_INFO_UPDATE);
}

void CountryWarProxy::OnBuyGoods(const MsgCountryWarBuyGoodsResult& result) {
    if (result.has_goods()) dic_goods.set(result.goods().goods_id(), result.goods().count());
    fire(ObserverCode::COUNTRY_WAR_GOODS_UPDATE, result);
}

void CountryWarProxy::OnGetGoodsInfo(const MsgCountryWarGoodsListResult& result) {
    dic_goods.clear();
    for (const auto& goods : result.goods_list()) dic_goods.set(goods.goods_id(), goods.count());
}

void CountryWarProxy::OnUpdateAttackTeamList(const MsgCountryWarCityTeamListResult& result) {
    // The side is fixed by which handler was called, not worked out from the city's holder as in
    // OnGetMaps.
    storeCityTeams(attack_team, result);
    fire(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE, result.team_list());
}

void CountryWarProxy::OnUpdateDefendTeamList(const MsgCountryWarCityTeamListResult& result) {
    storeCityTeams(defend_team, result);
    fire(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE, result.team_list());
}

void CountryWarProxy::OnGetRank(const MsgCountryWarRankResult& result) {
    // Nothing is kept: the ranking exists only as the event's argument, so a listener that needs
    // it later has to hold on to it.
    fire(ObserverCode::COUNTRY_WAR_SCORE_RANK_UPDATE, result);
}

void CountryWarProxy::OnGetTop(const MsgCountryWarTopResult& result) {
    fire(ObserverCode::COUNTRY_WAR_HONOR_THRONE_INFO, result);
}

void CountryWarProxy::OnGetMapsPKList(const MsgCountryWarPKListResult& result) {
    pk_maps.clear();
    for (const auto& pk : result.pk_list()) pk_maps.set(pk.pk_id(), withForceNames(pk));
    fire(ObserverCode::COUNTRY_WAR_MAP_PK_LIST);
}

// These battles go straight to the listeners and leave pk_maps alone, so opening one city does not
// disturb the map-wide list. The reply is const, so the names are filled in on a new list.
void CountryWarProxy::OnGetCityPKList(const MsgCountryWarPKListResult& result) {
    google::protobuf::RepeatedPtrField<MsgCountryWarPKInfo> named;
    for (const auto& pk : result.pk_list()) *named.Add() = *withForceNames(pk);
    fire(ObserverCode::COUNTRY_WAR_CITY_PK_LIST, named);
}

void CountryWarProxy::OnGetMessage(const MsgCountryWarMessageResult& result) {
    storeMessages(result.message_list());
    fire(ObserverCode::COUNTRY_WAR_UPDATE_NEW_MESSAGE);
}

void CountryWarProxy::OnGetPKInfo(const MsgCountryWarPKResult& result) {
    if (result.has_pk()) pk_maps.insert(result.pk().pk_id(), copyOf(result.pk()));
}

void CountryWarProxy::OnGetPKRoundInfo(const MsgCountryWarPKRoundResult& result) {
    auto report = std::make_shared<MsgLobbyBattleReport>();
    if (!DecodeStoredReport(result.round().fight_data(), *report)) {
        // An expired report, or one that does not decode: nothing to replay.
        toast("BATTLE_REPORT_EXPIRE");
        return;
    }
    PvpBattleScreen replay;
    replay.attacker_name = _member_pk_attack_name;
    replay.defender_name = _member_pk_defend_name;
    replay.win = report->report().is_attack_win();
    replay.report = report;
    replay.result_type = FightResultType::COUNTRY_WAR_BATTLE;
    Tavrel::openScreen(replay);
}

void CountryWarProxy::OnClosePKPanel(const MsgResultCodeOnly&) {}

void CountryWarProxy::OnMobai(const MsgCountryWarMobaiResult& result) {
    // Stored before the event, which leads to CanMobai being read again.
    _mobai_time = result.mobai_time();
    fire(ObserverCode::COUNTRY_WAR_MOBAI);
}

void CountryWarProxy::OnGetShopInfo(const MsgCountryWarShopInfo* result) {
    if (!result) return;
    // readPairs only adds or overwrites, so without this an id missing from the new record would
    // keep its old count.
    shop_buy_record_maps.clear();
    readPairs(result->buy_record(), shop_buy_record_maps);
    fire(ObserverCode::COUNTRY_WAR_SHOP_INFO);
}

void CountryWarProxy::OnGetShopBuy(const MsgCountryWarShopInfo& result) {
    // The purchase reply is treated as the whole purchase record, not as one more item.
    OnGetShopInfo(&result);
    fire(ObserverCode::COUNTRY_WAR_SHOP_BUY);
}

// Shows at most one task per group: the one with the lowest id whose reward has not been taken. If
// tasks 1, 2 and 3 form a group and 1 has been received, 2 is shown; once all three are received,
// the group disappears.
void CountryWarProxy::OnGetTaskInfo(const MsgCountryWarTaskResult* result) {
    if (!result) return;
    task_main_list.clear();
    task_season_list.clear();

    // The table's rows by group, groups in the order of their first row.
    engine::OrderedMap<int32_t, std::vector<engine::Ptr<CountryWarTaskConfig>>> groups;
    for (const auto& [id, row] : CountryWarTaskConfig::ConfigMap()) groups[row->task_group].push_back(row.get());

    // A task the reply does not mention counts as not received.
    auto received = [result](int32_t task_id) {
        for (const auto& info : result->task_infos())
            if (info.task_id() == task_id)
                return info.state() == static_cast<int32_t>(ServerShared::TaskState::GET_REWARD);
        return false;
    };
    // Progress is sent per condition type, not per task, so several tasks can share one counter.
    // Season tasks read the season value and the others the overall one; a condition that is not
    // sent counts as 0.
    auto progress = [result](const CountryWarTaskConfig& row) -> int64_t {
        for (const auto& condition : result->task_conditions())
            if (condition.type() == row.task_condition)
                return row.task_type == static_cast<int32_t>(ServerShared::CountryWarTaskType::SEASON)
                           ? condition.value_season()
                           : condition.value_all();
        return 0;
    };

    for (auto& [group, rows] : groups) {
        // Table order is not relied on inside a group; the ids decide which task comes next.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->task_id < b->task_id; });
        for (const auto& row : rows) {
            if (received(row->task_id)) continue;
            const int64_t value = progress(*row);
            // Completion is worked out here from the numbers: a value of 10 against a task_value
            // of 10 is COMPLETE, 9 is NONE.
            const auto state =
                value >= row->task_value ? ServerShared::TaskState::COMPLETE : ServerShared::TaskState::NONE;
            auto& list = row->task_type == static_cast<int32_t>(ServerShared::CountryWarTaskType::SEASON)
                             ? task_season_list
                             : task_main_list;
            list.push_back(CountryWarTaskInfo::unpack(row, value, state));
            // Stops at the first task not yet received, so later ones in the group stay hidden.
            break;
        }
    }
    // Finished tasks come first, then lower ids: 2 unfinished with 3 and 5 finished gives 3, 5, 2.
    auto order = [](const CountryWarTaskInfo& a, const CountryWarTaskInfo& b) {
        const bool a_done = a.state == ServerShared::TaskState::COMPLETE;
        const bool b_done = b.state == ServerShared::TaskState::COMPLETE;
        if (a_done != b_done) return a_done;
        return a.task_id < b.task_id;
    };
    std::stable_sort(task_main_list.begin(), task_main_list.end(), order);
    std::stable_sort(task_season_list.begin(), task_season_list.end(), order);
    fire(ObserverCode::COUNTRY_WAR_TASK_INFO);
}

// A packet that cannot be read leaves text empty and the push is still handled, so listeners hear
// of the declaration either way.
void CountryWarProxy::_OnDeclarePacket(Tavrel::NetData& data) {
    std::string text;
    try {
        text = data.readString();
    } catch (const std::exception& e) {
        engine::log::warn("country war declare push cut short: {}", e.what());
    }
    OnDeclarePush(text);
}

// The content is decoded only to log a failure. The event carries no data and fires in every case,
// so listeners have to fetch the details themselves.
void CountryWarProxy::OnDeclarePush(const std::string& payload) {
    MsgResultCodeOnly notice;
    try {
        if (!payload.empty()) Tavrel::NetUtil::parseFromHttpStr(payload, notice);
    } catch (const std::exception& e) {
        engine::log::warn("country war declare push does not decode: {}", e.what());
    }
    fire(ObserverCode::COUNTRY_WAR_DECLARE_NOTIFY);
}
