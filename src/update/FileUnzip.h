#pragma once
// Unpacks a patch archive held in memory. Every entry name is checked before anything is written: an absolute
// name, a ".." part or any other name that would leave its folder fails the whole extraction. Each entry is read
// to its end; a short read, a checksum error, an entry that inflates past its declared size, declared sizes past
// kMaxUnpackedBytes together or a failed write fails the extraction. Files are written under the
// staging root at their final relative place ("gameres/<name>", or "<name>" for sound banks) and moved into the
// persistent folder by the installer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Tavrel {

struct UnzippedEntry {
    std::string name;      // the name in the archive: the index key
    std::string relative;  // place below the persistent folder: "patch/gameres/<name>" or "<name>" (sound banks)
    bool isDll = false;
    bool isNativePatch = false;
};

class FileUnzip {
  public:
    static constexpr size_t kBlock = 10240;
    static constexpr size_t kReportEvery = 102400;
    // The most an archive may unpack to: several times the largest patch, far less than a bomb's gigabytes.
    static constexpr uint64_t kMaxUnpackedBytes = uint64_t{1} << 30;

    bool is_succ = false;
    std::function<void(float progress, const std::string& path)> OnProgress;
    std::function<void(const UnzippedEntry& entry)> OnUnziEntry;
    std::vector<std::string> dll_file_list;
    std::optional<std::string> bt64_patch_bin;
    std::vector<UnzippedEntry> entries;
    std::string error;

    // Unpacks the patch into stagingRoot; see the class note for the places.
    engine::Task UnzipPatchFromMemory(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string stagingRoot);
    // Unpacks every entry into folder, with no special entries, in one go; false on any failure.
    bool UnzipFromMemory(const std::vector<uint8_t>& bytes, const std::string& folder);

    // The first entry whose name ends in suffix, read whole; nothing when missing or damaged.
    static std::optional<std::vector<uint8_t>> readEntry(const std::vector<uint8_t>& zipBytes,
                                                         const std::string& suffix);
    // Where an entry goes below the persistent folder.
    static std::string placeOf(const std::string& name);
};

}  // namespace Tavrel
