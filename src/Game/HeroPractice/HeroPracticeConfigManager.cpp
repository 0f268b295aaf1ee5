/*
 * Sorts the configuration reply into lists by season and answers lookups by first working out
 * which season the clock is in. UnpackConfigs refills the lists, finds the remembered wish again
 * and only then tells the observers. The lookups hand out copies, so a result stays usable after
 * the next reply replaces the lists. The open checks build on each other: one row, then the list
 * of open rows, then the whole practice. Until a reply has come the lists are empty and the
 * practice counts as closed.
 */
#include "Game/HeroPractice/HeroPracticeConfigManager.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"

namespace {

// Rows keep the order of the reply within their season: seasons 3, 4, 3 give two rows under 3 and
// one under 4. A season without rows gets no entry at all, which is why lookups test for a missing
// key.
template <class T>
void appendBySeason(std::map<int32_t, std::vector<T>>& by_season, const google::protobuf::RepeatedPtrField<T>& rows) {
    for (const auto& row : rows) by_season[row.season()].push_back(row);
}

}  // namespace

HeroPracticeConfigManager& HeroPracticeConfigManager::getInstance() {
    return engine::instanceUntilStartOver<HeroPracticeConfigManager>([] { return new HeroPracticeConfigManager; });
}

void HeroPracticeConfigManager::UnpackConfigs(const ProtoMessage::MsgActivityHeroPracticeConfigResult& result) {
    // The lists are appended to below, so a second reply would double every row if they were not
    // emptied first.
    _dic_season__global_config = {};
    _dic_season__lst_act_config.clear();
    _dic_season__lst_awake_config.clear();
    _dic_season__lst_summon_count_conifg.clear();
    _dic_season__lst_limit_time_summon_config.clear();
    _dic_season__lst_gift_config.clear();
    _dic_season__lst_reward_config.clear();
    for (const auto& global : result.config_global()) _dic_season__global_config.set(global.season(), global);
    appendBySeason(_dic_season__lst_limit_time_summon_config, result.config_limit_time_summon());
    appendBySeason(_dic_season__lst_act_config, result.config_activity());
    appendBySeason(_dic_season__lst_awake_config, result.config_awake());
    appendBySeason(_dic_season__lst_summon_count_conifg, result.config_summon_count());
    appendBySeason(_dic_season__lst_gift_config, result.config_gift());
    appendBySeason(_dic_season__lst_reward_config, result.config_challenge_boss_reward());

    const int stored = Tavrel::LocalData::getInstance().getInt(kWishKey);
    // CurrentSeason reads the global configs, so this search has to come after they are filled.
    auto wishes = _dic_season__lst_limit_time_summon_config.find(CurrentSeason());
    if (wishes != _dic_season__lst_limit_time_summon_config.end()) {
        // Dropped only when the season has wishes to choose from. Otherwise the old wish stays,
        // and CurrentLimitTimeSummonConfig passes over it because its season differs.
        _now_summon_config.reset();
        for (const auto& wish : wishes->second)
            if (wish.summon_place_id() == stored) {
                _now_summon_config = wish;
                break;
            }
    }
    auto& practice = HeroPracticeProxy::getInstance();
    // Both marks are cleared before the observers run, so a red dot worked out during the update
    // already counts the new offers as unseen.
    practice.limit_time_summon_tab_reddot_has_show = false;
    practice.gift_tab_reddot_has_show = false;
    Observer::getInstance().update(ObserverCode::HERO_PRACTICE_GET_CONFIG);
}

int32_t HeroPracticeConfigManager::CurrentSeason() const {
    const int32_t now = Tavrel::TimeUtil::now();
    for (const auto& [season, global] : _dic_season__global_config)
        if (global.open_time() <= now && now <= global.end_time()) return season;
    // No season is running; the lookups then search for -1 and come back empty.
    return -1;
}

std::optional<HeroPracticeConfigManager::GlobalConfig> HeroPracticeConfigManager::CurrentGlobalConfig() const {
    const GlobalConfig* found = _dic_season__global_config.find(CurrentSeason());
    if (!found) return std::nullopt;
    return *found;
}

std::vector<HeroPracticeConfigManager::ActConfig> HeroPracticeConfigManager::CurrentLstActConfig() {
    auto found = _dic_season__lst_act_config.find(CurrentSeason());
    if (found == _dic_season__lst_act_config.end()) return {};
    // Sorts the stored list itself, which is why this method is not const. Rows with equal sort_id
    // may end up in either order.
    std::sort(found->second.begin(), found->second.end(),
              [](const ActConfig& a, const ActConfig& b) { return a.sort_id() < b.sort_id(); });
    return found->second;
}

