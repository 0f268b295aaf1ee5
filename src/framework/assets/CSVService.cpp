/*
 * Turns CSV text into a DataTable. fetchRows builds the asset path and loads the text, parse cuts
 * it at line feeds, and parseLine splits each piece into cells. The first line that is not empty
 * becomes the column names, and later ones become rows. No state is kept between calls, so caching
 * is left to the callers.
 */
#include "framework/assets/CSVService.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

namespace {

// The result is a view into the given text, so it must be copied before that text changes or goes
// away.
std::string_view trim(std::string_view s, std::string_view chars) {
    auto first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(chars);
    return s.substr(first, last - first + 1);
}

}  // namespace

CSVService& CSVService::getInstance() {
    return engine::instanceUntilStartOver<CSVService>([] { return new CSVService; });
}

// Example: the line a, "b,c" ,d gives the three cells a, b,c and d, because the comma between the
// quotes is copied as text.
std::vector<std::string> CSVService::parseLine(std::string_view line) {
    std::vector<std::string> cells;
    if (line.empty()) return cells;
    // A cell's text is copied a run at a time, between the characters that mean something: a comma ends the cell,
    // a quote opens or closes a quoted run (which keeps commas and tabs), and a tab outside quotes is dropped.
    cells.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);  // mostly one a comma
    bool inside = false;
    std::string current;
    std::size_t at = 0;
    while (at < line.size()) {
        // Inside quotes only the closing quote ends a run, which is how commas and tabs there stay
        // in the cell.
        const std::size_t stop = inside ? line.find('"', at) : line.find_first_of(",\"\t", at);
        const std::size_t end = stop == std::string_view::npos ? line.size() : stop;
        current.append(line.data() + at, end - at);
        if (end == line.size()) break;
        at = end + 1;
        const char c = line[end];
        if (c == '"') {
            inside = !inside;
        } else if (c == ',') {
            cells.emplace_back(trim(current, " "));
            current.clear();
        }
    }
    if (inside) AssetsLog::info("csv line format error");
    // The last cell has no comma after it, so it is added here; a line ending in a comma thus gets
    // an empty last cell.
    cells.emplace_back(trim(current, " "));
    return cells;
}

DataTable CSVService::parse(std::string_view text, const std::string& file_name) {
    DataTable table;
    int index = 0;
    std::size_t start = 0;
    // When no line feed is left, end is the text size and start moves one past it, which ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // The carriage return of a CRLF line has to go here, as parseLine trims only spaces from a
        // cell.
        auto cells = parseLine(trim(piece, "\r \t"));
        if (index == 0) {
            table.setFileds(std::move(cells));
        } else {
            // The header took index 0, so the first data row is numbered 1; skipped empty lines
            // are not counted.
            DataRow row(index, file_name);
            row.setValues(std::move(cells));
            table.insertRow(std::move(row));
        }
        ++index;
    }
    return table;
}

DataTable CSVService::fetchRows(const std::string& file_name, const std::string& asset_bundle_name) const {
    std::string name = asset_bundle_name.empty() ? file_name : asset_bundle_name + "/" + file_name;
    std::string path = std::string(kDataRoot) + name + ".csv";
    auto asset = AssetsLoadManager::Instance().LoadSync<engine::TextAsset>(path);
    if (!asset) return {};
    return parse(asset->text(), name);
}

}  // namespace Tavrel
