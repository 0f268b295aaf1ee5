#pragma once
// Reads config tables from CSV text assets below "Assets/GameRes/Dat/".
//
// The dialect is the tables' own, not the common one: lines never continue past a line feed, a quote only switches
// quoting on and off (so two quotes in a row vanish and no cell can hold a quote), tabs outside quotes are
// dropped, spaces at a cell's edges are trimmed even inside quotes, blank lines are skipped, but a line holding
// only a carriage return or spaces is a row with no cells.

#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/DataTable.h"

namespace Tavrel {

class CSVService {
  public:
    static CSVService& getInstance();

    static constexpr std::string_view kDataRoot = "Assets/GameRes/Dat/";

    // Reads "Assets/GameRes/Dat/" + (folder + "/" when given) + file_name + ".csv". A missing file gives an empty
    // table.
    DataTable fetchRows(const std::string& file_name, const std::string& asset_bundle_name = "cfg") const;

    // The table in a text; `file_name` names its rows in messages.
    static DataTable parse(std::string_view text, const std::string& file_name);
    static std::vector<std::string> parseLine(std::string_view line);
};

}  // namespace Tavrel
