#pragma once
// What the hero screen tests share: the packer beside the test program, the English texts of some content
// folders, and the sample content packed and mounted with a headless window open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Window.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"

namespace heroshot {

namespace fs = std::filesystem;

inline fs::path packer() {
    for (fs::path dir = fs::read_symlink("/proc/self/exe").parent_path(); dir.has_parent_path() && dir != "/";
         dir = dir.parent_path())
        if (fs::exists(dir / "bin" / "corvala-pack")) return dir / "bin" / "corvala-pack";
    return {};
}

// The key,text rows of these texts tables (paths from the checkout), in file order.
inline std::vector<std::pair<std::string, std::string>> englishTexts(std::initializer_list<const char*> files) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const char* file : files) {
        std::ifstream in(std::string(CORVALA_SOURCE_DIR) + file);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            auto comma = line.find(',');
            if (comma == std::string::npos) continue;
            std::string text = line.substr(comma + 1);
            if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
            texts.emplace_back(line.substr(0, comma), text);
        }
    }
    return texts;
}

// Packs the sample content into out, mounts it and opens the headless portrait window.
inline void mountAndOpen(const fs::path& pack, const fs::path& out, engine::Window*& window) {
    fs::remove_all(out);
    std::string command =
        pack.string() + " --out " + (out / "shipped").string() + " " + CORVALA_SOURCE_DIR + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::create_directories(out / "data");
    Tavrel::FilePathHelper::setFolders((out / "data").string(), (out / "shipped").string());
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
    ASSERT_NE(window, nullptr);
}

}  // namespace heroshot
