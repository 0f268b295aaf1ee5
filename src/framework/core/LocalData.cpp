/*
 * Keeps the whole store in memory and mirrors each change to disk one record at a time.
 * Construction reads the file into a list of records and an index from key to position; when that
 * read fails, both are emptied and a bare header is written. The getters look only at memory and
 * parse the stored text, while the setters turn their value into text and go through `setString`,
 * which updates memory and then rewrites the one matching record. A record's position in the list
 * is its slot in the file, so entries must not be reordered or removed singly.
 */
#include "framework/core/LocalData.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Format.h"
#include "engine/util/Number.h"
#include "engine/util/Utf8.h"

namespace Tavrel {
namespace {

// Two 4-byte widths, the key's first. Record i starts at 8 + i * (K + V), so with widths 64 and
// 256 record 2 starts at byte 648.
constexpr std::int64_t kHeaderLength = 8;
// Widths beyond this are not a file this store wrote; reading one as records would allocate without bound.
constexpr int kMaxFieldWidth = 1 << 20;

// Closes the file on every return path, which also flushes buffered writes. A `unique_ptr` skips
// its deleter when it holds null, so a failed open needs no special case.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Goes byte by byte, lowest first, so the file does not depend on the machine's byte order: 256 is
// stored as 00 01 00 00.
void putInt32(unsigned char* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// A top byte of 0x80 or more gives a negative number, which `readFile` rejects as a width.
std::int32_t getInt32(const unsigned char* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// Returns -1 on failure and otherwise leaves the position at the end of the file, so callers must
// seek before they read or write.
std::int64_t fileLength(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(file);
    return length;
}

// The text of a field: its bytes up to the first zero; false when the field has no zero byte.
bool fieldText(const std::vector<char>& field, std::string& text) {
    const void* zero = std::memchr(field.data(), 0, field.size());
    if (!zero) return false;
    text = engine::sanitizeUtf8(std::string_view(field.data(), static_cast<const char*>(zero) - field.data()));
    return true;
}

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string cutToBytes(std::string_view text, std::size_t maxBytes) {
    std::string valid = engine::sanitizeUtf8(text);
    if (valid.size() <= maxBytes) return valid;
    // `valid[end]` is the first byte to be dropped. While it is a continuation byte the cut would
    // split a character, so the end steps back: "a€" (61 E2 82 AC) cut to 3 bytes goes 3, 2, 1 and
    // leaves "a".
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(valid[end]) & 0xC0) == 0x80) --end;
    return valid.substr(0, end);
}

}  // namespace

// The store of the persistent folder at its first use; after starting over, of the folder at the next use.
LocalData& LocalData::getInstance() {
    return engine::instanceUntilStartOver<LocalData>([] { return new LocalData(fileName()); });
}

std::string LocalData::fileName() { return engine::paths::persistent() + "/" + std::string(kFileName); }

LocalData::LocalData(std::string path) : path_(std::move(path)) { loadData(); }

// A missing file, a short header, bad widths and a damaged record all end the same way: an empty
// store and a fresh file in place of the old one.
void LocalData::loadData() {
    if (readFile()) return;
    items_.clear();
    index_.clear();
    writeHeaderOnly();
}

bool LocalData::readFile() {
    File file(std::fopen(path_.c_str(), "rb"));
    if (!file) return false;
    unsigned char header[kHeaderLength];
    if (std::fread(header, 1, kHeaderLength, file.get()) != kHeaderLength) return false;
    const int keyWidth = getInt32(header);
    const int valueWidth = getInt32(header + 4);
    if (keyWidth < 1 || valueWidth < 1 || keyWidth > kMaxFieldWidth || valueWidth > kMaxFieldWidth) {
        engine::log::write(
            engine::LogLevel::Error,
            engine::format("[LocalData] bad field widths {0} and {1}; the store starts empty", keyWidth, valueWidth));
        return false;
    }
    // Set before the records are read, because `recordSize` and the buffers below depend on them.
    // They stay set when a record proves damaged, so the replacement header carries the same
    // widths.
    keyWidth_ = keyWidth;
    valueWidth_ = valueWidth;
    const std::int64_t length = fileLength(file.get());
    if (length < 0 || std::fseek(file.get(), kHeaderLength, SEEK_SET) != 0) return false;
    // The division drops an incomplete record at the end: with 320-byte records, a file of 1000
    // bytes has 992 after the header, which is 3 records and 32 ignored bytes.
    const std::int64_t count = length < kHeaderLength ? 0 : (length - kHeaderLength) / recordSize();

    std::vector<LocalDataItem> items;
    std::unordered_map<std::string, std::size_t> index;
    std::vector<char> key(keyWidth_), value(valueWidth_);
    for (std::int64_t i = 0; i < count; ++i) {
        LocalDataItem item;
        // An empty key is left out of the index but still takes its place in the list, which keeps
        // later positions equal to their slots. A key seen twice counts as damage, since `emplace`
        // then refuses it.
        if (std::fread(key.data(), 1, key.size(), file.get()) != key.size() ||
            std::fread(value.data(), 1, value.size(), file.get()) != value.size() || !fieldText(key, item.key) ||
            !fieldText(value, item.val) || (!item.key.empty() && !index.emplace(item.key, items.size()).second)) {
            engine::log::write(
                engine::LogLevel::Error,
                engine::format("[LocalData] damaged record {0} in {1}; the store starts empty", i, path_));
            return false;
        }
        items.push_back(std::move(item));
    }
    // Taken over only after every record has passed, so a damaged file never leaves a half-filled
    // store.
    items_ = std::move(items);
    index_ = std::move(index);
    return true;
}

void LocalData::writeHeaderOnly() {
    std::error_code ignored;
    // The error is ignored because a folder that could not be made shows up as a failed open just
    // below.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    File file(std::fopen(path_.c_str(), "wb"));
    if (!file) {
        engine::log::write(engine::LogLevel::Error, "[LocalData] cannot create " + path_);
        return;
    }
    unsigned char header[kHeaderLength];
    putInt32(header, keyWidth_);
    putInt32(header + 4, valueWidth_);
    std::fwrite(header, 1, kHeaderLength, file.get());
}

void LocalData::saveItem(std::size_t index, const LocalDataItem& item) {
    // This mode changes the file in place without emptying it, but it does not create a missing
    // one; hence the header write and the second attempt.
    File file(std::fopen(path_.c_str(), "r+b"));
    if (!file) {
        writeHeaderOnly();
        file.reset(std::fopen(path_.c_str(), "r+b"));
    }
    if (!file) {
        engine::log::write(engine::LogLevel::Error, "[LocalData] cannot write " + path_);
        return;
    }
    const std::int64_t length = fileLength(file.get());
    if (length < 0) return;
    std::int64_t count = length < kHeaderLength ? 0 : (length - kHeaderLength) / recordSize();
    if (length < kHeaderLength) {
        unsigned char header[kHeaderLength];
        putInt32(header, keyWidth_);
        putInt32(header + 4, valueWidth_);
        if (std::fseek(file.get(), 0, SEEK_SET) != 0 || std::fwrite(header, 1, kHeaderLength, file.get()) != 8) return;
    }
    std::vector<char> record(recordSize(), 0);
    // Fills the slots between the file's end and this one with zeros, so that the record lands at
    // its own offset: with 1 record on disk and index 3, slots 1 and 2 are written empty first.
    if (count < std::int64_t(index)) {
        if (std::fseek(file.get(), kHeaderLength + count * recordSize(), SEEK_SET) != 0) return;
        for (; count < std::int64_t(index); ++count) std::fwrite(record.data(), 1, record.size(), file.get());
    }
    // The buffer starts as zeros, so whatever the copies leave untouched is the padding and the
    // terminating zero. `setString` has already limited both texts to one byte less than their
    // fields.
    std::memcpy(record.data(), item.key.data(), item.key.size());
    std::memcpy(record.data() + keyWidth_, item.val.data(), item.val.size());
    if (std::fseek(file.get(), kHeaderLength + std::int64_t(index) * recordSize(), SEEK_SET) != 0) return;
    std::fwrite(record.data(), 1, record.size(), file.get());
}

std::string LocalData::getString(const std::string& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? std::string() : items_[found->second].val;
}

bool LocalData::setString(const std::string& key, std::string_view val) {
    const std::size_t maxKey = std::size_t(keyWidth_) - 1;
    const std::size_t maxValue = std::size_t(valueWidth_) - 1;
    std::string cleanKey = engine::sanitizeUtf8(key);
    if (cleanKey.size() > maxKey || cleanKey.empty()) {
        engine::log::write(engine::LogLevel::Error,
                           engine::format("[LocalData] key \"{0}\" refused: it needs 1 to {1} bytes", key, maxKey));
        return false;
    }
    std::string value = cutToBytes(val, maxValue);
    if (value.size() < val.size())
        engine::log::write(
            engine::LogLevel::Warning,
            engine::format("[LocalData] value of \"{0}\" cut from {1} to {2} bytes", key, val.size(), value.size()));
    auto found = index_.find(cleanKey);
    std::size_t slot = 0;
    if (found != index_.end()) {
        slot = found->second;
        items_[slot].val = std::move(value);
    } else {
        slot = items_.size();
        items_.push_back({cleanKey, std::move(value)});
        // The key is moved only here, after the list has taken its own copy.
        index_.emplace(std::move(cleanKey), slot);
    }
    saveItem(slot, items_[slot]);
    return true;
}

int LocalData::getInt(const std::string& key) const { return engine::parseLenient<int>(getString(key)); }
bool LocalData::setInt(const std::string& key, int val) { return setString(key, std::to_string(val)); }

bool LocalData::getBool(const std::string& key) const { return engine::tryParseNumber<int>(getString(key)) == 1; }
bool LocalData::setBool(const std::string& key, bool val) { return setString(key, val ? "1" : "0"); }

int LocalData::getIntIfEmptyCreate(const std::string& key, int defaultValue) {
    // An empty stored value counts as missing. If the key is refused, the second read is still
    // empty and the default is returned without being stored.
    if (getString(key).empty()) setInt(key, defaultValue);
    const std::string text = getString(key);
    return text.empty() ? defaultValue : engine::parseLenient<int>(text);
}

double LocalData::getDouble(const std::string& key) const { return engine::parseLenient<double>(getString(key)); }
bool LocalData::setDouble(const std::string& key, double val) { return setString(key, engine::numberText(val)); }

void LocalData::clearData() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    // The widths go back to their defaults before loading: with the file gone, `readFile` fails
    // before it reads any, and the new header is written from these members.
    keyWidth_ = kDefaultKeyWidth;
    valueWidth_ = kDefaultValueWidth;
    items_.clear();
    index_.clear();
    loadData();
}

}  // namespace Tavrel
