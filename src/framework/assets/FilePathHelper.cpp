/*
 * Builds the paths of patched and shipped files, names the package of an asset and decides which
 * patched files count. setFolders comes first, as the path methods read what it stores.
 * InitPatchDict then scans the patch folder and fills the shared list, for which it needs
 * extra_res_list and the patch info. GetFilePathAbsolute looks names up in that list and falls
 * back to the shipped folder, while the manifest is judged afresh on each call.
 */
#include "framework/assets/FilePathHelper.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetPath.h"
#include "engine/core/StartOver.h"
#include "framework/assets/AssetsHost.h"

namespace Tavrel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemplateFolder = "Assets/GameRes/UIObjectTemplates/";
constexpr int kVersionParts = 4;

struct Folders {
    std::string persistent = (fs::temp_directory_path() / "corvala").string();
    std::string shipped = ".";
    std::vector<std::string> patched;
};

Folders& folders() {
    // Allocated once and never deleted, so it can still be used while other statics are destroyed
    // at exit.
    static Folders* f = new Folders;
    // The patched files were listed for the patch folder and records of that start; starting over lists none
    // until they are listed again.
    static const bool named =
        engine::backToItsStart(f->patched) && engine::backToItsStart(FilePathHelper::extra_res_list);
    (void)named;
    return *f;
}

std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool isMetaOrZip(const std::string& name) {
    auto ext = lower(fs::path(name).extension().string());
    return ext == ".meta" || ext == ".zip";
}

// True when the recorded version exists and the client is not newer than it.
bool recordedNotOlder(const std::optional<std::string>& recorded, const std::string& client) {
    return recorded && FilePathHelper::compareVersions(client, *recorded) <= 0;
}

}  // namespace

std::unordered_map<std::string, std::string> FilePathHelper::extra_res_list;

FilePathHelper& FilePathHelper::getInstance() {
    static FilePathHelper* instance = new FilePathHelper;
    return *instance;
}

void FilePathHelper::setFolders(std::string persistent_folder, std::string shipped_folder) {
    // The path methods append "/" to this folder themselves, so a trailing one would double. The
    // shipped folder gets its slash in GetPlatformStreamingPath.
    folders().persistent = withoutTrailingSlash(std::move(persistent_folder));
    folders().shipped = std::move(shipped_folder);
}

std::string FilePathHelper::getResFolderRW() { return folders().persistent; }
std::string FilePathHelper::PersistentPath() { return folders().persistent + "/"; }
std::string FilePathHelper::WebPersistentPath() { return "file://" + folders().persistent + "/"; }
std::string FilePathHelper::GetPlatformStreamingPath(bool) {
    std::string s = folders().shipped;
    if (s.empty() || s.back() != '/') s += "/";
    return s;
}

std::string FilePathHelper::RW_ROOT_DIR() { return folders().persistent + "/"; }
std::string FilePathHelper::BASE_VERSION_FILE() { return folders().persistent + "/base_version"; }
std::string FilePathHelper::PATCH_ROOT_DIR() { return folders().persistent + "/patch/"; }
std::string FilePathHelper::PATCH_GAME_RES_DIR() { return PATCH_ROOT_DIR() + "gameres/"; }
std::string FilePathHelper::PATCH_FILES_INFO_FILE() { return PATCH_ROOT_DIR() + "patch_files_info.txt"; }
std::string FilePathHelper::UPDATE_VERSION_FILE() { return PATCH_ROOT_DIR() + "update_version.txt"; }
std::string FilePathHelper::EXTRA_RES_DIR() { return PATCH_ROOT_DIR() + "extra_res/"; }
std::string FilePathHelper::EXTRA_PACK_VERSION_FILE() { return PATCH_ROOT_DIR() + "extra_pack_version.txt"; }
std::string FilePathHelper::EXTRA_PATCH_FILES_INFO_FILE() { return PATCH_ROOT_DIR() + "extra_patch_files_info.txt"; }
std::string FilePathHelper::DYNAMIC_CONFIG_DIR() { return RW_ROOT_DIR() + "DynamicConfig/"; }

