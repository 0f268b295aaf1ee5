#pragma once
// Where files live: the writable data folder with the patch folders and indexes, the shipped content folder, the
// rule that names the package holding an asset, and the list of patched files that replace shipped ones.
//
// A patched file is used when either patch index records it with a version not older than the client's (".meta"
// and ".zip" files of ordinary patches excepted); the patched manifest likewise when either index records a
// version newer than the client's.

#include <string>
#include <unordered_map>
#include <vector>

namespace Tavrel {

class FilePathHelper {
  public:
    static FilePathHelper& getInstance();

    // The writable data folder and the shipped content folder, set once at start-up before anything is loaded.
    static void setFolders(std::string persistent_folder, std::string shipped_folder);

    static std::string getResFolderRW();
    static std::string PersistentPath();
    static std::string WebPersistentPath();
    static std::string GetPlatformStreamingPath(bool useForWWW = false);

    static std::string RW_ROOT_DIR();
    static std::string BASE_VERSION_FILE();
    static std::string PATCH_ROOT_DIR();
    static std::string PATCH_GAME_RES_DIR();
    static std::string PATCH_FILES_INFO_FILE();
    static std::string UPDATE_VERSION_FILE();
    static std::string EXTRA_RES_DIR();
    static std::string EXTRA_PACK_VERSION_FILE();
    static std::string EXTRA_PATCH_FILES_INFO_FILE();
    static std::string DYNAMIC_CONFIG_DIR();

    static constexpr const char* kManifestName = "AssetsBundle";

    // Asset name -> extra-pack id of the files that belong to downloadable extra packs.
    static std::unordered_map<std::string, std::string> extra_res_list;

    static std::string GetABName(const std::string& asset_path);
    static void InitPatchDict();
    static const std::vector<std::string>& patch_ab_path_dict();
    // The patched copy when listed, else the empty string.
    static std::string GetPatchFilePath(const std::string& asset_name);
    // The patched copy when listed, else the shipped one; the empty string for a name that would leave its folder.
    static std::string GetFilePathAbsolute(const std::string& asset_name);
    static std::string GetdManifestAssetBundleFullPath();

    // Compares four dotted numbers part by part; missing or bad parts count as 0.
    static int compareVersions(const std::string& a, const std::string& b);
};

}  // namespace Tavrel
