#pragma once
// The growth tables of heroes: awake and god-awake steps by quality level, the main hero's own awake ladder, the
// advanced (god) form of each hero, level costs, job growth and the shou-hu values.
//
// "Row in force" at an awake count: of the rows of that quality level whose awake_count is not above the count,
// the first in file order with the largest awake_count; null when there is none. The two skill-open searches
// answer kSkillNeverOpens when no row qualifies.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Hero/HeroConfig.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

constexpr int32_t kSkillNeverOpens = 999999;

// Open slot numbers of a "|"-separated cell: pieces that are not integers, and 0, are skipped.
std::set<int32_t> parseSkillOpenSet(const std::string& cell);
// The same slot numbers in the order the cell lists them.
std::vector<int32_t> parseSkillOpenOrder(const std::string& cell);

// One awake step of a quality level; the ordinary and the god-awake tables share the layout.
struct AwakeStepRow : Tavrel::IGameConfig {
    int32_t index = 0;
    int32_t hero_quality_level = 0;
    int32_t awake_count = 0;
    int32_t coin_need = 0;
    std::string skill_open;
    int32_t stone_need = 0;
    int32_t level_limit = 0;  // level_max of the awake table, level_increase of the god-awake table
    int32_t level_add_attr_permillage = 0;
    std::set<int32_t> hash_set_skill_open;

    bool checkSkillOpen(int32_t slot) const { return hash_set_skill_open.count(slot) != 0; }
    void FromRow(const Tavrel::DataRow& row) override;
};

template <class Row>
struct AwakeStepManager : Tavrel::GameConfigManager<int32_t, Row> {
    using Tavrel::GameConfigManager<int32_t, Row>::GameConfigManager;

    int32_t getAwakeCountMax(int32_t quality_level) const {
        auto found = _dic_quality_awake.find(quality_level);
        return found == _dic_quality_awake.end() ? 0 : found->second;
    }
    engine::Ptr<Row> getConfig(int32_t quality_level, int32_t awake_count) const {
        Row* best = nullptr;
        for (const auto& [key, row] : this->ConfigMap()) {
            if (row->hero_quality_level != quality_level || row->awake_count > awake_count) continue;
            if (!best || row->awake_count > best->awake_count) best = row.get();
        }
        return best;
    }
    int32_t getSkillOpenAwake(int32_t quality_level, int32_t slot) const {
        int32_t lowest = kSkillNeverOpens;
        for (const auto& [key, row] : this->ConfigMap())
            if (row->hero_quality_level == quality_level && row->checkSkillOpen(slot) && row->awake_count < lowest)
                lowest = row->awake_count;
        return lowest;
    }

  protected:
    void OnConfigLoaded(const int32_t& key, Row& row) override {
        auto [it, fresh] = _dic_quality_awake.emplace(row.hero_quality_level, row.awake_count);
        if (!fresh && row.awake_count > it->second) it->second = row.awake_count;
    }

  private:
    std::map<int32_t, int32_t> _dic_quality_awake;
};

struct HeroAwakeConfigManager;
struct HeroAwakeConfig : AwakeStepRow {
    int32_t level_max() const { return level_limit; }
    static HeroAwakeConfigManager& getManager() { return Tavrel::ConfigSingleton<HeroAwakeConfigManager>::Instance(); }
};
struct HeroAwakeConfigManager : AwakeStepManager<HeroAwakeConfig> {
    HeroAwakeConfigManager() : AwakeStepManager("cfg/hero/cfg_hero_awake") {}
    static HeroAwakeConfigManager& getInstance() { return HeroAwakeConfig::getManager(); }
};

struct HeroGodAwakeConfigManager;
struct HeroGodAwakeConfig : AwakeStepRow {
    int32_t level_increase() const { return level_limit; }
    static HeroGodAwakeConfigManager& getManager() {
        return Tavrel::ConfigSingleton<HeroGodAwakeConfigManager>::Instance();
    }
};
struct HeroGodAwakeConfigManager : AwakeStepManager<HeroGodAwakeConfig> {
    HeroGodAwakeConfigManager() : AwakeStepManager("cfg/god_awake/cfg_hero_god_awake") {}
    static HeroGodAwakeConfigManager& getInstance() { return HeroGodAwakeConfig::getManager(); }
};

