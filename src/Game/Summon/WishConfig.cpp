/*
 * Reads the wish tables and works out each item's chance in two passes. OnConfigLoaded groups a
 * row under its place and adds its weight to the place's total; OnConfigAllLoaded then writes the
 * rate texts, which need finished totals. getInstance loads the table before returning the
 * manager, so rowsOf has groups to search.
 */
#include "Game/Summon/WishConfig.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

namespace {
constexpr double kPercent = 100.0;
}

void WishConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, wish_place_id, quality_level, up_rate, _name, icon, spine);
}

void WishWeightConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, cfg_id, place, thing, weight); }

WishWeightConfigManager& WishWeightConfigManager::getInstance() {
    auto& manager = WishWeightConfig::getManager();
    manager.Load();
    return manager;
}

const std::vector<WishWeightConfig*>& WishWeightConfigManager::rowsOf(int place_id) const {
    // Static, so that the reference returned for an unknown place stays valid after the call.
    static const std::vector<WishWeightConfig*> none;
    for (const auto& [place, rows] : dic__place_id__lst_config)
        if (place == place_id) return rows;
    return none;
}

void WishWeightConfigManager::OnConfigLoaded(const int&, WishWeightConfig& config) {
    auto found = std::find_if(dic__place_id__lst_config.begin(), dic__place_id__lst_config.end(),
                              [&](const auto& entry) { return entry.first == config.place; });
    if (found == dic__place_id__lst_config.end()) {
        dic__place_id__lst_config.push_back({config.place, {}});
        found = std::prev(dic__place_id__lst_config.end());
    }
    found->second.push_back(&config);
    _dic__place_id__weight_all[config.place] += config.weight;
}

void WishWeightConfigManager::OnConfigAllLoaded() {
    for (auto& [place, rows] : dic__place_id__lst_config)
        for (auto* row : rows) row->str_rate = wishRateText(row->weight, _dic__place_id__weight_all[place]);
}

std::string wishRateText(int weight, int weight_all) {
    // kPercent is a double, which keeps the division from truncating: weight 1 of 3 gives 33.333.
    // The zero check avoids dividing by an empty total.
    double rate = weight_all == 0 ? 0.0 : weight * kPercent / weight_all;
    return fmt::format("{:.3f}%", rate);
}

template class Tavrel::ConfigSingleton<WishConfigManager>;
template class Tavrel::ConfigSingleton<WishWeightConfigManager>;
