#pragma once
// Config tables keyed by their first column. A row class (suffix Config) reads its columns in FromRow; its
// manager derives from GameConfigManager<Key, Row> and is reached through ConfigSingleton, which loads the table
// "Assets/GameRes/Dat/" + path + ".csv" on first use ("teentable/" + path while the client is under review).
//
// Rows list in file order and keep their addresses. A key that does not convert, or occurs twice, fails the load.
// Hooks see the rows added so far through the manager itself (never through Instance, which does not exist yet
// during the load).
//
//   struct VipConfig : IGameConfig { int id = 0; std::string name;
//       void FromRow(const DataRow& row) override { row.read(0, id, name); } };
//   struct VipConfigManager : GameConfigManager<int, VipConfig> { VipConfigManager() : GameConfigManager("cfg/cfg_vip")
//   {} }; ConfigSingleton<VipConfigManager>::Instance().GetConfig(3)

#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/assets/DataTable.h"

namespace Tavrel {

class IGameConfig {
  public:
    virtual ~IGameConfig() = default;
    virtual void FromRow(const DataRow& row) = 0;
};

class DuplicateKeyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The table path with the review prefix when the client is under review at this moment.
std::string reviewedTablePath(const std::string& cfg_path);
// Logs the key of a duplicate row and throws.
[[noreturn]] void failDuplicateKey(const std::string& cfg_path, const std::string& key_text);

// A table's rows, owned through the function that its load made. No template: a source that only names a table
// (its manager's class is made in every source that includes the table) makes nothing of the map's type, where
// an owning pointer of the map made its storage and tuple for each table, 7 to 14 ms of compile a table.
class TableRows {
  public:
    TableRows() = default;
    ~TableRows() { reset(nullptr, nullptr); }
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    void* get() const { return rows_; }
    // Takes these rows and destroys those held before.
    void reset(void* rows, void (*destroy)(void*)) {
        void* old = rows_;
        void (*destroyOld)(void*) = destroy_;
        rows_ = rows;
        destroy_ = destroy;
        if (old) destroyOld(old);
    }

  private:
    void* rows_ = nullptr;
    void (*destroy_)(void*) = nullptr;
};

template <class K, class V = void>
class GameConfigManager {
    static_assert(std::is_base_of_v<IGameConfig, V>, "rows implement IGameConfig");

  public:
    using Map = engine::OrderedMap<K, std::unique_ptr<V>>;

    explicit GameConfigManager(const std::string& cfg_path) : _cfg_path(reviewedTablePath(cfg_path)) {}
    virtual ~GameConfigManager() = default;
    GameConfigManager(const GameConfigManager&) = delete;
    GameConfigManager& operator=(const GameConfigManager&) = delete;

    void Load(bool reload = false) {
        if (rows() && !reload) return;
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (rows() && !reload) return;
        _rows.reset(new Map, &destroyMap);
        Map* const map = rows();
        DataTable table = CSVService::getInstance().fetchRows(_cfg_path, "");
        for (const DataRow& row : table.rows()) {
            auto config = std::make_unique<V>();
            config->FromRow(row);
            std::string key_text = row.getString(0);
            K key = toKey(key_text);
            V* raw = config.get();
            if (!map->insert(key, std::move(config)).second) failDuplicateKey(_cfg_path, key_text);
            OnConfigLoaded(key, *raw);
        }
        OnConfigAllLoaded();
    }

    engine::Ptr<V> GetConfig(const K& key) const {
        const Map* map = rows();
        if (!map) return nullptr;
        const auto* found = map->find(key);
        return found ? engine::Ptr<V>(found->get()) : nullptr;
    }
    engine::Ptr<V> getConfig(const K& key) const { return GetConfig(key); }
    const Map& GetAllConfig() const { return rows() ? *rows() : empty(); }
    const Map& ConfigMap() const { return GetAllConfig(); }
    const std::string& cfgPath() const { return _cfg_path; }
    // For the column check (TableColumnCheck.h): a fresh row read from this one, and the row class.
    void ReadRowForColumnCheck(const DataRow& row) const { V().FromRow(row); }
    static std::string rowTypeForColumnCheck() { return typeid(V).name(); }

  protected:
    virtual void OnConfigLoaded(const K& key, V& config) {}
    virtual void OnConfigAllLoaded() {}

  private:
    static K toKey(const std::string& text) {
        if constexpr (std::is_integral_v<K>) {
            auto v = CsvNumbers::parseInteger(text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max());
            if (!v) throw CsvConversionError("table key \"" + text + "\" is not a number");
            return static_cast<K>(*v);
        } else {
            return text;
        }
    }
    static const Map& empty() {
        static const Map* none = new Map;
        return *none;
    }
    // Made with the load: a source that only looks rows up (and so defines the table's vtable, from its inline
    // constructor) compiles no destructor of the map, 10 to 35 ms a table.
    static void destroyMap(void* map) { delete static_cast<Map*>(map); }
    Map* rows() const { return static_cast<Map*>(_rows.get()); }

    std::string _cfg_path;
    TableRows _rows;
    std::recursive_mutex _lock;
};

// Gives a row class its static accessors; the manager may still be incomplete where the row is declared:
//   struct VipConfigManager;
//   struct VipConfig : ConfigRow<VipConfig, VipConfigManager, int> { ... };
template <class Row, class Manager, class K>
struct ConfigRow : IGameConfig {
    static Manager& getManager() { return ConfigSingleton<Manager>::Instance(); }
    static const auto& ConfigMap() { return getManager().ConfigMap(); }
    static engine::Ptr<Row> Get(const K& key) { return getManager().GetConfig(key); }
};

}  // namespace Tavrel
