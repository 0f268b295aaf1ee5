#pragma once
// The dress tables: the dresses themselves ("cfg/armor/cfg_dress"), the set bonuses of dress groups
// ("cfg/armor/cfg_dress_group") and the running experience totals per level and quality
// ("cfg/armor/cfg_dress_level"). Display and preview data only: the server applies bonuses and levels.
//
//   if (auto row = DressConfig::Get(cfg_id)) name = row->name();
//   int32_t total = DressLevelConfig::Get(level + 1)->exp_need[quality];

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct DressConfigManager;
struct DressGroupConfigManager;
struct DressLevelConfigManager;

// One dress kind: its set, part, quality, the experience it gives when fed, and its one or two bonuses per level.
// The second bonus exists when attr_type_type2 is 1 or more.
struct DressConfig : Tavrel::ConfigRow<DressConfig, DressConfigManager, int32_t> {
    int32_t id = 0, group = 0, part = 0, quality = 0, exp_base = 0;
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;
    int32_t attr_type_type2 = 0, attr_type2 = 0, attr_value2 = 0;
    std::string icon_path;

    const std::string& name() const { return _name.get(); }
    const std::string& desc() const { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _desc;
};

struct DressConfigManager : Tavrel::GameConfigManager<int32_t, DressConfig> {
    DressConfigManager() : GameConfigManager("cfg/armor/cfg_dress") {}
};

// One set bonus step: wearing count dresses of the group gives the attribute (not scaled by level).
struct DressGroupConfig : Tavrel::ConfigRow<DressGroupConfig, DressGroupConfigManager, int32_t> {
    int32_t index = 0, group = 0, count = 0;
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;

    void FromRow(const Tavrel::DataRow& row) override;
};

struct DressGroupConfigManager : Tavrel::GameConfigManager<int32_t, DressGroupConfig> {
    DressGroupConfigManager() : GameConfigManager("cfg/armor/cfg_dress_group") {}
};

// The running experience total that reaches `level`, indexed by the quality value itself: slots 0 and 1 stay 0,
// slots 2 to 5 are green to orange. The highest level in the table is the highest dress level.
struct DressLevelConfig : Tavrel::ConfigRow<DressLevelConfig, DressLevelConfigManager, int32_t> {
    static constexpr int kSlots = 6;
    int32_t level = 0;
    std::array<int32_t, kSlots> exp_need{};

    // The total for a quality; 0 for a quality outside the slots.
    int32_t expNeed(int32_t quality) const { return quality >= 0 && quality < kSlots ? exp_need[quality] : 0; }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct DressLevelConfigManager : Tavrel::GameConfigManager<int32_t, DressLevelConfig> {
    DressLevelConfigManager() : GameConfigManager("cfg/armor/cfg_dress_level") {}
};

namespace DressLevels {
// The level a dress of `quality` reaches from `level` with a running total of `exp`: it rises through the rows
// after `level` while each exists and its total is at most `exp`. `at_max` tells whether the rows ran out.
int32_t Preview(int32_t quality, int32_t level, int32_t exp, bool* at_max = nullptr);
}  // namespace DressLevels

extern template class Tavrel::ConfigSingleton<DressConfigManager>;
extern template class Tavrel::ConfigSingleton<DressGroupConfigManager>;
extern template class Tavrel::ConfigSingleton<DressLevelConfigManager>;
