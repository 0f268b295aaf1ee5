#pragma once
// The special-armor tables: one row per part type (name, icon, two attributes that grow with the star), and the
// experience a special armor needs at each star to rise to the next. The old experience table is loaded for the
// data's sake; nothing reads it.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct ArmorSpecialConfigManager;
struct ArmorSpecialExpConfigManager;
struct ArmorSpecialExpOldConfigManager;

struct ArmorSpecialConfig : Tavrel::ConfigRow<ArmorSpecialConfig, ArmorSpecialConfigManager, int32_t> {
    static constexpr const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/SpecialArmor/";

    int32_t type = 0;
    std::string icon_path;  // file name inside kIconFolder
    int32_t attr_special_type = 0;
    int32_t attr_special_value = 0;
    int32_t attr_upgrade_value = 0;
    int32_t attr_special_type2 = 0;
    int32_t attr_special_value2 = 0;
    int32_t attr_upgrade_value2 = 0;

    // Localised on first read.
    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    std::string iconFullPath() const { return kIconFolder + icon_path; }
    // The attributes' values at a star: star 1 gives the base values.
    int32_t value1At(int32_t star) const;
    int32_t value2At(int32_t star) const;

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _desc;
};

struct ArmorSpecialConfigManager : Tavrel::GameConfigManager<int32_t, ArmorSpecialConfig> {
    ArmorSpecialConfigManager() : GameConfigManager("cfg/armor/cfg_armor_special") {}
    static ArmorSpecialConfigManager& getInstance() { return ArmorSpecialConfig::getManager(); }
    static ArmorSpecialConfigManager& Instance() { return getInstance(); }
};

struct ArmorSpecialExpConfig : Tavrel::ConfigRow<ArmorSpecialExpConfig, ArmorSpecialExpConfigManager, int32_t> {
    int32_t star = 0;
    int32_t exp = 0;  // needed at this star to rise to the next
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorSpecialExpConfigManager : Tavrel::GameConfigManager<int32_t, ArmorSpecialExpConfig> {
    ArmorSpecialExpConfigManager() : GameConfigManager("cfg/armor/cfg_armor_special_exp") {}
    static ArmorSpecialExpConfigManager& getInstance() { return ArmorSpecialExpConfig::getManager(); }
    static ArmorSpecialExpConfigManager& Instance() { return getInstance(); }
};

struct ArmorSpecialExpOldConfig
    : Tavrel::ConfigRow<ArmorSpecialExpOldConfig, ArmorSpecialExpOldConfigManager, int32_t> {
    int32_t star = 0;
    int32_t exp = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ArmorSpecialExpOldConfigManager : Tavrel::GameConfigManager<int32_t, ArmorSpecialExpOldConfig> {
    ArmorSpecialExpOldConfigManager() : GameConfigManager("cfg/armor/cfg_armor_special_exp_old") {}
    static ArmorSpecialExpOldConfigManager& getInstance() { return ArmorSpecialExpOldConfig::getManager(); }
    static ArmorSpecialExpOldConfigManager& Instance() { return getInstance(); }
};

// The rules the star screens apply with the experience table.
namespace SpecialArmorStars {

struct Rise {
    int32_t star = 0;
    int64_t exp = 0;  // what is left towards the next star
};
// With total experience at a star: while the star has a row and the experience covers it, pay it and rise.
Rise rise(int32_t star, int64_t exp);
// No row for the next star.
bool isHighest(int32_t star);
// What a special armor gives when it is devoured: its own experience, one, and every row from star - 1 down to
// the first star without a row.
int64_t devourWorth(int32_t star, int32_t exp);
// The table's row count is star + 1.
bool isOneBelowHighest(int32_t star);

}  // namespace SpecialArmorStars

extern template class Tavrel::ConfigSingleton<ArmorSpecialConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorSpecialExpConfigManager>;
extern template class Tavrel::ConfigSingleton<ArmorSpecialExpOldConfigManager>;
