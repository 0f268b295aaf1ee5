/*
 * Reads the rows of the two get-stronger tables and answers lookups by level or category, where a
 * number out of range gets "NONE" or an empty list.
 */
#include "Game/HeroGrowth/StrongerConfigs.h"

#include "framework/assets/DataTable.h"

const char* strongerLevelName(int32_t level) {
    constexpr const char* names[] = {"NONE", "S", "A", "B", "C", "D"};
    return level >= 0 && level < static_cast<int32_t>(std::size(names)) ? names[level] : names[0];
}

const std::vector<int32_t>& StrongerGrowUpConfig::thresholds(int32_t category) const {
    static const std::vector<int32_t> none;
    // Category 1 reads score_arr[0] and category 11 score_arr[10]; the static empty vector gives
    // the others a reference that outlives the call.
    return category >= 1 && category <= kCategories ? score_arr[category - 1] : none;
}

void StrongerGrowUpConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, score_arr[0], score_arr[1], score_arr[2], score_arr[3], score_arr[4], score_arr[5], score_arr[6],
             score_arr[7], score_arr[8], score_arr[9], score_arr[10]);
}

void StrongerInfoConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, _name, link, unlock_id, sort_id); }

template class Tavrel::ConfigSingleton<StrongerGrowUpConfigManager>;
template class Tavrel::ConfigSingleton<StrongerInfoConfigManager>;
