#pragma once
// The patched-file index: which file of the patch folder came with which patch version, kept in
// "patch_files_info.txt" as "name,version" lines in first-recorded order. An empty index is never saved.

#include <string>
#include <vector>

#include "update/InsertionMap.h"

namespace Tavrel {

class PatchFilesInfoManager {
  public:
    static PatchFilesInfoManager& Instance();

    void ReLoad();
    void Update(const std::string& asset_name, const std::string& version) { _name_dict.set(asset_name, version); }
    // False when the file could not be written.
    bool Save();
    std::string GetResPatchVersion(const std::string& asset_name) const;
    const InsertionMap<std::string, std::string>& name_dict() const { return _name_dict; }
    const std::string& file_full_name() const { return _file_full_name; }

  private:
    PatchFilesInfoManager() { ReLoad(); }
    std::string _file_full_name;
    InsertionMap<std::string, std::string> _name_dict;
};

// Cuts text at line feeds, trims each line and drops empty ones.
std::vector<std::string> recordLines(const std::string& text);
std::vector<std::string> splitFields(const std::string& line);
std::string trim(const std::string& text);

}  // namespace Tavrel
