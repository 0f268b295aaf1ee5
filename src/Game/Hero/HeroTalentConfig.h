#pragma once
// The hero talent table: one row per talent and level (key: talent number x 10000 + level) with the talent's
// total bonuses at that level and the cost of reaching it. The increase of a level-up is the next row minus the
// current one; the cost of going from level L to L + 1 is the cost of row L + 1.
//
//   engine::Ptr<HeroTalentConfig> next;
//   if (HeroTalentConfigManager::getInstance().HasNextLevel(HeroTalent::Common, level, next)) cost = next->cost_count;
//
// In a row's flat bonuses, minimum and maximum attack fold into one attack entry whose value is their sum.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroEnums.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// Talents by job and back: the talent of a job is job + 1, with fixed fallbacks for other values.
namespace HeroTalentEx {
ServerShared::HeroTalent ToHeroTalent(ServerShared::JobType job);
ServerShared::JobType ToJobType(ServerShared::HeroTalent talent);
}  // namespace HeroTalentEx

struct HeroTalentConfigManager;
struct HeroTalentConfig : Tavrel::ConfigRow<HeroTalentConfig, HeroTalentConfigManager, int32_t> {
    static constexpr int32_t kLevelsPerTalent = 10000;

    int32_t cid = 0;
    std::string attribute_change_value;
    std::string arrtibute_change_rate;
    std::string cost;
    // Derived when the table is loaded.
    ServerShared::HeroTalent talent = ServerShared::HeroTalent::None;
    int32_t level = 0;
    int32_t cost_id = 0;
    int32_t cost_count = 0;
    std::vector<ServerShared::AttributeParse> attribute_values;
    std::vector<ServerShared::AttributeParse> attribute_rates;

    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    void Parse();
    static void _Parse(std::vector<ServerShared::AttributeParse>& target, const std::string& attr, bool is_rate);

  private:
    Tavrel::LocalisedText _name;
};

struct HeroTalentConfigManager : Tavrel::GameConfigManager<int32_t, HeroTalentConfig> {
    // Bonus values by (big type, small type).
    using AttrMap = std::map<std::pair<int32_t, int32_t>, int32_t>;

    HeroTalentConfigManager() : GameConfigManager("cfg/hero/cfg_hero_talent") {}
    static HeroTalentConfigManager& getInstance() { return HeroTalentConfig::getManager(); }
    static HeroTalentConfigManager& Instance() { return getInstance(); }

    engine::Ptr<HeroTalentConfig> GetByLevel(ServerShared::HeroTalent talent, int32_t level) const;
    bool HasNextLevel(ServerShared::HeroTalent talent, int32_t level, engine::Ptr<HeroTalentConfig>& config) const;
    // The next row, and per attribute what it adds to the current row (of the entries both rows have);
    // false with empty maps when either row is missing.
    bool GetNextLevel(ServerShared::HeroTalent talent, int32_t level, AttrMap& add_rate, AttrMap& add_value,
                      engine::Ptr<HeroTalentConfig>& next_config) const;

  protected:
    void OnConfigAllLoaded() override;

  private:
    std::map<ServerShared::HeroTalent, std::map<int32_t, HeroTalentConfig*>> _configs;
};

extern template class Tavrel::ConfigSingleton<HeroTalentConfigManager>;
