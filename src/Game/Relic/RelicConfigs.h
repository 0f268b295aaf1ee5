#pragma once
// The relic tables: a relic kind, what each quality level asks for a strengthening and how much it scales the
// attributes, the random and the exclusive attribute rows, and the synthesis weights (read by nothing here but
// kept for the data). Every table loads on first use; name and description cells are text keys, localised on
// first read.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct RelicConfigManager;
struct RelicConfig : Tavrel::ConfigRow<RelicConfig, RelicConfigManager, int32_t> {
    static constexpr const char* kSmallIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/RelicSmall/";
    static constexpr const char* kBigIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/RelicBig@/";

    int32_t id = 0;
    // The item colour of the kind (QualityType).
    int32_t quality = 0;
    int32_t quality_level_init = 0;
    int32_t quality_level_max = 0;
    int32_t attr_fixd_type_type = 0;
    int32_t attr_fixd_type = 0;
    int32_t attr_fixd_value = 0;
    // 0: the kind has no exclusive attribute.
    int32_t attr_exclusive_id = 0;
    std::string icon_path;

    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    static RelicConfigManager& Manager();
    // Lookups load the table first; a key without a row gives null.
    static engine::Ptr<RelicConfig> Get(int32_t id);

  private:
    Tavrel::LocalisedText _name, _desc;
};
struct RelicConfigManager : Tavrel::GameConfigManager<int32_t, RelicConfig> {
    RelicConfigManager() : GameConfigManager("cfg/relic/cfg_relic") {}
};

// One quality level: the colour of the icon frame, and what strengthening a relic of this level needs.
struct RelicQualityLevelConfigManager;
struct RelicQualityLevelConfig : Tavrel::ConfigRow<RelicQualityLevelConfig, RelicQualityLevelConfigManager, int32_t> {
    int32_t quality_level = 0;
    int32_t quality = 0;
    int32_t attr_random_count = 0;
    int32_t need_same_count = 0;
    int32_t need_all_count = 0;
    int32_t need_quality_level = 0;
    // Each step adds 5 % to the shown attribute values.
    int32_t attr_param = 0;
    std::string content;
    void FromRow(const Tavrel::DataRow& row) override;
    static RelicQualityLevelConfigManager& Manager();
    static engine::Ptr<RelicQualityLevelConfig> Get(int32_t level);
};
struct RelicQualityLevelConfigManager : Tavrel::GameConfigManager<int32_t, RelicQualityLevelConfig> {
    RelicQualityLevelConfigManager() : GameConfigManager("cfg/relic/cfg_relic_quality_level") {}
};

struct RelicAttrRandomConfigManager;
struct RelicAttrRandomConfig : Tavrel::ConfigRow<RelicAttrRandomConfig, RelicAttrRandomConfigManager, int32_t> {
    int32_t id = 0;
    int32_t attr_type_type = 0;
    int32_t attr_type = 0;
    int32_t attr_value = 0;
    int32_t reset_weight = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    static RelicAttrRandomConfigManager& Manager();
    static engine::Ptr<RelicAttrRandomConfig> Get(int32_t id);
};
struct RelicAttrRandomConfigManager : Tavrel::GameConfigManager<int32_t, RelicAttrRandomConfig> {
    RelicAttrRandomConfigManager() : GameConfigManager("cfg/relic/cfg_relic_attr_random") {}
};

// An attribute that favours one job or one hero.
struct RelicAttrExclusiveConfigManager;
struct RelicAttrExclusiveConfig
    : Tavrel::ConfigRow<RelicAttrExclusiveConfig, RelicAttrExclusiveConfigManager, int32_t> {
    int32_t id = 0;
    int32_t job = 0;
    // 0: no hero.
    int32_t hero = 0;
    int32_t attr_type_type = 0;
    int32_t attr_type = 0;
    int32_t attr_value = 0;
    const std::string& desc() { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    static RelicAttrExclusiveConfigManager& Manager();
    static engine::Ptr<RelicAttrExclusiveConfig> Get(int32_t id);

  private:
    Tavrel::LocalisedText _desc;
};
struct RelicAttrExclusiveConfigManager : Tavrel::GameConfigManager<int32_t, RelicAttrExclusiveConfig> {
    RelicAttrExclusiveConfigManager() : GameConfigManager("cfg/relic/cfg_relic_attr_exclusive") {}
};

struct FunctionalSynthetizeRelicConfigManager;
struct FunctionalSynthetizeRelicConfig
    : Tavrel::ConfigRow<FunctionalSynthetizeRelicConfig, FunctionalSynthetizeRelicConfigManager, int32_t> {
    int32_t index = 0;
    int32_t type = 0;
    int32_t relic_id = 0;
    int32_t weight = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    static FunctionalSynthetizeRelicConfigManager& Manager();
    static engine::Ptr<FunctionalSynthetizeRelicConfig> Get(int32_t index);
};
struct FunctionalSynthetizeRelicConfigManager : Tavrel::GameConfigManager<int32_t, FunctionalSynthetizeRelicConfig> {
    FunctionalSynthetizeRelicConfigManager() : GameConfigManager("cfg/goods/cfg_functional_synthetize_relic") {}
};

extern template class Tavrel::ConfigSingleton<RelicConfigManager>;
extern template class Tavrel::ConfigSingleton<RelicQualityLevelConfigManager>;
extern template class Tavrel::ConfigSingleton<RelicAttrRandomConfigManager>;
extern template class Tavrel::ConfigSingleton<RelicAttrExclusiveConfigManager>;
extern template class Tavrel::ConfigSingleton<FunctionalSynthetizeRelicConfigManager>;
