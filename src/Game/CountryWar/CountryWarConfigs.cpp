/*
 * Fills the country war's tables from their rows and adds the little logic that goes with them.
 * Each FromRow lists its fields in column order, starting at column 0. The city table takes a
 * second step: once it has loaded, its manager parses every condition text into two parallel
 * lists, which AttackCondition2Lang turns into player text. A static registration also lets
 * replays look up the force's defenders in the NPC table. The explicit instantiations at the end
 * provide the singletons that the header declares extern.
 */
#include "Game/CountryWar/CountryWarConfigs.h"

#include <string_view>

#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/EntityInfo.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/ui/text/Lang.h"

namespace {

// Returns one part more than there are separators, empty ones included: "2:3|3:1" at '|' gives
// "2:3" and "3:1", and an empty text gives one empty part. The parts are views into the text, so
// it must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        // After a trailing separator this equals the text's length, which substr still accepts:
        // "2:" at ':' gives "2" and an empty part.
        from = at + 1;
    }
}

// The limits passed are those of int32_t, so that the narrowing cast fits; text that yields no
// number comes back as nullopt.
std::optional<int32_t> int32Of(std::string_view text) {
    auto value = Tavrel::CsvNumbers::parseInteger(text, INT32_MIN, INT32_MAX);
    return value ? std::optional<int32_t>(static_cast<int32_t>(*value)) : std::nullopt;
}

// A replay names the force's defenders by their NPC row: name, profession, portrait and figure, looked up anew
// on every call.
class CountryWarNpcEntityInfo : public EntityInfo {
  public:
    // An id without a row gives an empty name, and the other getters likewise fall back to an
    // empty text or 0, so a replay does not depend on the row being there.
    std::string getName() override {
        auto row = CountryWarNpcConfig::Get(getCfgId());
        return row ? row->name() : std::string{};
    }
    int32_t getJob() override {
        auto row = CountryWarNpcConfig::Get(getCfgId());
        return row ? row->job : 0;
    }
    std::string getAvatarPath() override {
        auto row = CountryWarNpcConfig::Get(getCfgId());
        return row ? row->avatar_path : std::string{};
    }
    std::string getSpineName() override {
        auto row = CountryWarNpcConfig::Get(getCfgId());
        return row ? row->spine_name : std::string{};
    }
};

// Runs for its side effect; the returned true only gives the constant a value. The factory makes a
// new object per call, owned by whoever receives it.
const bool kNpcRole = [] {
    EntityInfoFactory::registerNpcRole(static_cast<int32_t>(ServerShared::NpcRole::COUNTRY_WAR),
                                       [] { return std::make_unique<CountryWarNpcEntityInfo>(); });
    return true;
}();

}  // namespace

void CountryWarMapsConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, maps_id, _name, _force_name); }

void CountryWarCityConfig::FromRow(const Tavrel::DataRow& row) {
    // The two attack_city lists are not columns and stay empty here; OnConfigAllLoaded fills them
    // from attack_condition.
    row.read(0, city_id, maps_id, _name, level, type, score, attack_condition, npc_group_ids, connect_city_ids, capture,
             team_count_limit, in_random_pve, in_random_pvp, logo);
}

std::string CountryWarCityConfig::AttackCondition2Lang() const {
    std::string pieces;
    // Checking both sizes keeps the index valid in either list. The count is passed before the
    // level, the reverse of the table's text: "2:3" fills the format with 3, then 2. Without any
    // pair the outer text is built around an empty string.
    for (std::size_t i = 0; i < attack_city_level_need.size() && i < attack_city_count_need.size(); ++i)
        pieces += Lang::format("COUNTRY_WAR_DESC_1", std::to_string(attack_city_count_need[i]),
                               std::to_string(attack_city_level_need[i]));
    return Lang::format("COUNTRY_WAR_DESC_2", pieces);
}

