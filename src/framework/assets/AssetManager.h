#pragma once
// The asset front that screens use: loads through AssetsLoadManager and remembers each asset under an owner key,
// so that an owner releases everything it loaded with one call. Keys other than -1 are replaced by the key of
// the scene on top when one is shown, so a screen's assets are released with its scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetsLoadManager.h"

namespace Tavrel {

class AssetManager {
  public:
    static AssetManager& Instance();
    static constexpr int kNoOwner = -1;

    bool log = false;

    engine::AssetPtr LoadSync(const std::string& asset_name, int key, AssetType type = std::nullopt);
    template <class T>
    std::shared_ptr<T> LoadSync(const std::string& asset_name, int key) {
        return std::dynamic_pointer_cast<T>(LoadSync(asset_name, key, T::Kind));
    }
    template <class T>
    void LoadAsync(const std::string& asset_name, int key, std::function<void(std::shared_ptr<T>)> call_back) {
        _LoadAsync(asset_name, key, T::Kind, [call_back = std::move(call_back)](engine::AssetPtr asset) {
            if (call_back) call_back(std::dynamic_pointer_cast<T>(asset));
        });
    }
    void UnloadAsync(int key);

    std::size_t loadedCount(int key) const;

  private:
    // An asset an owner loaded, and how many times: each load is released when the owner unloads. One record per
    // asset, so that an owner that stays (the lobby, the campaign) and loads the same pictures at every fight does
    // not grow a record per load.
    struct Held {
        engine::AssetPtr asset;
        int loads = 0;
    };
    int _GetKey(int key) const;
    void _LoadAsync(const std::string& asset_name, int key, AssetType type, std::function<void(engine::AssetPtr)> done);
    void _Hold(int key, engine::AssetPtr asset);
    std::map<int, std::vector<Held>> _loaded;
    std::map<int, std::unordered_map<const engine::Asset*, std::size_t>> _heldAt;  // each record's place
};

}  // namespace Tavrel
