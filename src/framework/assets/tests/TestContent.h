/*
 * Gives loader tests a temporary content folder and a way to read the log. A test files assets by
 * path into Content, may add dependencies, and calls write, which creates the packages and points
 * FilePathHelper at the folder; the loaders have to be initialised after that. The folder goes
 * when Content is destroyed.
 */
#pragma once
// Builds a small shipped-content folder of real packages for the loader tests.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetCodec.h"
#include "engine/assets/PackageFormat.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/FilePathHelper.h"

namespace testcontent {

namespace fs = std::filesystem;

// A folder of this process's own, removed when the process ends.
struct ProcessFolder {
    fs::path path;
    ~ProcessFolder() {
        std::error_code ignored;
        // An empty path means no folder was set. The error_code overload keeps a failed removal
        // from throwing out of the destructor.
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

struct Content {
    // The process id keeps test programs running side by side apart; two Content objects in one
    // process share the folder.
    fs::path root = fs::temp_directory_path() / ("corvala_content_" + std::to_string(::getpid()));
    // package name -> (asset path -> (kind, bytes))
    std::map<std::string, std::vector<std::tuple<std::string, engine::AssetKind, std::string>>> packages;
    engine::ManifestAsset::Entries manifest;

    Content() {
        fs::remove_all(root);
        fs::create_directories(root / "shipped");
        fs::create_directories(root / "data");
    }
    ~Content() { fs::remove_all(root); }

    void text(const std::string& path, const std::string& body) {
        packages[Tavrel::FilePathHelper::GetABName(path)].emplace_back(path, engine::AssetKind::Text, body);
    }
    void asset(const std::string& path, engine::AssetKind kind, const std::string& body) {
        packages[Tavrel::FilePathHelper::GetABName(path)].emplace_back(path, kind, body);
    }
    // Recorded for the manifest only: it creates no package, and takes effect at the next write.
    void depends(const std::string& package, std::vector<std::string> deps) { manifest.emplace_back(package, deps); }

    fs::path shipped() const { return root / "shipped"; }

    // May be called again after adding assets; everything filed so far is written anew.
    void write(bool withManifest = true) {
        std::string error;
        for (const auto& [name, assets] : packages) {
            engine::PackageWriter w;
            for (const auto& [path, kind, body] : assets) w.add(path, kind, body, error);
            w.write(shipped() / name, name, error);
        }
        if (withManifest) {
            engine::PackageWriter m;
            m.add(std::string(engine::kManifestAssetName), engine::AssetKind::Manifest,
                  engine::encodeManifest(manifest), error);
            m.write(shipped() / "AssetsBundle", "AssetsBundle", error);
        }
        Tavrel::FilePathHelper::setFolders((root / "data").string(), shipped().string());
    }
};

// The sink captures this, so the object has to stay where it was built. The destructor installs an
// empty sink and does not bring back an earlier one.
struct LogCatcher {
    std::vector<std::string> lines;
    LogCatcher() {
        Tavrel::AssetsLog::setSink([this](Tavrel::AssetsLogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogCatcher() { Tavrel::AssetsLog::setSink({}); }
    // Counts lines, so a line that holds the text twice adds one.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace testcontent
