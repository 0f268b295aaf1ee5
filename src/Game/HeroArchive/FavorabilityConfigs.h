#pragma once
// The favorability tables: favor levels with their thresholds, vow requirement and bonus, each hero's extra bonus
// per level, the main hero's bonus per vow, and each hero's vow line. A bonus slot is three integers (attribute
// family, attribute, amount); a slot with any of them 0 carries nothing.
//
//   int vow_at = FavorabilityLevelConfig::getManager().vowed_favor;
//   engine::Ptr<HeroFavorabilityAttrConfig> extra = HeroFavorabilityAttrConfigManager::getInstance().GetConfig(cid,
//   level);
//
// Levels must stay below 100: the per-hero table keys its rows by hero config id x 100 + level.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// One attribute bonus of a table row.
struct FavorAttrSlot {
    int32_t family = 0;
    int32_t attr = 0;
    int32_t value = 0;
    bool carries() const { return family != 0 && attr != 0 && value != 0; }
    bool sameAttr(const FavorAttrSlot& other) const { return family == other.family && attr == other.attr; }
};

struct FavorabilityLevelConfigManager;

struct FavorabilityLevelConfig : Tavrel::ConfigRow<FavorabilityLevelConfig, FavorabilityLevelConfigManager, int32_t> {
    int32_t level = 0;
    int32_t condition_value = 0;  // favor needed for this level
    std::string color;            // HTML colour of the level name
    int32_t need_vowed = 0;       // 1: only a vowed hero reaches this level
    int32_t attr_fixd_type_type = 0, attr_fixd_type = 0, attr_fixd_value = 0;
    int32_t attr_fixd_type_type2 = 0, attr_fixd_type2 = 0, attr_fixd_value2 = 0;

    // The level's name, translated on first read.
    const std::string& condition_name() { return _condition_name.get(); }
    bool needsVow() const { return need_vowed == 1; }
    FavorAttrSlot slot1() const { return {attr_fixd_type_type, attr_fixd_type, attr_fixd_value}; }
    FavorAttrSlot slot2() const { return {attr_fixd_type_type2, attr_fixd_type2, attr_fixd_value2}; }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _condition_name;
};

struct FavorabilityLevelConfigManager : Tavrel::GameConfigManager<int32_t, FavorabilityLevelConfig> {
    FavorabilityLevelConfigManager() : GameConfigManager("cfg/hero_favorability/cfg_favorability_level") {}
    static FavorabilityLevelConfigManager& getInstance() { return FavorabilityLevelConfig::getManager(); }
    // The threshold of the last level (the row keyed by the row count).
    int32_t max_favor = 0;
    // The threshold of the first level that needs a vow; 0 when none does.
    int32_t vowed_favor = 0;
    // The number of rows, N; the levels are 1 to N.
    int32_t levelCount() const { return static_cast<int32_t>(ConfigMap().size()); }

  protected:
    void OnConfigAllLoaded() override;
};

struct HeroFavorabilityAttrConfigManager;

// A hero's extra amounts at one level, added to the two slots of that level's row.
struct HeroFavorabilityAttrConfig
    : Tavrel::ConfigRow<HeroFavorabilityAttrConfig, HeroFavorabilityAttrConfigManager, int32_t> {
    int32_t clid = 0;  // hero config id x 100 + level
    int32_t attr_fixd_value = 0;
    int32_t attr_fixd_value2 = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct HeroFavorabilityAttrConfigManager : Tavrel::GameConfigManager<int32_t, HeroFavorabilityAttrConfig> {
    static constexpr int32_t kLevelsPerHero = 100;
    HeroFavorabilityAttrConfigManager() : GameConfigManager("cfg/hero_favorability/cfg_hero_favorability_attr") {}
    static HeroFavorabilityAttrConfigManager& getInstance() { return HeroFavorabilityAttrConfig::getManager(); }
    using GameConfigManager::GetConfig;
    // The hero's row at that level, or none.
    engine::Ptr<HeroFavorabilityAttrConfig> GetConfig(int32_t hero_cid, int32_t level) const {
        return GetConfig(hero_cid * kLevelsPerHero + level);
    }
};

struct MainHeroFavorabilityAttrConfigManager;

// Row n: what the main hero gains from the player's n-th vow.
struct MainHeroFavorabilityAttrConfig
    : Tavrel::ConfigRow<MainHeroFavorabilityAttrConfig, MainHeroFavorabilityAttrConfigManager, int32_t> {
    int32_t index = 0;
    int32_t attr_fixd_type_type1 = 0, attr_fixd_type1 = 0, attr_fixd_value1 = 0;
    int32_t attr_fixd_type_type2 = 0, attr_fixd_type2 = 0, attr_fixd_value2 = 0;
    FavorAttrSlot slot1() const { return {attr_fixd_type_type1, attr_fixd_type1, attr_fixd_value1}; }
    FavorAttrSlot slot2() const { return {attr_fixd_type_type2, attr_fixd_type2, attr_fixd_value2}; }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct MainHeroFavorabilityAttrConfigManager : Tavrel::GameConfigManager<int32_t, MainHeroFavorabilityAttrConfig> {
    MainHeroFavorabilityAttrConfigManager()
        : GameConfigManager("cfg/hero_favorability/cfg_main_hero_favorability_attr") {}
};

struct HeroFavorabilityConfigManager;

// A hero's texts: the line it says in the vow scene, and a second line no screen shows.
struct HeroFavorabilityConfig : Tavrel::ConfigRow<HeroFavorabilityConfig, HeroFavorabilityConfigManager, int32_t> {
    int32_t cid = 0;
    const std::string& dialog() { return _dialog.get(); }
    const std::string& dialog_book() { return _dialog_book.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _dialog, _dialog_book;
};

struct HeroFavorabilityConfigManager : Tavrel::GameConfigManager<int32_t, HeroFavorabilityConfig> {
    HeroFavorabilityConfigManager() : GameConfigManager("cfg/hero_favorability/cfg_hero_favorability") {}
};

extern template class Tavrel::ConfigSingleton<FavorabilityLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroFavorabilityAttrConfigManager>;
extern template class Tavrel::ConfigSingleton<MainHeroFavorabilityAttrConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroFavorabilityConfigManager>;
