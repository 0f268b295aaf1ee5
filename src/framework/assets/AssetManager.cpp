/*
 * Loads assets for owners and gives every load back when an owner lets go. After AssetsLoadManager
 * delivers an asset, _Hold files it under a key in _loaded, and _heldAt remembers its index there.
 * UnloadAsync then unloads each asset as often as it was loaded.
 */
#include "framework/assets/AssetManager.h"

#include <fmt/format.h>

#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

AssetManager& AssetManager::Instance() {
    return engine::instanceUntilStartOver<AssetManager>([] { return new AssetManager; });
}

int AssetManager::_GetKey(int key) const {
    if (key == kNoOwner) return key;
    return AssetsHost::topSceneKey().value_or(key);
}

engine::AssetPtr AssetManager::LoadSync(const std::string& asset_name, int key, AssetType type) {
    if (asset_name.empty()) return nullptr;
    if (log) AssetsLog::info(fmt::format("[{}] Load asset: {}", key, asset_name));
    auto asset = AssetsLoadManager::Instance().LoadSync(asset_name, type);
    _Hold(_GetKey(key), asset);
    return asset;
}

// Three loads of one asset under a key make one record with loads at 3. held.size() is the index a
// new record will get, so it is taken before push_back.
void AssetManager::_Hold(int key, engine::AssetPtr asset) {
    auto& held = _loaded[key];
    auto [at, added] = _heldAt[key].try_emplace(asset.get(), held.size());
    if (added) held.push_back({std::move(asset), 0});
    ++held[at->second].loads;
}

void AssetManager::_LoadAsync(const std::string& asset_name, int key, AssetType type,
                              std::function<void(engine::AssetPtr)> done) {
    if (asset_name.empty()) return;
    if (log) AssetsLog::info(fmt::format("[{}] Load asset: {}", key, asset_name));
    AssetsLoadManager::Instance().LoadAsync(
        asset_name, type, [this, key, done = std::move(done)](const std::string&, engine::AssetPtr asset) {
            // The key is settled when the asset arrives, not at the request.
            _Hold(_GetKey(key), asset);
            if (done) done(asset);
        });
}

// The key is used as given, without _GetKey, so it must be the one the assets were held under.
void AssetManager::UnloadAsync(int key) {
    auto it = _loaded.find(key);
    if (it == _loaded.end()) return;
    auto held = std::move(it->second);
    // Both maps are emptied together, or an old index would point past the end of the cleared
    // vector.
    it->second.clear();
    _heldAt.erase(key);
    for (const auto& [asset, loads] : held) {
        if (!asset) continue;
        if (log) AssetsLog::info(fmt::format("[{}] Unload asset: {}", key, asset->name()));
        for (int i = 0; i < loads; ++i) AssetsLoadManager::Instance().Unload(asset);
    }
}

std::size_t AssetManager::loadedCount(int key) const {
    auto it = _loaded.find(key);
    if (it == _loaded.end()) return 0;
    std::size_t loads = 0;
    for (const Held& held : it->second) loads += static_cast<std::size_t>(held.loads);
    return loads;
}

}  // namespace Tavrel
