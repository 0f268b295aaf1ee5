#pragma once
// The skin upgrade table (the cost and the attribute gain of each level, per skin quality or for one skin) and
// the skin cost table (the goods and money kind shown as skin currencies).

#include <cstdint>
#include <map>
#include <string>

#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"

struct HeroSkinUpgradeConfigManager;
struct HeroSkinCostConfigManager;

struct HeroSkinUpgradeConfig : Tavrel::ConfigRow<HeroSkinUpgradeConfig, HeroSkinUpgradeConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t quality_or_skin_cid = 0;  // 6 or less: a skin quality; above: one skin id
    int32_t level = 0;
    std::string cosume_goods;  // "type:id:count", the cost of reaching this level
    int32_t attr_type_type = 0, attr_type = 0, attr_value = 0;

    void FromRow(const Tavrel::DataRow& row) override;
};

// Attribute totals by type-type, then type, both in the order first added.
using SkinAttrMap = engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, int32_t>>;

struct HeroSkinUpgradeConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinUpgradeConfig> {
    using Levels = std::map<int32_t, HeroSkinUpgradeConfig*>;

    HeroSkinUpgradeConfigManager() : GameConfigManager("cfg/hero/cfg_hero_skin_upgrade") {}
    static HeroSkinUpgradeConfigManager& getInstance() { return HeroSkinUpgradeConfig::getManager(); }

    // The skin's own levels when the table has rows for it, else its quality's; null when neither.
    const Levels* DicUpgradeConfig(int32_t skin_cid, int32_t quality);
    int32_t UpgrageMaxLevel(int32_t skin_cid, int32_t quality);
    static void AddAttribute(int32_t type_type, int32_t type, int32_t value, SkinAttrMap& map);
    // Adds the gains of levels 1 to cur_level.
    SkinAttrMap& CalculAttr(int32_t skin_cid, int32_t quality, int32_t cur_level, SkinAttrMap& map);
    // A skin's total: its base bonus ("a:b:c|...") and the gains of levels 1 to its level.
    SkinAttrMap SkinAttributes(int32_t skin_cid, int32_t quality, const std::string& base, int32_t level);

  protected:
    void OnConfigLoaded(const int32_t& key, HeroSkinUpgradeConfig& config) override;

  private:
    std::map<int32_t, Levels> _dic_skincid__dic_level_config, _dic_quality__dic_level_config;
    std::map<int32_t, int32_t> _dic_skincid__max_level, _dic_quality__max_level;
};

struct HeroSkinCostConfig : Tavrel::ConfigRow<HeroSkinCostConfig, HeroSkinCostConfigManager, int32_t> {
    int32_t id = 0;
    int32_t goods_id_1 = 0, goods_id_2 = 0, goods_id_3 = 0;
    int32_t money_type = 0;

    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, goods_id_1, goods_id_2, goods_id_3, money_type);
    }
};

struct HeroSkinCostConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinCostConfig> {
    HeroSkinCostConfigManager() : GameConfigManager("cfg/hero/cfg_hero_skin_cost") {}
};

extern template class Tavrel::ConfigSingleton<HeroSkinUpgradeConfigManager>;
extern template class Tavrel::ConfigSingleton<HeroSkinCostConfigManager>;