std::string FilePathHelper::GetABName(const std::string& asset_path) {
    std::string path = engine::normaliseSlashes(asset_path);
    if (path.find('@') != std::string::npos) {
        std::string l = lower(path);
        auto dot = l.rfind('.');
        if (dot != std::string::npos) l.erase(dot);
        return l + ".ab";
    }
    // Below the template folder the first name decides, however deep the asset lies:
    // "Shop/Items/Row.prefab" there ends in "shop.ab". A file directly in the folder keeps its
    // extension, so "Shop.prefab" ends in "shop.prefab.ab". The search has to precede the
    // lowering, as the folder constant has capitals.
    if (auto at = path.find(kTemplateFolder); at != std::string::npos) {
        std::string below = path.substr(at + kTemplateFolder.size());
        auto slash = below.find('/');
        std::string first = slash == std::string::npos ? below : below.substr(0, slash);
        return lower(path.substr(0, at + kTemplateFolder.size()) + first) + ".ab";
    }
    // Other assets share the package of their folder: "Art/Icons/a.png" gives "art/icons.ab".
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return lower(folder) + ".ab";
}

int FilePathHelper::compareVersions(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& v) {
        std::vector<long long> out(kVersionParts, 0);
        std::size_t i = 0, start = 0;
        while (i < out.size() && start <= v.size()) {
            auto end = v.find('.', start);
            if (end == std::string::npos) end = v.size();
            try {
                out[i] = std::stoll(v.substr(start, end - start));
            } catch (...) {
                // stoll throws on a part that does not start with a number or is out of range.
                out[i] = 0;
            }
            ++i;
            start = end + 1;
        }
        return out;
    };
    auto pa = parts(a), pb = parts(b);
    for (int i = 0; i < kVersionParts; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    return 0;
}

void FilePathHelper::InitPatchDict() {
    auto& list = folders().patched;
    // Cleared before the early returns, so a missing folder or patch info leaves no old entries in
    // use.
    list.clear();
    const std::string root = PATCH_GAME_RES_DIR();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    const IPatchInfo* info = AssetsHost::patchInfo();
    if (!info) return;
    const std::string client = info->currentClientVersion();
    // The error_code forms report failures instead of throwing; an error while stepping ends the
    // walk with the files found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Relative with forward slashes, the form used for both indexes and for GetPatchFilePath.
        std::string name = fs::relative(it->path(), root, ec).generic_string();
        auto extra = extra_res_list.find(name);
        auto extraVersion = info->extraPackVersion(name);
        if (extra == extra_res_list.end() || info->isFirstExtraPack(extra->second)) {
            // Ordinary patches are recorded in the patch index, extra packs in theirs: either one serves.
            bool byExtra = recordedNotOlder(extraVersion, client);
            bool byPatch = !isMetaOrZip(name) && recordedNotOlder(info->patchVersion(name), client);
            if (byExtra || byPatch) list.push_back(name);
            continue;
        }
        // For the other extra packs a record in the extra index is enough, whatever its version;
        // without one, the patch index decides.
        if (extraVersion) {
            list.push_back(name);
            continue;
        }
        std::string patchVersion = info->patchVersion(name).value_or("");
        // A missing version becomes the lowest, so the file loses against any client above
        // 0.0.0.0.
        if (patchVersion.empty()) patchVersion = "0.0.0.0";
        if (!isMetaOrZip(name) && compareVersions(patchVersion, client) >= 0) list.push_back(name);
    }
}

const std::vector<std::string>& FilePathHelper::patch_ab_path_dict() { return folders().patched; }

std::string FilePathHelper::GetPatchFilePath(const std::string& asset_name) {
    const auto& list = folders().patched;
    // Matches the exact name against the last InitPatchDict; the disk is not asked again.
    if (std::find(list.begin(), list.end(), asset_name) == list.end()) return {};
    return join(PATCH_GAME_RES_DIR(), asset_name);
}

std::string FilePathHelper::GetFilePathAbsolute(const std::string& asset_name) {
    if (!engine::isContainedRelativePath(asset_name)) return {};
    std::string patched = GetPatchFilePath(asset_name);
    if (!patched.empty()) return patched;
    return join(GetPlatformStreamingPath(), asset_name);
}

std::string FilePathHelper::GetdManifestAssetBundleFullPath() {
    std::string patched = join(PATCH_GAME_RES_DIR(), kManifestName);
    std::error_code ec;
    const IPatchInfo* info = AssetsHost::patchInfo();
    if (info && fs::exists(patched, ec)) {
        const std::string client = info->currentClientVersion();
        // Strictly newer, unlike the patched files: a record equal to the client's version keeps
        // the shipped manifest.
        auto newer = [&](const std::optional<std::string>& v) { return v && compareVersions(*v, client) > 0; };
        if (newer(info->extraPackVersion(kManifestName)) || newer(info->patchVersion(kManifestName))) return patched;
    }
    return join(GetPlatformStreamingPath(), kManifestName);
}

}  // namespace Tavrel
