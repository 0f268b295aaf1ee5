#pragma once
// The development back end: assets read straight from a loose content folder (the packer's source layout
// mirrored under "Assets/"), whatever the letter case of their path. Loads complete on the next frame pass.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/LooseFolder.h"
#include "framework/assets/ILoadManager.h"

namespace Tavrel {

class EditorAssetLoadManager : public ILoadManager {
  public:
    static EditorAssetLoadManager& Instance();
    // The folder that holds "Assets/..."; without one every load yields none.
    void setRoot(const std::filesystem::path& root);

    engine::AssetPtr LoadSync(const std::string& asset_name, AssetType type) override;
    void LoadAsync(const std::string& asset_name, AssetType type, AssetRequestCallback call_back) override;
    void UnloadAsync(const std::string& asset_name) override;
    void Update() override {}

  private:
    std::unique_ptr<engine::LooseFolder> _folder;
    std::unordered_map<std::string, engine::AssetPtr> _cache;
};

// Built-in resources by name: only names registered here load. A resource is made on first load and made again
// after it was unloaded.
class ResourcesLoadManager {
  public:
    static ResourcesLoadManager& Instance();
    using Factory = std::function<engine::AssetPtr()>;
    void add(const std::string& name, Factory make);
    bool IsFileExist(const std::string& asset_name) const { return _resourcesList.count(asset_name) > 0; }
    engine::AssetPtr LoadSync(const std::string& asset_name);
    std::shared_ptr<IAssetRequest> LoadAsync(const std::string& asset_name);
    void Unload(const engine::AssetPtr& asset);

  private:
    std::unordered_map<std::string, Factory> _resourcesList;
    std::unordered_map<std::string, engine::AssetPtr> _live;
};

}  // namespace Tavrel
