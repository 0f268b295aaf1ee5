#pragma once
// The device's small settings store: text values under text keys, kept in "tavrel_local.dat" in the persistent
// data folder as fixed-width records, and read into memory at first use.
//
// File: a header of two little-endian 32-bit widths, key width K and value width V (64 and 256 in new files),
// then records of K + V bytes in the order their keys were first written: each field is UTF-8 text padded with
// zero bytes. A key keeps its slot for the life of the file. A record with an empty key is an unused slot (a
// gap filled with zeros); keys are never empty. A damaged file gives an empty store and a new header-only file.
//
// A field must keep a terminating zero, so a key holds at most K - 1 bytes and a value V - 1. A longer value is
// cut at a character boundary to fit (and logged); a longer key is refused (and logged), since a cut key could
// land on another setting. Either way memory and file agree and no other setting is lost. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tavrel {

struct LocalDataItem {
    std::string key;
    std::string val;
};

class LocalData {
  public:
    static constexpr int kDefaultKeyWidth = 64;
    static constexpr int kDefaultValueWidth = 256;
    static constexpr std::string_view kFileName = "tavrel_local.dat";

    static LocalData& getInstance();

    // The store's file: the persistent data folder and the file name.
    static std::string fileName();

    std::string getString(const std::string& key) const;
    // False when the key was refused for its length.
    bool setString(const std::string& key, std::string_view val);

    int getInt(const std::string& key) const;
    bool setInt(const std::string& key, int val);
    bool getBool(const std::string& key) const;
    bool setBool(const std::string& key, bool val);
    int getIntIfEmptyCreate(const std::string& key, int defaultValue);
    double getDouble(const std::string& key) const;
    bool setDouble(const std::string& key, double val);

    // Deletes the file and starts again as on a first start.
    void clearData();

    int keyWidth() const { return keyWidth_; }
    int valueWidth() const { return valueWidth_; }
    const std::vector<LocalDataItem>& items() const { return items_; }

    // A store on a file of its own; the game uses `getInstance`.
    explicit LocalData(std::string path);

  private:
    void loadData();
    bool readFile();
    void writeHeaderOnly();
    void saveItem(std::size_t index, const LocalDataItem& item);
    std::int64_t recordSize() const { return std::int64_t(keyWidth_) + valueWidth_; }

    std::string path_;
    int keyWidth_ = kDefaultKeyWidth;
    int valueWidth_ = kDefaultValueWidth;
    std::vector<LocalDataItem> items_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Tavrel
