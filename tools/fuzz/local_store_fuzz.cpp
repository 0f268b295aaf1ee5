// The device-local store's file, which other programs or a cut write may have left in any state.
#include "FuzzInput.h"
#include "framework/core/LocalData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::asFile(data, size, "local.dat");
    Tavrel::LocalData store(file.string());
    for (const auto& item : store.items()) store.getString(item.key);
    store.setString("fuzz", "value");
    return 0;
}
