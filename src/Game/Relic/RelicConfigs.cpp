/*
 * Reads the rows of the relic tables and looks them up by key. Each Manager() and Get() here goes
 * through loadedManager, which has the table loaded before handing it out, so callers need no
 * loading step of their own. At static initialisation the relic table is also registered as the
 * source of what relic items display.
 */
#include "Game/Relic/RelicConfigs.h"

#include "Game/Item/Thing.h"

namespace {
// Load() is called on every access, not just the first. The return type is auto& so that callers
// get the shared manager and not a copy.
template <class Row>
auto& loadedManager() {
    auto& manager = Row::getManager();
    manager.Load();
    return manager;
}

template <class Row>
engine::Ptr<Row> findLoaded(int32_t key) {
    return loadedManager<Row>().GetConfig(key);
}

// Relic items take their name, icon, colour and description from the relic table.
const bool kRelicRows = [] {
    // Only the lookup is registered here; the table is first touched when a relic item is asked
    // for, not during static initialisation. An id without a row gives nullopt.
    ThingRows::set(ThingType::Relic, [](int id) -> std::optional<ThingRow> {
        auto row = RelicConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon_path, .quality = row->quality, .description = row->desc()};
    });
    return true;
}();
}  // namespace

void RelicConfig::FromRow(const Tavrel::DataRow& row) {
    // Cells are read by position from 0, so this order must match the table's columns: id is cell
    // 0, _name cell 8 and icon_path cell 9. Swapping two integer fields would still compile and
    // would silently mix up their values.
    row.read(0, id, quality, quality_level_init, quality_level_max, attr_fixd_type_type, attr_fixd_type,
             attr_fixd_value, attr_exclusive_id, _name, icon_path, _desc);
}

RelicConfigManager& RelicConfig::Manager() { return loadedManager<RelicConfig>(); }

engine::Ptr<RelicConfig> RelicConfig::Get(int32_t id) { return findLoaded<RelicConfig>(id); }

void RelicQualityLevelConfig::FromRow(const Tavrel::DataRow& row) {
    // The level comes first and is the key that Get() takes; quality, the second cell, is a
    // separate value.
    row.read(0, quality_level, quality, attr_random_count, need_same_count, need_all_count, need_quality_level,
             attr_param, content);
}

engine::Ptr<RelicQualityLevelConfig> RelicQualityLevelConfig::Get(int32_t level) {
    return findLoaded<RelicQualityLevelConfig>(level);
}

void RelicAttrRandomConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, attr_type_type, attr_type, attr_value, reset_weight);
}

RelicAttrRandomConfigManager& RelicAttrRandomConfig::Manager() { return loadedManager<RelicAttrRandomConfig>(); }

engine::Ptr<RelicAttrRandomConfig> RelicAttrRandomConfig::Get(int32_t id) {
    return findLoaded<RelicAttrRandomConfig>(id);
}

void RelicAttrExclusiveConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, job, hero, attr_type_type, attr_type, attr_value, _desc);
}

engine::Ptr<RelicAttrExclusiveConfig> RelicAttrExclusiveConfig::Get(int32_t id) {
    return findLoaded<RelicAttrExclusiveConfig>(id);
}

void FunctionalSynthetizeRelicConfig::FromRow(const Tavrel::DataRow& row) {
    // Rows are looked up by index, so finding those of one relic_id means going through the
    // manager's rows.
    row.read(0, index, type, relic_id, weight);
}

RelicQualityLevelConfigManager& RelicQualityLevelConfig::Manager() { return loadedManager<RelicQualityLevelConfig>(); }

RelicAttrExclusiveConfigManager& RelicAttrExclusiveConfig::Manager() {
    return loadedManager<RelicAttrExclusiveConfig>();
}

FunctionalSynthetizeRelicConfigManager& FunctionalSynthetizeRelicConfig::Manager() {
    return loadedManager<FunctionalSynthetizeRelicConfig>();
}

engine::Ptr<FunctionalSynthetizeRelicConfig> FunctionalSynthetizeRelicConfig::Get(int32_t index) {
    return findLoaded<FunctionalSynthetizeRelicConfig>(index);
}

// These match the extern template lines in the header, which stop other source files from
// instantiating the singletons themselves. A new table needs both lines; with the header's alone,
// linking can fail.
template class Tavrel::ConfigSingleton<RelicConfigManager>;
template class Tavrel::ConfigSingleton<RelicQualityLevelConfigManager>;
template class Tavrel::ConfigSingleton<RelicAttrRandomConfigManager>;
template class Tavrel::ConfigSingleton<RelicAttrExclusiveConfigManager>;
template class Tavrel::ConfigSingleton<FunctionalSynthetizeRelicConfigManager>;
