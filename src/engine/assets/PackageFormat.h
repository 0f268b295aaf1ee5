#pragma once
// The package file format (see docs/packages.md) and the writer the packer uses.
//
// A file starts with a 772-byte preamble that readers skip. At byte 772 the package body begins: a fixed header,
// an index of named assets, then their bytes. All numbers are little-endian. The index and every asset carry a
// CRC-32, so a damaged file is reported instead of being misread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

inline constexpr std::uint64_t kPackageBodyOffset = 772;
inline constexpr char kPackagePreambleMagic[] = "CORVALA-PACKAGE\n";
inline constexpr char kPackageBodyMagic[4] = {'C', 'V', 'P', 'B'};
inline constexpr std::uint16_t kPackageFormatVersion = 1;
// header: magic, version, reserved, entry count, index size, index crc
inline constexpr std::size_t kPackageHeaderSize = 4 + 2 + 2 + 4 + 4 + 4;
inline constexpr std::uint32_t kPackageMaxEntries = 1u << 20;
inline constexpr std::uint16_t kPackageMaxNameLength = 4096;

struct PackageEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::uint64_t offset = 0;  // from the start of the body
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

std::uint32_t crc32Of(const void* data, std::size_t size);

class PackageWriter {
  public:
    // Names are stored as given; readers match them whatever their letter case, so two names that differ only in
    // case are refused.
    bool add(std::string name, AssetKind kind, std::string bytes, std::string& error);
    // Writes preamble, header, index and data. The preamble names the package for people reading a hex dump.
    bool write(const std::filesystem::path& file, const std::string& packageName, std::string& error) const;
    std::size_t size() const { return assets_.size(); }

  private:
    struct Item {
        std::string name;
        AssetKind kind;
        std::string bytes;
    };
    std::vector<Item> assets_;
};

}  // namespace engine
