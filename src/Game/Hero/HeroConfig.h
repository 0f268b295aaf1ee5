#pragma once
// The hero table "cfg/hero/cfg_hero": every hero kind by config id, with its role, job, quality, base values,
// skills (split into active and passive by the skill table when loaded) and art. The name column holds a text
// key, translated on first read and cached in the row.
//
//   engine::Ptr<HeroConfig> row = HeroConfig::Get(cid);   // null when the table has no such hero

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Game/Hero/HeroEnums.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct HeroConfigManager;

// The active and passive split of a "|"-separated skill list; shared by the hero and god-hero rows.
struct HeroSkillLists {
    std::vector<int32_t> lst_skill_ids;
    std::vector<int32_t> lst_skill_ids_active;
    std::vector<int32_t> lst_skill_ids_passive;

    // Every piece must be an integer; ids without a skill row go into lst_skill_ids only.
    void InitSkillId(const std::string& skill_ids);
    // Slots 1..A (A active skills) held by the set.
    int32_t getSkillIdActiveOpenCount(const std::set<int32_t>& open_slots) const;
    // Slots A+1..A+P held by the set.
    int32_t getSkillIdPassiveOpenCount(const std::set<int32_t>& open_slots) const;
};

struct HeroConfig : Tavrel::ConfigRow<HeroConfig, HeroConfigManager, int32_t>, HeroSkillLists {
    int32_t cid = 0;
    int32_t role = 0;  // HeroRole
    int32_t job = 0;   // JobType
    int32_t main = 0;  // AttributeBase of the hero's main attribute
    int32_t quality = 0;
    int32_t quality_level = 0;
    int32_t potential = 0;
    int32_t str_initial = 0, agi_initial = 0, int_initial = 0, sta_initial = 0;
    int32_t fight_power_initial = 0;
    std::string skill_ids;
    std::string avatar_path;
    std::string bg_path;
    std::string spine_name;
    std::string spine_index;
    std::string recover;
    int32_t voice_actors_name_id = 0;

    // The translated name, cached after the first read.
    const std::string& name() { return _name.get(); }
    bool isMain() const { return role == static_cast<int32_t>(ServerShared::HeroRole::MAIN); }

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct HeroConfigManager : Tavrel::GameConfigManager<int32_t, HeroConfig> {
    HeroConfigManager() : GameConfigManager("cfg/hero/cfg_hero") {}
    static HeroConfigManager& getInstance() { return HeroConfig::getManager(); }

    static bool IsMainHeroType(const HeroConfig& row) { return row.isMain(); }
    // The first main-hero row of the table; the job is not consulted.
    int32_t getMainConfigIdByJob(int32_t job) const { return _main_hero_id; }
    // Ids of every row that is not the main hero.
    std::set<int32_t> getConfigIdsSet() const;

  protected:
    void OnConfigLoaded(const int32_t& key, HeroConfig& row) override;

  private:
    int32_t _main_hero_id = 0;
};

extern template class Tavrel::ConfigSingleton<HeroConfigManager>;
