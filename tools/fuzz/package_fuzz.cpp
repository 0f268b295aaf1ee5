// Asset packages as they lie on disk after a download.
#include "FuzzInput.h"
#include "engine/assets/AssetPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::asFile(data, size, "package.ab");
    auto opened = engine::AssetPackage::open(file, 0);
    if (opened.package)
        for (const auto& name : opened.package->assetNames()) opened.package->load(name);
    return 0;
}
