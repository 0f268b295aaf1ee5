#pragma once
// The adventure tables: each adventure's name, and for each kind of slot and star grade the duration, the hero
// conditions and the rewards. The star row of a slot is keyed by type x 100 + star.
//
//   auto row = AdventureStarConfig::GetStarConfig(AdventureType::DAILY, 4);   // the row keyed 104, or null

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// The kinds of adventure slot; shared with the server.
enum class AdventureType : int32_t { DAILY = 1, SPECIAL = 2 };

struct AdventureConfigManager;

struct AdventureConfig : Tavrel::ConfigRow<AdventureConfig, AdventureConfigManager, int32_t> {
    int32_t adventure_id = 0;

    // Localised on first read.
    const std::string& name() { return _name.get(); }
    static AdventureConfigManager& Manager() { return getManager(); }

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct AdventureConfigManager : Tavrel::GameConfigManager<int32_t, AdventureConfig> {
    AdventureConfigManager() : GameConfigManager("cfg/adventure/cfg_adventure") {}
    static AdventureConfigManager& getInstance() { return AdventureConfig::getManager(); }
};

struct AdventureStarConfigManager;

struct AdventureStarConfig : Tavrel::ConfigRow<AdventureStarConfig, AdventureStarConfigManager, int32_t> {
    int32_t cfg_id = 0;  // type x 100 + star
    int32_t type = 0;
    int32_t star = 0;
    int32_t weight = 0;
    int32_t refresh_add_weight = 0;
    int32_t cost_time = 0;       // seconds the adventure runs
    int32_t disappear_time = 0;  // seconds a special offer stays
    int32_t con_awake = 0;
    int32_t con_star = 0;
    int32_t con_job = 0;  // a JobType; 0 or less: any
    int32_t con_state = 0;
    std::string rewards;  // "type:id:count|..."
    int32_t extern_percent = 0;
    std::string extern_rewards;
    int32_t ad_rate = 0;

    static engine::Ptr<AdventureStarConfig> GetStarConfig(AdventureType type, int32_t star) {
        return GetStarConfig(static_cast<int32_t>(type), star);
    }
    static engine::Ptr<AdventureStarConfig> GetStarConfig(int32_t type, int32_t star) { return Get(star + type * 100); }
    static AdventureStarConfigManager& Manager() { return getManager(); }

    void FromRow(const Tavrel::DataRow& row) override;
};

struct AdventureStarConfigManager : Tavrel::GameConfigManager<int32_t, AdventureStarConfig> {
    AdventureStarConfigManager() : GameConfigManager("cfg/adventure/cfg_adventure_star") {}
    static AdventureStarConfigManager& getInstance() { return AdventureStarConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<AdventureConfigManager>;
extern template class Tavrel::ConfigSingleton<AdventureStarConfigManager>;
