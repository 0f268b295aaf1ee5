#include "update/FileUnzip.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "update/FileUtil.h"

namespace fs = std::filesystem;

namespace Tavrel {

namespace {
constexpr const char* kSoundBanks = "GeneratedSoundBanks";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct Archive {
    zip_t* zip = nullptr;
    explicit Archive(const std::vector<uint8_t>& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            zip = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
            if (!zip) zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

// Reads one entry whole, block by block; false on a read or checksum error or a size mismatch. It stops as soon
// as the entry inflates past the size it declares.
bool readWhole(zip_t* zip, zip_uint64_t index, const zip_stat_t& st, std::vector<uint8_t>& out) {
    if (!(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) return false;
    std::vector<uint8_t> block(FileUnzip::kBlock);
    out.clear();
    bool ok = true;
    while (true) {
        zip_int64_t n = zip_fread(file, block.data(), block.size());
        if (n < 0 || static_cast<zip_uint64_t>(n) > st.size - out.size()) {
            ok = false;
            break;
        }
        if (n == 0) break;
        out.insert(out.end(), block.begin(), block.begin() + n);
    }
    if (zip_fclose(file) != 0) ok = false;
    return ok && out.size() == st.size;
}

// Whether every entry says how large it is, and all of them together stay within the bound.
bool withinBound(zip_t* zip, zip_int64_t count) {
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > FileUnzip::kMaxUnpackedBytes - total)
            return false;
        total += st.size;
    }
    return true;
}

bool writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}
}  // namespace

std::string FileUnzip::placeOf(const std::string& name) {
    auto slash = name.rfind('/');
    std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
    if (folder.find(kSoundBanks) != std::string::npos) return name;
    return "patch/gameres/" + name;
}

engine::Task FileUnzip::UnzipPatchFromMemory(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                             std::string stagingRoot) {
    is_succ = false;
    dll_file_list.clear();
    bt64_patch_bin.reset();
    entries.clear();
    Archive archive(*bytes);
    if (!archive.zip) {
        error = "damaged archive";
        co_return;
    }
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    // Every name is checked before the first byte is written.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !isSafeRelativeName(name)) {
            error = "unsafe entry name";
            engine::log::error("patch archive entry refused: {}", name ? name : "(no name)");
            co_return;
        }
    }
    if (!withinBound(archive.zip, count)) {
        error = "unpacks past " + std::to_string(kMaxUnpackedBytes) + " bytes";
        engine::log::error("patch archive refused: {}", error);
        co_return;
    }
    size_t sinceReport = 0;
    size_t written = 0;
    std::vector<uint8_t> data;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            error = "damaged archive";
            co_return;
        }
        std::string name = st.name;
        UnzippedEntry entry{name, placeOf(name)};
        fs::path target = fs::path(stagingRoot) / entry.relative;
        if (name.back() == '/') {
            std::error_code ec;
            fs::create_directories(target, ec);
            continue;
        }
        std::string low = lower(name);
        entry.isDll = endsWith(low, ".dll");
        entry.isNativePatch = !entry.isDll && endsWith(low, "patch.bin");
        if (OnUnziEntry) OnUnziEntry(entry);
        if (!readWhole(archive.zip, static_cast<zip_uint64_t>(i), st, data)) {
            error = "read or checksum error in " + name;
            co_return;
        }
        if (!writeFile(target, data)) {
            error = "write failed for " + name;
            co_return;
        }
        if (entry.isDll) dll_file_list.push_back(entry.relative);
        if (entry.isNativePatch) bt64_patch_bin = entry.relative;
        entries.push_back(entry);
        written += data.size();
        sinceReport += data.size();
        if (sinceReport > kReportEvery) {
            sinceReport = 0;
            float progress = std::clamp(static_cast<float>(written) / static_cast<float>(bytes->size()), 0.f, 0.99f);
            if (OnProgress) OnProgress(progress, entry.relative);
            co_await engine::nextFrame();
        }
    }
    is_succ = true;
}

bool FileUnzip::UnzipFromMemory(const std::vector<uint8_t>& bytes, const std::string& folder) {
    Archive archive(bytes);
    if (!archive.zip) return false;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !isSafeRelativeName(name)) return false;
    }
    if (!withinBound(archive.zip, count)) return false;
    std::vector<uint8_t> data;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) return false;
        std::string name = st.name;
        fs::path target = fs::path(folder) / name;
        if (name.back() == '/') {
            std::error_code ec;
            fs::create_directories(target, ec);
            continue;
        }
        if (!readWhole(archive.zip, static_cast<zip_uint64_t>(i), st, data) || !writeFile(target, data)) return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> FileUnzip::readEntry(const std::vector<uint8_t>& zipBytes,
                                                         const std::string& suffix) {
    Archive archive(zipBytes);
    if (!archive.zip) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive.zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) return std::nullopt;
        if (!endsWith(st.name, suffix)) continue;
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxUnpackedBytes) return std::nullopt;
        std::vector<uint8_t> data;
        if (!readWhole(archive.zip, static_cast<zip_uint64_t>(i), st, data)) return std::nullopt;
        return data;
    }
    return std::nullopt;
}

}  // namespace Tavrel
