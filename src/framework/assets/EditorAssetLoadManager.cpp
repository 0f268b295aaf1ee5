/*
 * Serves assets from a loose folder and built-in resources from registered factories, each through
 * its own instance with its own cache. The folder side loads through LoadSync in both modes;
 * LoadAsync only postpones that call and its callback to the next frame. The built-in side remakes
 * a resource once it is gone or destroyed.
 */
#include "framework/assets/EditorAssetLoadManager.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

EditorAssetLoadManager& EditorAssetLoadManager::Instance() {
    return engine::instanceUntilStartOver<EditorAssetLoadManager>([] { return new EditorAssetLoadManager; });
}

void EditorAssetLoadManager::setRoot(const std::filesystem::path& root) {
    // Cached assets belong to the previous folder and must not answer for the new one.
    _cache.clear();
    _folder = std::make_unique<engine::LooseFolder>(root);
}

engine::AssetPtr EditorAssetLoadManager::LoadSync(const std::string& asset_name, AssetType type) {
    // The key ignores letter case and leaves out the type, so a later request under another type
    // gets the asset cached first.
    std::string key = engine::foldCase(asset_name);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    engine::AssetPtr asset = _folder ? _folder->load(asset_name, type) : nullptr;
    if (!asset && _folder && !_folder->lastError().empty()) AssetsLog::error(_folder->lastError());
    // A failed load is cached as null too, so it is neither retried nor logged again until
    // UnloadAsync or setRoot clears it.
    _cache[key] = asset;
    return asset;
}

void EditorAssetLoadManager::LoadAsync(const std::string& asset_name, AssetType type, AssetRequestCallback call_back) {
    AssetsLoadManager::Instance().nextFrame([this, asset_name, type, call_back = std::move(call_back)] {
        auto asset = LoadSync(asset_name, type);
        // The callback also runs when the load failed; the request then carries a null asset.
        if (call_back) call_back(std::make_shared<DoneRequest>(asset));
    });
}

void EditorAssetLoadManager::UnloadAsync(const std::string& asset_name) {
    auto it = _cache.find(engine::foldCase(asset_name));
    if (it == _cache.end()) return;
    // Read before the erase, which may release the last reference. A template only leaves the
    // cache; the folder is not asked to unload it.
    bool isTemplate = it->second && it->second->kind() == engine::AssetKind::Template;
    _cache.erase(it);
    if (_folder && !isTemplate) _folder->unload(asset_name);
}

ResourcesLoadManager& ResourcesLoadManager::Instance() {
    return engine::instanceUntilStartOver<ResourcesLoadManager>([] { return new ResourcesLoadManager; });
}

// Adding a name again replaces its factory, but a live resource stays in use until it is unloaded.
void ResourcesLoadManager::add(const std::string& name, Factory make) { _resourcesList[name] = std::move(make); }

engine::AssetPtr ResourcesLoadManager::LoadSync(const std::string& asset_name) {
    auto it = _resourcesList.find(asset_name);
    if (it == _resourcesList.end()) {
        AssetsLog::error("[Resources] not a built-in resource: " + asset_name);
        return nullptr;
    }
    auto& live = _live[asset_name];
    // A factory that returned null is tried again on the next load.
    if (!live || live->destroyed()) live = it->second ? it->second() : nullptr;
    return live;
}

std::shared_ptr<IAssetRequest> ResourcesLoadManager::LoadAsync(const std::string& asset_name) {
    auto asset = LoadSync(asset_name);
    if (!asset) return nullptr;
    return std::make_shared<DoneRequest>(asset);
}

void ResourcesLoadManager::Unload(const engine::AssetPtr& asset) {
    if (!asset || asset->kind() == engine::AssetKind::Template) return;
    // Searches by asset, and goes on after a match so that each name holding it is cleared.
    for (auto& [name, live] : _live) {
        if (live != asset) continue;
        asset->destroy();
        live = nullptr;
    }
}

}  // namespace Tavrel
