#pragma once
// The armor tables: armor types, the dress parts, qualities and strengthening costs, and the three illusion
// tables (illusion looks per part and level, illusion sets, illusion stones). Rows are read by column index
// and keyed by column 0; each row class offers Get, ConfigMap and getManager.
//
//   engine::Ptr<ArmorConfig> row = ArmorConfig::Get(cfg_id);           // null when the table has no such row
//   engine::Ptr<ArmorIllusionConfig> look = ArmorIllusionConfig::Get(part, illusion_level);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct ArmorConfigManager;
struct ArmorDressPartConfigManager;
struct ArmorQualityConfigManager;
struct ArmorStrengthenConfigManager;
struct ArmorIllusionConfigManager;
struct ArmorIllusionGroupConfigManager;
struct ArmorIllusionStoneConfigManager;
struct ArmorSpecialMakeConfigManager;

// One armor type. The name column holds a text key, localised on the first read and kept.
struct ArmorConfig : Tavrel::ConfigRow<ArmorConfig, ArmorConfigManager, int32_t> {
    int32_t cfg_id = 0;
    std::string icon_path;
    int32_t job_need = 0;
    int32_t armor_part = 0;
    int32_t level = 0;
    std::string main_attr_str;
    int32_t secondary_attr = 0;
    int32_t sell_price = 0;
    // Fight attribute type to base value, in the order of main_attr_str.
    engine::OrderedMap<int32_t, int32_t> main_attr;
    // Sum of each main attribute's value times the score rate of its type.
    int32_t score_base = 0;

    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    static int32_t scoreRate(int32_t attr_type);

  private:
    void InitMainAttr();
    Tavrel::LocalisedText _name;
};

struct ArmorConfigManager : Tavrel::GameConfigManager<int32_t, ArmorConfig> {
    ArmorConfigManager() : GameConfigManager("cfg/armor/cfg_armor") {}
    static ArmorConfigManager& getInstance() { return ArmorConfig::getManager(); }
    static ArmorConfigManager& Instance() { return getInstance(); }
    // Rows of one armor level in table order; empty when no row has that level.
    std::vector<engine::Ptr<ArmorConfig>> GetLstArmorByLevel(int32_t level);

  protected:
    void OnConfigLoaded(const int32_t& key, ArmorConfig& row) override;

  private:
    engine::OrderedMap<int32_t, std::vector<engine::Ptr<ArmorConfig>>> _dic__level__lst_config;
};

// One dress part; keyed by the ArmorPartType value. The name is returned as stored.
struct ArmorDressPartConfig : Tavrel::ConfigRow<ArmorDressPartConfig, ArmorDressPartConfigManager, int32_t> {
    int32_t dress_part = 0;
    std::string name;
    int32_t strengthen_index = 0;
    int32_t special_attr_type1 = 0;
    int32_t special_attr_value_base1 = 0;
    int32_t special_attr_type2 = 0;
    int32_t special_attr_value_base2 = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorDressPartConfigManager : Tavrel::GameConfigManager<int32_t, ArmorDressPartConfig> {
    ArmorDressPartConfigManager() : GameConfigManager("cfg/armor/cfg_armor_dress_part") {}
};

// Loaded like the others; no screen of the client reads it.
struct ArmorQualityConfig : Tavrel::ConfigRow<ArmorQualityConfig, ArmorQualityConfigManager, int32_t> {
    int32_t quality = 0;
    int32_t probability = 0;
    int32_t value = 0;
    int32_t secondary_attr = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorQualityConfigManager : Tavrel::GameConfigManager<int32_t, ArmorQualityConfig> {
    ArmorQualityConfigManager() : GameConfigManager("cfg/armor/cfg_armor_quality") {}
};

// The row of level L is the cost of going from strengthening level L - 1 to L.
struct ArmorStrengthenConfig : Tavrel::ConfigRow<ArmorStrengthenConfig, ArmorStrengthenConfigManager, int32_t> {
    int32_t level = 0;
    int32_t coin = 0;
    int32_t essence = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorStrengthenConfigManager : Tavrel::GameConfigManager<int32_t, ArmorStrengthenConfig> {
    ArmorStrengthenConfigManager() : GameConfigManager("cfg/armor/cfg_armor_strengthen") {}
};

// The illusion look and attribute raise of one part at one illusion level.
struct ArmorIllusionConfig : Tavrel::ConfigRow<ArmorIllusionConfig, ArmorIllusionConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t armor_part = 0;
    int32_t illusion_level = 0;
    int32_t attr_permillage = 0;
    std::string icon;

