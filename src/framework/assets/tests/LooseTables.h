#pragma once
// Small config tables written into a loose content folder of the test's own, with the asset loader pointed at it
// through its development back end, which reads the folder as it stands: a test writes only the rows it reads.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/EditorAssetLoadManager.h"

namespace testcontent {

class LooseTables {
  public:
    // The folder is corvala_<name>_<process id> in the temporary folder, emptied first and removed at the end.
    explicit LooseTables(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("corvala_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        Tavrel::EditorAssetLoadManager::Instance().setRoot(root);
        Tavrel::AssetsLoadManager::Instance().Initialize(static_cast<int>(Tavrel::AssetMode::ASSET_DATABASE));
    }
    ~LooseTables() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    LooseTables(const LooseTables&) = delete;
    LooseTables& operator=(const LooseTables&) = delete;

    // Writes the whole table, header line first; path is below the data root, like "cfg/task/cfg_task_main".
    void table(const std::string& path, const std::string& csv) const {
        auto file = root / "Assets/GameRes/Dat" / (path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << csv;
    }

    const std::filesystem::path root;
};

}  // namespace testcontent
