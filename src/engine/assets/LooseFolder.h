#pragma once
// Assets read straight from a folder of files, for development and for content that is not packed. An asset path
// such as "Assets/GameRes/Dat/cfg/cfg_vip.csv" is looked up below the root whatever its letter case; the kind
// comes from the file's extension. The folder owns what it loads, like a package.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"

namespace engine {

class LooseFolder {
  public:
    explicit LooseFolder(std::filesystem::path root);
    ~LooseFolder();
    LooseFolder(const LooseFolder&) = delete;
    LooseFolder& operator=(const LooseFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The file that holds the asset, or none. Paths that would leave the root are never found.
    std::optional<std::filesystem::path> locate(std::string_view assetPath);
    AssetPtr load(std::string_view assetPath, std::optional<AssetKind> kind = std::nullopt);
    // Destroys one loaded asset; the next load reads the file again.
    void unload(std::string_view assetPath);
    // Forgets the listing, so that files added since are seen.
    void rescan() { scanned_ = false; }
    void close();
    const std::string& lastError() const { return lastError_; }

  private:
    void scan();
    std::filesystem::path root_;
    bool scanned_ = false;
    std::unordered_map<std::string, std::filesystem::path> files_;  // folded relative path -> file
    std::unordered_map<std::string, AssetPtr> loaded_;
    std::string lastError_;
};

}  // namespace engine
