#include "Game/Relic/RelicConfigs.h"

#include "Game/Item/LocalisedText.h"
#include "Game/Item/Thing.h"

namespace {
template <class Row>
engine::Ptr<Row> findLoaded(int32_t key) {
    auto& manager = Row::getManager();
    manager.Load();
    return manager.GetConfig(key);
}

// Relic items take their name, icon, colour and description from the relic table.
const bool kRelicRows = [] {
    ThingRows::set(ThingType::Relic, [](int id) -> std::optional<ThingRow> {
        auto row = RelicConfig::Find(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon_path, .quality = row->quality, .description = row->desc()};
    });
    return true;
}();
}  // namespace

const std::string& RelicConfig::name() { return localisedOnce(_name, _name_done); }
const std::string& RelicConfig::desc() { return localisedOnce(_desc, _desc_done); }

void RelicConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    quality = row.getInt32(1);
    quality_level_init = row.getInt32(2);
    quality_level_max = row.getInt32(3);
    attr_fixd_type_type = row.getInt32(4);
    attr_fixd_type = row.getInt32(5);
    attr_fixd_value = row.getInt32(6);
    attr_exclusive_id = row.getInt32(7);
    _name = row.getString(8);
    icon_path = row.getString(9);
    _desc = row.getString(10);
}

RelicConfigManager& RelicConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

engine::Ptr<RelicConfig> RelicConfig::Find(int32_t id) { return findLoaded<RelicConfig>(id); }

void RelicQualityLevelConfig::FromRow(const Tavrel::DataRow& row) {
    quality_level = row.getInt32(0);
    quality = row.getInt32(1);
    attr_random_count = row.getInt32(2);
    need_same_count = row.getInt32(3);
    need_all_count = row.getInt32(4);
    need_quality_level = row.getInt32(5);
    attr_param = row.getInt32(6);
    content = row.getString(7);
}

engine::Ptr<RelicQualityLevelConfig> RelicQualityLevelConfig::Find(int32_t level) {
    return findLoaded<RelicQualityLevelConfig>(level);
}

void RelicAttrRandomConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    attr_type_type = row.getInt32(1);
    attr_type = row.getInt32(2);
    attr_value = row.getInt32(3);
    reset_weight = row.getInt32(4);
}

RelicAttrRandomConfigManager& RelicAttrRandomConfig::Manager() {
    auto& manager = getManager();
    manager.Load();
    return manager;
}

engine::Ptr<RelicAttrRandomConfig> RelicAttrRandomConfig::Find(int32_t id) {
    return findLoaded<RelicAttrRandomConfig>(id);
}

const std::string& RelicAttrExclusiveConfig::desc() { return localisedOnce(_desc, _desc_done); }

void RelicAttrExclusiveConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    job = row.getInt32(1);
    hero = row.getInt32(2);
    attr_type_type = row.getInt32(3);
    attr_type = row.getInt32(4);
    attr_value = row.getInt32(5);
    _desc = row.getString(6);
}

engine::Ptr<RelicAttrExclusiveConfig> RelicAttrExclusiveConfig::Find(int32_t id) {
    return findLoaded<RelicAttrExclusiveConfig>(id);
}

void FunctionalSynthetizeRelicConfig::FromRow(const Tavrel::DataRow& row) {
    index = row.getInt32(0);
    type = row.getInt32(1);
    relic_id = row.getInt32(2);
    weight = row.getInt32(3);
}
