#include "update/ExtraPackTriggerConfig.h"

namespace Tavrel {

void ExtraPackTriggerConfig::FromRow(const DataRow& row) {
    row.read(0, id, wifi_trigger_level, focre_trigger_level, wifi_trigger_dungeon_id, focre_trigger_dungeon_id,
             start_game_focre_downlaod);
}

bool ExtraPackTriggerConfig::dueFor(int32_t level, int32_t dungeon, bool wifi) const {
    if (start_game_focre_downlaod) return true;
    int32_t levelAt = wifi ? wifi_trigger_level : focre_trigger_level;
    int32_t dungeonAt = wifi ? wifi_trigger_dungeon_id : focre_trigger_dungeon_id;
    return level >= levelAt || dungeon >= dungeonAt;
}

void ExtraPackTriggerConfigManager::OnConfigAllLoaded() {
    if (GetConfig(kAlwaysDuePack)) return;
    added_ = std::make_unique<ExtraPackTriggerConfig>();
    added_->id = kAlwaysDuePack;
    added_->start_game_focre_downlaod = true;
}

std::vector<const ExtraPackTriggerConfig*> ExtraPackTriggerConfigManager::rows() {
    Load();
    std::vector<const ExtraPackTriggerConfig*> out;
    for (auto& [id, row] : ConfigMap()) out.push_back(row.get());
    if (added_) out.push_back(added_.get());
    return out;
}

const ExtraPackTriggerConfig* ExtraPackTriggerConfigManager::row(int32_t id) {
    for (auto* r : rows())
        if (r->id == id) return r;
    return nullptr;
}

}  // namespace Tavrel

template class Tavrel::ConfigSingleton<Tavrel::ExtraPackTriggerConfigManager>;
