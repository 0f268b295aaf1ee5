#pragma once
// The index of installed extra-pack files, "extra_patch_files_info.txt": "version,name,digest" lines in
// first-recorded order. An empty index is never saved.

#include <string>

#include "update/InsertionMap.h"

namespace Tavrel {

struct ExtraPackFileInfo {
    int32_t extra_id = 0;
    std::string client_version;
    int32_t length = 0;
    std::string asset_name;
    std::string md5;
};

class ExtraPatchFilesInfoManager {
  public:
    static ExtraPatchFilesInfoManager& Instance();

    void ReLoad();
    void Update(const std::string& asset_name, const std::string& version, const std::string& md5);
    bool Remove(const std::string& asset_name) { return _asset_info_dict.erase(asset_name); }
    bool Save();
    std::string GetResPatchVersion(const std::string& asset_name) const;
    std::string GetResPatchMD5(const std::string& asset_name) const;
    bool Has(const std::string& asset_name) const { return _asset_info_dict.find(asset_name) != nullptr; }
    const std::string& file_full_name() const { return _file_full_name; }

  private:
    ExtraPatchFilesInfoManager() { ReLoad(); }
    std::string _file_full_name;
    InsertionMap<std::string, ExtraPackFileInfo> _asset_info_dict;
};

}  // namespace Tavrel
