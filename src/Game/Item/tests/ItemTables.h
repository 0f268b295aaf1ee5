#pragma once
// Writes small config tables into a loose content folder and points the asset loader at it; texts read as in an
// English client.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/EditorAssetLoadManager.h"
#include "framework/ui/tests/ShotKit.h"

struct ItemTables {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("corvala_item_" + std::to_string(::getpid()));

    ItemTables() {
        std::filesystem::remove_all(root);
        Tavrel::EditorAssetLoadManager::Instance().setRoot(root);
        Tavrel::AssetsLoadManager::Instance().Initialize(static_cast<int>(Tavrel::AssetMode::ASSET_DATABASE));
        shotkit::useEnglishTexts();
    }
    ~ItemTables() { std::filesystem::remove_all(root); }

    // path like "cfg/cfg_money"
    void table(const std::string& path, const std::string& csv) {
        auto file = root / "Assets/GameRes/Dat" / (path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << csv;
    }
};