struct MainHeroAwakeConfigManager;
// The main hero's awake ladder, keyed by its awake count.
struct MainHeroAwakeConfig : Tavrel::ConfigRow<MainHeroAwakeConfig, MainHeroAwakeConfigManager, int32_t> {
    int32_t awake_count = 0;
    int32_t quality_level = 0;
    int32_t hero_star = 0;
    int32_t quality = 0;
    int32_t hero_quality_level_need = 0;
    int32_t hero_count_need = 0;
    std::string skill_open;
    int32_t potential = 0;
    bool ignore_advance = true;
    // The skill id of each slot in slot order; 0 for a closed slot or a piece that is not a number.
    std::vector<int32_t> hash_set_skill_open;

    bool checkSkillOpen(int32_t skill_id) const;
    int32_t getSkillIdActiveOpenCount() const;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct MainHeroAwakeConfigManager : Tavrel::GameConfigManager<int32_t, MainHeroAwakeConfig> {
    MainHeroAwakeConfigManager() : GameConfigManager("cfg/hero/cfg_main_hero_awake") {}
    static MainHeroAwakeConfigManager& getInstance() { return MainHeroAwakeConfig::getManager(); }
    int32_t awake_max = 0;
    int32_t getSkillOpenQualityLevel(int32_t skill_id) const;

  protected:
    void OnConfigLoaded(const int32_t& key, MainHeroAwakeConfig& row) override;
};

struct GodHeroConfigManager;
// The advanced form of a hero, keyed by the hero's config id.
struct GodHeroConfig : Tavrel::ConfigRow<GodHeroConfig, GodHeroConfigManager, int32_t>, HeroSkillLists {
    int32_t cid = 0;
    bool is_open = true;
    int32_t quality_level = 0;
    int32_t potential = 0;
    int32_t str_initial = 0, agi_initial = 0, int_initial = 0, sta_initial = 0;
    std::string skill_ids;
    std::string avatar_path, bg_path, spine_name;

    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    // Whether advancing the hero is open; false for a hero without a row.
    static bool IsOpen(int32_t hero_cid) {
        engine::Ptr<GodHeroConfig> row = Get(hero_cid);
        return row && row->is_open;
    }

  private:
    Tavrel::LocalisedText _name;
};
struct GodHeroConfigManager : Tavrel::GameConfigManager<int32_t, GodHeroConfig> {
    GodHeroConfigManager() : GameConfigManager("cfg/god_awake/cfg_god_hero") {}
    static GodHeroConfigManager& getInstance() { return GodHeroConfig::getManager(); }
    std::set<int32_t> getConfigIdsSet() const;
};

struct HeroLevelConfigManager;
struct HeroLevelConfig : Tavrel::ConfigRow<HeroLevelConfig, HeroLevelConfigManager, int32_t> {
    int32_t level = 0;
    int32_t hero_exp_need = 0;
    int32_t hero_core_need = 0;
    int32_t strength = 0, agility = 0, intelligence = 0, stamina = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct HeroLevelConfigManager : Tavrel::GameConfigManager<int32_t, HeroLevelConfig> {
    HeroLevelConfigManager() : GameConfigManager("cfg/hero/cfg_hero_level") {}
};

struct JobGrowConfigManager;
struct JobGrowConfig : Tavrel::ConfigRow<JobGrowConfig, JobGrowConfigManager, int32_t> {
    int32_t job = 0;
    int32_t str_grow = 0, agi_grow = 0, int_grow = 0, sta_grow = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct JobGrowConfigManager : Tavrel::GameConfigManager<int32_t, JobGrowConfig> {
    JobGrowConfigManager() : GameConfigManager("cfg/cfg_job_grow") {}
};

struct HeroShouHuConfigManager;
struct HeroShouHuConfig : Tavrel::ConfigRow<HeroShouHuConfig, HeroShouHuConfigManager, int32_t> {
    int32_t index = 0;
    int32_t quality = 0;
    int32_t awake = 0;
    float value = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct HeroShouHuConfigManager : Tavrel::GameConfigManager<int32_t, HeroShouHuConfig> {
    HeroShouHuConfigManager() : GameConfigManager("cfg/hero/cfg_hero_shou_hu") {}
    // 0 when the pair has no row; of two rows for one pair the later wins.
    float GetValue(int32_t quality, int32_t awake) const;

  protected:
    void OnConfigLoaded(const int32_t& key, HeroShouHuConfig& row) override {
        _dic[row.quality][row.awake] = row.value;
    }

  private:
    std::map<int32_t, std::map<int32_t, float>> _dic;
};

extern template class Tavrel::ConfigSingleton<MainHeroAwakeConfigManager>;
extern template class Tavrel::ConfigSingleton<GodHeroConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<JobGrowConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroShouHuConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroAwakeConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroGodAwakeConfigManager>;
