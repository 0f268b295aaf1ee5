/*
 * Offers two ways to read a table by name: ConfigManager hands out raw rows and cells, and the
 * one-parameter GameConfigManager turns each row into a typed object held by id. The typed manager
 * takes only the table from ConfigManager and builds its own id map, so it does not use the key
 * index.
 */
#pragma once
// The older name-keyed table cache and its one-parameter manager. No game table uses them; they read
// "Assets/GameRes/Dat/cfg/" + name + ".csv" with no review copy, and the first row of a key wins.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/DataTable.h"
#include "framework/assets/GameConfigManager.h"

namespace Tavrel {

class ConfigManager {
  public:
    static ConfigManager& getInstance();

    const DataTable& getConfigTable(const std::string& config_name, bool reload = false);
    // The index is built at the first call for a name and returned as it is afterwards, so table
    // must be the one cached under config_name.
    const std::unordered_map<std::int32_t, int>& getKeyRowMap(const DataTable& table, const std::string& config_name);
    int findLineByKey(const DataTable& table, const std::string& config_name, std::int32_t key);
    const DataRow* getDataRow(const std::string& config_name, std::int32_t key);
    std::string getValue(const std::string& config_name, const std::string& field, std::int32_t key);

  private:
    std::map<std::string, DataTable> _data_table_map;
    std::map<std::string, std::unordered_map<std::int32_t, int>> _key_row_maps;
};

void logLegacyTableEmpty(const std::string& path);
void logLegacyRowError(const std::string& path, const std::string& error);

// _addConfigs default-constructs the object, calls fromRow and only then asks for cfg_id, so
// fromRow has to set the id.
class IConfig {
  public:
    virtual ~IConfig() = default;
    virtual std::int32_t cfg_id() const = 0;
    virtual void fromRow(const DataRow& row) = 0;
};

// The one-parameter manager: rows by configuration id, a later row replacing an earlier one, row errors logged.
template <class ConfigBase>
class GameConfigManager<ConfigBase, void> {
  public:
    // Loads nothing, so a subclass can call _addConfigs from its own constructor, where its
    // override of initializeConfig is already in effect.
    GameConfigManager() = default;
    explicit GameConfigManager(const std::string& path) { _addConfigs(path); }
    virtual ~GameConfigManager() = default;

    engine::OrderedMap<std::int32_t, std::shared_ptr<ConfigBase>>& dic_config() { return _dic_config; }
    engine::Ptr<ConfigBase> getConfig(std::int32_t cfg_id) const {
        const auto* found = _dic_config.find(cfg_id);
        return found ? engine::Ptr<ConfigBase>(found->get()) : nullptr;
    }
    template <class Derived>
    engine::Ptr<Derived> getConfig(std::int32_t cfg_id) const {
        // Null both for an unknown id and for a row that is not a Derived.
        return dynamic_cast<Derived*>(getConfig(cfg_id).get());
    }
    // The pointers do not own the rows; they are valid while the manager or another holder keeps
    // them.
    std::vector<ConfigBase*> getAllConfig() const {
        std::vector<ConfigBase*> out;
        for (const auto& [id, row] : _dic_config) out.push_back(row.get());
        return out;
    }

  protected:
    void _addConfigs(const std::string& path) {
        const DataTable& table = ConfigManager::getInstance().getConfigTable(path);
        if (table.getRowCount() <= 0) return logLegacyTableEmpty(path);
        for (const DataRow& row : table.rows()) {
            auto config = std::make_shared<ConfigBase>();
            try {
                config->fromRow(row);
            } catch (const std::exception& e) {
                // An error does not end the load: the row is stored with what fromRow had set
                // before it threw, and the next row follows.
                logLegacyRowError(path, e.what());
            }
            _dic_config.set(config->cfg_id(), config);
            initializeConfig(row);
        }
    }
    virtual void initializeConfig(const DataRow& row) {}

  private:
    engine::OrderedMap<std::int32_t, std::shared_ptr<ConfigBase>> _dic_config;
};

}  // namespace Tavrel
