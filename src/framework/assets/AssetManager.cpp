#include "framework/assets/AssetManager.h"

#include <fmt/format.h>

#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

AssetManager& AssetManager::Instance() {
    static AssetManager* instance = new AssetManager;
    return *instance;
}

int AssetManager::_GetKey(int key) const {
    if (key == kNoOwner) return key;
    return AssetsHost::topSceneKey().value_or(key);
}

engine::AssetPtr AssetManager::LoadSync(const std::string& asset_name, int key, AssetType type) {
    if (asset_name.empty()) return nullptr;
    if (log) AssetsLog::info(fmt::format("[{}] Load asset: {}", key, asset_name));
    auto asset = AssetsLoadManager::Instance().LoadSync(asset_name, type);
    _loaded[_GetKey(key)].push_back(asset);
    return asset;
}

void AssetManager::_LoadAsync(const std::string& asset_name, int key, AssetType type,
                              std::function<void(engine::AssetPtr)> done) {
    if (asset_name.empty()) return;
    if (log) AssetsLog::info(fmt::format("[{}] Load asset: {}", key, asset_name));
    AssetsLoadManager::Instance().LoadAsync(
        asset_name, type, [this, key, done = std::move(done)](const std::string&, engine::AssetPtr asset) {
            _loaded[_GetKey(key)].push_back(asset);
            if (done) done(asset);
        });
}

void AssetManager::UnloadAsync(int key) {
    auto it = _loaded.find(key);
    if (it == _loaded.end()) return;
    auto assets = std::move(it->second);
    it->second.clear();
    for (const auto& asset : assets) {
        if (!asset) continue;
        if (log) AssetsLog::info(fmt::format("[{}] Unload asset: {}", key, asset->name()));
        AssetsLoadManager::Instance().Unload(asset);
    }
}

std::size_t AssetManager::loadedCount(int key) const {
    auto it = _loaded.find(key);
    return it == _loaded.end() ? 0 : it->second.size();
}

}  // namespace Tavrel
