/*
 * Reads tables by name on demand and finds rows through an index on the integer in column 0. A
 * lookup runs from getValue to getDataRow, which gets the table first and then the line from the
 * key index. Both the table and its index are kept by name for later calls.
 */
#include "framework/assets/ConfigManager.h"

#include <fmt/format.h>

#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/CSVService.h"

namespace Tavrel {

ConfigManager& ConfigManager::getInstance() {
    return engine::instanceUntilStartOver<ConfigManager>([] { return new ConfigManager; });
}

// An empty result, as from a missing file, is cached too, so the file is not tried again without
// reload. A reload assigns into the same map entry; row pointers taken before it must be fetched
// again.
const DataTable& ConfigManager::getConfigTable(const std::string& config_name, bool reload) {
    auto it = _data_table_map.find(config_name);
    if (it == _data_table_map.end() || reload)
        it = _data_table_map.insert_or_assign(config_name, CSVService::getInstance().fetchRows(config_name, "cfg"))
                 .first;
    return it->second;
}

const std::unordered_map<std::int32_t, int>& ConfigManager::getKeyRowMap(const DataTable& table,
                                                                         const std::string& config_name) {
    auto it = _key_row_maps.find(config_name);
    if (it != _key_row_maps.end()) return it->second;
    auto& index = _key_row_maps[config_name];
    for (int i = 0; i < table.getRowCount(); ++i) index.emplace(table.getDataRow(i).getInt32(0), i);
    return index;
}

int ConfigManager::findLineByKey(const DataTable& table, const std::string& config_name, std::int32_t key) {
    const auto& index = getKeyRowMap(table, config_name);
    auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
}

const DataRow* ConfigManager::getDataRow(const std::string& config_name, std::int32_t key) {
    const DataTable& table = getConfigTable(config_name);
    int line = findLineByKey(table, config_name, key);
    return line < 0 ? nullptr : &table.getDataRow(line);
}

// An empty result can mean an unknown key as well as an empty cell.
std::string ConfigManager::getValue(const std::string& config_name, const std::string& field, std::int32_t key) {
    const DataRow* row = getDataRow(config_name, key);
    return row ? row->getString(std::string_view(field)) : std::string();
}

void logLegacyTableEmpty(const std::string& path) {
    AssetsLog::error(fmt::format("GameConfigManager table count <= 0, path: {}", path));
}

void logLegacyRowError(const std::string& path, const std::string& error) {
    AssetsLog::error(fmt::format("Table name:{}, error:{}", path, error));
}

}  // namespace Tavrel
