#pragma once
// When each extra pack becomes due: a level or a campaign dungeon per pack, lower while on Wi-Fi, or from the
// first start. A table without a row for pack 4 gets one that is always due.

#include <vector>

#include "framework/assets/GameConfigManager.h"

namespace Tavrel {

struct ExtraPackTriggerConfigManager;

struct ExtraPackTriggerConfig : ConfigRow<ExtraPackTriggerConfig, ExtraPackTriggerConfigManager, int32_t> {
    int32_t id = 0;
    int32_t wifi_trigger_level = 0;
    int32_t focre_trigger_level = 0;
    int32_t wifi_trigger_dungeon_id = 0;
    int32_t focre_trigger_dungeon_id = 0;
    bool start_game_focre_downlaod = false;

    void FromRow(const DataRow& row) override;
    bool dueFor(int32_t level, int32_t dungeon, bool wifi) const;
};

struct ExtraPackTriggerConfigManager : GameConfigManager<int32_t, ExtraPackTriggerConfig> {
    static constexpr int32_t kAlwaysDuePack = 4;
    ExtraPackTriggerConfigManager() : GameConfigManager("cfg/cfg_extra_pack_trigger") {}
    static ExtraPackTriggerConfigManager& getInstance() {
        return ConfigSingleton<ExtraPackTriggerConfigManager>::Instance();
    }

    // The table's rows in order, then the added pack-4 row when the table has none.
    std::vector<const ExtraPackTriggerConfig*> rows();
    const ExtraPackTriggerConfig* row(int32_t id);

  protected:
    void OnConfigAllLoaded() override;

  private:
    std::unique_ptr<ExtraPackTriggerConfig> added_;
};

}  // namespace Tavrel

extern template class Tavrel::ConfigSingleton<Tavrel::ExtraPackTriggerConfigManager>;
