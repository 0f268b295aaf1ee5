// The served list of extra-pack files: names that could leave their folder must make the list malformed.
#include "FuzzInput.h"
#include "update/ExtraPackProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tavrel::ExtraPackProxy::Instance().InitFileInfo(std::string(fuzz::text(data, size)));
    return 0;
}
