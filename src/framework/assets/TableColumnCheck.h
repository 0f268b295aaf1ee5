#pragma once
// Every config table class that the program reaches through ConfigSingleton is listed here with its table path
// and a way to read one row into a fresh row object, so that a check can compare the columns a row reads with
// the header of the table's file.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavrel {

class DataRow;

struct TableRowReader {
    std::string rowType;                          // the row class, as the compiler names it
    std::function<std::string()> path;            // the table path, such as "cfg/cfg_vip"
    std::function<void(const DataRow&)> readRow;  // reads the row into a fresh row object
};

bool addTableRowReader(TableRowReader reader);
const std::vector<TableRowReader>& tableRowReaders();

// Lists T when it is a table: it names its path and reads a row for the check.
template <class T>
bool listTableRowReader() {
    if constexpr (requires(T & table, const DataRow& row) {
                      table.cfgPath();
                      table.ReadRowForColumnCheck(row);
                  }) {
        std::string rowType = typeid(T).name();
        if constexpr (requires { T::rowTypeForColumnCheck(); }) rowType = T::rowTypeForColumnCheck();
        return addTableRowReader({std::move(rowType), [] { return T().cfgPath(); },
                                  [](const DataRow& row) { T().ReadRowForColumnCheck(row); }});
    }
    return false;
}

}  // namespace Tavrel
