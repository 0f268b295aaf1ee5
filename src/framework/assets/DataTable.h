#pragma once
// A parsed config table: the header's field names and the data rows, every cell a plain string until a reader
// converts it.
//
// Readers by column index are what generated row classes use: numbers convert leniently (a bad cell is logged
// and reads 0), a missing cell is logged and reads its default, and an empty Boolean cell is true. Readers by
// field name and every array reader convert strictly and throw `CsvConversionError` on a bad cell.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel {

class CsvConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LocalisedText;

using FieldList = std::shared_ptr<const std::vector<std::string>>;

class DataRow {
  public:
    DataRow(int row_idx, std::string file_name) : row_idx(row_idx), file_name(std::move(file_name)) {}

    int row_idx;
    std::string file_name;

    void setValues(std::vector<std::string> values) { _values = std::move(values); }
    void setFields(FieldList fields) { _fields = std::move(fields); }
    const std::vector<std::string>& values() const { return _values; }
    const std::vector<std::string>& fields() const;

    // By column index.
    std::string getString(int index, const std::string& default_result = {}) const;
    std::int32_t getInt32(int index) const;
    std::int16_t getInt16(int index) const;
    std::int64_t getInt64(int index) const;
    float getFloat32(int index) const;
    double getDouble(int index) const;
    std::uint8_t getInt8(int index) const;
    bool getBool(int index) const;
    std::vector<std::string> getStringArray(int index, std::string_view delims = "|") const;
    std::vector<std::int32_t> getInt32Array(int index, std::string_view delims = "|") const;
    std::vector<float> getFloat32Array(int index, std::string_view delims = "|") const;

    // By field name.
    std::string getString(std::string_view field, const std::string& default_result = {}) const;
    bool getBool(std::string_view field) const;
    std::uint8_t getInt8(std::string_view field) const;
    std::int16_t getInt16(std::string_view field) const;
    std::int32_t getInt32(std::string_view field) const;
    std::int64_t getInt64(std::string_view field) const;
    float getFloat32(std::string_view field) const;
    double getFloat64(std::string_view field) const;
    std::vector<std::string> getStringArray(std::string_view field, std::string_view delims = "|") const;
    std::vector<std::int32_t> getInt32Array(std::string_view field) const;
    std::vector<std::int16_t> getInt16Array(std::string_view field) const;
    std::vector<std::uint8_t> getInt8Array(std::string_view field) const;
    std::vector<float> getFloat32Array(std::string_view field) const;

    // The cell text, or the given text after logging when the row has no such cell.
    std::string cellOr(int index, const std::string& missing) const;
    // While set, every column index this thread reads from any row is appended here (the column check of the
    // tables); null stops it.
    static void recordColumnsInto(std::vector<int>* read);

    // Reads consecutive cells, from column `first`, into the fields, each as its type asks (the getters above;
    // lists split at "|", a LocalisedText as its key): `row.read(0, level, hero_exp_need, strength);` reads
    // columns 0, 1 and 2.
    template <class... T>
    void read(int first, T&... fields) const {
        int column = first;
        (readCell(column++, fields), ...);
    }

  private:
    void readCell(int i, std::string& v) const { v = getString(i); }
    void readCell(int i, std::int32_t& v) const { v = getInt32(i); }
    void readCell(int i, std::int16_t& v) const { v = getInt16(i); }
    void readCell(int i, std::int64_t& v) const { v = getInt64(i); }
    void readCell(int i, std::uint8_t& v) const { v = getInt8(i); }
    void readCell(int i, float& v) const { v = getFloat32(i); }
    void readCell(int i, double& v) const { v = getDouble(i); }
    void readCell(int i, bool& v) const { v = getBool(i); }
    void readCell(int i, std::vector<std::string>& v) const { v = getStringArray(i); }
    void readCell(int i, std::vector<std::int32_t>& v) const { v = getInt32Array(i); }
    void readCell(int i, std::vector<float>& v) const { v = getFloat32Array(i); }
    void readCell(int i, LocalisedText& v) const;

    template <class T>
    T lenient(int index) const;
    FieldList _fields;
    std::vector<std::string> _values;
};

class DataTable {
  public:
    int getRowCount() const { return static_cast<int>(_data_rows.size()); }
    // Zero-based; the first data row is at 0.
    const DataRow& getDataRow(int index) const { return _data_rows.at(static_cast<std::size_t>(index)); }
    void insertRow(DataRow data_row);
    void setFileds(std::vector<std::string> fields);
    const std::vector<std::string>& fields() const { return *_fileds; }
    const std::vector<DataRow>& rows() const { return _data_rows; }

  private:
    FieldList _fileds = std::make_shared<const std::vector<std::string>>();
    std::vector<DataRow> _data_rows;
};

// Splits at every whole occurrence of the delimiter and drops empty parts; parts are not trimmed.
std::vector<std::string> splitCell(std::string_view cell, std::string_view delims);

}  // namespace Tavrel
