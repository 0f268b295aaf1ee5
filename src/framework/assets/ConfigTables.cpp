/*
 * Loads the one-row tables and keeps the helpers shared by the table classes: the review path, the
 * duplicate key error and the list of row readers for the column check.
 */
#include "framework/assets/AssetsLog.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"
#include "framework/assets/TableColumnCheck.h"

namespace Tavrel {

namespace {
constexpr const char* kReviewFolder = "teentable/";
}

// In review mode "cfg/a" becomes "teentable/cfg/a".
std::string reviewedTablePath(const std::string& cfg_path) {
    return AssetsHost::isReview() ? kReviewFolder + cfg_path : cfg_path;
}

void failDuplicateKey(const std::string& cfg_path, const std::string& key_text) {
    AssetsLog::info(key_text);
    throw DuplicateKeyError(cfg_path + ": duplicate key " + key_text);
}

SingletonGameConfigBase::SingletonGameConfigBase(const std::string& cfg_path)
    : _cfg_path(reviewedTablePath(cfg_path)) {}

void SingletonGameConfigBase::Load(bool reload) {
    if (_cfg_loaded && !reload) return;
    std::lock_guard<std::recursive_mutex> lock(_lock);
    if (_cfg_loaded && !reload) return;
    DataTable table = CSVService::getInstance().fetchRows(_cfg_path, "");
    if (table.getRowCount() > 0) FromRow(table.getDataRow(0));
    // Set after FromRow, so a throw there leaves the table unloaded, and before the hook, so a
    // hook that calls Load(false) returns at once.
    _cfg_loaded = true;
    OnConfigLoaded();
}

namespace {
// A function-local static exists from its first use, which lets static initializers of other
// sources add readers in whatever order they run.
std::vector<TableRowReader>& readers() {
    static std::vector<TableRowReader> listed;
    return listed;
}
}  // namespace

bool addTableRowReader(TableRowReader reader) {
    readers().push_back(std::move(reader));
    return true;
}

const std::vector<TableRowReader>& tableRowReaders() { return readers(); }

}  // namespace Tavrel
