#pragma once
// The back-end interface of the asset front, and the pending asset read it hands out.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace Tavrel {

using AssetType = std::optional<engine::AssetKind>;  // none: any kind

class IAssetRequest {
  public:
    virtual ~IAssetRequest() = default;
    // Asking before the read is done finishes it at once.
    virtual engine::AssetPtr asset() = 0;
    virtual bool is_done() const = 0;
};

using AssetRequestCallback = std::function<void(std::shared_ptr<IAssetRequest>)>;

class ILoadManager {
  public:
    virtual ~ILoadManager() = default;
    virtual void Update() = 0;
    // Each load takes one back-end reference on the asset, each UnloadAsync gives one back.
    virtual engine::AssetPtr LoadSync(const std::string& asset_name, AssetType type) = 0;
    virtual void LoadAsync(const std::string& asset_name, AssetType type, AssetRequestCallback call_back) = 0;
    virtual void UnloadAsync(const std::string& asset_name) = 0;
};

// A request that is already done.
class DoneRequest : public IAssetRequest {
  public:
    explicit DoneRequest(engine::AssetPtr asset = nullptr) : asset_(std::move(asset)) {}
    engine::AssetPtr asset() override { return asset_; }
    bool is_done() const override { return true; }

  private:
    engine::AssetPtr asset_;
};

}  // namespace Tavrel
