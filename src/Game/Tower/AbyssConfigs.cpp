/*
 * Looks up rows of the abyss tables and derives the text and number shown from them. The static
 * Get functions go through loadedAbyssTable, so the table is loaded before it is searched. Enemy
 * rows are also indexed by series and level while they load, which lets their lookup fall back to
 * a last row.
 */
#include "Game/Tower/AbyssConfigs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Game/Hero/HeroAttributes.h"

engine::Ptr<AbyssDifficultyConfig> AbyssDifficultyConfig::Get(int32_t difficulty) {
    return loadedAbyssTable<AbyssDifficultyConfig>().GetConfig(difficulty);
}

engine::Ptr<AbyssStepConfig> AbyssStepConfig::Get(int32_t step) {
    return loadedAbyssTable<AbyssStepConfig>().GetConfig(step);
}

engine::Ptr<AbyssHalidomsConfig> AbyssHalidomsConfig::Get(int32_t id) {
    return loadedAbyssTable<AbyssHalidomsConfig>().GetConfig(id);
}

engine::Ptr<AbyssShopForBranchConfig> AbyssShopForBranchConfig::Get(int32_t id) {
    return loadedAbyssTable<AbyssShopForBranchConfig>().GetConfig(id);
}

// Index 0 holds the common series and 1 the boss series. The maps keep plain pointers, so the rows
// must stay in place as long as the manager uses them.
void AbyssNpcConfigManager::OnConfigLoaded(const int32_t&, AbyssNpcConfig& row) {
    const int series = row.boss ? 1 : 0;
    if (!_series[series].emplace(row.level, &row).second)
        throw std::runtime_error("cfg_abyss_npc: level " + std::to_string(row.level) + " twice in one series");
    // This follows load order, not the highest level: rows loaded as 1, 3, 2 leave level 2 here.
    _last[series] = &row;
}

engine::Ptr<AbyssNpcConfig> AbyssNpcConfigManager::GetConfig(bool boss, int32_t level) {
    Load();
    const int series = boss ? 1 : 0;
    auto found = _series[series].find(level);
    // A gap or a level below the first also gets the last row; an empty series gives null.
    return found != _series[series].end() ? found->second : _last[series];
}

std::string AbyssHalidomsConfig::FormatDesc(int32_t level) {
    std::string shown;
    // Levels count from 1, so level 1 reads value[0]. Outside the range the text stays empty and
    // "[n]" is simply removed.
    if (level >= 1 && level <= static_cast<int32_t>(value.size())) {
        const int32_t v = value[static_cast<std::size_t>(level - 1)];
        shown = is_special_attr ? AttributeShow::GetAttrSpecialValueShow(attr, v)
                                : AttributeShow::GetAttrFightValueShow(attr, v);
    }
    std::string text = desc();
    // The search resumes behind the inserted text, so a value that itself held "[n]" could not
    // loop forever.
    for (std::size_t at = text.find("[n]"); at != std::string::npos; at = text.find("[n]", at + shown.size()))
        text.replace(at, 3, shown);
    return text;
}

// For example, 1.5 * 101 * 1.5 is 227.25 and gives 227.
int64_t AbyssShownFightPower(float difficulty_factor, int64_t base_power, float step_factor) {
    const float power = difficulty_factor * static_cast<float>(base_power) * step_factor;
    // A float at or past 2^63 does not fit; converting it would be undefined.
    constexpr float kLimit = 9223372036854775808.0f;
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(power)) return 0;
    if (power >= kLimit) return std::numeric_limits<int64_t>::max();
    if (power <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(power);
}

template class Tavrel::ConfigSingleton<AbyssDifficultyConfigManager>;
template class Tavrel::ConfigSingleton<AbyssStepConfigManager>;
template class Tavrel::ConfigSingleton<AbyssNpcConfigManager>;
template class Tavrel::ConfigSingleton<AbyssHalidomsConfigManager>;
template class Tavrel::ConfigSingleton<AbyssShopForBranchConfigManager>;
