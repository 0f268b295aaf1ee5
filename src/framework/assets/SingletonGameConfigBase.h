#pragma once
// Base of the one-row tables (global constants and the like): the class holds one property per column and reads
// them from the table's first data row in FromRow. Reached through ConfigSingleton<T>::Instance(), which loads it
// on first use. A missing table or one without rows leaves every number 0 and every text empty.

#include <mutex>
#include <string>

#include "framework/assets/DataTable.h"

namespace Tavrel {

class SingletonGameConfigBase {
  public:
    explicit SingletonGameConfigBase(const std::string& cfg_path);
    virtual ~SingletonGameConfigBase() = default;
    SingletonGameConfigBase(const SingletonGameConfigBase&) = delete;
    SingletonGameConfigBase& operator=(const SingletonGameConfigBase&) = delete;

    void Load(bool reload = false);
    bool loaded() const { return _cfg_loaded; }
    const std::string& cfgPath() const { return _cfg_path; }
    // For the column check (TableColumnCheck.h): reads this row into this object.
    void ReadRowForColumnCheck(const DataRow& row) { FromRow(row); }

  protected:
    virtual void FromRow(const DataRow& row) {}
    virtual void OnConfigLoaded() {}

  private:
    std::string _cfg_path;
    bool _cfg_loaded = false;
    std::recursive_mutex _lock;
};

}  // namespace Tavrel
