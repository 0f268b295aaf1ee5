#pragma once
// The gem table "cfg/cfg_gem": one row per gem config id (gem type x 100 + level), with the attributes the gem
// adds and what merging one needs of the level below. The manager indexes the rows by type and level and answers
// the upgrade questions the screens preview; the server decides every real outcome.
//
//   if (auto next = GemConfigManager::getInstance().getConfigNextLevel(cfg_id)) ...   // can be upgraded

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct GemAttrConfig {
    int attr_type = 0;      // 1 base, 2 fight, 3 special
    int attr_add_type = 0;  // the attribute within its family
    int attr_add_value = 0;
};

struct GemConfigManager;

struct GemConfig : Tavrel::ConfigRow<GemConfig, GemConfigManager, int32_t> {
    static constexpr const char* kIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Gem/";

    int32_t cfg_id = 0;
    int32_t gem_type = 0;
    int32_t level = 0;
    int32_t job_1_auto_equip_rule = 0;
    int32_t job_2_auto_equip_rule = 0;
    int32_t job_3_auto_equip_rule = 0;
    std::string etype;               // armor parts joined by "|", for the description
    std::string attr_str;            // "type:attribute:value" joined by "|"
    int32_t upgrade_need_coin = 0;   // per gem of this row made by merging
    int32_t upgrade_need_gid = 0;    // the gem consumed, one level lower; 0 on level 1
    int32_t upgrade_need_count = 0;  // how many of it make one of this row
    int32_t quality = 0;
    std::string icon;  // file name inside kIconFolder
    std::vector<GemAttrConfig> attr_list;

    static GemConfigManager& Manager() { return getManager(); }

    // Localised on first read.
    const std::string& name() { return _name.get(); }
    const std::string& name_simple() { return _name_simple.get(); }
    const std::string& description() { return _description.get(); }
    std::string iconFullPath() const { return kIconFolder + icon; }
    // Whether the gem suits a hero of that job; jobs other than 1 and 2 read the third column.
    bool suitsJob(int32_t job) const;

    // Every attribute as "label + value ", unless one is an attack: then only "attack + value".
    std::string getAttrDesc() const;
    // The first or second attribute alone, without the trailing blank.
    std::string getAttr1Desc() const;
    std::string getAttr2Desc() const;

    void FromRow(const Tavrel::DataRow& row) override;
    // Splits attr_str into attr_list; a piece that is not three integers is skipped and logged.
    void DoInitialize();

  private:
    Tavrel::LocalisedText _name, _name_simple, _description;
};

struct GemConfigManager : Tavrel::GameConfigManager<int32_t, GemConfig> {
    GemConfigManager() : GameConfigManager("cfg/cfg_gem") {}
    static GemConfigManager& getInstance() { return GemConfig::getManager(); }

    engine::Ptr<GemConfig> getConfigByLevel(int32_t gem_type, int32_t level) const;
    // Null at the top level of the type or for an id not in the table.
    engine::Ptr<GemConfig> getConfigNextLevel(int32_t cfg_id) const;
    bool isSameGemType(int32_t cfg_id1, int32_t cfg_id2) const;
    // Merges count gems of cfg_id upward as far as they go: returns the coin, and fills the stacks left (gem id
    // to count, in the order made). Below two gems, or for an id without a type, returns 0 and leaves the map
    // unset.
    int64_t oneKeyUpgrade(int32_t cfg_id, int64_t count,
                          std::optional<engine::OrderedMap<int32_t, int64_t>>& dic_config_id_count) const;
    // The level-1 gem of the chain below the next level, how many of them one upgrade of a held gem still needs,
    // and a coin figure; 0 when cfg_id or its next level is missing.
    int32_t getCfgIdUpgradeNeed(int32_t cfg_id, int64_t& need_count, int64_t& need_coin) const;

  protected:
    void OnConfigLoaded(const int32_t& key, GemConfig& config) override;

  private:
    std::map<int32_t, std::map<int32_t, GemConfig*>> _dic___type___level__config;
};

namespace Utils {
// The names of the armor parts a gem fits (its etype values), joined by "、"; empty for no row. A piece that is not
// a number is left out.
std::string getGemPart(engine::Ptr<const GemConfig> row);
// A gem's description: "GEM_PART", ":" and the parts above, then on the next line its attribute text; empty for no
// row.
std::string getGemDes(engine::Ptr<const GemConfig> row);
}  // namespace Utils

extern template class Tavrel::ConfigSingleton<GemConfigManager>;