void CountryWarCityConfig::ParseAttackCondition(std::string_view text, std::vector<int32_t>& levels,
                                                std::vector<int32_t>& counts) {
    // "2:3|3:1" asks for three level-2 cities and one level-3 city. A pair that does not read as two numbers is
    // skipped; the pairs after it still count, and parts after the second are ignored.
    if (text.empty()) return;
    // Pairs are appended and the lists are not cleared, so parsing into the same lists twice would
    // double the condition.
    for (std::string_view pair : splitAt(text, '|')) {
        auto parts = splitAt(pair, ':');
        if (parts.size() < 2) continue;
        auto level = int32Of(parts[0]);
        auto count = int32Of(parts[1]);
        // Both numbers are checked before either is pushed, which keeps entry i of one list
        // matched to entry i of the other: "x:3|3:1" leaves just level 3 with count 1.
        if (!level || !count) continue;
        levels.push_back(*level);
        counts.push_back(*count);
    }
}

void CountryWarCityConfigManager::OnConfigAllLoaded() {
    for (auto& [id, city] : ConfigMap())
        CountryWarCityConfig::ParseAttackCondition(city->attack_condition, city->attack_city_level_need,
                                                   city->attack_city_count_need);
}

void CountryWarCityLevelConfig::FromRow(const Tavrel::DataRow& row) {
    // All six columns are strings, so two swapped arguments would still compile and pay out the
    // wrong rewards. The order is lost, won, held, first for PvP and then for PvE.
    row.read(0, level, pvp_attack_los_reward_str, pvp_attack_win_reward_str, pvp_capture_reward_str,
             pve_attack_los_reward_str, pve_attack_win_reward_str, pve_capture_reward_str);
}

void CountryWarNpcConfig::FromRow(const Tavrel::DataRow& row) {
    // Nearly all of these are int32_t, so a column added or moved in the table must be matched
    // here by hand; the compiler will not notice a shift.
    row.read(0, npc_id, _name, avatar_path, spine_name, role, quality, star, job, level, skill_id_list, fight_value,
             max_hp, min_attack, max_attack, defend, defend_ignore_level, physc_def, magic_def, hit, dehit, crit,
             decrit, damage_add, damage_minus, crit_damage_add, drain_hp, defend_ignore, physc_def_ignore,
             magic_def_ignore, debuff_resist, hp_recover, bounce_rate, speed);
}

void CountryWarNpcGroupConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, group_id, _name, city_id, level, npc_ids);
}

void CountryWarCommonConfig::FromRow(const Tavrel::DataRow& row) {
    // There is no key column: the first cell is already a constant.
    row.read(0, normal_team_count, max_team_count, declared_count_max, npc_counterattack_max_count,
             fight_round_interval_seconds, npc_counterattack_city_capture_count, mobai_reward);
}

void CountryWarGoodsConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, goods_id, _name, particle_up_name, particle_down_name, _desc, free_count, money_type, money, weight,
             attr_buff_value, attr_buff_per);
}

void CountryWarShopConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, thing_des, cost, limit); }

void CountryWarTaskConfig::FromRow(const Tavrel::DataRow& row) {
    // The name is read between reward and content, although the struct declares it last; the
    // table's order counts, not the declaration's.
    row.read(0, task_id, task_type, task_group, task_index, task_id_before, task_condition, task_value, reward, _name,
             content);
}

void CountryWarTeamUnlockConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, team_count, money_type, money); }

// Any position other than 2 or 1, including 0 and negative values, gets the member column. The
// result refers to this row's own string, so it must not outlive the row.
const std::string& CountryWarRankRewardConfig::rewardFor(int32_t postion) const {
    if (postion == 2) return president_reward_str;
    if (postion == 1) return vice_president_reward_str;
    return member_reward_str;
}

void CountryWarRankRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, president_reward_str, vice_president_reward_str, member_reward_str);
}

void CountryWarSeasonDisplayRewardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, season_id, pve_reward, pvp_reward);
}

void CountryWarCommonThingShowConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, thing); }

// These definitions answer the extern template lines in the header, which stop other sources from
// instantiating the singletons themselves. A new table needs a line in both places; with only the
// extern one, its users fail to link.
template class Tavrel::ConfigSingleton<CountryWarMapsConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarCityConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarCityLevelConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarNpcConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarNpcGroupConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarCommonConfig>;
template class Tavrel::ConfigSingleton<CountryWarGoodsConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarShopConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarTaskConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarTeamUnlockConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarRankRewardConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarCommonThingShowConfigManager>;
template class Tavrel::ConfigSingleton<CountryWarSeasonDisplayRewardConfigManager>;
