#pragma once
// What the asset layer asks of the update layer to choose patched files: the client version and both patch
// indexes. UpdateClient::Init plugs it in.

#include "framework/assets/AssetsHost.h"

namespace Tavrel {

class UpdatePatchInfo : public IPatchInfo {
  public:
    static UpdatePatchInfo& Instance();
    std::string currentClientVersion() const override;
    std::optional<std::string> patchVersion(const std::string& name) const override;
    std::optional<std::string> extraPackVersion(const std::string& name) const override;
    bool isFirstExtraPack(const std::string& pack_id) const override;
};

}  // namespace Tavrel
