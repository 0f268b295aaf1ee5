#pragma once
// The config tables that the sample content ships, by table path below the data root ("cfg/hero/cfg_hero"), as
// CSVService::fetchRows names them: every content folder's tables/ files, review copies left out.

#include <filesystem>
#include <set>
#include <string>

namespace sampletables {

inline std::set<std::string> shipped(const std::filesystem::path& checkout) {
    std::set<std::string> out;
    for (const char* top : {"content", "src"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(checkout / top)) {
            const std::string file = entry.path().generic_string();
            const auto at = file.find("/content/tables/");
            if (entry.path().extension() != ".csv" || at == std::string::npos) continue;
            const std::string path = file.substr(at + std::string("/content/tables/").size());
            if (!path.starts_with("teentable/")) out.insert(path.substr(0, path.size() - 4));
        }
    return out;
}

}  // namespace sampletables
