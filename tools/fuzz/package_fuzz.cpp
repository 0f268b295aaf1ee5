// Asset packages as they lie on disk after a download.
#include "FuzzInput.h"
#include "engine/assets/AssetPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::asFile(data, size, "package.ab");
    // Packages as shipped: the body starts after the fixed header.
    auto opened = engine::AssetPackage::open(file);
    if (opened.package)
        for (const auto& name : opened.package->assetNames()) opened.package->load(name);
    return 0;
}
