#pragma once
// The get-stronger tables: per player level the score thresholds of the eleven categories (ascending, at most
// four: reaching none is D, all four S), and per category its name, the link of its "go" button, its level gate
// and its place in the list.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// The levels a score reaches; a smaller number is better.
enum class StrongerLevel : int32_t { NONE = 0, S = 1, A = 2, B = 3, C = 4, D = 5 };
// The level's name, as asset and effect names use it ("S" to "D"); "NONE" for any other value.
const char* strongerLevelName(int32_t level);

// The categories, the keys of the info table.
enum class StrongerType : int32_t {
    NONE = 0,
    FIGHT_POWER = 1,
    HERO_AWAKE = 2,
    HERO_TRAIN = 3,
    HERO_UP = 4,
    ARMOR_WEAR = 5,
    ARMOR_STRENGTHEN = 6,
    GEM_WEAR = 7,
    GOD_ARMOR_WEAR = 8,
    GOD_ARMOR_DEVOUR = 9,
    HERO_COLLECT = 10,
    HERO_LEVEL = 11,
};

struct StrongerGrowUpConfigManager;
struct StrongerGrowUpConfig : Tavrel::ConfigRow<StrongerGrowUpConfig, StrongerGrowUpConfigManager, int32_t> {
    static constexpr int kCategories = 11;
    int32_t id = 0;  // the player level
    std::vector<int32_t> score_arr[kCategories];

    // The thresholds of a category (1 to 11); empty for any other.
    const std::vector<int32_t>& thresholds(int32_t category) const;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct StrongerGrowUpConfigManager : Tavrel::GameConfigManager<int32_t, StrongerGrowUpConfig> {
    StrongerGrowUpConfigManager() : GameConfigManager("cfg/stronger/cfg_stronger_grow_up") {}
    static StrongerGrowUpConfigManager& getInstance() { return StrongerGrowUpConfig::getManager(); }
    static StrongerGrowUpConfigManager& Instance() { return getInstance(); }
};

struct StrongerInfoConfigManager;
struct StrongerInfoConfig : Tavrel::ConfigRow<StrongerInfoConfig, StrongerInfoConfigManager, int32_t> {
    int32_t id = 0;  // the category
    std::string link;
    int32_t unlock_id = 0;
    int32_t sort_id = 0;

    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct StrongerInfoConfigManager : Tavrel::GameConfigManager<int32_t, StrongerInfoConfig> {
    StrongerInfoConfigManager() : GameConfigManager("cfg/stronger/cfg_stronger_info") {}
    static StrongerInfoConfigManager& getInstance() { return StrongerInfoConfig::getManager(); }
    static StrongerInfoConfigManager& Instance() { return getInstance(); }
};

extern template class Tavrel::ConfigSingleton<StrongerGrowUpConfigManager>;
extern template class Tavrel::ConfigSingleton<StrongerInfoConfigManager>;
