#include "update/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "framework/assets/FilePathHelper.h"
#include "platform/AppInfo.h"

namespace fs = std::filesystem;

namespace Tavrel {
namespace FileUtil {

bool tryLoadFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
}

std::vector<uint8_t> loadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!tryLoadFile(path, bytes)) engine::log::error("FileUtil::loadFile catch exception: cannot read, path={}", path);
    return bytes;
}

std::string loadUTF8String(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!tryLoadFile(path, bytes)) return {};
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> loadFileString(const std::string& path) {
    auto bytes = loadFile(path);
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::string LoadLastLine(const std::string& path, int count) {
    if (count < 1) return {};
    auto text = loadUTF8String(path);
    if (text.empty()) return {};
    size_t end = text.size() - (text.back() == '\n' ? 1 : 0);
    int seen = 0;
    for (size_t i = end; i-- > 0;) {
        if (text[i] != '\n') continue;
        if (++seen == count) return text.substr(i + 1);
    }
    return text;
}

void deleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

bool saveFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log::error("FileUtil::saveFile catch exception: cannot create {}", temp);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        engine::log::error("FileUtil::saveFile catch exception: cannot write {}", path);
        ::unlink(temp.c_str());
    }
    return ok;
}

bool saveFileString(const std::string& path, const std::string& text) {
    return saveFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool ensureDir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::string LoadStreamOrPatchTextAsset(const std::string& name) {
    const std::string patched = FilePathHelper::GetPatchFilePath(name);
    return loadUTF8String(patched.empty() ? FilePathHelper::GetFilePathAbsolute(name) : patched);
}

bool SaveFileToRWPath(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!isSafeRelativeName(name)) {
        engine::log::error("SaveFileToRWPath refused the name {}", name);
        return false;
    }
    fs::path target = fs::path(FilePathHelper::PATCH_GAME_RES_DIR()) / name;
    if (!ensureDir(target.parent_path().string()) || !saveFile(target.string(), bytes)) {
        engine::log::error("SaveFileToRWPath, target_file_path={} error: write failed", target.string());
        return false;
    }
    return true;
}

}  // namespace FileUtil

namespace Encryption {
std::string md5(const std::vector<uint8_t>& bytes) {
    return platform::md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true);
}
std::string md5(const std::string& bytes) { return platform::md5Hex(bytes, true); }
bool sameDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
}  // namespace Encryption

bool isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        auto slash = name.find('/', start);
        auto part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A folder entry ends in "/": its last part is empty and allowed.
        bool last = slash == std::string::npos || slash + 1 == name.size();
        if (part == "." || part == ".." || (part.empty() && !(last && slash != std::string::npos))) return false;
        if (slash == std::string::npos || slash + 1 == name.size()) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace Tavrel
