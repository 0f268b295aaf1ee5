/*
 * Finds a hero's training tier from its lowest and highest values, using maxima gathered while the
 * rows load.
 */
#include "Game/HeroGrowth/HeroTrainConfigs.h"

#include <algorithm>

void HeroTrainTypeConfigManager::OnConfigLoaded(const int32_t&, HeroTrainTypeConfig& row) {
    type_max = std::max(type_max, row.type);
    train_value_max = std::max(train_value_max, row.train_max);
}

engine::Ptr<HeroTrainTypeConfig> HeroTrainTypeConfigManager::GetTrainConfig(int32_t lowest, int32_t highest) {
    // Must come before the loop, whose bound type_max is filled by loading.
    Load();
    engine::Ptr<HeroTrainTypeConfig> last;
    for (int32_t type = 1; type <= type_max; ++type) {
        engine::Ptr<HeroTrainTypeConfig> row = GetConfig(type);
        if (!row) continue;
        last = row;
        // With caps 100 and 200, four values of 100 stay in the first tier, but 100 and 120 give
        // the second.
        if (lowest == highest && lowest == row->train_max) return row;
        if (row->train_max > lowest) return row;
    }
    return last;
}

template class Tavrel::ConfigSingleton<HeroTrainTypeConfigManager>;
template class Tavrel::ConfigSingleton<HeroTrainConfigManager>;
