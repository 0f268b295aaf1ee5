/*
 * Turns the string cells of a config table into typed values, by column index or by header field
 * name. The index readers end in cellOr, which notes the column for a running column check and
 * logs a missing cell; the name readers look the field up first and then take the same path. The
 * text then goes through convert, either leniently (0 on a bad cell) or strictly (an exception).
 * Rows share the table's header list through a shared pointer, so the header has to be set before
 * rows are inserted.
 */
#include "framework/assets/DataTable.h"

#include <fmt/format.h>

#include <limits>

#include "framework/assets/AssetsLog.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/ui/text/LocalisedText.h"

namespace Tavrel {

namespace {

// Yields nothing when the text is malformed or does not fit T: as std::uint8_t, "255" converts but
// "300" and "-1" do not.
template <class T>
std::optional<T> convert(std::string_view text) {
    if constexpr (std::is_floating_point_v<T>) {
        auto v = CsvNumbers::parseFloat(text);
        if (!v) return std::nullopt;
        if constexpr (std::is_same_v<T, float>) {
            // The text is parsed as a double, so a value such as 1e39 is valid there but too large
            // for a float; it is refused before the cast, whose result would be undefined.
            if (std::abs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
        }
        return static_cast<T>(*v);
    } else {
        // The limits of T are passed down, so the narrowing cast below cannot change the value.
        auto v = CsvNumbers::parseInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    }
}

template <class T>
T strict(std::string_view text) {
    auto v = convert<T>(text);
    if (!v) throw CsvConversionError(fmt::format("cannot convert \"{}\"", text));
    return *v;
}

// One bad part throws and the whole array is lost. An empty cell gives an empty array, because
// splitCell yields no parts for it.
template <class T>
std::vector<T> strictArray(std::string_view cell, std::string_view delims) {
    std::vector<T> out;
    for (const auto& part : splitCell(cell, delims)) out.push_back(strict<T>(part));
    return out;
}

// Gives fields() something with static lifetime to refer to when a row has no header list.
const std::vector<std::string>& noFields() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

std::vector<std::string> splitCell(std::string_view cell, std::string_view delims) {
    std::vector<std::string> parts;
    // An empty delimiter would match at each position and never advance, so the cell is returned
    // whole instead.
    if (delims.empty()) {
        if (!cell.empty()) parts.emplace_back(cell);
        return parts;
    }
    std::size_t start = 0;
    // For "a||b" split at "|", start goes 0, 2, 3, 5: "a" is kept, the empty part at 2 is dropped,
    // "b" is kept, and 5 is past the size of 4. After the last part start always lands beyond the
    // end, which stops the loop.
    while (start <= cell.size()) {
        std::size_t end = cell.find(delims, start);
        if (end == std::string_view::npos) end = cell.size();
        if (end > start) parts.emplace_back(cell.substr(start, end - start));
        start = end + delims.size();
    }
    return parts;
}

const std::vector<std::string>& DataRow::fields() const { return _fields ? *_fields : noFields(); }

namespace {
// Per thread, so a column check on one thread does not collect reads made by another.
thread_local std::vector<int>* g_read_columns = nullptr;
}

// The vector stays the caller's and must outlive the recording; pass null before it goes away.
void DataRow::recordColumnsInto(std::vector<int>* read) { g_read_columns = read; }

std::string DataRow::cellOr(int index, const std::string& missing) const {
    // Recorded before the range check, so columns the row lacks are noted too.
    if (g_read_columns) g_read_columns->push_back(index);
    if (index >= 0 && static_cast<std::size_t>(index) < _values.size()) return _values[static_cast<std::size_t>(index)];
    AssetsLog::error(fmt::format("DataRow:getString index:{}, _values:{}", index, _values.size()));
    return missing;
}

// Defined here because the header only forward-declares LocalisedText.
void DataRow::readCell(int i, LocalisedText& v) const { v.setKey(getString(i)); }

template <class T>
T DataRow::lenient(int index) const {
    bool present = index >= 0 && static_cast<std::size_t>(index) < _values.size();
    // A missing cell is logged by cellOr and reads as "0", which converts, so it does not also log
    // a parse failure.
    std::string text = cellOr(index, "0");
    auto v = convert<T>(text);
    if (v) return *v;
    if (present) AssetsLog::error(fmt::format("{}, row:{}, col:{} parse faild", file_name, row_idx, index));
    return T{};
}

std::string DataRow::getString(int index, const std::string& default_result) const {
    return cellOr(index, default_result);
}
std::int32_t DataRow::getInt32(int index) const { return lenient<std::int32_t>(index); }
std::int16_t DataRow::getInt16(int index) const { return lenient<std::int16_t>(index); }
std::int64_t DataRow::getInt64(int index) const { return lenient<std::int64_t>(index); }
float DataRow::getFloat32(int index) const { return lenient<float>(index); }
double DataRow::getDouble(int index) const { return lenient<double>(index); }
// Strict, unlike the other single-number readers by index: a bad, empty or missing cell throws.
std::uint8_t DataRow::getInt8(int index) const { return strict<std::uint8_t>(cellOr(index, "")); }
// Only the exact text "0" is false; "00", an empty cell and a missing cell are all true.
bool DataRow::getBool(int index) const { return cellOr(index, "") != "0"; }

std::vector<std::string> DataRow::getStringArray(int index, std::string_view delims) const {
    return splitCell(cellOr(index, ""), delims);
}
std::vector<std::int32_t> DataRow::getInt32Array(int index, std::string_view delims) const {
    return strictArray<std::int32_t>(cellOr(index, ""), delims);
}
std::vector<float> DataRow::getFloat32Array(int index, std::string_view delims) const {
    return strictArray<float>(cellOr(index, ""), delims);
}

std::string DataRow::getString(std::string_view field, const std::string& default_result) const {
    const auto& names = fields();
    // The first field with a matching name wins. A row shorter than its header still ends in
    // cellOr, which logs and returns the default.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == field) return cellOr(static_cast<int>(i), default_result);
    AssetsLog::info("can not find filed: " + std::string(field));
    return default_result;
}

// An unknown field reads false here, while an existing but empty cell reads true.
bool DataRow::getBool(std::string_view field) const { return getString(field, "0") != "0"; }
// For this and the numeric readers below, an unknown field reads 0, but an existing empty cell
// throws.
std::uint8_t DataRow::getInt8(std::string_view field) const { return strict<std::uint8_t>(getString(field, "0")); }
std::int16_t DataRow::getInt16(std::string_view field) const { return strict<std::int16_t>(getString(field, "0")); }
std::int32_t DataRow::getInt32(std::string_view field) const { return strict<std::int32_t>(getString(field, "0")); }
std::int64_t DataRow::getInt64(std::string_view field) const { return strict<std::int64_t>(getString(field, "0")); }
float DataRow::getFloat32(std::string_view field) const { return strict<float>(getString(field, "0")); }
double DataRow::getFloat64(std::string_view field) const { return strict<double>(getString(field, "0")); }

std::vector<std::string> DataRow::getStringArray(std::string_view field, std::string_view delims) const {
    return splitCell(getString(field, ""), delims);
}
std::vector<std::int32_t> DataRow::getInt32Array(std::string_view field) const {
    return strictArray<std::int32_t>(getString(field, ""), "|");
}
std::vector<std::int16_t> DataRow::getInt16Array(std::string_view field) const {
    return strictArray<std::int16_t>(getString(field, ""), "|");
}
std::vector<std::uint8_t> DataRow::getInt8Array(std::string_view field) const {
    return strictArray<std::uint8_t>(getString(field, ""), "|");
}
std::vector<float> DataRow::getFloat32Array(std::string_view field) const {
    return strictArray<float>(getString(field, ""), "|");
}

void DataTable::insertRow(DataRow data_row) {
    data_row.setFields(_fileds);
    _data_rows.push_back(std::move(data_row));
}

// Builds a new list instead of changing the old one, so rows inserted earlier keep the header they
// were given.
void DataTable::setFileds(std::vector<std::string> fields) {
    _fileds = std::make_shared<const std::vector<std::string>>(std::move(fields));
}

}  // namespace Tavrel
