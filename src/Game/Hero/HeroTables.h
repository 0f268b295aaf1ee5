#pragma once
// The smaller hero tables: lineup slots by player level, hero groups (bonds), greetings, voice-actor names and
// the candidates of the hero-synthesis goods.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct HeroCountInBattleConfigManager;
// Lineup slots open from a player level on.
struct HeroCountInBattleConfig : Tavrel::ConfigRow<HeroCountInBattleConfig, HeroCountInBattleConfigManager, int32_t> {
    int32_t level = 0;
    int32_t count = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct HeroCountInBattleConfigManager : Tavrel::GameConfigManager<int32_t, HeroCountInBattleConfig> {
    static constexpr int32_t TIBU_POSITION = 7;
    HeroCountInBattleConfigManager() : GameConfigManager("cfg/hero/cfg_hero_count_in_battle") {}
    static HeroCountInBattleConfigManager& getInstance() { return HeroCountInBattleConfig::getManager(); }

    // The largest count of the table; 0 before loading.
    int32_t count_max = 0;
    // The level of the (last) row whose count is the substitute position; 0 when none.
    int32_t tibu_level_open = 0;
    // count_now raised to the largest count of the rows at or below the level.
    int32_t getCountInBattleMax(int32_t level, int32_t count_now) const;

  protected:
    void OnConfigLoaded(const int32_t& key, HeroCountInBattleConfig& row) override;
};

struct HeroGroupConfigManager;
// A hero bond: fielded together, the members grant the bonus attribute.
struct HeroGroupConfig : Tavrel::ConfigRow<HeroGroupConfig, HeroGroupConfigManager, int32_t> {
    int32_t gid = 0;
    std::vector<int32_t> hero_ids;
    int32_t attr_type_type = 0;
    int32_t attr_type = 0;
    int32_t attr_value = 0;
    int32_t hcid = 0;

    const std::string& group_name() { return _group_name.get(); }
    const std::string& content() { return _content.get(); }
    // Every member is in the set; a group without members is active.
    bool CheckActive(const std::set<int32_t>& lineup_cids) const;
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _group_name, _content;
};
struct HeroGroupConfigManager : Tavrel::GameConfigManager<int32_t, HeroGroupConfig> {
    HeroGroupConfigManager() : GameConfigManager("cfg/hero/cfg_hero_group") {}
    static HeroGroupConfigManager& getInstance() { return HeroGroupConfig::getManager(); }
    // The groups listed under a hero, in file order; null when none.
    const std::vector<HeroGroupConfig*>* GetConfigByHcid(int32_t hcid) const;

  protected:
    void OnConfigLoaded(const int32_t& key, HeroGroupConfig& row) override;

  private:
    std::map<int32_t, std::vector<HeroGroupConfig*>> _dic__hcid__lst_config;
};

struct HelloConfigManager;
struct HelloConfig : Tavrel::ConfigRow<HelloConfig, HelloConfigManager, int32_t> {
    int32_t cfg_id = 0;
    std::string voice;  // plays "Hello/" + voice + ".ogg"
    int32_t rate = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct HelloConfigManager : Tavrel::GameConfigManager<int32_t, HelloConfig> {
    HelloConfigManager() : GameConfigManager("cfg/cfg_hello") {}
    // The row that a draw r in [0, sum of rates) picks, walking in file order; null for an empty table.
    engine::Ptr<HelloConfig> pick(int32_t r) const;
    int32_t rateSum() const;
};

struct VoiceActorNamesConfigManager;
struct VoiceActorNamesConfig : Tavrel::ConfigRow<VoiceActorNamesConfig, VoiceActorNamesConfigManager, int32_t> {
    int32_t id = 0;
    std::string CN;
    std::string JP;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct VoiceActorNamesConfigManager : Tavrel::GameConfigManager<int32_t, VoiceActorNamesConfig> {
    VoiceActorNamesConfigManager() : GameConfigManager("cfg/cfg_voice_actor_names") {}
};

struct FunctionalSynthetizeHeroConfigManager;
struct FunctionalSynthetizeHeroConfig
    : Tavrel::ConfigRow<FunctionalSynthetizeHeroConfig, FunctionalSynthetizeHeroConfigManager, int32_t> {
    int32_t index = 0;
    int32_t type = 0;
    int32_t hero_id = 0;
    int32_t weight = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct FunctionalSynthetizeHeroConfigManager : Tavrel::GameConfigManager<int32_t, FunctionalSynthetizeHeroConfig> {
    FunctionalSynthetizeHeroConfigManager() : GameConfigManager("cfg/goods/cfg_functional_synthetize_hero") {}
};

extern template class Tavrel::ConfigSingleton<HeroCountInBattleConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroGroupConfigManager>;
extern template class Tavrel::ConfigSingleton<HelloConfigManager>;
extern template class Tavrel::ConfigSingleton<VoiceActorNamesConfigManager>;
extern template class Tavrel::ConfigSingleton<FunctionalSynthetizeHeroConfigManager>;