std::optional<HeroPracticeConfigManager::WishConfig> HeroPracticeConfigManager::CurrentLimitTimeSummonConfig() const {
    // Read once, so that the check and the search below agree even if the clock crosses a season
    // boundary in between.
    const int32_t season = CurrentSeason();
    // A wish confirmed in an earlier season names a place that has closed since.
    if (_now_summon_config && _now_summon_config->season() == season) return _now_summon_config;
    auto wishes = _dic_season__lst_limit_time_summon_config.find(season);
    if (wishes == _dic_season__lst_limit_time_summon_config.end() || wishes->second.empty()) return std::nullopt;
    // Reached when no wish is remembered for this season, for instance after the season changed
    // without a new reply. With places 11 and 12, a stored 12 picks the second and a stored 30
    // falls through to the first.
    const int stored = Tavrel::LocalData::getInstance().getInt(kWishKey);
    for (const auto& wish : wishes->second)
        if (wish.summon_place_id() == stored) return wish;
    return wishes->second.front();
}

void HeroPracticeConfigManager::SetNowSummonConfig(const WishConfig& wish) {
    _now_summon_config = wish;
    // Only the place id is stored; UnpackConfigs turns it back into a full row.
    Tavrel::LocalData::getInstance().setInt(kWishKey, wish.summon_place_id());
}

std::optional<HeroPracticeConfigManager::ActConfig> HeroPracticeConfigManager::GetOneActivityConfig(
    HeroPracticeActivityType type) {
    for (auto& config : CurrentLstActConfig())
        if (config.activity_type() == static_cast<int32_t>(type)) return config;
    return std::nullopt;
}

bool HeroPracticeConfigManager::IsFunctionOpen(HeroPracticeActivityType type) {
    namespace F = ServerShared::FunctionName;
    using T = HeroPracticeActivityType;
    switch (type) {
        case T::AWAKE_TASK:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_AWAKE_TASK);
        case T::SUMMON_COUNT_TASK:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_SUMMON_COUNT_TASK);
        case T::LIMIT_TIME_SUMMON:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_LIMIT_TIME_SUMMON);
        case T::GIFT:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_GIFT);
        case T::CHALLENGE_BOSS:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_CHALLENGE_BOSS);
        // Besides its switch this one needs stages for the season's hero, so it is closed when no
        // season runs.
        case T::PLAY_HERO_LEGAND:
            return Utils::CheckFunctionOpen(F::HERO_PRACTICE_HERO_LEGEND) &&
                   HeroPracticeProxy::getInstance().GetCurrentHeroDicConfig() != nullptr;
        // Activity types come from the server as plain numbers; one not handled here counts as
        // closed.
        default:
            return false;
    }
}

bool HeroPracticeConfigManager::IsActivityOpen(const ActConfig& config) const {
    const int32_t now = Tavrel::TimeUtil::now();
    // With times 100 and 200 the row is open from 101 to 199.
    return config.is_open() && config.open_time() < now && now < config.end_time() &&
           IsFunctionOpen(static_cast<HeroPracticeActivityType>(config.activity_type()));
}

// Judges only the first row of the type by sort_id, while GetAllActiveActivityList tests each row
// by itself.
bool HeroPracticeConfigManager::IsActivityOpen(HeroPracticeActivityType type) {
    auto config = GetOneActivityConfig(type);
    return config && IsActivityOpen(*config);
}

std::vector<HeroPracticeConfigManager::ActConfig> HeroPracticeConfigManager::GetAllActiveActivityList() {
    std::vector<ActConfig> open;
    for (auto& config : CurrentLstActConfig())
        if (IsActivityOpen(config)) open.push_back(config);
    return open;
}

bool HeroPracticeConfigManager::CheckActivityOpen() {
    if (!Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_PRACTICE),
                                          ServerShared::FunctionName::HERO_PRACTICE))
        return false;
    return CurrentGlobalConfig().has_value() && !GetAllActiveActivityList().empty();
}

std::string HeroPracticeConfigManager::CanGetReward(int32_t rank) const {
    // Both ends of a range count. With ranges 1 to 1 and 2 to 10, rank 2 gets the second reward
    // and rank 11 an empty string.
    for (const auto& row : current(_dic_season__lst_reward_config))
        if (row.rank_min() <= rank && row.rank_max() >= rank) return row.reward();
    return {};
}
