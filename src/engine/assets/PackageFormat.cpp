/*
 * Collects named assets in memory and writes them out as one package. PackageWriter::add() checks
 * each name and keeps the bytes; write() then works out the index with its offsets and checksums,
 * and puts the preamble, header, index and data on disk in that order. The integer helpers fix the
 * byte order, whatever the processor's own.
 */
#include "engine/assets/PackageFormat.h"

#include <libdeflate.h>

#include <cstring>
#include <fstream>

#include "engine/assets/AssetPath.h"

namespace engine {

namespace {

// The low byte goes first: 772, which is 0x0304, is stored as 04 03.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

// The standard CRC-32, as zlib gives it, from the library that inflates pictures: it folds with carry-less
// multiplies where the processor has them, and every asset read is checked against its entry's.
std::uint32_t crc32Of(const void* data, std::size_t size) { return libdeflate_crc32(0, data, size); }

bool PackageWriter::add(std::string name, AssetKind kind, std::string bytes, std::string& error) {
    // The comma operator sets error and then returns false.
    if (name.empty() || name.size() > kPackageMaxNameLength) return error = "bad asset name length: " + name, false;
    std::string key = foldCase(name);
    for (const auto& item : assets_)
        if (foldCase(item.name) == key) return error = "two assets named " + item.name + " and " + name, false;
    assets_.push_back({std::move(name), kind, std::move(bytes)});
    return true;
}

bool PackageWriter::write(const std::filesystem::path& file, const std::string& packageName, std::string& error) const {
    std::string index;
    std::uint64_t dataStart = kPackageHeaderSize;
    // Must match the fields appended below: kind, name length, name, offset, size and CRC, 23
    // bytes plus the name. One asset with a 10-byte name puts the data at 20 + 33 = 53.
    for (const auto& item : assets_) dataStart += 1 + 2 + item.name.size() + 8 + 8 + 4;
    // Offsets count from the body, so the position in the file is 772 more.
    std::uint64_t offset = dataStart;
    for (const auto& item : assets_) {
        index.push_back(static_cast<char>(item.kind));
        put16(index, static_cast<std::uint16_t>(item.name.size()));
        index += item.name;
        put64(index, offset);
        put64(index, item.bytes.size());
        put32(index, crc32Of(item.bytes.data(), item.bytes.size()));
        offset += item.bytes.size();
    }

    std::string preamble(kPackageBodyOffset, '\0');
    // The cut keeps the label inside the preamble: at most 16 + 512 + 1 = 529 of 772 bytes.
    std::string label = std::string(kPackagePreambleMagic) + packageName.substr(0, 512) + "\n";
    std::memcpy(preamble.data(), label.data(), label.size());

    std::string header(kPackageBodyMagic, 4);
    put16(header, kPackageFormatVersion);
    put16(header, 0);
    put32(header, static_cast<std::uint32_t>(assets_.size()));
    put32(header, static_cast<std::uint32_t>(index.size()));
    put32(header, crc32Of(index.data(), index.size()));

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return error = "cannot write " + file.string(), false;
    out << preamble << header << index;
    for (const auto& item : assets_) out << item.bytes;
    // Closing flushes the last buffered bytes, so the check after it also catches a disk that
    // filled up late.
    out.close();
    if (!out) return error = "failed writing " + file.string(), false;
    return true;
}

}  // namespace engine