    using ConfigRow::Get;
    static engine::Ptr<ArmorIllusionConfig> Get(int32_t armor_part, int32_t illusion_level);
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct ArmorIllusionConfigManager : Tavrel::GameConfigManager<int32_t, ArmorIllusionConfig> {
    ArmorIllusionConfigManager() : GameConfigManager("cfg/armor/cfg_armor_illusion") {}
    engine::Ptr<ArmorIllusionConfig> find(int32_t armor_part, int32_t illusion_level) const;
    // Every level that occurs, in the order of first occurrence.
    std::vector<int32_t> hash_set_illusion_level;

  protected:
    void OnConfigLoaded(const int32_t& key, ArmorIllusionConfig& row) override;

  private:
    engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, ArmorIllusionConfig*>> _dic__part__level_config;
};

// One illusion set bonus: wearing dress_count pieces of exactly illusion_level gives the attribute.
struct ArmorIllusionGroupConfig
    : Tavrel::ConfigRow<ArmorIllusionGroupConfig, ArmorIllusionGroupConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t illusion_level = 0;
    int32_t dress_count = 0;
    int32_t attr_type_type = 0;
    int32_t attr_type = 0;
    int32_t attr_value = 0;
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct ArmorIllusionGroupConfigManager : Tavrel::GameConfigManager<int32_t, ArmorIllusionGroupConfig> {
    ArmorIllusionGroupConfigManager() : GameConfigManager("cfg/armor/cfg_armor_illusion_group") {}
    static ArmorIllusionGroupConfigManager& getInstance() { return ArmorIllusionGroupConfig::getManager(); }
    // The smallest dress count of the level's sets; the largest int32 when the level has none, so that no piece
    // of such a level ever counts as part of a set.
    int32_t GetDressCountMin(int32_t illusion_level) const;
    // The level's sets, in the order their dress counts first occur.
    void ForEach(int32_t illusion_level, const std::function<void(ArmorIllusionGroupConfig&)>& action) const;
    // Those of them that a hero wearing dress_count pieces of the level has reached.
    void ForEach(int32_t illusion_level, int32_t dress_count,
                 const std::function<void(ArmorIllusionGroupConfig&)>& action) const;

  protected:
    void OnConfigLoaded(const int32_t& key, ArmorIllusionGroupConfig& row) override;

  private:
    engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, ArmorIllusionGroupConfig*>> _dic__level__count_config;
    engine::OrderedMap<int32_t, int32_t> _dic_level_count_min;
};

// One illusion stone: the stone that takes a piece of armor_part to illusion_level.
struct ArmorIllusionStoneConfig
    : Tavrel::ConfigRow<ArmorIllusionStoneConfig, ArmorIllusionStoneConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t illusion_level = 0;
    int32_t armor_part = 0;
    int32_t quality = 0;
    std::string icon;

    using ConfigRow::Get;
    static engine::Ptr<ArmorIllusionStoneConfig> Get(int32_t illusion_level, int32_t armor_part);
    const std::string& name() { return _name.get(); }
    const std::string& description() { return _description.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _description;
};

struct ArmorIllusionStoneConfigManager : Tavrel::GameConfigManager<int32_t, ArmorIllusionStoneConfig> {
    ArmorIllusionStoneConfigManager() : GameConfigManager("cfg/armor/cfg_armor_illusion_stone") {}
    engine::Ptr<ArmorIllusionStoneConfig> find(int32_t illusion_level, int32_t armor_part) const;

  protected:
    void OnConfigLoaded(const int32_t& key, ArmorIllusionStoneConfig& row) override;

  private:
    engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, ArmorIllusionStoneConfig*>> _dic__level__part_config;
};

// One special-making level: the make experience it needs and the star of what it makes.
struct ArmorSpecialMakeConfig : Tavrel::ConfigRow<ArmorSpecialMakeConfig, ArmorSpecialMakeConfigManager, int32_t> {
    int32_t level = 0;
    int32_t exp = 0;
    int32_t star = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorSpecialMakeConfigManager : Tavrel::GameConfigManager<int32_t, ArmorSpecialMakeConfig> {
    ArmorSpecialMakeConfigManager() : GameConfigManager("cfg/armor/cfg_armor_special_make") {}
    static ArmorSpecialMakeConfigManager& getInstance() { return ArmorSpecialMakeConfig::getManager(); }
    static ArmorSpecialMakeConfigManager& Instance() { return getInstance(); }
    // The last row, in table order, whose experience the given experience reaches; none before the first.
    engine::Ptr<ArmorSpecialMakeConfig> GetMakeConfigByExp(int32_t make_exp) const;
    // That row's star; 1 before the first row.
    int32_t GetMakeStarByExp(int32_t make_exp) const;
};

extern template class Tavrel::ConfigSingleton<ArmorConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorDressPartConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorQualityConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorStrengthenConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorIllusionConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorIllusionGroupConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorIllusionStoneConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorSpecialMakeConfigManager>;
